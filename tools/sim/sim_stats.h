#pragma once
// The figures of a simulation: per robot type, per ending, and the battles' lengths.

#include "tools/sim/battle_outcome.h"

#include <string>
#include <vector>

namespace tk {

struct Interval {
    double value = 0, low = 0, high = 0; // estimate and its 95 % interval
};

struct TypeFigures {
    std::string name;
    int robots = 0;   // robots of this type over all decided and drawn battles
    int battles = 0;  // battles with at least one of them
    Interval win;     // share of those robots whose side won
    Interval survive; // share of those robots still in the game at the end
    Interval dealt;   // mean damage dealt per robot
    Interval taken;   // mean damage taken per robot
};

struct SimFigures {
    int battles = 0, winners = 0, draws = 0, crashes = 0, invariant_breaks = 0, time_outs = 0;
    std::vector<std::pair<std::string, int>> draw_causes; // sorted by cause
    std::vector<TypeFigures> types;                       // in catalogue order
    double clock_median = 0;
    int clock_max = 0;
    double wall_median = 0, wall_max = 0, wall_sum = 0;
    double elapsed_s = 0; // wall time of the whole run
};

// Share with its Wilson score interval (95 %).
Interval share(int hits, int n);
// Mean with the normal interval of the mean (95 %).
Interval mean(const std::vector<double>& xs);

SimFigures summarize(const std::vector<BattleOutcome>& battles, double elapsed_s);

std::string figures_table(const SimFigures& f);
std::string figures_json(const SimFigures& f, const std::vector<BattleOutcome>& battles);

} // namespace tk
