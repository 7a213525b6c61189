/*
 * Turns per-battle outcomes into the simulation's figures and writes them as a text table or as
 * JSON. summarize counts endings and draw causes, gathers battle lengths and wall times, and
 * collects per robot type the robots, battles, side wins, survivals and damage. It then reduces
 * these to shares with Wilson intervals and means with normal intervals. Crashes, invariant breaks
 * and time-outs are counted, but they add nothing to clock or robot-type figures; wall times
 * include every battle.
 */
#include "tools/sim/sim_stats.h"

#include "tools/sim/random_battle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace tk {
namespace {

// z value of the two-sided 95 % normal interval.
constexpr double kZ = 1.959964; // two-sided 95 %

// Takes a copy because it sorts. An even count averages the middle pair, e.g. {1, 3, 5, 9} gives
// 4; empty input gives 0.
double median(std::vector<double> xs) {
    if (xs.empty()) return 0;
    std::sort(xs.begin(), xs.end());
    const std::size_t m = xs.size() / 2;
    return xs.size() % 2 ? xs[m] : (xs[m - 1] + xs[m]) / 2;
}

// Every value is passed as a double, so formats must use floating conversions, and counts are
// printed with %.0f. Output longer than 95 characters is cut off.
std::string fmt(const char* f, double a, double b = 0, double c = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

nlohmann::json interval_json(const Interval& i) {
    return {{"value", i.value}, {"low", i.low}, {"high", i.high}};
}

} // namespace

// Wilson score interval, while value stays the plain share. For example, 3 hits of 10: p = 0.3,
// centre ≈ 0.356, half ≈ 0.248, interval ≈ 0.108 to 0.603. n ≤ 0 gives all zeros.
Interval share(int hits, int n) {
    if (n <= 0) return {};
    const double p = double(hits) / n, z2 = kZ * kZ;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n * n)) / (1 + z2 / n);
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Uses the sample standard deviation, with n - 1, and half width z·s/√n. For example, {2, 4} gives
// mean 3, s = √2, half = 1.96, interval 1.04 to 4.96. A single value gives a zero-width interval.
Interval mean(const std::vector<double>& xs) {
    if (xs.empty()) return {};
    double sum = 0;
    for (double x : xs)
        sum += x;
    const double m = sum / double(xs.size());
    if (xs.size() < 2) return {m, m, m};
    double sq = 0;
    for (double x : xs)
        sq += (x - m) * (x - m);
    const double half = kZ * std::sqrt(sq / double(xs.size() - 1) / double(xs.size()));
    return {m, m - half, m + half};
}

SimFigures summarize(const std::vector<BattleOutcome>& battles, double elapsed_s) {
    SimFigures f;
    f.battles = int(battles.size());
    f.elapsed_s = elapsed_s;
    // battles is a set of indexes, so a type with several robots in one battle counts that battle
    // once.
    struct Acc {
        int robots = 0, wins = 0, survived = 0;
        std::set<int> battles;
        std::vector<double> dealt, taken;
    };
    std::vector<Acc> acc(kBattleTypes.size());
    std::map<std::string, int> causes;
    std::vector<double> clocks, walls;
    for (const BattleOutcome& b : battles) {
        // Wall time is recorded before the switch, so failed battles count in it too.
        walls.push_back(b.wall_s);
        f.wall_sum += b.wall_s;
        switch (b.ending) {
        case Ending::Winner:
            ++f.winners;
            break;
        case Ending::Draw:
            ++f.draws;
            ++causes[b.draw_cause];
            break;
        case Ending::Crash:
            ++f.crashes;
            // This continue skips to the next battle, leaving failed battles out of clocks and
            // type figures.
            continue;
        case Ending::InvariantBreak:
            ++f.invariant_breaks;
            continue;
        case Ending::TimeOut:
            ++f.time_outs;
            continue;
        }
        clocks.push_back(b.clock);
        f.clock_max = std::max(f.clock_max, b.clock);
        for (const RobotOutcome& r : b.robots) {
            // Type codes outside the catalogue are left out.
            if (r.type < 0 || r.type >= int(acc.size())) continue;
            Acc& a = acc[std::size_t(r.type)];
            ++a.robots;
            a.battles.insert(b.index);
            // Compares the robot's side at the end of the battle with the winner, not its
            // start_side.
            if (b.ending == Ending::Winner && r.side == b.winner) ++a.wins;
            if (r.survived) ++a.survived;
            a.dealt.push_back(r.dealt);
            a.taken.push_back(r.taken);
        }
    }
    for (std::size_t t = 0; t < acc.size(); ++t) {
        const Acc& a = acc[t];
        // Damage is never below 0, whatever the normal interval of the mean says.
        Interval dealt = mean(a.dealt), taken = mean(a.taken);
        dealt.low = std::max(0.0, dealt.low);
        taken.low = std::max(0.0, taken.low);
        // One row per catalogue type even with no robots, and then every interval is zero.
        f.types.push_back({kBattleTypes[t], a.robots, int(a.battles.size()),
                           share(a.wins, a.robots), share(a.survived, a.robots), dealt, taken});
    }
    // std::map iterates in key order, so causes come out sorted.
    f.draw_causes.assign(causes.begin(), causes.end());
    f.clock_median = median(clocks);
    f.wall_median = median(walls);
    f.wall_max = walls.empty() ? 0 : *std::max_element(walls.begin(), walls.end());
    return f;
}

std::string figures_table(const SimFigures& f) {
    std::string s;
    // Counts go through fmt and %.0f, because fmt takes doubles only.
    s += fmt("%.0f battles: ", f.battles) + fmt("%.0f with a winner, ", f.winners) +
         fmt("%.0f draws, ", f.draws) + fmt("%.0f crashes, ", f.crashes) +
         fmt("%.0f invariant breaks, ", f.invariant_breaks) + fmt("%.0f time-outs\n", f.time_outs);
    s += "\nrobot type      robots battles   side won %          survived %          "
         "damage dealt           damage taken\n";
    for (const TypeFigures& t : f.types) {
        char line[256];
        // Shares are printed as percentages and damage as raw points, each with its interval in
        // brackets.
        std::snprintf(line, sizeof line,
                      "%-15s %6d %7d   %5.1f (%5.1f-%5.1f)  %5.1f (%5.1f-%5.1f)  "
                      "%6.1f (%6.1f-%6.1f)  %6.1f (%6.1f-%6.1f)\n",
                      t.name.c_str(), t.robots, t.battles, 100 * t.win.value, 100 * t.win.low,
                      100 * t.win.high, 100 * t.survive.value, 100 * t.survive.low,
                      100 * t.survive.high, t.dealt.value, t.dealt.low, t.dealt.high, t.taken.value,
                      t.taken.low, t.taken.high);
        s += line;
    }
    s += "(in brackets: the 95 % interval; damage in damage points per robot and battle)\n";
    s += "\ndraws by cause:";
    if (f.draw_causes.empty()) s += " none";
    s += "\n";
    for (const auto& [cause, n] : f.draw_causes)
        s += fmt("  %5.0f  ", n) + cause + "\n";
    s += "\nbattle length in clock units: median " + fmt("%.0f", f.clock_median) + ", longest " +
         fmt("%.0f", f.clock_max) + "\n";
    s += "wall time per battle: median " + fmt("%.2f s", f.wall_median) + ", longest " +
         fmt("%.2f s", f.wall_max) + "; all battles " + fmt("%.1f s", f.elapsed_s) + " (" +
         fmt("%.1f s of battles", f.wall_sum) + ")\n";
    return s;
}

std::string figures_json(const SimFigures& f, const std::vector<BattleOutcome>& battles) {
    using nlohmann::json;
    json j;
    j["battles"] = f.battles;
    j["winners"] = f.winners;
    j["draws"] = f.draws;
    j["crashes"] = f.crashes;
    j["invariant_breaks"] = f.invariant_breaks;
    j["time_outs"] = f.time_outs;
    // An object even when there were no draws, so readers always find the key.
    j["draw_causes"] = json::object();
    for (const auto& [cause, n] : f.draw_causes)
        j["draw_causes"][cause] = n;
    j["types"] = json::array();
    for (const TypeFigures& t : f.types)
        j["types"].push_back({{"name", t.name},
                              {"robots", t.robots},
                              {"battles", t.battles},
                              {"side_won", interval_json(t.win)},
                              {"survived", interval_json(t.survive)},
                              {"damage_dealt", interval_json(t.dealt)},
                              {"damage_taken", interval_json(t.taken)}});
    j["clock"] = {{"median", f.clock_median}, {"longest", f.clock_max}};
    j["wall_s"] = {{"median", f.wall_median},
                   {"longest", f.wall_max},
                   {"sum", f.wall_sum},
                   {"elapsed", f.elapsed_s}};
    j["battle_list"] = json::array();
    for (const BattleOutcome& b : battles) {
        // One entry per battle, failed ones included, with its setup, ending and timing.
        json e = {
            {"index", b.index},          {"seed", b.seed},       {"sides", b.sides},
            {"robots", b.robots.size()}, {"mission", b.mission}, {"ending", ending_name(b.ending)},
            {"winner", b.winner},        {"clock", b.clock},     {"wall_s", b.wall_s}};
        // Optional keys are left out when empty rather than written as empty strings.
        if (!b.draw_cause.empty()) e["draw_cause"] = b.draw_cause;
        if (!b.failure.empty()) e["failure"] = b.failure;
        // Each robot as it came out of the battle, for reading a single battle or pair.
        e["robot_list"] = json::array();
        for (const RobotOutcome& r : b.robots)
            e["robot_list"].push_back({{"type", r.type},
                                       {"side", r.side},
                                       {"start_side", r.start_side},
                                       {"survived", r.survived},
                                       {"dealt", r.dealt},
                                       {"taken", r.taken},
                                       {"shutdowns", r.shutdowns},
                                       {"exploded", r.exploded}});
        j["battle_list"].push_back(e);
    }
    return j.dump(1) + "\n";
}

} // namespace tk
