// The computer player: target choice, attacks, way search, movement decisions, automoves,
// the stalemate watch and the state invariants.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "computer/attack.h"
#include "computer/computer_turn.h"
#include "computer/invariants.h"
#include "computer/movement.h"
#include "computer/stall_check.h"
#include "computer/target.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tk {
namespace {

using test::kComputer;
// kMensch is the comp value of robots a person commands. Automove tests expect comp to return to
// it.
constexpr int kMensch = 0;

class Computer : public ::testing::Test {
  protected:
    // Each test starts from an empty battle and places its own robots.
    void SetUp() override { test::neue_schlacht(0); }

    // gelaende sets the terrain class of one field, for instance a cliff, water or forest.
    static void gelaende(int x, int y, int klasse) { G.feld_typ[x][y] = klasse; }
    // Moves robot r to a screen point (not necessarily a field centre) for exact distances.
    static void pixel(int r, int x, int y) {
        G.xpixel[r] = x;
        G.ypixel[r] = y;
        // The field is taken from the pixel point, so wf/sf stay consistent with a position that
        // may lie off a field centre.
        const Feld f = hilf_xfeld_yfeld(x, y);
        G.wf[r] = f.x;
        G.sf[r] = f.y;
    }
    // weg stops at the first negative entry or after kWaySteps. The start field is not part of the
    // way, which is why kette_pruefen checks that the start field borders the first step.
    static std::vector<std::pair<int, int>> weg(int r) {
        std::vector<std::pair<int, int>> w;
        for (int i = 0; i < kWaySteps && G.weg_wf[r][i] >= 0; ++i)
            w.emplace_back(G.weg_wf[r][i], G.weg_sf[r][i]);
        return w;
    }
    // The six hex directions are tried in 60-degree steps, each one field away. Two fields are
    // neighbours if one of them gives the other's coordinates.
    static bool nachbarn(std::pair<int, int> a, std::pair<int, int> b) {
        for (int winkel = 0; winkel < 360; winkel += 60)
            if (feld_nachbarfeld(a.first, a.second, winkel, "x", 1) == b.first &&
                feld_nachbarfeld(a.first, a.second, winkel, "y", 1) == b.second)
                return true;
        return false;
    }
    // The way of r is a chain of neighbouring fields from the start to the end field.
    static void kette_pruefen(int r, std::pair<int, int> start, std::pair<int, int> ende) {
        // ASSERT returns from this helper on an empty way, so front and back are never read from
        // an empty vector.
        const auto w = weg(r);
        ASSERT_FALSE(w.empty());
        EXPECT_TRUE(nachbarn(start, w.front()));
        for (std::size_t i = 1; i < w.size(); ++i)
            EXPECT_TRUE(nachbarn(w[i - 1], w[i])) << i;
        EXPECT_EQ(w.back(), ende);
    }
    // A right click on the centre of field x/y is simulated for robot n in the main menu. The
    // button is released afterwards so that later calls do not see it pressed.
    static void rechtsklick_auf(int n, int x, int y) {
        G.n = n;
        G.meG = Menu::Haupt;
        G.mausr = 1;
        G.mausx = feld_xpixel(x, y);
        G.mausy = feld_ypixel(y);
        cmenu_rechtsklick(G.n);
        G.mausr = 0;
    }
};

// ---------------------------------------------------------------- target choice

TEST_F(Computer, NearestEnemySkipsFriendsAndTheDeadAndPrefersTheLowerNumberOnATie) {
    // Four fields in a row are 112 pixels, so robots 3 and 4 tie. Robot 1 is nearer but on the
    // same side, and robot 2 is out of the game. The choice falls on 3, the lower number; once 3
    // is gone, on 4.
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 0, kComputer, 11, 10); // friend, nearest of all
    test::roboter(2, "Hawk", 1, kComputer, 7, 10);  // destroyed, nearer than the rest
    test::roboter(3, "Hawk", 1, kComputer, 14, 10); // 112 pixels, right
    test::roboter(4, "Hawk", 1, kComputer, 6, 10);  // 112 pixels, left
    G.zeit[2] = kOutOfGame;
    G.n = 0;
    const Gegnerwahl wahl = gegner_waehlen(G.n, "all", "");
    EXPECT_EQ(wahl.ziel, 3);
    EXPECT_FALSE(wahl.prio_abweichung);
    // Without a priority word the search and found values in cinfo stay -1.
    EXPECT_EQ(G.cinfo[0], "such= -1   found= -1   RETURN nr=3   all   ");
    G.zeit[3] = kOutOfGame;
    EXPECT_EQ(cNearestEnemy(G.n, "all", ""), 4);
}

// In "range" mode an enemy qualifies when its distance lies within the minimum and maximum range
// of any named weapon, both ends included, even with zero rounds. Traced: 120 and 30 qualify, 121
// and 29 do not.
TEST_F(Computer, RangeModeCountsBothEndsOfEveryNamedWeaponAndIgnoresAmmunition) {
    test::roboter(0, "Hammer", 0, kComputer, 10, 10); // two autocannons
    test::roboter(1, "Hawk", 1, kComputer, 20, 10);
    G.n = 0;
    for (int w = 0; w < 2; ++w) {
        G.wafminweite[0][w] = 30;
        G.wafweite[0][w] = 120;
        G.wafanzahl[0][w] = 0;
    }
    struct Fall {
        int abstand;
        int erwartet;
    };
    for (const Fall f : {Fall{120, 1}, Fall{121, -1}, Fall{30, 1}, Fall{29, -1}}) {
        pixel(1, G.xpixel[0] + f.abstand, G.ypixel[0]);
        EXPECT_EQ(cNearestEnemy(G.n, "range", ""), f.erwartet) << f.abstand;
    }
    pixel(1, G.xpixel[0] + 100, G.ypixel[0]);
    G.wafname[0][0] = "cancel"; // cancelled and empty slots hold no weapon
    G.wafname[0][1] = "";
    EXPECT_EQ(cNearestEnemy(G.n, "range", ""), -1);
}

TEST_F(Computer, ShutDownModeFindsOnlyShutDownEnemies) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 12, 10);
    test::roboter(2, "Hawk", 1, kComputer, 20, 10);
    G.n = 0;
    // Robot 1 is the nearest enemy but is not shut down, so it is never returned in this mode.
    EXPECT_EQ(cNearestEnemy(G.n, "Betriebsausfall", ""), -1);
    G.ausfall[2] = JA;
    EXPECT_EQ(cNearestEnemy(G.n, "Betriebsausfall", ""), 2);
}

// In "all" mode a mission robot of the enemy side wins over the nearer robot 1, although it is out
// of range. In "range" mode the out-of-range priority target gives way to the nearest qualifying
// enemy. prio_abweichung is then set and cinfo ends in PrioAbweichung.
TEST_F(Computer, PriorityTargetWinsWhenItQualifiesAndIsReportedWhenItDoesNot) {
    test::roboter(0, "Hammer", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 12, 10); // near, in range
    test::roboter(2, "Hawk", 1, kComputer, 30, 10); // far, out of range
    test::roboter(3, "Hawk", 0, kComputer, 31, 10); // own side
    G.n = 0;

    G.missionrob = 3; // own side: no priority
    EXPECT_EQ(cNearestEnemy(G.n, "all", "prio_destroy"), 1);
    EXPECT_FALSE(gegner_waehlen(G.n, "all", "prio_destroy").prio_abweichung);

    G.missionrob = 2;
    EXPECT_EQ(cNearestEnemy(G.n, "all", "prio_destroy"), 2);
    EXPECT_EQ(G.cinfo[0], "such= 2   found= 2   RETURN nr=2   all prio_destroy  ");

    G.auto_rob[0] = 3; // a right-click target replaces the mission robot, whatever its side
    EXPECT_EQ(cNearestEnemy(G.n, "all", "prio_destroy"), 3);

    G.auto_rob[0] = 2; // out of range: the nearest qualifying enemy instead
    const Gegnerwahl abweichend = gegner_waehlen(G.n, "range", "prio_destroy");
    EXPECT_EQ(abweichend.ziel, 1);
    EXPECT_TRUE(abweichend.prio_abweichung);
    EXPECT_EQ(G.cinfo[0], "such= 2   found= -1   RETURN nr=1   range prio_destroy  PrioAbweichung");
}

// Slot 0 is a robot like any other: a priority target there must win as well.
TEST_F(Computer, PriorityTargetInSlotZeroWins) {
    test::roboter(0, "Hawk", 1, kComputer, 30, 10); // far enemy in slot 0
    test::roboter(1, "Hawk", 1, kComputer, 12, 10); // nearer enemy
    test::roboter(2, "Hammer", 0, kComputer, 10, 10);
    G.n = 2;
    G.missionrob = 0;
    const Gegnerwahl wahl = gegner_waehlen(G.n, "all", "prio_destroy");
    EXPECT_EQ(wahl.ziel, 0);
    EXPECT_FALSE(wahl.prio_abweichung);
    EXPECT_EQ(G.cinfo[2], "such= 0   found= 0   RETURN nr=0   all prio_destroy  ");

    // With no mission robot, an auto_rob of 0 must still count as a target and not as "none".
    G.missionrob = -1;
    G.auto_rob[2] = 0;
    EXPECT_EQ(cNearestEnemy(G.n, "all", "prio_destroy"), 0);
}

// An unknown mode word stops the choice with -1. An unknown priority word only sets fehlertext,
// and the nearest enemy is still returned.
TEST_F(Computer, UnknownWordsOnlySetTheErrorLine) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 12, 10);
    G.n = 0;
    EXPECT_EQ(cNearestEnemy(G.n, "alle", ""), -1);
    EXPECT_EQ(G.fehlertext, "modus$ unbekannt in cNearestEnemy" + std::string("alle"));
    EXPECT_EQ(cNearestEnemy(G.n, "all", "prio"), 1);
    EXPECT_EQ(G.fehlertext, "prio$ unbekannt in cNearestEnemy" + std::string("prio"));
}

// ---------------------------------------------------------------- attack

class Angriff : public Computer {
  protected:
    void SetUp() override {
        Computer::SetUp();
        // Four ready weapons with range 0..100 and 100 heat each, in firing order 0123.
        test::roboter(0, "ZividUdozoz", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 12, 10);
        G.n = 0;
    }
    // munition reads the rounds of slot w of robot 0, the attacker in every Angriff test.
    static int munition(int w) { return G.wafanzahl[0][w]; }
};

// Traced: one shot moves the clock from 0 to 10, and each further shot adds 4 (14, 18). Only the
// first anzahl slots lose a round; the others keep theirs. 1900 is the heat limit passed to
// cAttack.
TEST_F(Angriff, GroupFireFiresTheFirstReadyWeaponsInOrderAndChargesOnce) {
    struct Fall {
        int anzahl, schuesse, zeit;
    };
    for (const Fall f : {Fall{1, 1, 10}, Fall{2, 2, 14}, Fall{3, 3, 18}}) {
        SetUp();
        const int vorher[4] = {munition(0), munition(1), munition(2), munition(3)};
        EXPECT_EQ(cAttack(G.n, 1, f.anzahl, 1900), f.schuesse);
        EXPECT_EQ(G.zeit[0], f.zeit) << f.anzahl;
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(munition(w), vorher[w] - (w < f.schuesse ? 1 : 0)) << w;
    }
}

// A weapon fires only while the heat plus its own 100 stays below the limit. If none fires, the
// clock still moves to 2 and no round is spent. At 1799, 1799 + 100 = 1899 is below 1900, so one
// shot goes off.
TEST_F(Angriff, WeaponsThatWouldReachTheHeatLimitStaySilent) {
    G.temp[0] = 1800; // 1800 + 100 is not below 1900
    EXPECT_EQ(cAttack(G.n, 1, 3, 1900), 0);
    EXPECT_EQ(G.zeit[0], 2);
    EXPECT_EQ(munition(0), 8);

    SetUp();
    G.temp[0] = 1799;
    EXPECT_EQ(cAttack(G.n, 1, 1, 1900), 1);
}

// Slots 0, 1 and 2 are each out for one reason, so of the three shots asked for only slot 3 fires.
TEST_F(Angriff, SkipsWeaponsThatAreNotReadyOrMayNotAttack) {
    G.wafanzahl[0][0] = 0; // empty
    G.wafbereit[0][1] = 1; // still recycling
    G.wafweite[0][2] = 50; // target 56 pixels away: out of range
    EXPECT_EQ(cAttack(G.n, 1, 3, 1900), 1);
    EXPECT_EQ(munition(3), 19);
    EXPECT_EQ(munition(1), 20);
}

TEST_F(Angriff, TheFacingIsRestoredAfterTheShots) {
    // The target at 11/9 lies up and to the right, so each shot has to aim away from facing 0.
    pixel(1, feld_xpixel(11, 9), feld_ypixel(9)); // up right, 60 degrees
    G.a[0] = 0;
    EXPECT_EQ(cAttack(G.n, 1, 3, 1900), 3);
    EXPECT_EQ(G.a[0], 0);
}

// The booking returns -1 and moves robot 2's clock from 40 to 60 without spending a round. It
// clears every weapon selection and adds an event due at 60. The event carries target field 13/10,
// attacker 2 and slot 0. When it is handled it hits whatever robot of the other side stands on
// 13/10 by then.
TEST_F(Angriff, ADerevuzuIsBookedAsADelayedAttackAndLaterFiredAtTheBookedField) {
    test::roboter(2, "Elefant", 0, kComputer, 2, 10);
    test::roboter(3, "Hawk", 1, kComputer, 13, 10); // 308 pixels: inside 200..600
    G.n = 2;
    G.zeitnowG = 40;
    G.zeit[2] = 40;
    G.wafwahl.fill(1);
    EXPECT_EQ(cAttack(G.n, 3, 3, 1900), -1);
    EXPECT_EQ(G.zeit[2], 60);
    EXPECT_EQ(G.wafanzahl[2][0], 20);
    EXPECT_EQ(G.wafwahl, (std::array<int, kWeaponSlots>{}));
    ASSERT_EQ(G.ev_name[0], "E_Angriff");
    EXPECT_EQ(G.ev_zeit[0], 60);
    EXPECT_EQ(G.ev_text[0], "//PC_Derevuzu Zeitnow=40");
    EXPECT_EQ(
        (std::vector<int>{G.ev_wert[0][1], G.ev_wert[0][2], G.ev_wert[0][3], G.ev_wert[0][4]}),
        (std::vector<int>{13, 10, 2, 0}));

    // The target walked off; robot 1 of the other side now stands on the booked field.
    G.wf[3] = 14;
    rob_pixel_setzen(3);
    G.wf[1] = 13;
    G.sf[1] = 10;
    rob_pixel_setzen(1);
    // The clock reaches the due time, and ev_nrG selects event 0 for handling.
    G.zeitnowG = 60;
    G.ev_nrG = 0;
    EXPECT_EQ(cAttack(0, -1, 1, 9999), 1); // the event names its own attacker
    // The delayed shot spends robot 2's round and moves its clock from 60 to 70.
    EXPECT_EQ(G.wafanzahl[2][0], 19);
    EXPECT_EQ(G.zeit[2], 70);
}

TEST_F(Angriff, ADueDerevuzuAtAnEmptyFieldFiresAtTheCoordinatePoint) {
    // The event is built by hand: value 0 is -1, then target field 13/10, attacker 2 and slot 0.
    // Nothing stands on 13/10, so the shot goes to the coordinate point.
    test::roboter(2, "Elefant", 0, kComputer, 2, 10);
    G.ev_name[0] = "E_Angriff";
    G.ev_zeit[0] = 0;
    G.ev_wert[0] = {-1, 13, 10, 2, 0, 0};
    G.ev_anzahl = 1;
    G.ev_nrG = 0;
    EXPECT_EQ(cAttack(G.n, -1, 1, 9999), 1);
    EXPECT_GE(G.schaden_tab[0][4], 0); // the impact leaves an explosion to apply
    // At the booked field, or scattered around it after a miss.
    EXPECT_LE(std::abs(G.schaden_tab[0][4] - feld_xpixel(13, 10)), 60 + 14);
    EXPECT_LE(std::abs(G.schaden_tab[0][5] - feld_ypixel(10)), 60 + 12);
}

// ---------------------------------------------------------------- way search

class Wegsuche : public Computer {
  protected:
    // Every way search starts from robot 0, a Hawk at 2/10.
    void SetUp() override {
        Computer::SetUp();
        test::roboter(0, "Hawk", 0, kComputer, 2, 10);
    }
    // wand fills a whole column with a terrain class. Only the row luecke is left open, and with
    // the default -1 no row is.
    static void wand(int spalte, int klasse, int luecke = -1) {
        for (int y = 0; y <= yfeldmax; ++y)
            if (y != luecke) gelaende(spalte, y, klasse);
    }
};

TEST_F(Wegsuche, OnOpenGroundTheWayIsTheStraightRow) {
    // such_weg takes the start field, the target field, a drawing mode and the robot. A found way
    // sets wegmeldung to "w".
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_EQ(G.wegmeldung[0], "w");
    kette_pruefen(0, {2, 10}, {10, 10});
    EXPECT_EQ(weg(0).size(), 8u);
    // weggitter holds step counts: the target eight columns away needs 8 steps.
    EXPECT_EQ(G.weggitter[10][10], 8);
}

TEST_F(Wegsuche, TheWayGoesRoundACliffWallThroughItsGap) {
    wand(6, kKlippen, 20);
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_EQ(G.wegmeldung[0], "w");
    kette_pruefen(0, {2, 10}, {10, 10});
    bool durch_luecke = false;
    for (const auto& f : weg(0)) {
        EXPECT_NE(G.feld_typ[f.first][f.second], kKlippen);
        durch_luecke |= f == std::pair{6, 20};
    }
    EXPECT_TRUE(durch_luecke);
    // A cliff field is marked -2 in weggitter, that is, blocked.
    EXPECT_EQ(G.weggitter[6][5], -2);
}

// For water, forest and high mountain, a robot with the kein_ flag at 0 crosses the wall. Once the
// flag is 1 the wall blocks. The way then ends at the nearest reachable field before column 6 and
// still reports "w".
TEST_F(Wegsuche, TerrainBlocksOnlyRobotsWithoutTheAbility) {
    struct Fall {
        int klasse;
        int* faehigkeit;
    };
    for (const Fall f : {Fall{kWasser, &G.kein_wasser[0]}, Fall{kWald, &G.kein_wald[0]},
                         Fall{kBergMitte, &G.kein_berg[0]}}) {
        SetUp();
        wand(6, f.klasse);
        such_weg(2, 10, 10, 10, "NODRAW", 0);
        EXPECT_EQ(weg(0).back(), (std::pair{10, 10})) << f.klasse;
        *f.faehigkeit = 1;
        such_weg(2, 10, 10, 10, "NODRAW", 0);
        ASSERT_FALSE(weg(0).empty());
        EXPECT_LT(weg(0).back().first, 6) << f.klasse; // ends before the wall
        EXPECT_EQ(G.wegmeldung[0], "w");
    }
}

TEST_F(Wegsuche, IceIsClosedToRobotsThatMayNotEnterWater) {
    // With landart 2, water fields count as ice. They stay passable unless kein_wasser is set,
    // which closes them just like water.
    G.landart = 2; // winter: terrain code 1 is ice
    wand(6, kWasser);
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_EQ(weg(0).back(), (std::pair{10, 10})) << "a robot that may enter water crosses ice";
    G.kein_wasser[0] = 1;
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    ASSERT_FALSE(weg(0).empty());
    EXPECT_LT(weg(0).back().first, 6);
    for (const auto& f : weg(0))
        EXPECT_NE(G.feld_typ[f.first][f.second], kWasser);
}

// A friend standing in the only gap two steps away closes it. An enemy in the same gap does not. A
// friend six steps away, beyond the first three steps, does not block either.
TEST_F(Wegsuche, OwnRobotsBlockOnlyWithinTheFirstThreeSteps) {
    test::roboter(1, "Hawk", 0, kComputer, 4, 10); // friend in the gap, two steps away
    wand(4, kKlippen, 10);
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_LT(weg(0).back().first, 4);

    SetUp();
    test::roboter(1, "Hawk", 1, kComputer, 4, 10); // an enemy never blocks
    wand(4, kKlippen, 10);
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_EQ(weg(0).back(), (std::pair{10, 10}));

    SetUp();
    test::roboter(1, "Hawk", 0, kComputer, 8, 10); // friend in a gap six steps away
    wand(8, kKlippen, 10);
    such_weg(2, 10, 12, 10, "NODRAW", 0);
    EXPECT_EQ(weg(0).back(), (std::pair{12, 10}));
}

// Wrecks (out of the game, haltung 0) and any GUN 016, wrecked or not, block their field (-2). A
// live Hawk is passed through (4 steps). In every case the way still reaches 10/10.
TEST_F(Wegsuche, WrecksAndRobotsThatCannotBePushedBlockLikeTerrain) {
    struct Fall {
        const char* typ;
        bool wrack;
        bool sperrt;
    };
    for (const Fall f : {Fall{"Hawk", true, true}, Fall{"GUN 016", true, true},
                         Fall{"GUN 016", false, true}, Fall{"Hawk", false, false}}) {
        SetUp();
        test::roboter(1, f.typ, 1, kComputer, 6, 10); // in the straight row to the target
        if (f.wrack) {
            G.zeit[1] = kOutOfGame;
            G.haltung[1] = 0;
        }
        such_weg(2, 10, 10, 10, "NODRAW", 0);
        const std::string fall = std::string(f.typ) + (f.wrack ? " wreck" : "");
        EXPECT_EQ(G.weggitter[6][10], f.sperrt ? -2 : 4) << fall;
        EXPECT_EQ(weg(0).back(), (std::pair{10, 10})) << fall;
        kette_pruefen(0, {2, 10}, {10, 10});
    }

    SetUp(); // a robot that cannot be pushed still is a target to walk up to
    test::roboter(1, "GUN 016", 1, kComputer, 6, 10);
    // When the GUN 016 stands on the target field itself, the way ends on it rather than stopping
    // short.
    such_weg(2, 10, 6, 10, "NODRAW", 0);
    EXPECT_EQ(weg(0).back(), (std::pair{6, 10}));
    G.zeit[1] = kOutOfGame; // and a robot in the air flies over a wreck
    // With haltung 3 robot 0 is in the air, and the wreck's field counts as a step again.
    G.haltung[0] = 3;
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_EQ(G.weggitter[6][10], 4);
}

// With no gap at all, the way leads to 5/9, the field beside the wall nearest to 10/10. Searching
// again from there gives "?" and no way at all rather than a way that goes off and comes back.
TEST_F(Wegsuche, WithoutAWayItLeadsToTheNearestReachableFieldAndStopsThere) {
    wand(6, kKlippen);
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_EQ(G.wegmeldung[0], "w");
    const auto ende = weg(0).back();
    EXPECT_EQ(ende, (std::pair{5, 9})); // of the fields by the wall, nearest to the target
    kette_pruefen(0, {2, 10}, ende);
    // From that field no nearer one can be reached: no way, rather than off and back.
    G.wf[0] = ende.first;
    G.sf[0] = ende.second;
    such_weg(ende.first, ende.second, 10, 10, "NODRAW", 0);
    EXPECT_EQ(G.wegmeldung[0], "?");
    EXPECT_TRUE(weg(0).empty());
}

// All six neighbours are cliffs, so no way exists. cmenu_wegschritt then waits, charging the clock
// 2, when the target is straight ahead. When the target is up and to the left it turns left
// instead. The messages end in _NoWay.
TEST_F(Wegsuche, AnEnclosedRobotHasNoWayAndTurnsOrWaits) {
    for (int winkel = 0; winkel < 360; winkel += 60)
        gelaende(feld_nachbarfeld(2, 10, winkel, "x", 1), feld_nachbarfeld(2, 10, winkel, "y", 1),
                 kKlippen);
    such_weg(2, 10, 10, 10, "NODRAW", 0);
    EXPECT_EQ(G.wegmeldung[0], "?");
    EXPECT_TRUE(weg(0).empty());

    G.n = 0;
    cmenu_wegschritt(G.n, 10, 10, 224); // target straight ahead
    EXPECT_EQ(G.wegmeldung[0], "?Wait_NoWay");
    EXPECT_EQ(G.zeit[0], 2);
    cmenu_wegschritt(G.n, 2, 2, 200); // target up and to the left
    EXPECT_EQ(G.wegmeldung[0], "?L_NoWay");
    EXPECT_EQ(G.befehlmove[0], Befehl::DrehungLinks);
}

// ONLYDRAW leaves no way behind, and it resets the start's weggitter entry and the predecessor
// table to -1.
TEST_F(Wegsuche, DrawingTheWayKeepsNothing) {
    such_weg(2, 10, 10, 10, "ONLYDRAW", 0);
    EXPECT_TRUE(weg(0).empty());
    EXPECT_EQ(G.weggitter[2][10], -1);
    EXPECT_EQ(G.vorgaenger_wf[5][10], -1);
}

// ---------------------------------------------------------------- movement decisions

TEST_F(Computer, AMoveOrderIsStoredAndPriced) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    G.n = 0;
    cMove(G.n, Befehl::Rueckwaerts);
    EXPECT_EQ(G.befehlmove[0], Befehl::Rueckwaerts);
    // The order is priced by moving zeitmove past the robot's current clock.
    EXPECT_GT(G.zeitmove[0], G.zeit[0]);
}

// At exactly 45 degrees (dx 100, dy ±100) the robot does not turn. A slightly steeper 104 turns
// it: left for a target above, right for one below. The message is "..." or names the turn "for
// attack".
TEST_F(Computer, TheNormalRoutineTurnsOnlyBeyond45Degrees) {
    struct Fall {
        int dx, dy; // screen offset of the target
        Befehl befehl;
        const char* meldung;
    };
    for (const Fall f : {Fall{100, -100, Befehl::Keiner, "..."},
                         Fall{100, -104, Befehl::DrehungLinks, "L_for attack"},
                         Fall{100, 100, Befehl::Keiner, "..."},
                         Fall{100, 104, Befehl::DrehungRechts, "R_for attack"}}) {
        SetUp();
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 20, 10);
        pixel(1, G.xpixel[0] + f.dx, G.ypixel[0] + f.dy);
        G.n = 0;
        cmenu_normal_bewegbar(G.n);
        EXPECT_EQ(G.befehlmove[0], f.befehl) << f.dy;
        EXPECT_EQ(G.wegmeldung[0], f.meldung) << f.dy;
    }
}

// RoroDore sits 56 pixels away, inside the optimum range of 70. The robot steps back only with
// angriffsweite 140; with 100 it stays.
TEST_F(Computer, RetreatNeedsTheTargetTooCloseAndRoomBeforeTheEngageDistance) {
    struct Fall {
        int angriffsweite;
        Befehl befehl;
    };
    for (const Fall f : {Fall{100, Befehl::Keiner}, Fall{140, Befehl::Rueckwaerts}}) {
        SetUp();
        test::roboter(0, "Hammer", 0, kComputer, 10, 10);
        test::roboter(1, "RoroDore", 1, kComputer, 12, 10); // 56 pixels; keep 70 from it
        G.angriffsweite[0] = f.angriffsweite;
        G.n = 0;
        cmenu_normal_bewegbar(G.n);
        EXPECT_EQ(G.optimumrange[0], 70);
        EXPECT_EQ(G.befehlmove[0], f.befehl) << f.angriffsweite;
    }
}

// A high mountain stands between the robots. With missiles loaded the DozoVir stays ("...") and
// fires: the total falls below the 16 it started with. With both slots empty it searches a way
// round, and the message starts with w.
TEST_F(Computer, BehindAHillOnlyAHighTrajectoryWeaponStaysToFire) {
    for (const bool munition : {true, false}) {
        SetUp();
        test::roboter(0, "DozoVir", 0, kComputer, 5, 10);
        test::roboter(1, "Hawk", 1, kComputer, 15, 10);
        gelaende(10, 10, kBergHoch);
        if (!munition) G.wafanzahl[0][0] = G.wafanzahl[0][1] = 0;
        G.n = 0;
        cmenu_normal_bewegbar(G.n);
        if (munition) {
            EXPECT_EQ(G.wegmeldung[0], "...");
            EXPECT_LT(G.wafanzahl[0][0] + G.wafanzahl[0][1], 16); // it fired a missile
        } else {
            EXPECT_EQ(G.wegmeldung[0].substr(0, 1), "w"); // it looks for a way round
        }
    }
}

// Traced for the Hawk: the target type sets 140 against a GUN 016 and 70 against a Tubs. Against a
// Hawk the result is the longest minimum range of loaded weapons, 50, which drops to 0 once those
// weapons are empty. A GUN 016 attacker gets 0 against a Tubs.
TEST_F(Computer, OptimumRangeFollowsTheTargetTypeAndTheLongestMinimumRange) {
    test::roboter(0, "Hawk", 0, kComputer, 5, 10); // minimum ranges 0, 0, 50, 50
    test::roboter(1, "GUN 016", 1, kComputer, 9, 10);
    test::roboter(2, "Tubs", 1, kComputer, 9, 11);
    test::roboter(3, "Hawk", 1, kComputer, 9, 12);
    EXPECT_EQ(optimumrange_berechnen(0, 1), 140);
    EXPECT_EQ(optimumrange_berechnen(0, 2), 70);
    EXPECT_EQ(optimumrange_berechnen(0, 3), 50);
    G.wafanzahl[0][2] = G.wafanzahl[0][3] = 0; // empty weapons do not count
    EXPECT_EQ(optimumrange_berechnen(0, 3), 0);
    test::roboter(4, "GUN 016", 0, kComputer, 5, 12);
    EXPECT_EQ(optimumrange_berechnen(4, 2), 0);
}

// The walking tests take the rocket jump away, which the computer would use for long ways.
void sprung_verbraucht(int r) {
    // In every extra starting with SpeedJump, the last two characters are replaced by "0)". The
    // rest of the entry stays as it was.
    for (auto& e : G.extras[r])
        if (e.rfind("SpeedJump", 0) == 0) e = e.substr(0, e.size() - 2) + "0)";
}

// In escape mode with comp -101, the robot runs from the way with its back turned. A destination
// to the right (14/10) makes it turn left, one to the left (6/10) makes it go backward. The
// message starts with w for a found way.
TEST_F(Computer, EscapingRobotsTurnTheirBackToTheWay) {
    struct Fall {
        int ziel_wf;
        Befehl befehl;
        const char* meldung;
    };
    for (const Fall f : {Fall{14, Befehl::DrehungLinks, "wL_WayFound"},
                         Fall{6, Befehl::Rueckwaerts, "wBack_WayFound"}}) {
        SetUp();
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 10, 25);
        sprung_verbraucht(0);
        G.automodus[0] = Automodus::Flucht;
        G.auto_wf[0] = f.ziel_wf;
        G.auto_sf[0] = 10;
        G.comp[0] = -101;
        G.n = 0;
        Cmenu(G.n);
        EXPECT_EQ(G.befehlmove[0], f.befehl);
        EXPECT_EQ(G.wegmeldung[0], f.meldung);
    }
}

// The stationary launcher ignores its automove destination. It only turns toward the enemy behind
// it and leaves wegmeldung untouched, so no way search runs.
TEST_F(Computer, AStationaryRobotOnlyTurnsEvenWithADestination) {
    test::roboter(0, "M.R.M.Launcher", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 5, 10); // straight behind
    G.auto_wf[0] = 2;
    G.auto_sf[0] = 2;
    G.wegmeldung[0] = "unberuehrt";
    G.n = 0;
    Cmenu(G.n);
    EXPECT_EQ(G.befehlmove[0], Befehl::DrehungLinks);
    EXPECT_EQ(G.wegmeldung[0], "unberuehrt");
}

// Robot 0 has controller -1, a full-speed automove and zeitmove 7. Its clock is set to exactly 7,
// and no shot is fired at the enemy two fields away, since six rounds remain.
TEST_F(Computer, WhileAMoveRunsAFullSpeedAutomoveWaitsExactlyUntilItIsDue) {
    test::roboter(0, "Hawk", 0, -1, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 12, 10);
    G.automodus[0] = Automodus::Vollgas;
    G.auto_wf[0] = 20;
    G.auto_sf[0] = 10;
    G.zeitmove[0] = 7;
    G.n = 0;
    Cmenu(G.n);
    EXPECT_EQ(G.zeit[0], 7);
    EXPECT_EQ(G.wafanzahl[0][0], 6); // no shot
}

// The mission switches the computer robot to Missionziel with comp -101 and makes it run toward
// 15/10. Once it stands there with clock and zeitmove at 100, the next Cmenu must advance one of
// them, while the robot stays on 15/10.
TEST_F(Computer, ADefendAreaMissionSendsEveryComputerRobotToTheFieldAndKeepsItBusyThere) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 25, 10);
    sprung_verbraucht(0);
    G.mission = Mission::GebietVerteidigen;
    G.mission_wf = 15;
    G.mission_sf = 10;
    G.n = 0;
    Cmenu(G.n);
    EXPECT_EQ(G.automodus[0], Automodus::Missionziel);
    EXPECT_EQ(G.comp[0], -101);
    EXPECT_EQ(G.befehlmove[0], Befehl::Rennen);

    G.befehlmove[0] = Befehl::Keiner;
    G.wf[0] = 15;
    rob_pixel_setzen(0);
    G.zeit[0] = G.zeitmove[0] = 100;
    Cmenu(G.n); // on the field: it fights from there instead of staying due for nothing
    EXPECT_TRUE(G.zeit[0] > 100 || G.zeitmove[0] > 100);
    EXPECT_EQ(G.wf[0], 15);
}

// ---------------------------------------------------------------- automove orders

TEST_F(Computer, RightClicksStartAutomoveAddAnAttackTargetAndStopIt) {
    // For a person's robot, a right click on an empty field starts a full-speed automove to it.
    // comp becomes -1, and an enemy already in sight is noted as -1 in sichtung. A click on an
    // enemy switches to VollgasAngriff with that target. A click on the robot's own field stops it
    // all and returns comp to 0.
    test::roboter(0, "Hawk", 0, kMensch, 5, 10);
    test::roboter(1, "Hawk", 1, kComputer, 20, 10);
    rechtsklick_auf(0, 15, 12);
    EXPECT_EQ(G.automodus[0], Automodus::Vollgas);
    EXPECT_EQ((std::pair{G.auto_wf[0], G.auto_sf[0]}), (std::pair{15, 12}));
    EXPECT_EQ(G.comp[0], -1);
    EXPECT_EQ(G.sichtung[0][1], -1); // the enemy was in sight when the order was given
    EXPECT_TRUE(weg(0).empty());     // the drawn way is not kept
    EXPECT_EQ(G.meldung[1].find("$ButtonX060//automove/"), 0u);

    rechtsklick_auf(0, 20, 10);
    EXPECT_EQ(G.automodus[0], Automodus::VollgasAngriff);
    EXPECT_EQ(G.auto_rob[0], 1);

    rechtsklick_auf(0, 5, 10);
    EXPECT_EQ(G.automodus[0], Automodus::Keiner);
    EXPECT_EQ((std::vector<int>{G.auto_wf[0], G.auto_sf[0], G.auto_rob[0], G.comp[0]}),
              (std::vector<int>{-1, -1, -1, 0}));
}

// During a computer turn the clicks leave automodus, destination and comp as they were. Only a
// click on an enemy sets auto_rob.
TEST_F(Computer, RightClicksDuringAComputerTurnSetOnlyTheAttackTarget) {
    test::roboter(0, "Hawk", 0, kComputer, 5, 10);
    test::roboter(1, "Hawk", 1, kComputer, 20, 10);
    rechtsklick_auf(0, 15, 12);
    EXPECT_EQ(G.automodus[0], Automodus::Keiner);
    EXPECT_EQ(G.auto_wf[0], -1);
    EXPECT_EQ(G.comp[0], kComputer);
    rechtsklick_auf(0, 20, 10);
    EXPECT_EQ(G.auto_rob[0], 1);
    EXPECT_EQ(G.comp[0], kComputer);
}

// A click in Menu::Move, or one at y 740 below the grid, changes neither the automove nor comp.
TEST_F(Computer, RightClicksOutsideTheMainMenuOrTheGridDoNothing) {
    test::roboter(0, "Hawk", 0, kMensch, 5, 10);
    G.n = 0;
    G.mausr = 1;
    G.meG = Menu::Move;
    G.mausx = feld_xpixel(15, 12);
    G.mausy = feld_ypixel(12);
    cmenu_rechtsklick(G.n);
    G.meG = Menu::Haupt;
    G.mausy = 740; // the message window below the grid
    cmenu_rechtsklick(G.n);
    EXPECT_EQ(G.automodus[0], Automodus::Keiner);
    EXPECT_EQ(G.comp[0], kMensch);
}

// The first Cmenu runs toward 8/10. On arrival, with clock and zeitmove at 30, the next Cmenu ends
// the automove. It charges no time and returns the robot to its person.
TEST_F(Computer, AnAutomoveWalksToItsDestinationAndEndsThereWithoutChargingTime) {
    test::roboter(0, "Hawk", 0, kMensch, 5, 10);
    test::roboter(1, "Hawk", 1, kComputer, 30, 25);
    sprung_verbraucht(0);
    rechtsklick_auf(0, 8, 10);
    G.n = 0;
    Cmenu(G.n);
    EXPECT_EQ(G.befehlmove[0], Befehl::Rennen);
    EXPECT_EQ(G.wegmeldung[0], "wRun_WayFound");

    G.befehlmove[0] = Befehl::Keiner;
    G.wf[0] = 8;
    rob_pixel_setzen(0);
    G.zeit[0] = G.zeitmove[0] = 30;
    Cmenu(G.n);
    EXPECT_EQ(G.zeit[0], 30);
    EXPECT_EQ(G.automodus[0], Automodus::Keiner);
    EXPECT_EQ(G.comp[0], kMensch);
}

TEST_F(Computer, ANewlySightedEnemyStopsAHumanAutomove) {
    test::roboter(0, "Hawk", 0, kMensch, 5, 10);
    test::roboter(1, "Hawk", 1, kComputer, 20, 10);
    rechtsklick_auf(0, 15, 20);
    // The enemy was noted as hidden (-2) and is now in sight. That stops the automove before any
    // time is charged.
    G.sichtung[0][1] = -2; // hidden when the order was given, in sight now
    G.n = 0;
    Cmenu(G.n);
    EXPECT_EQ(G.zeit[0], 0);
    EXPECT_EQ(G.automodus[0], Automodus::Keiner);
    EXPECT_EQ(G.comp[0], kMensch);
}

// automove_stoppen maps comp -1 to 0 and -101 to -100 and leaves 0 and -100 as they are. The
// destination is cleared in every case. automoves_alle_stoppen frees robot 1 (comp -1) but keeps
// robot 2's escape under comp -101.
TEST_F(Computer, StoppingAnAutomoveGivesHumanRobotsBackToTheirPlayer) {
    struct Fall {
        int comp, danach;
    };
    for (const Fall f : {Fall{-1, 0}, Fall{0, 0}, Fall{-101, -100}, Fall{-100, -100}}) {
        G.comp[3] = f.comp;
        G.automodus[3] = Automodus::Vollgas;
        G.auto_wf[3] = 4;
        automove_stoppen(3);
        EXPECT_EQ(G.comp[3], f.danach) << f.comp;
        EXPECT_EQ(G.auto_wf[3], -1);
    }
    G.maxrobG = 3;
    // comp is cleared so that only robots 1 and 2 carry automoves.
    G.comp = {};
    G.comp[1] = -1;
    G.comp[2] = -101;
    G.automodus[2] = Automodus::Flucht;
    automoves_alle_stoppen();
    EXPECT_EQ(G.comp[1], 0);
    EXPECT_EQ(G.automodus[2], Automodus::Flucht); // only human automoves are stopped
}

// ---------------------------------------------------------------- stalemate and invariants

TEST_F(Computer, ABattleWithoutProgressIsDeclaredAStalemate) {
    // The battle needs progress at least once per kPattSpanne of clock time, and a shot or a
    // closer approach counts. The shot just before the first span restarts the count, so 2·span-2
    // is still fine. The step at 2·span is progress, the step back is not, and 3·span declares the
    // stalemate.
    test::roboter(0, "Hawk", 0, kComputer, 2, 10);
    test::roboter(1, "Hawk", 1, kComputer, 30, 10);
    EXPECT_FALSE(patt_pruefen());
    G.zeitnowG = kPattSpanne - 1;
    EXPECT_FALSE(patt_pruefen());
    G.wafanzahl[1][0] -= 1; // a shot at clock 2999
    EXPECT_FALSE(patt_pruefen());
    G.zeitnowG = 2 * kPattSpanne - 2;
    EXPECT_FALSE(patt_pruefen());
    G.zeitnowG = 2 * kPattSpanne;
    G.wf[0] = 3; // a step toward the enemy, but not its closest approach? it is: progress
    rob_pixel_setzen(0);
    EXPECT_FALSE(patt_pruefen());
    G.wf[0] = 2; // stepping back is no progress
    rob_pixel_setzen(0);
    G.zeitnowG = 3 * kPattSpanne;
    EXPECT_TRUE(patt_pruefen());
    EXPECT_NE(G.meldung[0].find("Only computer sides left"), std::string::npos);

    G.comp[0] = kMensch; // a person ends his game himself
    EXPECT_FALSE(patt_pruefen());
}

TEST_F(Computer, AClockThatNeverMovesEndsOnlyABattleOfComputerSides) {
    // The clock stuck at 7 survives kPattDurchlaeufe calls. The next call ends the battle only if
    // every robot is kComputer; comp -1 counts as a person. Once the clock moves, the count starts
    // over.
    for (const int comp : {kComputer, kMensch, -1}) {
        SetUp();
        test::roboter(0, "Hawk", 0, comp, 2, 10);
        test::roboter(1, "Hawk", 1, kComputer, 30, 10);
        G.zeitnowG = 7;
        for (int i = 0; i < kPattDurchlaeufe; ++i)
            ASSERT_FALSE(patt_pruefen()) << i;
        // A person choosing items that cost no time, however often, never ends his game.
        EXPECT_EQ(patt_pruefen(), comp == kComputer) << comp;
    }
    G.zeitnowG = 8; // the clock moves again: the count starts over
    EXPECT_FALSE(patt_pruefen());
}

// While the person's robot lives, no stalemate is declared even at 4·span. Once it is destroyed,
// the stalemate comes exactly one span later: one tick earlier is still false.
TEST_F(Computer, TheStalemateCountStartsWhenTheLastPersonsRobotIsGone) {
    test::roboter(0, "Hawk", 0, kMensch, 2, 10);
    test::roboter(1, "Hawk", 1, kComputer, 30, 10);
    test::roboter(2, "Hawk", 2, kComputer, 30, 20);
    G.zeitnowG = 4 * kPattSpanne;
    EXPECT_FALSE(patt_pruefen());
    G.zeit[0] = kOutOfGame; // the person's robot is destroyed; two computer sides fight on
    G.zeitnowG += 10;
    EXPECT_FALSE(patt_pruefen());
    G.zeitnowG += kPattSpanne - 1;
    EXPECT_FALSE(patt_pruefen());
    G.zeitnowG += 1;
    EXPECT_TRUE(patt_pruefen());
}

// The Rabbit has no rounds. The GUN 016's rounds, a ring of water around it, or a mission holding
// it at its field decide patt_grund. The first call only records the state, and the call one span
// later declares the stalemate.
TEST_F(Computer, AStalemateNamesWhyNobodyFights) {
    struct Fall {
        const char* grund;
        bool munition;    // the Hawk at 2/10 keeps its rounds
        bool eingesperrt; // a ring of water closes it in (a GUN 016 may not enter water)
        bool gehalten;    // a DEFEND AREA mission keeps the GUN 016 at its field
    } faelle[] = {
        {"no weapons left", false, false, false},
        {"out of reach", true, true, false},
        {"weapons and movement left", true, false, false},
        {"held at the mission field", true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        SetUp();
        test::roboter(0, "GUN 016", 0, kComputer, 2, 10);
        test::roboter(1, "Rabbit", 1, kComputer, 30, 10);
        for (int w = 0; w < kWeaponSlots; ++w) {
            G.wafanzahl[1][w] = 0; // the Rabbit has nothing left to fire
            if (!f.munition) G.wafanzahl[0][w] = 0;
        }
        if (f.eingesperrt)
            for (const int winkel : {0, 60, 120, 180, 240, 300})
                G.feld_typ[feld_nachbarfeld(2, 10, winkel, "x", 1)]
                          [feld_nachbarfeld(2, 10, winkel, "y", 1)] = kWasser;
        if (f.gehalten) {
            G.mission = Mission::GebietVerteidigen;
            G.mission_wf = 2;
            G.mission_sf = 10;
        }
        G.zeitnowG = 4 * kPattSpanne;
        EXPECT_FALSE(patt_pruefen()); // the first look only takes note of the battle
        G.zeitnowG += kPattSpanne;
        ASSERT_TRUE(patt_pruefen());
        EXPECT_EQ(G.patt_grund, f.grund);
    }
}

// Robots on the same field are reported only if both count: a robot at haltung 3 may share the
// field, and a wreck is ignored. Negative heat is reported. The clock check keeps the last clock
// seen, 50, so 49 afterwards is reported as running backward.
TEST_F(Computer, InvariantsFindSharedFieldsNegativeHeatAndABackwardClock) {
    test::roboter(0, "Hawk", 0, kComputer, 5, 10);
    test::roboter(1, "AirViper", 1, kComputer, 6, 10);
    EXPECT_EQ(invarianten_finden(), "");

    G.wf[1] = 5;
    G.haltung[1] = 3; // flying over robot 0 is allowed
    EXPECT_EQ(invarianten_finden(), "");
    G.haltung[1] = 2;
    EXPECT_NE(invarianten_finden().find("robots 0 and 1"), std::string::npos);
    G.zeit[1] = kOutOfGame; // a wreck does not count
    EXPECT_EQ(invarianten_finden(), "");

    G.temp[0] = -1;
    EXPECT_NE(invarianten_finden().find("heat -1"), std::string::npos);
    G.temp[0] = 0;

    G.zeitnowG = 50;
    EXPECT_EQ(invarianten_finden(), "");
    G.zeitnowG = 49;
    EXPECT_NE(invarianten_finden().find("clock ran backward"), std::string::npos);
}

} // namespace
} // namespace tk
