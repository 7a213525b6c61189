#pragma once
// Runs programs as child processes, a few at a time, each with a wall-clock limit. A crash or
// a hang of one child is a result, never the end of the run.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tk {

struct ChildJob {
    std::vector<std::string> argv; // argv[0] is the program's path
    std::string output;            // file that receives stdout and stderr
};

struct ChildResult {
    int exit_code = -1; // when it exited
    int signal = 0;     // when a signal ended it (also after a time-out: SIGKILL)
    bool timed_out = false;
    bool not_started = false;
    double wall_s = 0;
};

// Runs jobs 0..count-1, at most `parallel` at once; make(i) builds job i just before it starts,
// done(i, result) is called as each one ends (in the order they end).
void run_children(int count, int parallel, std::chrono::milliseconds limit,
                  const std::function<ChildJob(int)>& make,
                  const std::function<void(int, const ChildResult&)>& done);

} // namespace tk
