#pragma once
// Sizes of the game's tables and the special values that mark "none" or "out of the game".

namespace tk {

inline constexpr int kRobotSlots =
    25; // 0..24; at most 24 robots, the slot after the last is a field target
inline constexpr int kMaxRobots = 24;
inline constexpr int kRobotTypes = 13; // 0..12
inline constexpr int robtypmaxG = 12;
inline constexpr int kWeaponSlots = 6; // 0..5
inline constexpr int kExtraSlots = 5;  // 0..4
inline constexpr int kZoneSlots = 9;   // zone tables hold 9 entries, only 0..6 are used
inline constexpr int kZones = 7;
inline constexpr int kSystems = 7; // 0..5 percentages, 6 counts ZorozEvizus
inline constexpr int kPlayers = 4;
inline constexpr int kControlMethods = 4;
inline constexpr int kWaySteps = 101;    // 0..100
inline constexpr int kFieldColumns = 35; // 0..34
inline constexpr int kFieldRows = 27;    // 0..26
inline constexpr int kOutOfGame = 99999; // zeit(n) of a destroyed or ejected robot

// A slot of the robot tables (the field target's included).
inline constexpr bool robot_index(int r) {
    return r >= 0 && r < kRobotSlots;
}

// Truth values of the game's tables.
inline constexpr int JA = -1;
inline constexpr int NEIN = 0;

} // namespace tk
