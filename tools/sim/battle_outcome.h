#pragma once
// What one battle of a simulation came to, read from the game's state dump, its log and the
// way the process ended.

#include "tools/sim/child_runs.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tk {

enum class Ending { Winner, Draw, Crash, InvariantBreak, TimeOut };

struct RobotOutcome {
    int type = -1;
    int side = 0;
    bool survived = false;
    int dealt = 0; // damage points its weapons landed on other robots
    int taken = 0; // damage points that landed on it
};

struct BattleOutcome {
    int index = 0;
    std::uint64_t seed = 0;
    int sides = 0;
    std::string mission;
    Ending ending = Ending::Crash;
    int winner = -1;        // winning side
    std::string draw_cause; // for draws
    std::string failure;    // for crashes, invariant breaks and time-outs: what was seen
    int clock = -1;         // game clock at the end
    double wall_s = 0;
    std::vector<RobotOutcome> robots;
};

const char* ending_name(Ending e);

// Reads dir/state.json, dir/out.txt (stdout and stderr) and dir/TkTessarok_LOG.txt.
BattleOutcome read_outcome(const ChildResult& run, const std::filesystem::path& dir);

// Why a battle of the dump (nlohmann JSON text) could not be decided, judged from the robots
// left: "no robot left", "no weapons left", "out of reach" (no armed robot can move, none has
// an enemy in range) or "weapons and movement left".
std::string stalemate_kind(const std::string& dump_json);

} // namespace tk
