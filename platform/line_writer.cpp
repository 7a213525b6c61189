// A text file kept open; each line is flushed at once, so the file is complete up to the
// last line even when the program stops abruptly.
#include "platform/internal.h"

#include <cstdio>

namespace tk::platform {

struct LineWriter::Impl {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file;
    std::string path;
};

LineWriter::LineWriter(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = detail::native_path(path);
    impl_->file.reset(std::fopen(impl_->path.c_str(), "wb"));
}

LineWriter::LineWriter() = default;
LineWriter::LineWriter(LineWriter&&) noexcept = default;
LineWriter& LineWriter::operator=(LineWriter&&) noexcept = default;
LineWriter::~LineWriter() = default;

bool LineWriter::ok() const {
    return impl_ && impl_->file;
}

void LineWriter::write_line(std::string_view line) {
    if (!impl_) return;
    // After a failed write the file is opened again, at its end, for the next line.
    if (!impl_->file) impl_->file.reset(std::fopen(impl_->path.c_str(), "ab"));
    if (!ok()) return;
    std::FILE* f = impl_->file.get();
    const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
                         std::fputs("\r\n", f) >= 0 && std::fflush(f) == 0;
    if (!written) impl_->file.reset(); // from now on ok() tells the caller
}

} // namespace tk::platform
