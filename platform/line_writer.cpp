// A text file kept open. Lines are flushed at least every 50 ms of wall time and when the
// file is closed: a battle on the virtual clock writes thousands of lines a second, and one
// write call each was most of its time. An abrupt stop loses at most the last 50 ms.
#include "platform/internal.h"

#include <chrono>
#include <cstdio>

namespace tk::platform {

struct LineWriter::Impl {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file;
    std::chrono::steady_clock::time_point flushed = std::chrono::steady_clock::now();
};

LineWriter::LineWriter(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->file.reset(std::fopen(detail::native_path(path).c_str(), "wb"));
}

LineWriter::LineWriter() = default;
LineWriter::LineWriter(LineWriter&&) noexcept = default;
LineWriter& LineWriter::operator=(LineWriter&&) noexcept = default;
LineWriter::~LineWriter() = default;

void LineWriter::flush() {
    if (ok() && std::fflush(impl_->file.get()) != 0) impl_->file.reset();
}

bool LineWriter::ok() const {
    return impl_ && impl_->file;
}

void LineWriter::write_line(std::string_view line) {
    if (!ok()) return;
    std::FILE* f = impl_->file.get();
    bool written =
        std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputs("\r\n", f) >= 0;
    const auto now = std::chrono::steady_clock::now();
    if (written && now - impl_->flushed >= std::chrono::milliseconds(50)) {
        written = std::fflush(f) == 0;
        impl_->flushed = now;
    }
    if (!written) impl_->file.reset(); // from now on ok() tells the caller
}

} // namespace tk::platform
