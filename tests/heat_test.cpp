// Overheating, shutdown, restart and the explosion of a robot.
#include "battlefield/terrain.h"
#include "combat/heat.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tk {
namespace {

using test::kComputer;

// Four computer Hawks stand on two sides, and robot 1 is the one tested through G.n. Calling SetUp
// again inside a test starts a new battle and a new log, which the per-case line counts rely on.
class Hitze : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht();
        logdatei_ = test::temp_ordner() + "log.txt";
        log_erstellen(logdatei_);
        test::roboter(0, "Hawk", 0, kComputer, 5, 5);
        test::roboter(1, "Hawk", 1, kComputer, 10, 10);
        test::roboter(2, "Hawk", 0, kComputer, 25, 20);
        test::roboter(3, "Hawk", 1, kComputer, 30, 20);
        G.n = 1;
    }

    // Flushes buffered log lines first, then counts the lines equal to the text in full; an
    // unreadable log counts as 0.
    int log_zaehlen(const std::string& zeile) const {
        log_flush();
        const auto zeilen = platform::read_lines(logdatei_);
        return zeilen ? static_cast<int>(std::count(zeilen->begin(), zeilen->end(), zeile)) : 0;
    }
    // Whether a chance test showed probability p for the given text.
    static bool gezeigt(const std::string& text, int p) {
        // A line matches only when it holds both the text and the exact tag, for example
        // "Probability:50%]" for p = 50.
        const std::string chance = "Probability:" + std::to_string(p) + "%]";
        for (const auto& z : G.meldung)
            if (z.find(text) != std::string::npos && z.find(chance) != std::string::npos)
                return true;
        return false;
    }

    std::string logdatei_;
};

// The overheating test runs above 1500, at 0 % for 1501 and 50 % for 2000. The explosion test runs
// only above 2000: 1 % at 2005, 10 % at 2100 and 90 % at 3000. A -2 in a column means that test
// must not run at all.
TEST_F(Hitze, Thresholds) {
    struct Fall {
        int temp;
        int explosion_p; // -2 = no explosion test
        int hitze_p;     // -2 = no overheating test
    };
    const std::vector<Fall> faelle{
        {1500, -2, -2}, {1501, -2, 0},  {2000, -2, 50},
        {2005, 1, 50},  {2100, 10, 60}, {3000, 90, 90},
    };
    for (const auto& f : faelle) {
        // Dice under which the generator holds, so the overheating test follows.
        for (std::uint32_t seed = 1;; ++seed) {
            SetUp();
            G.temp[1] = f.temp;
            platform::seed_random(seed);
            main_hitze_und_exp_testen(G.n);
            if (G.zeit[1] < kOutOfGame) break;
        }
        EXPECT_EQ(log_zaehlen("mainloop-temp>2000"), f.explosion_p == -2 ? 0 : 1) << f.temp;
        if (f.explosion_p != -2) {
            EXPECT_TRUE(gezeigt("probably Generator-Explosion", f.explosion_p)) << f.temp;
        }
        EXPECT_EQ(log_zaehlen("mainloop-hitzetest"), f.hitze_p == -2 ? 0 : 1) << f.temp;
        if (f.hitze_p != -2) {
            EXPECT_TRUE(gezeigt("is overheaded", f.hitze_p)) << f.temp;
            // alarmzeit records when the overheating test last ran.
            EXPECT_EQ(G.alarmzeit[1], 100);
        }
        if (f.hitze_p == 0) {
            EXPECT_EQ(G.ausfall[1], 0) << "p = 0 only happens by cheating";
        }
    }
}

// At 12000 the explosion is certain. The robot leaves the game and is moved off the grid to column
// -2 and pixels (-20, -50); it gets 1000 inner damage and the scrap suffix on its name.
TEST_F(Hitze, CertainExplosionAboveTenThousand) {
    G.temp[1] = 12000;
    main_hitze_und_exp_testen(G.n);
    EXPECT_EQ(G.zeit[1], kOutOfGame);
    EXPECT_EQ(G.wf[1], -2);
    EXPECT_EQ(G.xpixel[1], -20);
    EXPECT_EQ(G.ypixel[1], -50);
    EXPECT_EQ(G.innenschaden[1], 1000);
    EXPECT_EQ(G.name[1], "Hawk-Schrott ");
    EXPECT_EQ(log_zaehlen("mainloop-hitzetest"), 0) << "a robot that left is not tested further";
    EXPECT_EQ(G.gewinner, -2);
}

// The test runs only once eleven units have passed since alarmzeit: at 100, 111 and 122, but not
// at 105 or 110, so the log holds three lines.
TEST_F(Hitze, OverheatingTestAtMostEveryElevenClockUnits) {
    G.temp[1] = 1501; // p = 0: the robot never shuts down
    const std::vector<std::pair<int, int>> schritte{
        {100, 100}, {105, 100}, {110, 100}, {111, 111}, {122, 122}};
    for (const auto& [uhr, alarm] : schritte) {
        G.zeitnowG = uhr;
        main_hitze_und_exp_testen(G.n);
        EXPECT_EQ(G.alarmzeit[1], alarm) << "clock " << uhr;
    }
    EXPECT_EQ(log_zaehlen("mainloop-hitzetest"), 3);
}

// At 2005 every call rolls for an explosion, with no spacing. The loop stops early if the robot
// explodes, and the log must hold one line per call made.
TEST_F(Hitze, ExplosionTestHasNoPause) {
    G.temp[1] = 2005;
    int tests = 0;
    for (int uhr = 100; uhr < 103 && G.zeit[1] < kOutOfGame; ++uhr) {
        G.zeitnowG = uhr;
        main_hitze_und_exp_testen(G.n);
        ++tests;
    }
    EXPECT_EQ(log_zaehlen("mainloop-temp>2000"), tests);
}

// The restart chance falls with heat: 90 % up to 1600, 50 % at 2000 and 10 % from 2400. ausfall JA
// marks the robot shut down. A restart leaves its account at 0; a failure charges 30.
TEST_F(Hitze, RestartChance) {
    const std::vector<std::pair<int, int>> faelle{
        {1000, 90}, {1600, 90}, {2000, 50}, {2400, 10}, {3000, 10}};
    for (const auto& [temp, p] : faelle) {
        SetUp();
        G.temp[1] = temp;
        G.ausfall[1] = JA;
        neustart(G.n);
        EXPECT_TRUE(gezeigt("tries to start again", p)) << temp;
        if (G.ausfall[1] == 0)
            EXPECT_EQ(G.zeit[1], 0) << "a restarted robot goes on with its turn";
        else
            EXPECT_EQ(G.zeit[1], 30) << "a failed restart ends the turn";
    }
    SetUp();
    neustart(G.n); // running robots are not touched
    EXPECT_EQ(G.zeit[1], 0);
    EXPECT_EQ(log_zaehlen("mainloop-neustart"), 0);
}

// 92 and 74 both equal 120 less the distance in pixels, 28 and 46. The nearer robot is knocked
// down and loses its walk order, while the one at 46 stays standing. Robot 3 is shielded by the
// cliffs between, and robot 4 is out of reach.
TEST_F(Hitze, ExplosionHurtsNeighboursInSight) {
    // Robot 1 explodes at (10, 10); robot 0 next to it, robot 2 at 46 pixels, robot 3 behind
    // cliffs two rows down.
    G.xpixel[0] = G.xpixel[1] + 28, G.ypixel[0] = G.ypixel[1], G.wf[0] = 11, G.sf[0] = 10;
    G.befehlmove[0] = Befehl::Gehen;
    G.xpixel[2] = G.xpixel[1] - 46, G.ypixel[2] = G.ypixel[1], G.wf[2] = 8, G.sf[2] = 10;
    test::roboter(3, "Hawk", 0, kComputer, 10, 12);
    G.feld_typ[9][11] = G.feld_typ[10][11] = kKlippen;
    test::roboter(4, "Hawk", 1, kComputer, 30, 25); // keeps side 1 in the game
    G.temp[1] = 12000;
    main_hitze_und_exp_testen(G.n);
    ASSERT_EQ(G.zeit[1], kOutOfGame);
    EXPECT_EQ(G.explosionschaden[0], 92);
    EXPECT_EQ(G.haltung[0], 0);
    EXPECT_EQ(G.befehlmove[0], Befehl::Keiner);
    EXPECT_EQ(G.explosionschaden[2], 74);
    EXPECT_EQ(G.haltung[2], 2);
    EXPECT_EQ(G.explosionschaden[3], 0);
    EXPECT_EQ(G.explosionschaden[4], 0);
}

} // namespace
} // namespace tk
