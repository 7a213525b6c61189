// Files and folders.
#include "platform/internal.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tk::platform {
namespace fs = std::filesystem;

namespace detail {

// Turns every backslash into a forward slash, so "data\pics\a.bmp" becomes "data/pics/a.bmp"; each
// file function below passes its paths through here first.
std::string native_path(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

} // namespace detail

namespace {

using detail::native_path;

// '*' any run of characters, '?' one character; letters match in either case, as the data
// files come with endings such as ".WAV" and ".wav".
bool matches(std::string_view name, std::string_view pattern) {
    // Backtracking match: `star` is the last '*' seen and `resume` the name position it took over;
    // on a mismatch the star swallows one more name character and matching restarts just after it.
    // For "a.WAV" against "*.wav", '*' is first taken as empty, '.' fails against 'a', the star
    // absorbs 'a', and ".WAV" then matches ".wav" letter by letter.
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc" matches "abc*"; an empty pattern matches only
    // an empty name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

// On error current_path yields an empty path, so the result is then "/"; the trailing slash lets
// callers append a file name directly.
std::string working_directory() {
    std::error_code ec;
    std::string dir = fs::current_path(ec).string();
    if (dir.empty() || dir.back() != '/') dir.push_back('/');
    return dir;
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(native_path(path), ec);
}

bool is_directory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(native_path(path), ec);
}

// Returns -1 for any error, such as a missing file or a directory.
long long file_size(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(native_path(path), ec);
    return ec ? -1 : static_cast<long long>(size);
}

bool delete_file(const std::string& path) {
    std::error_code ec;
    // remove reports false when nothing was there, so deleting a missing file also returns false.
    return fs::remove(native_path(path), ec) && !ec;
}

bool rename_file(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(native_path(from), native_path(to), ec);
    return !ec;
}

bool make_directory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(native_path(path), ec);
    // The final check gives true only if a directory stands at the path afterwards, which includes
    // one that already existed.
    return !ec && fs::is_directory(native_path(path), ec);
}

std::vector<std::string> list_directory(const std::string& dir, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // Iteration stops at the first error and keeps the names found so far; a missing folder gives
    // an empty list.
    for (fs::directory_iterator it(native_path(dir), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (matches(name, pattern)) names.push_back(std::move(name));
    }
    // Sorted by byte value, so upper-case names come before lower-case ones.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) {
    std::ifstream in(native_path(path), std::ios::binary);
    if (!in) return std::nullopt;
    // Read in large blocks, the first as large as the file: a byte at a time, the landscape
    // picture alone took a good part of the start.
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(native_path(path), ec);
    // One more than the file size, so the first read reaches end of file at once: a 1000-byte file
    // gets a 1001-byte block, reads 1000 and breaks. A size that is unknown or at least 1 GiB
    // starts with 64 KiB blocks instead.
    std::size_t block = !ec && groesse < (std::uintmax_t{1} << 30)
                            ? static_cast<std::size_t>(groesse) + 1
                            : std::size_t{1} << 16;
    std::vector<std::uint8_t> bytes;
    for (;;) {
        const std::size_t alt = bytes.size();
        bytes.resize(alt + block);
        in.read(reinterpret_cast<char*>(bytes.data() + alt), static_cast<std::streamsize>(block));
        // Shrinks back to the bytes really read, so the extra byte never stays in the result.
        bytes.resize(alt + static_cast<std::size_t>(in.gcount()));
        if (in.eof()) break;
        // A failed read that did not hit end of file counts as a read error.
        if (!in) return std::nullopt;
        block = std::size_t{1} << 16;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::vector<std::string> lines_from_bytes(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::uint8_t b : bytes) {
        // Lines end at '\n' with a trailing '\r' dropped, so "a\r\n\r\nb" gives {"a", "", "b"}.
        if (b == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(static_cast<char>(b));
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A last line without a newline is kept unless it is empty, so "a\n" gives just {"a"}.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::optional<std::vector<std::string>> read_lines(const std::string& path) {
    auto bytes = read_file(path);
    if (!bytes) return std::nullopt;
    return lines_from_bytes(*bytes);
}

bool write_file(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = native_path(path);
    // Writes to a ".tmp" file beside the target and renames it over the target, so a failed write
    // leaves the old file as it was and removes the temporary one.
    const std::string temp = target + ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close(); // a full disk shows here at the latest
        if (!out) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (!ec) return true;
    fs::remove(temp, ec);
    return false;
}

bool write_lines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // Each line, the last included, ends in "\r\n"; read_lines strips these again, giving back
        // the same lines.
        text += "\r\n";
    }
    return write_file(path,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Reads exactly p[0] to p[3], lowest byte first: bytes 28 00 00 00 give 40, and FF FF FF FF gives
// -1.
std::int32_t read_int32_le(const std::uint8_t* p) {
    const std::uint32_t v = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                            (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
    return static_cast<std::int32_t>(v);
}

} // namespace tk::platform
