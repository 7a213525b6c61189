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
    int side = 0; // at the end: a boarded robot counts for its new side
    bool survived = false;
    int dealt = 0;         // damage points its weapons landed on other robots
    int taken = 0;         // damage points that landed on it
    int shutdowns = 0;     // times its own heat shut it down
    bool exploded = false; // destroyed by its own generator's heat
    int start_side = -1;   // as the scenario placed it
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

// Reads dir/state.json, dir/out.txt (stdout and stderr), dir/TkTessarok_LOG.txt and the battle
// log dir/tktessarok_kampflog.txt.
BattleOutcome read_outcome(const ChildResult& run, const std::filesystem::path& dir);

// Heat shutdowns per robot (the robot that takes the time after each shutdown in the game's
// log) and the robots whose generator blew up (the temperature of the battle log's explosion
// line is the one left in the dump). out holds the dump's robots in the dump's order.
void count_heat(const std::string& game_log, const std::string& battle_log,
                const std::string& dump_json, std::vector<RobotOutcome>& out);

// Why a battle of the dump (nlohmann JSON text) could not be decided, judged from the robots
// left: "no robot left", "no weapons left", "out of reach" (no armed robot can move, none has
// an enemy in range) or "weapons and movement left".
std::string stalemate_kind(const std::string& dump_json);

} // namespace tk
