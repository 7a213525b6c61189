// Where the winner is decided, and the end of the game.
#include "combat/destruction.h"
#include "combat/victory.h"
#include "core/game_state.h"
#include "movement/turn.h"
#include "presentation/victory_screen.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tk {
namespace {

using test::kComputer;

// Every test starts from the battle SetUp builds. Robot 0 is alone on side 0 at 5,5, and robots 1
// and 2 are on side 1 at 10,10 and 20,20. The outcomes expected below depend on that split.
class Sieg : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht();
        test::bildschirm_anschliessen();
        test::roboter(0, "Hawk", 0, kComputer, 5, 5);
        test::roboter(1, "Hawk", 1, kComputer, 10, 10);
        test::roboter(2, "Hawk", 1, kComputer, 20, 20);
        // This sets a marker that LastRobotOfASideDestroyed checks to see that the end of the game
        // changed it to -1.
        G.sichtbar[1] = -99;
    }

    // Runs f and reports whether it ended the program with a winner or draw.
    static bool beendet(const std::function<void()>& f, std::string* grund = nullptr) {
        // The end of the game leaves f by throwing ProgrammEnde. A normal return means play goes
        // on, and any other exception passes through to the test.
        try {
            f();
        } catch (const ProgrammEnde& ende) {
            // A winner or a draw must end with exit code 0.
            EXPECT_EQ(ende.code, 0);
            if (grund) *grund = ende.grund;
            return true;
        }
        return false;
    }
};

// Robot 0 carries 100 internal damage and is the target, so the total-damage attack removes side
// 0's only robot while robot 2 is acting.
TEST_F(Sieg, LastRobotOfASideDestroyed) {
    G.innenschaden[0] = 100;
    G.zielG = 0;
    G.n = 2;
    std::string grund;
    EXPECT_TRUE(beendet(attack_totalschaden, &grund));
    EXPECT_EQ(grund, "winner");
    EXPECT_EQ(G.gewinner, 1);
    EXPECT_EQ(G.sichtbar[1], -1) << "every robot is revealed";
    EXPECT_EQ(G.n, 2) << "status browsing restores the acting robot";
    EXPECT_EQ(G.meG, Menu::Keins);
}

// Robot 1 falls, but robot 2 keeps side 1 in play, and side 0 still has robot 0. So gewinner stays
// at -2, the undecided value CountingSides shows.
TEST_F(Sieg, SidesStillFightingEndNothing) {
    G.innenschaden[1] = 100;
    G.zielG = 1;
    EXPECT_FALSE(beendet(attack_totalschaden));
    EXPECT_EQ(G.gewinner, -2);
}

// Defending an area is won only when the robot named by G.n belongs to side 1 and stands on the
// mission square. Robot 1 starts on 10,10; robot 0 on 5,5 is on the wrong side; robot 2 is
// elsewhere; and -1 names nobody.
TEST_F(Sieg, Missions) {
    struct Fall {
        const char* was;
        std::function<void()> setzen;
        bool gewonnen;
    };
    const std::vector<Fall> faelle{
        {"side 1 robot on the field", [] { G.n = 1, G.mission_wf = 10, G.mission_sf = 10; }, true},
        {"side 0 robot on the field", [] { G.n = 0, G.mission_wf = 5, G.mission_sf = 5; }, false},
        {"side 1 robot elsewhere", [] { G.n = 2, G.mission_wf = 10, G.mission_sf = 10; }, false},
        {"nobody due", [] { G.n = -1, G.mission_wf = 10, G.mission_sf = 10; }, false},
    };
    for (const auto& f : faelle) {
        // SetUp runs again so each case starts from the same robots, not from what the last case
        // changed.
        SetUp();
        G.mission = Mission::GebietVerteidigen;
        f.setzen();
        EXPECT_EQ(beendet([] { missionen_pruefen(G.n); }), f.gewonnen) << f.was;
        if (f.gewonnen) {
            EXPECT_EQ(G.gewinner, 1);
        }
    }
    // Side 1 wins the protection mission once robot 0 is out of the game or has changed to side 1.
    const std::vector<Fall> schutz{
        {"protected robot intact", [] {}, false},
        {"protected robot destroyed", [] { G.zeit[0] = kOutOfGame; }, true},
        {"protected robot hijacked by side 1", [] { G.spieler[0] = 1; }, true},
    };
    for (const auto& f : schutz) {
        SetUp();
        G.mission = Mission::RoboterSchuetzen;
        G.missionrob = 0;
        f.setzen();
        EXPECT_EQ(beendet([] { missionen_pruefen(G.n); }), f.gewonnen) << f.was;
        if (f.gewonnen) {
            EXPECT_EQ(G.gewinner, 1);
        }
    }
}

// While robot 0 is still on side 0, a takeover ends nothing. Once robot 0 belongs to side 1, no
// side-0 robot is left and side 1 wins.
TEST_F(Sieg, TakeOver) {
    EXPECT_FALSE(beendet([] { gewinner_nach_uebernahme(1); }));
    EXPECT_EQ(G.gewinner, -1);
    G.spieler[0] = 1; // the last robot of side 0 was just taken over
    EXPECT_TRUE(beendet([] { gewinner_nach_uebernahme(1); }));
    EXPECT_EQ(G.gewinner, 1);
}

// std::string::find matches the fragment literally, so the box text must contain it with its
// parentheses and bar. Only robot 2 can stay in the game: a draw with zeit {out, out, 10} must
// give the stalemate text, and all three out must give the no-robot text.
TEST_F(Sieg, TheWinnersBoxNamesTheSideOrWhyItIsADraw) {
    struct Fall {
        int gewinner;
        bool roboter_uebrig;
        const char* teil;
    } faelle[] = {
        {1, true, "(Spieler|Player) 2 (hat gewonnen"},
        {-1, false, "kein Roboter ist mehr im Spiel"},
        {-1, true, "keine Seite kommt mehr voran"}, // a stalemate among computer sides
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.teil);
        for (int i = 0; i <= 2; ++i)
            G.zeit[i] = f.roboter_uebrig && i == 2 ? 10 : kOutOfGame;
        G.gewinner = f.gewinner;
        EXPECT_NE(gewinner_text().find(f.teil), std::string::npos) << gewinner_text();
    }
}

// Both sides alive gives -2. With robot 0 out, only side 1 remains, so the result is 1. With all
// three out, nobody is left, so it is -1.
TEST_F(Sieg, CountingSides) {
    gewinner_zaehlen();
    EXPECT_EQ(G.gewinner, -2);
    G.zeit[0] = kOutOfGame;
    gewinner_zaehlen();
    EXPECT_EQ(G.gewinner, 1);
    G.zeit[1] = G.zeit[2] = kOutOfGame;
    gewinner_zaehlen();
    EXPECT_EQ(G.gewinner, -1);
}

} // namespace
} // namespace tk
