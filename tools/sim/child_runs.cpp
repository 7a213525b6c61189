/*
 * Runs a batch of external programs as child processes, with bounded parallelism and a wall-clock
 * limit for each child. run_children starts jobs through spawn until the parallel limit is
 * reached, then polls the running children without blocking. It reports each child that has ended
 * through done and sends SIGKILL to any that overstays the limit, repeating until every job is
 * reported. Each child's stdout and stderr go to its job's output file, and its stdin reads
 * /dev/null.
 */
#include "tools/sim/child_runs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace tk {
namespace {

using Clock = std::chrono::steady_clock;

// Bookkeeping for one started child. killed records that the time limit was hit, so the later exit
// is reported as a time-out.
struct Running {
    pid_t pid = -1;
    int index = -1;
    Clock::time_point start;
    bool killed = false;
};

// Started without a shell: the arguments go to the program exactly as given.
pid_t spawn(const ChildJob& job) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opens the output file as fd 1, truncating earlier content, then copies it to fd 2 so both
    // streams land in one file. stdin reads /dev/null, so reads from it end at once.
    posix_spawn_file_actions_addopen(&actions, 1, job.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : job.argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn takes args[0] as a path and does no PATH search, and the child inherits the
    // parent's environment. Any failure gives -1.
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

} // namespace

void run_children(int count, int parallel, std::chrono::milliseconds limit,
                  const std::function<ChildJob(int)>& make,
                  const std::function<void(int, const ChildResult&)>& done) {
    std::vector<Running> running;
    int next = 0;
    while (next < count || !running.empty()) {
        // A parallel value below 1 is treated as 1. A job that fails to start is reported at once
        // as not_started, and the next job is tried in the same pass.
        while (next < count && int(running.size()) < std::max(1, parallel)) {
            const int i = next++;
            Running r;
            r.index = i;
            r.start = Clock::now();
            r.pid = spawn(make(i));
            if (r.pid < 0) {
                ChildResult res;
                res.not_started = true;
                done(i, res);
                continue;
            }
            running.push_back(r);
        }
        bool any = false;
        for (std::size_t k = 0; k < running.size();) {
            Running& r = running[k];
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the child still runs, so one slow child does
            // not hold up the others.
            const pid_t w = waitpid(r.pid, &status, WNOHANG);
            const auto now = Clock::now();
            if (w == r.pid) {
                ChildResult res;
                res.wall_s = std::chrono::duration<double>(now - r.start).count();
                res.timed_out = r.killed;
                if (WIFEXITED(status)) res.exit_code = WEXITSTATUS(status);
                if (WIFSIGNALED(status)) res.signal = WTERMSIG(status);
                const int index = r.index;
                // The entry is removed before done is called. k is not advanced, because the next
                // entry has moved into slot k.
                running.erase(running.begin() + std::ptrdiff_t(k));
                done(index, res);
                any = true;
                continue;
            }
            // The kill is sent only once. The child stays in the list until waitpid reaps it, and
            // is then reported with timed_out set and signal SIGKILL.
            if (!r.killed && now - r.start > limit) {
                kill(r.pid, SIGKILL);
                r.killed = true;
            }
            ++k;
        }
        // Sleeps 2 ms only when nothing ended in this round, which keeps the polling loop from
        // spinning the CPU.
        if (!any) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace tk
