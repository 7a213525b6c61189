// Starting another program in a folder and waiting for it. No shell is involved: the
// arguments reach the program exactly as given.
#include "platform/internal.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace tk::platform {

int run_program(const std::string& path, const std::vector<std::string>& args,
                const std::string& folder) {
    std::string program = detail::native_path(path);
    // A relative path with a folder in it means relative to here, not to `folder`.
    if (program.find('/') != std::string::npos && program.front() != '/') {
        std::error_code ec;
        program = std::filesystem::absolute(program, ec).string();
    }
    const std::string dir = detail::native_path(folder);

    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    // The child writes errno into this pipe when it cannot start the program; a successful
    // exec closes it empty.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        close(report[0]);
        close(report[1]);
        return -1;
    }
    if (pid == 0) {
        close(report[0]);
        if (dir.empty() || chdir(dir.c_str()) == 0) execvp(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] auto n = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (got > 0) return -1; // never started
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace tk::platform
