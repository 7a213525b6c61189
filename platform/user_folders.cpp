// Where the user's own files and settings live, where the program file lies, and the first
// copy of the shipped files into the user's folder.
#include "platform/internal.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tk::platform {
namespace fs = std::filesystem;

namespace {

std::string with_slash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool copy_file_checked(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!in || !out) return false;
    if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
    out.close(); // a full disk shows here at the latest
    return out && !in.bad();
}

} // namespace

std::string user_data_home() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const std::string xdg = environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return with_slash(xdg);
    const std::string home = environment("HOME");
    if (home.empty()) return "";
    return with_slash(home) + ".local/share/";
}

std::string user_config_home() {
    const std::string xdg = environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') return with_slash(xdg);
    const std::string home = environment("HOME");
    if (home.empty()) return "";
    return with_slash(home) + ".config/";
}

std::string program_folder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "";
    return with_slash(exe.parent_path().string());
}

bool copy_folder(const std::string& from, const std::string& to) {
    fs::path target = detail::native_path(to);
    if (!target.has_filename()) target = target.parent_path(); // "land/" names the folder land
    std::error_code ec;
    if (fs::exists(target, ec) || !fs::is_directory(detail::native_path(from), ec)) return false;
    fs::path stage = target;
    stage += ".new";
    fs::remove_all(stage, ec); // the leftovers of a copy that failed before
    bool ok = fs::create_directories(stage, ec);
    for (fs::directory_iterator it(detail::native_path(from), ec), end; ok && !ec && it != end;
         it.increment(ec)) {
        std::error_code probe;
        if (it->is_regular_file(probe))
            ok = copy_file_checked(it->path(), stage / it->path().filename());
    }
    if (ok && !ec) fs::rename(stage, target, ec);
    if (ok && !ec) return true;
    fs::remove_all(stage, ec);
    return false;
}

} // namespace tk::platform
