#pragma once
// Random battles: a landscape and a scenario of computer sides, drawn from one seed.
// This header stays free of the tools' other headers, so that tests can include it together
// with the game's own.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tk {

// The game's robot types in catalogue order.
inline constexpr std::array<const char*, 13> kBattleTypes = {
    "DozoVir",     "Hawk",    "BlackBird", "RoroDore",    "AirViper", "M.R.M.Launcher", "Tubs",
    "ZividUdozoz", "GUN 016", "Rabbit",    "Defence Bug", "Elefant",  "Hammer"};

struct BattleRobot {
    int type = 0; // index into kBattleTypes
    int facing = 0;
    int col = 0, row = 0;
    int side = 0;
};

inline constexpr int kBattleCols = 35, kBattleRows = 27;

struct RandomBattle {
    std::uint64_t seed = 0;
    // The landscape as the landscape creator makes it: kind 0 summer, 1 desert, 2 winter.
    std::uint64_t land_seed = 0;
    int land_kind = 0;
    bool retro = false;
    std::array<int, kBattleCols * kBattleRows> terrain{}; // class codes, column by column
    int terrain_at(int col, int row) const {
        return terrain[std::size_t(col) * kBattleRows + std::size_t(row)];
    }
    int sides = 2;
    std::vector<BattleRobot> robots; // ordered by side
    std::string mission;             // "", "DEFEND AREA" or "PROTECT ROBOT"
    int mission_wf = -1, mission_sf = -1;
    // The comp value written for the robots of each side: which computer player plays it.
    std::array<int, 4> side_comp{-100, -100, -100, -100};
};

// 2 to 4 sides of 1 to 6 computer robots each, of any type, on a fresh landscape of any kind,
// retro or not, with or without a mission. The same seed gives the same battle. even: every
// side has the robots of side 0 (another battle than without).
RandomBattle random_battle(std::uint64_t seed, bool even = false);

// The scenario file of the battle, on landscape number landnr.
std::vector<std::uint8_t> scenario_bytes(const RandomBattle& b, int landnr);

// Writes land/land<landnr>.bmp, land/land<landnr>.dat and scenarios/scenario<nr>.txt below
// the folder. With paint the landscape picture is painted as the landscape creator does;
// otherwise it is one flat colour (the rules never look at it, and painting costs time).
void write_battle(const RandomBattle& b, const std::filesystem::path& data, int landnr,
                  int scenarionr, bool paint);

} // namespace tk
