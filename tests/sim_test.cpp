// Tests of the random battles and of the simulation that plays them with the game.
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/scenario_format.h"
#include "tools/sim/ai_match.h"
#include "tools/sim/battle_outcome.h"
#include "tools/sim/child_runs.h"
#include "tools/sim/random_battle.h"
#include "tools/sim/sim_stats.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;
using namespace tk;

namespace {

// Copies the battle type names out of kBattleTypes into a vector of strings, in the table's order.
std::vector<std::string> type_names() {
    return {kBattleTypes.begin(), kBattleTypes.end()};
}

// The table of a run without the wall-clock line, which differs from run to run.
std::string run_sim(const std::string& args, int& exit_code) {
    // The paths to the simulator, the game binary and the data directory are compiler definitions,
    // so the test runs whichever binaries the build points it at; args are appended unquoted.
    const std::string cmd = std::string(TESSAROK_SIM) + " --quiet --game " + TESSAROK_BINARY +
                            " --data " + TESSAROK_DATA_DIR + " " + args;
    // The pclose deleter closes the pipe if reading throws; release() below hands the stream back
    // so pclose runs exactly once.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p.get()))
        if (std::string(buf).rfind("wall time", 0) != 0) out += buf;
    // pclose returns a wait status; WEXITSTATUS takes the program's exit code out of it.
    exit_code = WEXITSTATUS(pclose(p.release()));
    return out;
}

} // namespace

// Catalogue entries 0 through robtypmaxG inclusive must match kBattleTypes by index, so random
// battles and the game name each type alike.
TEST(RandomBattle, TypesAreTheCataloguesInItsOrder) {
    // The state is reset first so the catalogue is read into a fresh G rather than over an earlier
    // test's data.
    reset_game_state();
    katalog_lesen();
    for (int t = 0; t <= robtypmaxG; ++t)
        EXPECT_EQ(G.typname[t], kBattleTypes[std::size_t(t)]) << t;
}

// Each of 150 seeds is checked on its own; afterwards the sets collected over all seeds must show
// that every type, side count, land kind, mission and both retro values occur at least once.
TEST(RandomBattle, EverySeedGivesAValidScenarioOfComputerSides) {
    const auto names = type_names();
    std::set<int> types, sides, kinds;
    std::set<std::string> missions;
    std::set<bool> retro;
    for (std::uint64_t seed = 0; seed < 150; ++seed) {
        const RandomBattle b = random_battle(seed);
        const auto bytes = scenario_bytes(b, 0);
        // Generating the same seed a second time must give identical scenario bytes, so battles
        // are fully determined by the seed.
        EXPECT_EQ(bytes, scenario_bytes(random_battle(seed), 0)) << "same seed, same battle";
        // The bytes are read back through the game's own scenario reader; ASSERT stops at the
        // first seed it rejects and reports the line and field.
        const ScenarioErgebnis e = scenario_lesen(zeilen_aus_bytes(bytes));
        ASSERT_TRUE(e.ok) << "seed " << seed << ": line " << e.zeile << " " << e.feld;
        ASSERT_GE(b.sides, 2);
        ASSERT_LE(b.sides, 4);
        // Fields are collected per seed, so duplicates are only searched within one battle.
        std::set<std::pair<int, int>> fields;
        for (int side = 0; side < b.sides; ++side) {
            const auto n = std::count_if(b.robots.begin(), b.robots.end(),
                                         [&](const BattleRobot& r) { return r.side == side; });
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 6);
        }
        for (const auto& r : e.scenario.roboter) {
            EXPECT_EQ(r.comp, -100);
            // Positions come from the parsed scenario, so this checks where the game will really
            // place each robot.
            EXPECT_EQ(b.terrain_at(r.wf, r.sf), 0) << "every type may stand on plain";
            EXPECT_TRUE(fields.insert({r.wf, r.sf}).second) << "two robots on one field";
        }
        // Only a DEFEND AREA mission has an area to check; its field must lie inside the
        // kBattleCols by kBattleRows board.
        if (b.mission == "DEFEND AREA") {
            ASSERT_TRUE(b.mission_wf >= 0 && b.mission_wf < kBattleCols && b.mission_sf >= 0 &&
                        b.mission_sf < kBattleRows);
        }
        for (const auto& r : b.robots)
            types.insert(r.type);
        sides.insert(b.sides);
        kinds.insert(b.land_kind);
        missions.insert(b.mission);
        retro.insert(b.retro);
    }
    EXPECT_EQ(types.size(), kBattleTypes.size());
    EXPECT_EQ(sides, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(missions, (std::set<std::string>{"", "DEFEND AREA", "PROTECT ROBOT"}));
    EXPECT_EQ(retro.size(), 2u);
}

// Even sides: every side has side 0's robot types, in order, each on a field of its own.
TEST(RandomBattle, EvenSidesHaveTheSameRobots) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        // The second argument asks for even sides.
        const RandomBattle b = random_battle(seed, true);
        std::vector<std::vector<int>> types(std::size_t(b.sides));
        std::set<std::pair<int, int>> fields;
        for (const BattleRobot& r : b.robots) {
            // Types are grouped per side in robot order, so the comparison below checks order as
            // well as counts.
            types[std::size_t(r.side)].push_back(r.type);
            EXPECT_TRUE(fields.insert({r.col, r.row}).second) << "two robots on one field";
        }
        for (int side = 1; side < b.sides; ++side)
            EXPECT_EQ(types[std::size_t(side)], types[0]) << "seed " << seed << " side " << side;
        // An even battle must still be a scenario the game accepts.
        ASSERT_TRUE(scenario_lesen(zeilen_aus_bytes(scenario_bytes(b, 0))).ok) << seed;
    }
}

TEST(SimStats, IntervalsOfSharesAndMeans) {
    // With no trials the share is 0 rather than a division by zero.
    const Interval none = share(0, 0);
    EXPECT_EQ(none.value, 0);
    const Interval half = share(50, 100); // Wilson: 0.404 .. 0.596
    EXPECT_NEAR(half.low, 0.404, 0.001);
    EXPECT_NEAR(half.high, 0.596, 0.001);
    // All successes: the value is exactly 1 and the upper bound reaches 1, but the lower bound
    // stays below it.
    const Interval all = share(10, 10);
    EXPECT_EQ(all.value, 1);
    EXPECT_LT(all.low, 1);
    EXPECT_NEAR(all.high, 1, 1e-9);
    const Interval m = mean({1, 2, 3, 4, 5}); // sd 1.581, half width 1.96 * 1.581 / sqrt 5
    EXPECT_DOUBLE_EQ(m.value, 3);
    // 1.96 * 1.581 / 2.236 = 1.386.
    EXPECT_NEAR(m.high - m.value, 1.386, 0.001);
    // A single sample has no spread, so the interval collapses onto the value.
    const Interval one = mean({7});
    EXPECT_EQ(one.low, 7);
}

// Robot entries are read by these checks as type, side, survived, dealt and a fifth figure: the
// type 0 robots are two in battle 0 and one in battle 1, survive 2 of 3 and deal 10 + 30 + 0 = 40.
TEST(SimStats, FailedBattlesCountApartFromTheRobotFigures) {
    std::vector<BattleOutcome> bs(4);
    bs[0].ending = Ending::Winner;
    bs[0].winner = 1;
    bs[0].clock = 100;
    bs[0].robots = {{0, 0, false, 10, 30}, {0, 1, true, 30, 10}, {12, 1, false, 0, 50}};
    bs[1].index = 1;
    bs[1].ending = Ending::Draw;
    bs[1].draw_cause = "stalemate: out of reach";
    bs[1].clock = 300;
    bs[1].robots = {{0, 0, true, 0, 0}, {12, 1, true, 0, 0}};
    bs[2].ending = Ending::Crash;
    bs[3].ending = Ending::TimeOut;
    // The clock median 200 lies between 100 and 300, which shows the crashed and timed out battles
    // add no clock values.
    const SimFigures f = summarize(bs, 1.0);
    EXPECT_EQ(f.winners, 1);
    EXPECT_EQ(f.draws, 1);
    EXPECT_EQ(f.crashes, 1);
    EXPECT_EQ(f.time_outs, 1);
    ASSERT_EQ(f.draw_causes.size(), 1u);
    EXPECT_EQ(f.draw_causes[0].second, 1);
    EXPECT_EQ(f.clock_median, 200);
    EXPECT_EQ(f.clock_max, 300);
    const TypeFigures& dozo = f.types[0];
    EXPECT_EQ(dozo.robots, 3);
    EXPECT_EQ(dozo.battles, 2);
    // Only battle 0's side 1 robot of type 0 belongs to a winner; the draw counts as no win, hence
    // 1/3.
    EXPECT_NEAR(dozo.win.value, 1.0 / 3, 1e-9);
    EXPECT_NEAR(dozo.survive.value, 2.0 / 3, 1e-9);
    EXPECT_NEAR(dozo.dealt.value, 40.0 / 3, 1e-9);
    EXPECT_EQ(f.types[12].robots, 2);
    // Type 12 wins in battle 0 and draws in battle 1: one win in two.
    EXPECT_EQ(f.types[12].win.value, 0.5);
    EXPECT_EQ(f.types[3].robots, 0);
}

TEST(SimOutcome, StalemateKinds) {
    // Robot a of side 0 against robot b of side 1, 300 pixels apart.
    auto dump = [](int ammo, int range, int tempo, int zeit_b) {
        nlohmann::json w = {{"wafanzahl", ammo}, {"wafschaden", 10}, {"wafweite", range}};
        nlohmann::json a = {{"spieler", 0},  {"zeit", 5},      {"wf", 1},         {"xpixel", 100},
                            {"ypixel", 100}, {"tempo", tempo}, {"system", {100}}, {"waffen", {w}}};
        nlohmann::json b = a;
        b["spieler"] = 1;
        b["xpixel"] = 400;
        b["zeit"] = zeit_b;
        return nlohmann::json{{"robots", {a, b}}}.dump();
    };
    struct Case {
        int ammo, range, tempo, zeit_b;
        const char* kind;
    } cases[] = {
        {0, 500, 100, 5, "no weapons left"},
        {5, 200, -1, 5, "out of reach"},
        {5, 300, -1, 5, "weapons and movement left"}, // in range, yet nobody fired
        {5, 200, 100, 5, "weapons and movement left"},
        {99, 900, -1, 99999, "out of reach"}, // b is gone: nothing to reach
    };
    for (const Case& c : cases)
        EXPECT_EQ(stalemate_kind(dump(c.ammo, c.range, c.tempo, c.zeit_b)), c.kind)
            << c.ammo << " " << c.range << " " << c.tempo;
    // An empty robot list has its own kind.
    EXPECT_EQ(stalemate_kind(R"({"robots": []})"), "no robot left");
}

TEST(SimOutcome, ARobotShutInByTerrainItMayNotEnterIsOutOfReach) {
    // Robot a stands at field 2/2 inside a ring of water; b, unarmed, is far away.
    nlohmann::json terrain = nlohmann::json::array();
    // Terrain is indexed column first: 35 columns of 27 rows, with value 1 on the eight fields
    // around 2/2.
    for (int c = 0; c < 35; ++c) {
        nlohmann::json spalte = nlohmann::json::array();
        for (int r = 0; r < 27; ++r)
            spalte.push_back(c >= 1 && c <= 3 && r >= 1 && r <= 3 && !(c == 2 && r == 2) ? 1 : 0);
        terrain.push_back(spalte);
    }
    nlohmann::json w = {{"wafanzahl", 5}, {"wafschaden", 10}, {"wafweite", 100}};
    // The same setup is run with kein_wasser set and cleared; only when a may not enter water does
    // the ring shut it in.
    for (const int kein_wasser : {1, 0}) {
        nlohmann::json a = {{"spieler", 0},  {"zeit", 5},
                            {"wf", 2},       {"sf", 2},
                            {"xpixel", 82},  {"ypixel", 68},
                            {"tempo", 100},  {"system", {100}},
                            {"waffen", {w}}, {"kein_wasser", kein_wasser}};
        nlohmann::json b = a;
        b["spieler"] = 1;
        b["wf"] = 30;
        b["sf"] = 20;
        b["xpixel"] = 866;
        b["ypixel"] = 500;
        b["waffen"] = nlohmann::json::array(); // b has nothing left to fire
        const std::string d = nlohmann::json{{"robots", {a, b}}, {"feld_typ", terrain}}.dump();
        // Without the restriction a can leave the ring, so the stalemate is not one of reach.
        EXPECT_EQ(stalemate_kind(d), kein_wasser ? "out of reach" : "weapons and movement left");
    }
}

// Heat shutdowns go to the robot booked with the time after each; a generator explosion to the
// destroyed robot left at the line's temperature, not to one that escaped it or that was
// destroyed otherwise. Each player counts the robots of its own sides.
TEST(SimOutcome, HeatShutdownsAndGeneratorExplosionsPerRobotAndPlayer) {
    // The first shutdown is followed by bookings for robot 1 and then robot 0, the second by one
    // for robot 1, so both go to robot 1.
    const std::string game_log = "mainllop-hitzetest-ausfall\nproc test_fallen_usw\n"
                                 "proc hilf_zeit_add Start n=1\n"
                                 "proc hilf_zeit_add Start n=0\n"
                                 "mainllop-hitzetest-ausfall\nproc hilf_zeit_add Start n=1\n";
    // Hawk escapes at 2100 degrees, while Tubs is destroyed after its warning at 2600 degrees.
    const std::string battle_log =
        "Hawk  [2100C\u00b0]  Generator-Explosion droht  !!!  [Warscheinlichkeit:10%] >60\n"
        "Gl\u00fcck gehabt.....\n"
        "Tubs  [2600C\u00b0]  Generator-Explosion droht  !!!  [Warscheinlichkeit:60%] >20\n"
        ">>>>>Tubs-Schrott ist zerst\u00f6rt !!! <<<<< \n";
    // The first two robots carry time 99999 and field -2, the ones the checks below treat as
    // destroyed; the third is alive at the same 2600 degrees as the second.
    const std::string dump = R"({"robots": [
        {"zeit": 99999, "wf": -2, "temp": 2100, "spieler": 0},
        {"zeit": 99999, "wf": -2, "temp": 2600, "spieler": 1},
        {"zeit": 120, "wf": 4, "temp": 2600, "spieler": 1}]})";
    std::vector<RobotOutcome> r(3);
    r[0].side = 0;
    r[1].side = r[2].side = 1;
    count_heat(game_log, battle_log, dump, r);
    EXPECT_EQ(r[0].shutdowns, 0);
    EXPECT_EQ(r[1].shutdowns, 2);
    EXPECT_FALSE(r[0].exploded); // escaped at 2100, destroyed by something else
    EXPECT_TRUE(r[1].exploded);
    EXPECT_FALSE(r[2].exploded); // alive at the same temperature

    BattleOutcome b;
    b.ending = Ending::Winner;
    b.winner = 0;
    b.robots = r;
    // Two copies of the same battle with the flags false and true give player 0 side 0's figures
    // in the first and side 1's in the second, so its mean is (0 + 2) / 2 shutdowns and (0 + 1) /
    // 2 explosions.
    const auto p = player_figures({"veteran", "classic"}, {b, b}, {false, true});
    EXPECT_DOUBLE_EQ(p[0].shutdowns.value, 1.0); // side 0's none, then side 1's two
    EXPECT_DOUBLE_EQ(p[0].explosions.value, 0.5);
    EXPECT_DOUBLE_EQ(p[1].shutdowns.value, 1.0);
}

TEST(ChildRuns, ExitCodesSignalsAndTimeOuts) {
    // All four jobs write to the same output file, which is removed at the end.
    const fs::path out = fs::temp_directory_path() / "tessarok_sim_test_out.txt";
    const std::vector<std::vector<std::string>> jobs = {
        {"/bin/sh", "-c", "exit 3"},
        {"/bin/sh", "-c", "kill -SEGV $$"},
        {"/bin/sleep", "5"},
        {"/no/such/program"},
    };
    std::vector<ChildResult> results(jobs.size());
    // With a 300 ms limit the five second sleep must be stopped; wall_s under 3 shows it was cut
    // short, not waited out.
    run_children(
        int(jobs.size()), 2, std::chrono::milliseconds(300),
        [&](int i) {
            return ChildJob{jobs[std::size_t(i)], out.string()};
        },
        [&](int i, const ChildResult& r) { results[std::size_t(i)] = r; });
    EXPECT_EQ(results[0].exit_code, 3);
    EXPECT_EQ(results[1].signal, SIGSEGV);
    EXPECT_TRUE(results[2].timed_out);
    EXPECT_LT(results[2].wall_s, 3);
    // A missing program may be reported either as not started or as the shell's exit code 127.
    EXPECT_TRUE(results[3].not_started || results[3].exit_code == 127);
    fs::remove(out);
}

// A few short battles of the real game: every one ends (a winner or a draw), and the same
// seed gives the same table.
TEST(SimEndToEnd, SameSeedSameTable) {
    const fs::path json = fs::temp_directory_path() / "tessarok_sim_test.json";
    int rc1 = -1, rc2 = -1;
    // Both runs use seed 7; only the first also writes JSON, so equal tables also show that the
    // JSON output does not change the table.
    const std::string a =
        run_sim("--simulate 2 --seed 7 --max-clock 1000 --json " + json.string(), rc1);
    const std::string b = run_sim("--simulate 2 --seed 7 --max-clock 1000", rc2);
    EXPECT_EQ(rc1, 0) << a;
    EXPECT_EQ(rc2, 0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("2 battles"), std::string::npos) << a;
    std::ifstream in(json);
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["battles"], 2);
    EXPECT_EQ(j["types"].size(), 13u);
    EXPECT_EQ(j["battle_list"].size(), 2u);
    EXPECT_EQ(j["crashes"], 0);
    // Each robot's side as placed: the sides of the scenario, in their order.
    for (const auto& b : j["battle_list"]) {
        int vorige = 0;
        for (const auto& r : b["robot_list"]) {
            const int s = r["start_side"];
            EXPECT_GE(s, vorige);
            EXPECT_LT(s, b["sides"].get<int>());
            vorige = s;
        }
        EXPECT_EQ(vorige, b["sides"].get<int>() - 1);
    }
    fs::remove(json);
}
