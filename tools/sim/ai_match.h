#pragma once
// Two computer players against each other: which one plays which side of a battle, and each
// player's wins, draws and losses.

#include "tools/sim/battle_outcome.h"
#include "tools/sim/sim_stats.h"

#include <optional>
#include <string>
#include <vector>

namespace tk {

// The computer players a battle can be given, and the comp value a scenario file stores for
// each: "classic" -100, "veteran" -200.
std::optional<int> ai_comp(const std::string& name);

// "--ai A,B": side 0 (shown as player 1) is played by A, all other sides by B.
struct AiMatch {
    std::string first = "classic", others = "classic";
};
// Reads "A,B"; nothing when a name is unknown or the comma is missing.
std::optional<AiMatch> parse_ai(const std::string& text);

// Which player played side 0 of each battle is given per battle (first_plays_side0[i]).
struct PlayerFigures {
    std::string name;
    int battles = 0, wins = 0, draws = 0, losses = 0; // of the battles that ended normally
    Interval win, draw, loss;                         // shares of those battles
    Interval win_of_decided;                          // share of the battles with a winner
    Interval shutdowns,
        explosions; // its robots' heat shutdowns and generator explosions per battle
};

std::vector<PlayerFigures> player_figures(const AiMatch& m,
                                          const std::vector<BattleOutcome>& battles,
                                          const std::vector<bool>& swapped);

std::string player_table(const std::vector<PlayerFigures>& p);

} // namespace tk
