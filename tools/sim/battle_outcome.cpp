/*
 * Classifies how one simulated battle ended and collects per-robot figures from the files the game
 * left in its run directory. read_outcome checks the process result, then the game's stdout, then
 * the JSON state dump, and hands the logs and dump to count_heat for heat shutdowns and generator
 * explosions. For draws it looks for the game's own log markers, falling back to stalemate_kind,
 * which inspects the surviving robots' weapons and movement with a flood fill over the
 * battlefield's hex grid. JSON is parsed without exceptions, so a malformed dump turns into a
 * named result.
 */
#include "tools/sim/battle_outcome.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace tk {
namespace {

using nlohmann::json;

// The value of a robot's zeit once it is out of the game. It is also the default, so a robot
// without zeit counts as out.
constexpr int kOutOfGame = 99999;

// Returns the whole file, or with tail > 0 only its last tail bytes. A file that cannot be opened
// gives an empty string, which the searches below treat as nothing found.
std::string read_text(const std::filesystem::path& p, std::size_t tail = 0) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "";
    if (tail > 0) {
        in.seekg(0, std::ios::end);
        const auto size = static_cast<std::size_t>(in.tellg());
        in.seekg(static_cast<std::streamoff>(size > tail ? size - tail : 0));
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Alive means still in the game and placed on a field: zeit below kOutOfGame and a column wf of at
// least 0.
bool alive(const json& r) {
    return r.value("zeit", kOutOfGame) < kOutOfGame && r.value("wf", -1) >= 0;
}

// The longest range of a weapon that still has ammunition; 0 when it has none.
int reach(const json& r) {
    // A weapon counts only while it has both ammunition and damage above 0.
    int best = 0;
    for (const json& w : r.value("waffen", json::array()))
        if (w.value("wafanzahl", 0) > 0 && w.value("wafschaden", 0) > 0)
            best = std::max(best, w.value("wafweite", 0));
    return best;
}

// Needs a speed above 0 and a first system value above 0; a missing system array counts as no
// engine.
bool mobile(const json& r) {
    const json sys = r.value("system", json::array());
    const int engine = sys.empty() ? 0 : sys[0].get<int>();
    return r.value("tempo", -1) > 0 && engine > 0;
}

// Returns the full line holding the first occurrence of what, without its newline, or an empty
// string when what does not occur.
std::string first_line_with(const std::string& text, const std::string& what) {
    const auto p = text.find(what);
    if (p == std::string::npos) return "";
    const auto start = text.rfind('\n', p);
    const auto end = text.find('\n', p);
    const auto s = start == std::string::npos ? 0 : start + 1;
    return text.substr(s, (end == std::string::npos ? text.size() : end) - s);
}

} // namespace

// Any value outside the enum gives "?".
const char* ending_name(Ending e) {
    switch (e) {
    case Ending::Winner:
        return "winner";
    case Ending::Draw:
        return "draw";
    case Ending::Crash:
        return "crash";
    case Ending::InvariantBreak:
        return "invariant break";
    case Ending::TimeOut:
        return "time-out";
    }
    return "?";
}

namespace {

// The battlefield's hex grid as the game lays it out: odd rows are shifted half a field right.
constexpr int kCols = 35, kRows = 27;
// These give the pixel centres of fields: field_x(2, 0) = 26 + 56 = 82, and field_x(0, 1) = 26 +
// 14 = 40 for a shifted odd row.
constexpr int kXStart = 26, kYStart = 20, kXStep = 28, kYStep = 24;

int field_x(int c, int r) {
    return kXStart + c * kXStep + (r % 2 == 0 ? 0 : kXStep / 2);
}
int field_y(int r) {
    return kYStart + r * kYStep;
}

// Terrain classes a robot's type refuses: water (and ice), forest, hills and cliffs.
bool may_enter(const json& r, int cls) {
    // The class codes follow TerrainCode: 1 water, 2 forest, 3 to 6 the three hill heights and
    // cliffs. Class 0 and unknown codes are always open.
    if (cls == 1 && r.value("kein_wasser", 0) == 1) return false;
    if (cls == 2 && r.value("kein_wald", 0) == 1) return false;
    if (cls >= 3 && cls <= 6 && r.value("kein_berg", 0) == 1) return false;
    return true;
}

// Whether robot a can walk, over terrain it may enter, to a field from which an enemy is in
// range. Other robots are not counted as obstacles: they can move aside.
bool can_reach_an_enemy(const json& a, int range, const json& robots, const json& terrain) {
    const int c0 = a.value("wf", -1), r0 = a.value("sf", -1);
    // Without a usable start field or a terrain array, the robot is assumed able to reach an
    // enemy, so the stalemate is not called out of reach.
    if (c0 < 0 || c0 >= kCols || r0 < 0 || r0 >= kRows || !terrain.is_array()) return true;
    // Missing or non-integer terrain entries read as class 0, which every robot may enter.
    const auto cls = [&terrain](int c, int r) {
        if (c >= static_cast<int>(terrain.size()) || !terrain[c].is_array() ||
            r >= static_cast<int>(terrain[c].size()))
            return 0;
        return terrain[c][r].is_number_integer() ? terrain[c][r].get<int>() : 0;
    };
    // Depth-first flood fill over fields numbered c * kRows + r. seen marks a field when it is
    // queued, so each of the 945 fields is expanded at most once.
    std::vector<char> seen(kCols * kRows, 0);
    std::vector<int> open{c0 * kRows + r0};
    seen[c0 * kRows + r0] = 1;
    while (!open.empty()) {
        const int f = open.back();
        open.pop_back();
        const int c = f / kRows, r = f % kRows;
        // The range test is made from every reachable field, the start field included. It uses
        // each enemy's current pixel position and a distance rounded to the nearest pixel.
        for (const json& b : robots) {
            if (!alive(b) || b.value("spieler", 0) == a.value("spieler", 0)) continue;
            const double dx = field_x(c, r) - b.value("xpixel", 0);
            const double dy = field_y(r) - b.value("ypixel", 0);
            if (std::lround(std::sqrt(dx * dx + dy * dy)) <= range) return true;
        }
        // Even rows sit half a field further left. For row 2, column 5 the upper neighbours are
        // (4, 1) and (5, 1); on odd rows they are (c, r - 1) and (c + 1, r - 1).
        const int shift = r % 2 == 0 ? -1 : 0; // the column of the upper and lower left neighbour
        const int next[6][2] = {{c - 1, r},         {c + 1, r},
                                {c + shift, r - 1}, {c + shift + 1, r - 1},
                                {c + shift, r + 1}, {c + shift + 1, r + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[0] >= kCols || n[1] < 0 || n[1] >= kRows) continue;
            const int g = n[0] * kRows + n[1];
            // The start field itself is not tested with may_enter; only the fields stepped into
            // are.
            if (seen[g] || !may_enter(a, cls(n[0], n[1]))) continue;
            seen[g] = 1;
            open.push_back(g);
        }
    }
    return false;
}

} // namespace

std::string stalemate_kind(const std::string& dump_json) {
    // The two extra arguments make parse return a discarded value instead of throwing.
    const json d = json::parse(dump_json, nullptr, false);
    if (d.is_discarded()) return "unreadable dump";
    // The game names the cause itself when it declares a stalemate; it knows the line of sight.
    if (d.value("patt_grund", std::string()) != "") return d["patt_grund"].get<std::string>();
    const json robots = d.value("robots", json::array());
    bool any = false, armed = false, armed_moves = false, in_range = false;
    // One pass over the living robots sets four flags: any robot left, any armed, any armed robot
    // able to move within reach of an enemy, and any armed robot that already has an enemy in
    // range.
    for (const json& a : robots) {
        if (!alive(a)) continue;
        any = true;
        const int r = reach(a);
        if (r == 0) continue;
        armed = true;
        // The flood fill runs only for mobile armed robots, and no longer runs once one of them
        // has succeeded.
        armed_moves = armed_moves ||
                      (mobile(a) && can_reach_an_enemy(a, r, robots, d.value("feld_typ", json())));
        for (const json& b : robots) {
            if (!alive(b) || b.value("spieler", 0) == a.value("spieler", 0)) continue;
            const double dx = a.value("xpixel", 0) - b.value("xpixel", 0);
            const double dy = a.value("ypixel", 0) - b.value("ypixel", 0);
            // Uses the same rounded pixel distance as the flood fill, measured from the robot's
            // current position.
            if (std::lround(std::sqrt(dx * dx + dy * dy)) <= r) in_range = true;
        }
    }
    // Checks run from the strongest cause down: when no robot is left, neither weapons nor reach
    // are reported.
    if (!any) return "no robot left";
    if (!armed) return "no weapons left";
    // Out of reach also when the terrain the type may enter shuts every armed robot away.
    if (!armed_moves && !in_range) return "out of reach";
    return "weapons and movement left";
}

void count_heat(const std::string& game_log, const std::string& battle_log,
                const std::string& dump_json, std::vector<RobotOutcome>& out) {
    // A shutdown is followed by the time it costs, booked on the robot that shut down.
    const std::string ausfall = "mainllop-hitzetest-ausfall", zeit = "proc hilf_zeit_add Start n=";
    // Each shutdown marker is matched with the first time entry after it. n is the robot index
    // taken from that entry, and indices outside out are dropped.
    for (auto p = game_log.find(ausfall); p != std::string::npos;
         p = game_log.find(ausfall, p + 1)) {
        const auto q = game_log.find(zeit, p);
        // Without a later time entry no further shutdown can be booked, so the scan stops.
        if (q == std::string::npos) break;
        const int n = std::atoi(game_log.c_str() + q + zeit.size());
        if (n >= 0 && n < int(out.size())) ++out[std::size_t(n)].shutdowns;
    }
    // "NAME  [T C°]  Generator-Explosion ..." and no lucky escape on the next line.
    std::vector<int> explosions;
    std::istringstream lines(battle_log);
    std::string line, next;
    std::getline(lines, line);
    // Reads one line ahead so each candidate line can be checked against the line that follows it.
    // The number after " [" is the temperature T.
    while (std::getline(lines, next)) {
        const auto k = line.find(" [");
        if (line.find("Generator-Explosion") != std::string::npos && k != std::string::npos &&
            next.find("Glück gehabt") == std::string::npos &&
            next.find("fortune for you") == std::string::npos)
            explosions.push_back(std::atoi(line.c_str() + k + 2));
        line = next;
    }
    const json d = json::parse(dump_json, nullptr, false);
    if (d.is_discarded() || !d.contains("robots")) return;
    // A robot still alive is never marked. Otherwise its dump temp must equal a collected
    // explosion temperature, which is then removed, so two explosion lines at 312 mark at most two
    // robots with temp 312.
    for (std::size_t i = 0; i < d["robots"].size() && i < out.size(); ++i) {
        const json& r = d["robots"][i];
        const auto t = std::find(explosions.begin(), explosions.end(), r.value("temp", -1));
        if (alive(r) || t == explosions.end()) continue;
        out[i].exploded = true;
        explosions.erase(t);
    }
}

BattleOutcome read_outcome(const ChildResult& run, const std::filesystem::path& dir) {
    BattleOutcome o;
    o.wall_s = run.wall_s;
    // out.txt feeds the invariant and crash texts. Only the last 64 KiB of the game log are kept
    // here for the draw markers below, while count_heat reads the full log.
    const std::string out = read_text(dir / "out.txt");
    const std::string log = read_text(dir / "TkTessarok_LOG.txt", 64 * 1024);
    // The order of checks matters: a killed run is a time-out even if its output holds an
    // invariant message, and an invariant message outranks a nonzero exit code or a signal.
    if (run.timed_out) {
        o.ending = Ending::TimeOut;
        o.failure = "killed after the wall-clock limit";
        return o;
    }
    const std::string broken = first_line_with(out, "invariant broken");
    if (!broken.empty()) {
        o.ending = Ending::InvariantBreak;
        const auto p = out.find(broken);
        // Keeps at most 400 characters, starting at the line that holds the message.
        o.failure = out.substr(p, std::min<std::size_t>(400, out.size() - p));
        return o;
    }
    if (run.not_started || run.signal != 0 || run.exit_code != 0) {
        o.ending = Ending::Crash;
        o.failure = run.not_started   ? "could not start the game"
                    : run.signal != 0 ? "signal " + std::to_string(run.signal)
                                      : "exit code " + std::to_string(run.exit_code);
        // Appends the last 300 characters of the output when there is any.
        const std::string tail = out.substr(out.size() > 300 ? out.size() - 300 : 0);
        if (!tail.empty()) o.failure += ": " + tail;
        return o;
    }
    const std::string dump = read_text(dir / "state.json");
    const json d = json::parse(dump, nullptr, false);
    // A clean exit without a readable dump that has a robots entry still counts as a crash.
    if (d.is_discarded() || !d.contains("robots")) {
        o.ending = Ending::Crash;
        o.failure = "no state dump";
        return o;
    }
    // -1 stands for a missing clock or for no winner.
    o.clock = d.value("zeitnowG", -1);
    o.winner = d.value("gewinner", -1);
    for (const json& r : d["robots"]) {
        RobotOutcome ro;
        ro.type = r.value("robart", -1);
        ro.side = r.value("spieler", 0);
        // survived looks only at zeit, unlike alive, which also needs a field.
        ro.survived = r.value("zeit", kOutOfGame) < kOutOfGame;
        ro.dealt = r.value("schaden_ausgeteilt", 0);
        ro.taken = r.value("schaden_erlitten", 0);
        o.robots.push_back(ro);
    }
    count_heat(read_text(dir / "TkTessarok_LOG.txt"), read_text(dir / "tktessarok_kampflog.txt"),
               dump, o.robots);
    if (o.winner >= 0) {
        o.ending = Ending::Winner;
        return o;
    }
    o.ending = Ending::Draw;
    o.winner = -1;
    // Draw causes are tried in this order. A stalemate found by the game's own check gets the
    // prefix "stalemate: ", and any other draw gets the bare stalemate_kind text.
    if (log.find("max-clock erreicht") != std::string::npos)
        o.draw_cause = "clock limit";
    else if (log.find("die Uhr steht") != std::string::npos)
        o.draw_cause = "clock stood still";
    else if (log.find("patt_pruefen") != std::string::npos)
        o.draw_cause = "stalemate: " + stalemate_kind(dump);
    else
        o.draw_cause = stalemate_kind(dump);
    return o;
}

} // namespace tk
