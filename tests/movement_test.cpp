// Movement orders and their costs, carrying moves out, staggering and falling.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "combat/damage.h"
#include "core/game_state.h"
#include "movement/falling.h"
#include "movement/move.h"
#include "movement/move_cost.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {
namespace {

using test::kComputer;
constexpr int kMensch = 0;

// Every test starts from a fresh battle on open ground. Cases in a loop place their robots again
// with test::roboter and set back any terrain they changed.
class Bewegung : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht(0); // every field is open ground until a test says otherwise
    }

    // Writes the terrain class of field (x, y) straight into the grid.
    static void gelaende(int x, int y, int klasse) { G.feld_typ[x][y] = klasse; }

    // Gives robot n a command and carries it out as the main loop would.
    static void ausfuehren(int n, Befehl befehl) {
        // Sets the acting robot and its order and lets bewegen_mit_sturzschaden move it and deal
        // any fall damage. The order is then cleared, so a later call in the same test starts
        // without it.
        G.n = n;
        G.befehlmove[n] = befehl;
        bewegen_mit_sturzschaden(G.n);
        G.befehlmove[n] = Befehl::Keiner;
    }

    // Whether a line of the message window or of the robot panel contains the text.
    static bool gemeldet(std::string_view text) {
        // Searches the message window first, then the robot panel. Tests that check for absence
        // clear these lists first where earlier output could match.
        for (const auto& z : G.meldung)
            if (z.find(text) != std::string::npos) return true;
        for (const auto& z : G.robmeldung)
            if (z.find(text) != std::string::npos) return true;
        return false;
    }

    static std::pair<int, int> feld(int n) { return {G.wf[n], G.sf[n]}; }

    // Seeds the rules' dice so that the next Random calls, with the given maxima, come out as
    // passt wants them. Tests that need one outcome of a roll pick their seed this way.
    template <class F> static void seed_fuer(const std::vector<int>& maxima, F passt) {
        // For each seed, replays the Random calls the rules will make, in the same order and with
        // the same maxima, and keeps the first seed whose draws pass. The seed is set again so the
        // rules see the same draws. The maxima must match the calls the code under test makes, or
        // the draws it sees will differ.
        for (std::uint32_t seed = 1; seed < 5000; ++seed) {
            platform::seed_random(seed);
            std::vector<int> w;
            for (const int m : maxima)
                w.push_back(platform::random(m));
            if (passt(w)) {
                platform::seed_random(seed);
                return;
            }
        }
        // FAIL returns only from this helper; the calling test goes on with the last seed tried.
        FAIL() << "no seed gives the wanted dice";
    }
};

// ------------------------------------------------------------------ costs

struct Kosten {
    // A negative speed marks a robot that cannot leave its field.
    int tempo;
    // Posture as the cases use it: 0 lying, 2 standing, 3 and 4 airborne.
    int haltung;
    int klasse; // terrain of the field the robot stands on
    Befehl befehl;
    // The time the order adds to the account.
    int erwartet;
};

// Ground costs divide a base by the speed, truncated: 600 for walking and standing up, 300 for
// running, turning and the short jump, and 150 for jumping up, so 600/50 = 12. Terrain then scales
// by 100 over the field's percentage: forest gives 12*100/50 = 24, water gives 12*100/70 = 17
// truncated, and the cliffs' 60 fits 20 %. Landing costs 4 at both speeds.
TEST_F(Bewegung, CommandCostsBySpeedTerrainAndPosture) {
    const Kosten faelle[] = {
        // tempo 50 on open ground
        {50, 2, kEbene, kWalking, 12},
        {50, 2, kEbene, kWalkingBackward, 12},
        {50, 2, kEbene, kRunning, 6},
        {50, 2, kEbene, kTurnLeft, 6},
        {50, 2, kEbene, kTurnRight, 6},
        {50, 2, kEbene, kJumpUp, 3},
        {50, 2, kEbene, kLanding, 4},
        {50, 2, kEbene, kJumpingShort, 6},
        {50, 0, kEbene, kStandingUp, 12},
        // the field the robot leaves decides: forest 50 %, water 70 %
        {50, 2, kWald, kWalking, 24},
        {50, 2, kWasser, kWalking, 17},
        {50, 2, kKlippen, kWalking, 60},
        // the speed division is truncated first: 600 div 70 = 8, then 800 div 50 = 16
        {70, 2, kEbene, kWalking, 8},
        {70, 2, kEbene, kRunning, 4},
        {70, 2, kEbene, kJumpUp, 2},
        {70, 2, kWald, kWalking, 16},
        {10, 2, kEbene, kWalking, 60},
        // airborne: fixed costs whatever the terrain below
        {70, 3, kWald, kWalking, 4},
        {70, 3, kWald, kWalkingBackward, 4},
        {70, 3, kWald, kRunning, 2},
        {70, 3, kWald, kTurnLeft, 2},
        {70, 3, kWald, kLanding, 4},
        {70, 3, kWald, kJumpingShort, 2},
        {70, 4, kEbene, kWalking, 4},
        // a robot that cannot leave its field pays its negative speed for everything
        {-1, 2, kWald, kTurnLeft, 1},
        {-1, 2, kEbene, kWalking, 1},
        // no command, and the bump the move writes itself, cost nothing
        {50, 2, kEbene, Befehl::Keiner, 0},
        {50, 2, kEbene, kBump, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(wort(f.befehl)) + " tempo " + std::to_string(f.tempo) +
                     " haltung " + std::to_string(f.haltung) + " terrain " +
                     std::to_string(f.klasse));
        // The robot is placed again for each case, so posture, speed and account come only from
        // the row's values.
        test::roboter(0, "Hawk", 0, kComputer, 5, 5);
        gelaende(5, 5, f.klasse);
        gelaende(6, 5, kEbene); // the destination plays no part
        G.tempo[0] = f.tempo;
        G.haltung[0] = f.haltung;
        // A nonzero account shows that the price is added to it, not written from 0.
        G.zeit[0] = 137;
        G.befehlmove[0] = f.befehl;
        // Pricing only: hilf_movezeit_add sets zeitmove to zeit plus the order's cost.
        hilf_movezeit_add(0);
        EXPECT_EQ(G.zeitmove[0], 137 + f.erwartet);
        EXPECT_EQ(G.zeit[0], 137) << "pricing charges no time";
        EXPECT_EQ(feld(0), std::make_pair(5, 5)) << "pricing does not move";
    }
}

// A new order is priced from the present account, not added to the old zeitmove. At 40 a walk ends
// at 50, and at 45 a turn of 5 units also ends at 50.
TEST_F(Bewegung, NewOrderRepricesFromTheCurrentAccount) {
    test::roboter(0, "Hawk", 0, kComputer, 5, 5); // tempo 60: walking 10, turning 5
    G.zeit[0] = 40;
    G.befehlmove[0] = kWalking;
    hilf_movezeit_add(0);
    EXPECT_EQ(G.zeitmove[0], 50);
    G.zeit[0] = 45;
    G.befehlmove[0] = kTurnLeft;
    hilf_movezeit_add(0);
    EXPECT_EQ(G.zeitmove[0], 50);
}

// ------------------------------------------------------------------ moving and turning

struct Schritt {
    Befehl befehl;
    // Facing in degrees, in steps of 60; 0 points to the next column in the same row.
    int facing;
    // The field expected after the order.
    std::pair<int, int> ziel;
    int facing_danach;
};

// Row 10 is even, so facing 60 steps up into (10, 9) and 300 steps down into (10, 11), both
// keeping the column; backward from them reaches column 9. A left turn adds 60 and wraps 300 to 0.
// A right turn subtracts 60 and wraps 0 to 300.
TEST_F(Bewegung, StepsAndTurnsOnOpenGround) {
    const Schritt faelle[] = {
        {kWalking, 0, {11, 10}, 0},
        {kRunning, 60, {10, 9}, 60},
        {kWalking, 300, {10, 11}, 300},
        // backward goes to the neighbour opposite the facing and keeps the facing
        {kWalkingBackward, 0, {9, 10}, 0},
        {kWalkingBackward, 60, {9, 11}, 60},
        {kWalkingBackward, 300, {9, 9}, 300},
        {kTurnLeft, 0, {10, 10}, 60},
        {kTurnLeft, 300, {10, 10}, 0},
        {kTurnRight, 0, {10, 10}, 300},
        {kTurnRight, 120, {10, 10}, 60},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(wort(f.befehl)) + " facing " + std::to_string(f.facing));
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        G.a[0] = f.facing;
        ausfuehren(0, f.befehl);
        EXPECT_EQ(feld(0), f.ziel);
        EXPECT_EQ(G.a[0], f.facing_danach);
        // The pixels are re-centred on the new field.
        EXPECT_EQ(G.xpixel[0], feld_xpixel(f.ziel.first, f.ziel.second));
        EXPECT_EQ(G.ypixel[0], feld_ypixel(f.ziel.second));
        EXPECT_EQ(G.haltung[0], 2);
        // an intact gyro on open ground never gets a stagger test
        EXPECT_FALSE(gemeldet("Probability"));
    }
}

// Facing 180 from column 0 points off the grid, so the walk leaves both field and pixels
// unchanged.
TEST_F(Bewegung, OffTheGridTheRobotStays) {
    test::roboter(0, "Hawk", 0, kComputer, 0, 4);
    G.a[0] = 180;
    ausfuehren(0, kWalking);
    EXPECT_EQ(feld(0), std::make_pair(0, 4));
    EXPECT_EQ(G.xpixel[0], feld_xpixel(0, 4));
}

// Any order, even a turn, restarts an entrenched robot's deckung at the current clock, 77. -1
// marks a robot that is not entrenched and stays.
TEST_F(Bewegung, EveryCommandRestartsEntrenchment) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    G.zeitnowG = 77;
    G.deckung[0] = 12;
    ausfuehren(0, kTurnLeft);
    EXPECT_EQ(G.deckung[0], 77);
    G.deckung[0] = -1;
    ausfuehren(0, kTurnLeft);
    EXPECT_EQ(G.deckung[0], -1) << "a robot that is not entrenched does not start";
}

// A jump raises the posture to 3 without leaving the field, and a landing brings it back to 2 on
// the same field.
TEST_F(Bewegung, JumpUpAndLandOnTheOwnField) {
    test::roboter(0, "AirViper", 0, kComputer, 10, 10);
    G.standfest[0] = 1; // the landing roll is not under test here
    ausfuehren(0, kJumpUp);
    EXPECT_EQ(G.haltung[0], 3);
    EXPECT_EQ(feld(0), std::make_pair(10, 10));
    ausfuehren(0, kLanding);
    EXPECT_EQ(G.haltung[0], 2);
    EXPECT_EQ(feld(0), std::make_pair(10, 10));
}

// ------------------------------------------------------------------ terrain

struct Gelaende {
    const char* typ;
    int klasse;
    // Whether the robot ends on the new field.
    bool zieht;
    // The expected message, or nullptr when none is checked.
    const char* meldung;
};

// GUN 016 is refused mountains of every height, cliffs and wood, but walks into water with a
// warning. Hawk walks onto cliffs with a warning and into wood or high mountain silently. Refused
// or not, the destination marker and target pixels end at -1.
TEST_F(Bewegung, TerrainRefusalsAndWarnings) {
    const Gelaende faelle[] = {
        {"GUN 016", kBergUnten, false, "GUN 016 can not move in the mountains!"},
        {"GUN 016", kBergHoch, false, "GUN 016 can not move in the mountains!"},
        {"GUN 016", kKlippen, false, "GUN 016 can not move in the mountains!"},
        {"GUN 016", kWald, false, "GUN 016 can not move through wood!"},
        {"GUN 016", kWasser, true, "Warnung! GUN 016 is not waterresist!"},
        {"Hawk", kKlippen, true, "Hawk this would not be easy!"},
        {"Hawk", kWald, true, nullptr},
        {"Hawk", kBergHoch, true, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " onto terrain " + std::to_string(f.klasse));
        test::roboter(0, f.typ, 0, kComputer, 10, 10);
        // Cleared so that an earlier case's message cannot satisfy this one.
        G.meldung = {};
        G.standfest[0] = 1; // the stagger after the move is tested elsewhere
        gelaende(11, 10, f.klasse);
        ausfuehren(0, kWalking);
        EXPECT_EQ(feld(0), f.zieht ? std::make_pair(11, 10) : std::make_pair(10, 10));
        if (f.meldung) {
            EXPECT_TRUE(gemeldet(f.meldung));
        }
        EXPECT_EQ(G.movemarke, -1) << "the destination marker is hidden again";
        EXPECT_EQ(G.ziel_xpixel, -1);
        gelaende(11, 10, kEbene);
    }
}

// A refused step still runs the gyro check. With the gyro at 0, a first roll from Random(100)
// above 0 reports a malfunction, and the stagger roll that follows is at 70 %. The seed picks a
// stagger roll above 70, so the robot stays up.
TEST_F(Bewegung, RefusedMoveStillRunsTheGyroTest) {
    test::roboter(0, "GUN 016", 0, kComputer, 10, 10);
    G.standfest[0] = 0;
    G.system[0][4] = 0; // the gyro roll: Random(100) > 0, then the stagger at 70
    gelaende(11, 10, kBergUnten);
    seed_fuer({100, 99}, [](auto w) { return w[0] > 0 && w[1] + 1 > 70; });
    ausfuehren(0, kWalking);
    EXPECT_EQ(feld(0), std::make_pair(10, 10));
    EXPECT_TRUE(gemeldet("can not move in the mountains!"));
    EXPECT_TRUE(gemeldet("Gyro malfunction!"));
    EXPECT_TRUE(gemeldet("Probability:70%"));
}

// Cliffs set the stagger chance at 90 % whatever the gyro. Running draws a terrain roll before the
// stagger roll, while walking draws only the stagger roll, which is why the two cases list
// different maxima.
TEST_F(Bewegung, StepsOntoCliffsAlwaysStaggerAtNinety) {
    struct Fall {
        Befehl befehl;
        std::vector<int> wuerfe; // running rolls against the terrain risk first
    };
    for (const auto& f : {Fall{kRunning, {100, 99}}, Fall{kWalking, {99}}}) {
        SCOPED_TRACE(wort(f.befehl));
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        G.meldung = {};
        G.system[0][4] = 30; // a gyro roll would be at 70
        gelaende(11, 10, kKlippen);
        // a roll above 90, so that no fall damage scrolls the lines away
        seed_fuer(f.wuerfe, [](auto w) { return w.back() + 1 > 90; });
        ausfuehren(0, f.befehl);
        EXPECT_EQ(feld(0), std::make_pair(11, 10));
        EXPECT_TRUE(gemeldet("impossible area! Probably falling down!"));
        EXPECT_TRUE(gemeldet("Probability:90%"));
        EXPECT_EQ(G.haltung[0], 2);
        gelaende(11, 10, kEbene);
    }
}

// A stagger roll at or below 90 fells the robot. It lies, has tumbled off the cliffs, and has
// already taken the fall damage from bewegen_mit_sturzschaden; the acting robot is still 0 and
// zielG ends at -1.
TEST_F(Bewegung, RunningOntoCliffsFallsAndTakesTheDamage) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    gelaende(11, 10, kKlippen);
    seed_fuer({100, 99}, [](auto w) { return w[1] + 1 <= 90; });
    ausfuehren(0, kRunning);
    EXPECT_EQ(G.haltung[0], 0);
    EXPECT_NE(feld(0), std::make_pair(11, 10)) << "it tumbles off the cliffs onto open ground";
    EXPECT_GT(G.schaden_erlitten[0], 0) << "the fall damage is dealt at once";
    EXPECT_EQ(G.n, 0);
    EXPECT_EQ(G.zielG, -1);
}

// A roll happens when it is at most the chance: the dice say the next roll, no seed search.
TEST_F(Bewegung, ARollHappensUpToItsChance) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    struct Fall {
        int wuerfel; // Random(99): the roll shown is one more
        int ergebnis;
    };
    // test_fallen_usw returns -1 when the event happens and 0 when it does not. At chance 31 the
    // shown roll is the die + 1: 29 and 30 give 30 and 31, which happen; 31 gives 32, which does
    // not; 0 gives 1 and happens; 99 gives 100 and does not.
    for (const Fall f : {Fall{29, -1}, Fall{30, -1}, Fall{31, 0}, Fall{99, 0}, Fall{0, -1}}) {
        platform::SetDice wuerfel{f.wuerfel};
        platform::set_dice(&wuerfel);
        EXPECT_EQ(test_fallen_usw(0, "hitzetest", "overheated", 31), f.ergebnis) << f.wuerfel;
    }
    // Unset when the dice go: the seeded generator rolls again.
    platform::seed_random(7);
    // The same seed gives the same draw, so once the fixed dice are gone the seeded generator is
    // deterministic again.
    const int a = platform::random(1000);
    platform::seed_random(7);
    EXPECT_EQ(platform::random(1000), a);
}

// ------------------------------------------------------------------ short jump

TEST_F(Bewegung, ShortJumpNeedsAFreeLandingField) {
    // Hammer's short jump goes three fields along its facing. The first jump is refused because
    // robot 1 stands on the landing field: no heat, no move and no push. With robot 1 moved away
    // and its pixels recomputed, facing 60 from even row 10 lands at (11, 7) and adds 400 heat.
    test::roboter(0, "Hammer", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 13, 10);
    G.temp[0] = 100;
    ausfuehren(0, kJumpingShort);
    EXPECT_EQ(feld(0), std::make_pair(10, 10));
    EXPECT_EQ(G.temp[0], 100);
    EXPECT_TRUE(gemeldet("Hammer there is not a good landingarea!"));
    EXPECT_EQ(feld(1), std::make_pair(13, 10)) << "a refused jump pushes nobody";

    G.wf[1] = 20;
    rob_pixel_setzen(1);
    G.a[0] = 60; // three fields up right from an even row
    ausfuehren(0, kJumpingShort);
    EXPECT_EQ(feld(0), std::make_pair(11, 7));
    EXPECT_EQ(G.temp[0], 500);
    EXPECT_EQ(G.haltung[0], 2);
}

// ------------------------------------------------------------------ collisions

TEST_F(Bewegung, GroundRobotWalksUnderAFlyer) {
    // A standing robot may enter the field of an airborne one (posture 3). Both then share the
    // field, and the flyer keeps its order because no push was tried.
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "AirViper", 1, kComputer, 11, 10);
    G.haltung[1] = 3;
    G.befehlmove[1] = kLanding;
    ausfuehren(0, kWalking);
    EXPECT_EQ(feld(0), std::make_pair(11, 10));
    EXPECT_EQ(feld(1), std::make_pair(11, 10));
    EXPECT_EQ(G.befehlmove[1], kLanding) << "no push attempt, the flyer keeps its order";
}

TEST_F(Bewegung, AFlyerOverARobotDoesNotHideIt) {
    // The flyer is found first on the shared field; the ground robot under it is still met.
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "AirViper", 1, kComputer, 11, 10);
    test::roboter(2, "Hawk", 1, kComputer, 11, 10);
    G.haltung[1] = 3;
    G.a[0] = 0;
    G.gewicht[0] = 0; // never pushes
    G.standfest[0] = G.standfest[2] = 1;
    ausfuehren(0, kRunning);
    EXPECT_EQ(feld(0), std::make_pair(10, 10)) << "bumped back";
    EXPECT_EQ(feld(2), std::make_pair(11, 10));
}

struct Schub {
    Befehl befehl;
    int facing;
    bool flieger; // the mover lands from above onto the other robot
    // Where the mover ends.
    std::pair<int, int> mover_ziel;
    // Where the other robot is pushed to.
    std::pair<int, int> geschoben_nach;
};

// The push carries the other robot one field on in the direction of motion. Running at 300 from
// (10, 10) enters odd row 11 at (10, 11) and pushes down-right to (11, 12). Walking backward at 0
// pushes left from (9, 10) to (8, 10). Landing on its own field, the mover stays and pushes along
// its facing to (11, 10). The mover ends standing.
TEST_F(Bewegung, SuccessfulPushMovesTheOtherOneFieldAlongTheMotion) {
    const Schub faelle[] = {
        {kWalking, 0, false, {11, 10}, {12, 10}},
        {kRunning, 300, false, {10, 11}, {11, 12}},
        // backward: the motion is opposite the facing
        {kWalkingBackward, 0, false, {9, 10}, {8, 10}},
        // landing onto a robot below pushes it along the facing
        {kLanding, 0, true, {10, 10}, {11, 10}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(wort(f.befehl));
        test::roboter(0, "AirViper", 0, kComputer, 10, 10);
        G.a[0] = f.facing;
        G.haltung[0] = f.flieger ? 3 : 2;
        // The other robot starts where the mover is headed, or beneath the flyer on the flyer's
        // own field.
        const auto start = f.flieger ? std::make_pair(10, 10) : f.mover_ziel;
        test::roboter(1, "Hawk", 1, kComputer, start.first, start.second);
        G.befehlmove[1] = kWalking;
        G.gewicht[0] = 1000; // two rolls of 0..1000 beat half of nothing
        G.gewicht[1] = 0;
        G.standfest[0] = G.standfest[1] = 1;
        ausfuehren(0, f.befehl);
        EXPECT_EQ(feld(0), f.mover_ziel);
        EXPECT_EQ(feld(1), f.geschoben_nach);
        EXPECT_EQ(G.xpixel[1], feld_xpixel(f.geschoben_nach.first, f.geschoben_nach.second));
        EXPECT_TRUE(G.befehlmove[1] == Befehl::Keiner) << "a pushed robot loses its order";
        EXPECT_EQ(G.haltung[0], 2);
    }
}

struct Rempler {
    const char* fall;
    // Set on the robot in the way; the case with 1 expects no push attempt.
    int unschiebbar;
    int gewicht_mover;
    int gewicht_anderer;
    // Whether a third robot stands on the field the push would need.
    bool dahinter_besetzt;
};

// Any of three things stops a push: the other robot is unpushable, the mover (weight 0) loses to a
// heavier one (100), or the field behind is taken. The mover then bumps back to the centre of its
// own field, both facings are restored after the jolt, and the mover's order is cleared.
TEST_F(Bewegung, WithoutAPushTheMoverBumpsAndReturns) {
    const Rempler faelle[] = {
        {"unpushable", 1, 1000, 0, false},
        {"too heavy", 0, 0, 100, false},
        {"blocked behind", 0, 1000, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 11, 10);
        G.maxrobG = 1;
        if (f.dahinter_besetzt) test::roboter(2, "Hawk", 1, kComputer, 12, 10);
        G.a[0] = 0;
        G.a[1] = 120;
        G.unschiebbar[1] = f.unschiebbar;
        G.gewicht[0] = f.gewicht_mover;
        G.gewicht[1] = f.gewicht_anderer;
        G.standfest[0] = G.standfest[1] = 1;
        G.befehlmove[1] = kTurnLeft;
        ausfuehren(0, kRunning);
        EXPECT_EQ(feld(0), std::make_pair(10, 10));
        EXPECT_EQ(feld(1), std::make_pair(11, 10));
        EXPECT_EQ(G.xpixel[0], feld_xpixel(10, 10)) << "back at the centre of its field";
        EXPECT_EQ(G.ypixel[0], feld_ypixel(10));
        EXPECT_EQ(G.a[0], 0) << "the jolt is undone";
        EXPECT_EQ(G.a[1], 120);
        EXPECT_TRUE(G.befehlmove[0] == Befehl::Keiner);
        if (f.unschiebbar) {
            EXPECT_EQ(G.befehlmove[1], kTurnLeft) << "no push was tried";
        }
    }
}

TEST_F(Bewegung, ARobotOnAWarnedFieldIsMetAsOnAnyOther) {
    // Water for a robot that may not enter it, and cliffs for anyone: the move goes on after
    // the warning, and the robot standing there is pushed or bumped, never shared.
    struct Fall {
        const char* typ;
        int klasse;
        int gewicht_mover; // 1000 pushes a weightless robot, 0 never pushes
        std::pair<int, int> mover_ziel, anderer_ziel;
    } faelle[] = {
        {"GUN 016", kWasser, 0, {10, 10}, {11, 10}},
        {"Hawk", kKlippen, 0, {10, 10}, {11, 10}},
        {"Hawk", kKlippen, 1000, {11, 10}, {12, 10}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " onto terrain " + std::to_string(f.klasse));
        test::roboter(0, f.typ, 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 11, 10);
        gelaende(11, 10, f.klasse);
        // Both robots are steady, so no stagger roll draws from the dice here.
        G.standfest[0] = G.standfest[1] = 1;
        G.unschiebbar[1] = 0;
        G.gewicht[0] = f.gewicht_mover;
        G.gewicht[1] = 0;
        ausfuehren(0, kWalking);
        EXPECT_EQ(feld(0), f.mover_ziel);
        EXPECT_EQ(feld(1), f.anderer_ziel);
        EXPECT_NE(feld(0), feld(1));
        gelaende(11, 10, kEbene);
    }
}

// Only a robot with standfest 0 rolls after the bump: the robot that was run into rolls at 30 %,
// the mover at 20 %. The other figure must not appear.
TEST_F(Bewegung, CollisionMakesBothRobotsRollForAStagger) {
    struct Fall {
        int standfest_mover, standfest_anderer;
        const char* gezeigt;
        const char* nicht_gezeigt;
    };
    for (const auto& f : {Fall{1, 0, "Probability:30%", "Probability:20%"},
                          Fall{0, 1, "Probability:20%", "Probability:30%"}}) {
        SCOPED_TRACE(f.gezeigt);
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 11, 10);
        G.meldung = {};
        G.unschiebbar[1] = 1;
        G.standfest[0] = f.standfest_mover;
        G.standfest[1] = f.standfest_anderer;
        // the bump jolts both facings, then the one roll comes out without a fall
        seed_fuer({30, 30, 99}, [](auto w) { return w[2] + 1 > 30; });
        ausfuehren(0, kWalking);
        EXPECT_TRUE(gemeldet(f.gezeigt));
        EXPECT_FALSE(gemeldet(f.nicht_gezeigt));
    }
}

// ------------------------------------------------------------------ landing and standing up

TEST_F(Bewegung, ForcedLandingRollsForASafeLanding) {
    // With no flight time left (sprungzeit 0), the landing is forced and announced with its
    // chance. That chance fits the gyro less 15, at least 30: 50 gives 35, 44 gives 30, 100 gives
    // 85 and 0 gives 30. A failed roll leaves the robot lying.
    struct Fall {
        int kreisel;
        int chance;
    };
    for (const Fall f : {Fall{50, 35}, Fall{44, 30}, Fall{100, 85}, Fall{0, 30}}) {
        for (const bool sicher : {true, false}) {
            SCOPED_TRACE("gyro " + std::to_string(f.kreisel) + (sicher ? " safe" : " hard"));
            test::roboter(0, "AirViper", 0, kComputer, 10, 10);
            G.robmeldung = {};
            G.haltung[0] = 3;
            G.sprungzeit[0] = 0;
            G.system[0][4] = f.kreisel;
            // the chance is for a safe landing: a roll above it brings the robot down
            seed_fuer({99}, [&](auto w) { return (w[0] + 1 <= f.chance) == sicher; });
            ausfuehren(0, kLanding);
            EXPECT_EQ(G.haltung[0], sicher ? 2 : 0);
            if (sicher) {
                EXPECT_TRUE(gemeldet("No more Jumpfuel !!! Try emergency landing !"));
                EXPECT_TRUE(gemeldet("Probability:" + std::to_string(f.chance) + "%"));
            }
        }
    }
}

// With flight time left, the same roll is made without any message; a failed roll still leaves the
// robot lying.
TEST_F(Bewegung, LandingWithFlightTimeLeftRollsSilently) {
    for (const bool sicher : {true, false}) {
        test::roboter(0, "AirViper", 0, kComputer, 10, 10);
        G.meldung = {};
        G.robmeldung = {};
        G.haltung[0] = 3;
        G.sprungzeit[0] = 200; // gyro 100: a safe landing at 85
        seed_fuer({99}, [&](auto w) { return (w[0] + 1 <= 85) == sicher; });
        ausfuehren(0, kLanding);
        EXPECT_EQ(G.haltung[0], sicher ? 2 : 0);
        if (sicher) {
            EXPECT_FALSE(gemeldet("Probability"));
        }
    }
}

// Standing up rolls against a chance that fits the gyro less 10, at least 30: 100 gives 90, while
// 35 and 10 give 30. On success the robot stands at posture 2 with its facing unchanged; on
// failure it stays lying.
TEST_F(Bewegung, StandingUpRollsWithTheGyro) {
    struct Fall {
        int kreisel;
        int chance;
    };
    for (const Fall f : {Fall{100, 90}, Fall{35, 30}, Fall{10, 30}}) {
        for (const bool steht : {true, false}) {
            SCOPED_TRACE("gyro " + std::to_string(f.kreisel) + (steht ? " up" : " down again"));
            test::roboter(0, "Hawk", 0, kComputer, 10, 10);
            G.robmeldung = {};
            G.haltung[0] = 0;
            G.a[0] = 120;
            G.system[0][4] = f.kreisel;
            seed_fuer({99}, [&](auto w) { return (w[0] + 1 <= f.chance) == steht; });
            ausfuehren(0, kStandingUp);
            EXPECT_EQ(G.haltung[0], steht ? 2 : 0);
            if (steht) {
                EXPECT_TRUE(gemeldet("is trying to stand up"));
                EXPECT_TRUE(gemeldet("Probability:" + std::to_string(f.chance) + "%"));
                EXPECT_EQ(G.a[0], 120) << "the wobble leaves the facing";
            }
        }
    }
}

// ------------------------------------------------------------------ the chance test

TEST_F(Bewegung, ChanceTestBounds) {
    // Rolls run from 1 to 100, so chance 0 never happens and 100 always does, each checked over
    // 300 rolls. Chance -1 is certain and skips the mode's effects, so a certain overheating does
    // not shut the robot down.
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    G.haltung[0] = 0; // lying: "schwankt" is rolled silently
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(test_fallen_usw(0, "schwankt", "x", 0), 0) << "rolls start at 1";
        ASSERT_EQ(test_fallen_usw(0, "schwankt", "x", 100), -1) << "rolls end at 100";
    }
    EXPECT_FALSE(gemeldet("Probability")) << "the silent roll shows nothing";
    EXPECT_FALSE(gemeldet("fortune"));
    EXPECT_EQ(test_fallen_usw(0, "hitzetest", "x", -1), -1) << "-1 is certain";
    EXPECT_EQ(G.ausfall[0], 0) << "a certain event skips the mode's effects";
}

// A visible stagger roll that does not happen shows the name, the text, the chance and a closing
// mark, then the fortune line. It also clears mogelwort, sets farbrob to -1 and sets meldungrob to
// 0.
TEST_F(Bewegung, VisibleRollShowsTheChanceAndTheLuck) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    G.mogelwort = "armvoU20"; // set before the test: cleared, not used
    EXPECT_EQ(test_fallen_usw(0, "schwankt", "wobbles", 0), 0);
    EXPECT_TRUE(G.mogelwort.empty());
    EXPECT_TRUE(gemeldet("Hawk wobbles  [Probability:0%] >"));
    EXPECT_TRUE(gemeldet("fortune for you....."));
    EXPECT_EQ(G.farbrob, -1);
    EXPECT_EQ(G.meldungrob, 0);
}

// For GUN 016 a stagger never happens and is not reported, even at 100 %; other modes, such as the
// heat test, still happen.
TEST_F(Bewegung, RobotThatNeverFallsIsNotShownAStagger) {
    test::roboter(0, "GUN 016", 0, kComputer, 10, 10);
    EXPECT_EQ(test_fallen_usw(0, "schwankt", "wobbles", 100), 0);
    EXPECT_FALSE(gemeldet("wobbles"));
    EXPECT_EQ(test_fallen_usw(0, "hitzetest", "hot", 100), -1) << "other modes still apply";
}

// Each mode acts when its event happens (return -1). Overheating shuts the robot down, drops its
// cloak and sets wegmeldung to "."; a restart brings it back to ausfall 0; a hijack reports
// success. A failed restart or stand-up shows no fortune line, while a failed hijack reports its
// refusal.
TEST_F(Bewegung, ModeEffectsOfTheChanceTest) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    G.tarnschirm[0] = 900;
    EXPECT_EQ(test_fallen_usw(0, "hitzetest", "hot", 100), -1);
    EXPECT_EQ(G.ausfall[0], -1);
    EXPECT_EQ(G.tarnschirm[0], 0);
    EXPECT_EQ(G.wegmeldung[0], ".");
    EXPECT_TRUE(gemeldet(">>> shut down !"));

    EXPECT_EQ(test_fallen_usw(0, "neustart", "restart", 0), 0);
    EXPECT_EQ(G.ausfall[0], -1);
    EXPECT_FALSE(gemeldet("fortune")) << "a failed restart is no luck";
    EXPECT_EQ(test_fallen_usw(0, "neustart", "restart", 100), -1);
    EXPECT_EQ(G.ausfall[0], 0);
    EXPECT_TRUE(gemeldet("starting .....O.K"));

    EXPECT_EQ(test_fallen_usw(0, "aufstehen", "stand", 0), 0);
    EXPECT_FALSE(gemeldet("fortune")) << "a failed stand-up shows only the dice";

    EXPECT_EQ(test_fallen_usw(0, "Hijack", "hijack", 0), 0);
    EXPECT_TRUE(gemeldet("no hijacking!"));
    EXPECT_EQ(test_fallen_usw(0, "Hijack", "hijack", 100), -1);
    EXPECT_TRUE(gemeldet("hijacking....."));
}

// ------------------------------------------------------------------ falling

TEST_F(Bewegung, FallLeavesTheRobotLyingWithoutOrders) {
    // On flat ground the fall stays on the field and counts it once. The robot lies with no order
    // and a facing that is a multiple of 60 from 0 to 300.
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    G.befehlmove[0] = kWalking;
    G.n = 0;
    const int felder = animation_fallen(G.n);
    EXPECT_EQ(G.haltung[0], 0);
    EXPECT_TRUE(G.befehlmove[0] == Befehl::Keiner);
    EXPECT_EQ(G.a[0] % 60, 0);
    EXPECT_GE(G.a[0], 0);
    EXPECT_LE(G.a[0], 300);
    EXPECT_EQ(felder, 1);
    EXPECT_EQ(feld(0), std::make_pair(10, 10)) << "no lower field on flat ground";
}

// An airborne robot falls onto a free neighbour if there is one, here the field to the right, and
// onto its own field when all six neighbours are taken. Its pixels follow the field.
TEST_F(Bewegung, FlyerFallsOntoAFreeNeighbourOrItsOwnField) {
    for (int frei = 0; frei <= 1; ++frei) {
        SCOPED_TRACE(frei ? "one free neighbour" : "all neighbours taken");
        test::roboter(0, "AirViper", 0, kComputer, 10, 10);
        G.haltung[0] = 3;
        // occupy the six neighbours; with one free, it is the field to the right
        const std::pair<int, int> nachbarn[] = {{11, 10}, {10, 9}, {9, 9},
                                                {9, 10},  {9, 11}, {10, 11}};
        for (int i = 0; i < 6; ++i) {
            if (frei && i == 0) continue;
            test::roboter(1 + i, "Hawk", 1, kComputer, nachbarn[i].first, nachbarn[i].second);
        }
        G.n = 0;
        animation_fallen(G.n);
        EXPECT_EQ(G.haltung[0], 0);
        EXPECT_EQ(feld(0), frei ? std::make_pair(11, 10) : std::make_pair(10, 10));
        EXPECT_EQ(G.xpixel[0], feld_xpixel(G.wf[0], G.sf[0]));
        // The second case does not place robot 1 again, so without this it would still stand on
        // (11, 10).
        for (int i = 0; i <= 6; ++i)
            G.wf[i] = -1; // off the grid for the next case
    }
}

// fallen reports 0 in r in both cases. A robot barred from water stays on the peak and counts one
// field. A robot allowed in water rolls down once into the lake and stops there after two fields.
TEST_F(Bewegung, FallOnAPeakRollsDownButNeverIntoForbiddenWater) {
    // A high mountain in a lake.
    for (int x = 8; x <= 12; ++x)
        for (int y = 8; y <= 12; ++y)
            gelaende(x, y, kWasser);
    gelaende(10, 10, kBergHoch);
    for (int kein_wasser = 0; kein_wasser <= 1; ++kein_wasser) {
        SCOPED_TRACE(kein_wasser ? "may not enter water" : "may enter water");
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        G.kein_wasser[0] = kein_wasser;
        const Sturz sturz = fallen(0);
        EXPECT_EQ(sturz.r, 0);
        if (kein_wasser) {
            EXPECT_EQ(feld(0), std::make_pair(10, 10));
            EXPECT_EQ(sturz.felder, 1);
        } else {
            EXPECT_NE(feld(0), std::make_pair(10, 10));
            EXPECT_EQ(G.feld_typ[G.wf[0]][G.sf[0]], kWasser);
            EXPECT_EQ(sturz.felder, 2) << "down once, then the lake is flat";
        }
        EXPECT_EQ(G.haltung[0], 0);
    }
}

TEST_F(Bewegung, TumblingDownASlopeCountsEveryField) {
    // A staircase going right, cliffs down to open ground, in water the robot may not enter:
    // from every step the only free fields are the one above and the one below.
    for (int x = 0; x <= 20; ++x)
        for (int y = 8; y <= 12; ++y)
            gelaende(x, y, kWasser);
    const int stufen[] = {kKlippen, kBergHoch, kBergMitte, kBergUnten, kEbene, kEbene};
    for (int i = 0; i < 6; ++i)
        gelaende(5 + i, 10, stufen[i]);
    int am_weitesten = 0;
    // felder counts the starting field plus one per field descended, so a robot ending four fields
    // down reports 5. At least one of the eight seeds must reach two fields or more.
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::seed_random(seed);
        test::roboter(0, "Hawk", 0, kComputer, 5, 10);
        G.kein_wasser[0] = 1;
        G.n = 0;
        const int felder = animation_fallen(G.n);
        ASSERT_EQ(G.sf[0], 10) << "never into the water";
        const int hinunter = G.wf[0] - 5;
        EXPECT_GE(hinunter, 0);
        EXPECT_LE(hinunter, 4) << "four steps lead down; the open ground is flat";
        EXPECT_EQ(felder, 1 + hinunter);
        am_weitesten = std::max(am_weitesten, hinunter);
    }
    EXPECT_GE(am_weitesten, 2) << "a fall goes on down the slope after the first tumble";
}

} // namespace
} // namespace tk
