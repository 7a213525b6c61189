// The veteran computer player: the choices where the classic one goes wrong, and its mark in
// scenario files.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "combat/damage.h"
#include "combat/firing.h"
#include "computer/attack.h"
#include "computer/computer_turn.h"
#include "computer/target.h"
#include "computer/veteran.h"
#include "computer/veteran_schaetzung.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/scenario_file.h"
#include "core/veteran_comp.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tk {
namespace {

using test::kComputer;

class Veteran : public ::testing::Test {
  protected:
    void SetUp() override { test::neue_schlacht(0); }

    static void veteran(int n) { G.veteran[n] = true; }
    static int munition(int n) {
        int summe = 0;
        for (int w = 0; w < kWeaponSlots; ++w)
            summe += G.wafanzahl[n][w];
        return summe;
    }
    // Heat at which any shot of robot 0 leaves it above the shutdown heat at its next turn,
    // after the 10 time units of a one-shot volley have cooled it by 25 each.
    static int heiss() {
        int kuehlste = 100000;
        for (int w = 0; w < kWeaponSlots; ++w)
            if (waffe_vorhanden(0, w)) kuehlste = std::min(kuehlste, G.wafhitze[0][w]);
        return kAusfallHitze + 1 - kuehlste + 10 * 25;
    }
    // One decision of robot n: whether it fired, and whether it set off a move.
    struct Entscheidung {
        bool gefeuert, zieht;
    };
    static Entscheidung entscheidung(int n) {
        G.n = n;
        const int vorher = munition(n);
        veteran_zug(n);
        return {munition(n) < vorher, G.befehlmove[n] != Befehl::Keiner};
    }
    // Veteran robot 0 with the given crew of ZorozEvizus and a shut-down enemy four fields away.
    void ausgefallener_feind(int zorozevizu) {
        SetUp();
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 14, 10);
        veteran(0);
        G.system[0][6] = zorozevizu;
        G.ausfall[1] = JA;
    }
    static void fast_zerstoert(int t) {
        G.innenschaden[t] = 97;
        for (int z = 0; z < kZones; ++z)
            G.zone[t][z] = 0;
    }
};

// Hot enough that any shot leaves it above the shutdown heat at its next turn: the classic
// player fires anyway (its limit is 1900), the veteran only when the shot finishes its target.
// What counts is the heat at the next turn: a shot that passes 1500 at once but is cooled below
// by the volley's time is fired. A robot that can only turn reckons alike.
TEST_F(Veteran, FiresIntoShutdownHeatOnlyForAKill) {
    struct Fall {
        const char* typ;
        bool ziel_fast_zerstoert;
        int abkuehlung; // subtracted from heiss()
        bool feuert;
    };
    for (const Fall f : {Fall{"Hawk", false, 0, false}, Fall{"Hawk", true, 0, true},
                         Fall{"Hawk", false, 250, true}, Fall{"M.R.M.Launcher", false, 0, false},
                         Fall{"M.R.M.Launcher", true, 0, true}}) {
        SetUp();
        test::roboter(0, f.typ, 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 13, 10);
        veteran(0);
        if (f.ziel_fast_zerstoert) fast_zerstoert(1);
        G.temp[0] = heiss() - f.abkuehlung;
        G.n = 0;
        const int vorher = munition(0);
        veteran_zug(0);
        EXPECT_EQ(munition(0) < vorher, f.feuert) << f.typ << " " << f.ziel_fast_zerstoert;
        if (!f.feuert) {
            EXPECT_LE(G.temp[0], kAusfallHitze);
        }
        EXPECT_GT(G.zeit[0], 0); // the turn took time either way
    }

    // The classic player in the same place fires past 1500.
    SetUp();
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 13, 10);
    G.temp[0] = heiss();
    G.n = 0;
    EXPECT_GE(cAttack(0, 1, 2, G.chitzelimit), 1);

    // So does a classic robot that can only turn.
    SetUp();
    test::roboter(0, "M.R.M.Launcher", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 13, 10);
    G.temp[0] = heiss();
    G.n = 0;
    const int vorher = munition(0);
    Cmenu(0);
    EXPECT_LT(munition(0), vorher);
    EXPECT_GT(G.temp[0], kAusfallHitze);
}

// A healthy enemy close by and a nearly destroyed one further off, both in range: the classic
// player takes the nearest, the veteran finishes the other.
TEST_F(Veteran, FinishesTheNearlyDestroyedEnemyInsteadOfTheNearest) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 12, 10);
    test::roboter(2, "Hawk", 1, kComputer, 16, 10);
    fast_zerstoert(2);
    veteran(0);
    G.n = 0;
    EXPECT_EQ(cNearestEnemy(0, "range", ""), 1);

    const Salve s = beste_salve(0, sichtbare_feinde(0));
    EXPECT_EQ(s.ziel, 2);
    EXPECT_TRUE(s.toetet);

    const int vorher = munition(0);
    veteran_zug(0);
    EXPECT_LT(munition(0), vorher);
    for (int w = 0; w < kWeaponSlots; ++w)
        EXPECT_NE(G.schaden_tab[w][0], 1) << w;
}

// Two healthy enemies in range, the nearer one with half the firepower: the classic player
// takes the nearest, the veteran the one that hurts its side most.
TEST_F(Veteran, ShootsTheEnemyThatHurtsMostFirst) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 12, 10);
    test::roboter(2, "Hawk", 1, kComputer, 13, 10);
    for (int w = 0; w < kWeaponSlots; ++w)
        G.wafschaden[1][w] /= 2;
    veteran(0);
    G.n = 0;
    EXPECT_EQ(cNearestEnemy(0, "range", ""), 1);
    EXPECT_EQ(beste_salve(0, sichtbare_feinde(0)).ziel, 2);

    // With equal firepower the one that falls sooner is first: the farther one, armour gone.
    for (int w = 0; w < kWeaponSlots; ++w)
        G.wafschaden[1][w] = G.wafschaden[2][w];
    for (int z = 0; z < kZones; ++z)
        G.zone[2][z] = 0;
    EXPECT_EQ(beste_salve(0, sichtbare_feinde(0)).ziel, 2);
}

// A robot of its own side next to it is hot enough to blow up at its next turn, and its blast
// reaches three fields: the classic player fires from where it stands, the veteran first steps
// out of the blast; with the neighbour cool it fires.
TEST_F(Veteran, StepsAwayFromARobotAboutToBlowUp) {
    for (const bool heiss : {true, false}) {
        SetUp();
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 16, 10);
        test::roboter(2, "Hawk", 0, kComputer, 10, 11);
        veteran(0);
        G.temp[2] = heiss ? 2800 : 300;
        const Entscheidung e = entscheidung(0);
        EXPECT_EQ(!e.gefeuert, heiss);
        EXPECT_EQ(e.zieht, heiss);
    }
}

// A shut-down enemy a few steps away: the veteran runs to board it, which turns it to its side,
// where it would have fired at it; without the crew to spare for boarding it fires.
TEST_F(Veteran, RunsToBoardAShutDownEnemy) {
    for (const int zorozevizu : {3, 1}) {
        ausgefallener_feind(zorozevizu);
        const Entscheidung e = entscheidung(0);
        const bool entert = zorozevizu > 1;
        EXPECT_EQ(!e.gefeuert, entert) << zorozevizu;
        EXPECT_EQ(e.zieht, entert) << zorozevizu;
    }
}

// A move is under way toward a shut-down enemy it can board: it fires nothing on the way, as
// every time unit brings the enemy's restart nearer, and lets the move come. Without the crew
// to spare for boarding it fires as before.
TEST_F(Veteran, FiresNothingOnTheWayToBoard) {
    for (const int zorozevizu : {3, 1}) {
        ausgefallener_feind(zorozevizu);
        G.zeitmove[0] = G.zeit[0] + 8;
        const Entscheidung e = entscheidung(0);
        EXPECT_EQ(e.gefeuert, zorozevizu == 1) << zorozevizu;
        if (zorozevizu > 1) {
            EXPECT_EQ(G.zeit[0], G.zeitmove[0]);
        }
    }
}

// A mate that can board stands near a shut-down enemy: the veteran leaves that enemy alone, where
// a shut-down robot is otherwise the easiest target (every shot hits it more often).
TEST_F(Veteran, LeavesTheShutDownEnemyToTheMateBoardingIt) {
    for (const int zorozevizu : {3, 1}) {
        SetUp();
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 14, 10);
        test::roboter(2, "Hawk", 0, kComputer, 17, 10);
        test::roboter(3, "Hawk", 1, kComputer, 13, 8);
        veteran(0);
        veteran(2);
        G.system[2][6] = zorozevizu;
        G.ausfall[1] = JA;
        G.n = 0;
        EXPECT_EQ(beste_salve(0, sichtbare_feinde(0)).ziel, zorozevizu > 1 ? 3 : 1) << zorozevizu;
    }
}

// An enemy that can board stands next to a shut-down robot of the veteran's side: it is shot
// before a stronger one, which is first otherwise.
TEST_F(Veteran, StopsTheEnemyAboutToBoardItsShutDownRobot) {
    for (const bool ausgefallen : {true, false}) {
        SetUp();
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 13, 12);
        test::roboter(2, "Hawk", 0, kComputer, 14, 12);
        test::roboter(3, "Hawk", 1, kComputer, 13, 9);
        for (int w = 0; w < kWeaponSlots; ++w)
            G.wafschaden[3][w] = G.wafschaden[1][w] * 3 / 2;
        veteran(0);
        G.system[1][6] = 3;
        G.system[3][6] = 1; // cannot board
        G.ausfall[2] = ausgefallen ? JA : 0;
        G.n = 0;
        EXPECT_EQ(beste_salve(0, sichtbare_feinde(0)).ziel, ausgefallen ? 1 : 3);
    }
}

// The veteran sees only what its side sees: a cloaked enemy four fields away is no target.
TEST_F(Veteran, SeesOnlyWhatItsSideSees) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 14, 10);
    G.fow_aus = 0;
    EXPECT_EQ(sichtbare_feinde(0), std::vector<int>{1});
    G.tarnschirm[1] = G.zeitnowG + 50; // cloaked, four fields away
    EXPECT_TRUE(sichtbare_feinde(0).empty());
}

// The Elefant carries only a Derevuzu, a shell booked now that lands on the field later: the
// veteran fires it (an E_Angriff event) instead of standing idle.
TEST_F(Veteran, FiresItsDerevuzu) {
    test::roboter(0, "Elefant", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 20, 10); // about 280 pixels: within 200..600
    veteran(0);
    G.n = 0;
    ASSERT_GE(schusschance(0, 1, 0), 20);
    veteran_zug(0);
    EXPECT_NE(std::find(G.ev_name.begin(), G.ev_name.end(), "E_Angriff"), G.ev_name.end());
}

// PROTECT ROBOT: whoever destroys robot 0, side 1 wins. The classic player of side 2 shoots
// it as the nearest enemy; the veteran of side 2 leaves it alone, the veteran of side 1 goes
// for it before a nearer enemy.
TEST_F(Veteran, ProtectRobotOnlySideOneShootsTheProtectedRobot) {
    struct Fall {
        int seite;              // of the veteran, robot 2
        int wf0, sf0, wf1, sf1; // the protected robot 0 and an enemy of another side, 1
        int naechster, ziel;
    };
    for (const Fall f : {Fall{2, 12, 10, 15, 9, 0, 1}, Fall{1, 15, 9, 12, 10, 1, 0}}) {
        SetUp();
        G.mission = Mission::RoboterSchuetzen;
        G.missionrob = 0;
        test::roboter(0, "Hawk", 0, kComputer, f.wf0, f.sf0);
        test::roboter(1, "Hawk", f.seite == 2 ? 1 : 2, kComputer, f.wf1, f.sf1);
        test::roboter(2, "Hawk", f.seite, kComputer, 10, 10);
        veteran(2);
        G.n = 2;
        EXPECT_EQ(cNearestEnemy(2, "range", ""), f.naechster) << f.seite;
        EXPECT_EQ(beste_salve(2, sichtbare_feinde(2)).ziel, f.ziel) << f.seite;
    }
}

// DEFEND AREA: a robot of side 0 on the mission field keeps side 1 off it. The veteran's
// robot nearest to the field walks there, and once on it stays rather than stepping to a
// better firing field.
TEST_F(Veteran, DefenderHoldsTheMissionField) {
    G.mission = Mission::GebietVerteidigen;
    G.mission_wf = 12;
    G.mission_sf = 10;
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 30, 20);
    veteran(0);
    G.n = 0;
    veteran_zug(0);
    EXPECT_NE(G.befehlmove[0], Befehl::Keiner);

    test::neue_schlacht(0);
    G.mission = Mission::GebietVerteidigen;
    G.mission_wf = 12;
    G.mission_sf = 10;
    test::roboter(0, "Hawk", 0, kComputer, 12, 10);
    test::roboter(1, "Hawk", 1, kComputer, 30, 20);
    veteran(0);
    G.n = 0;
    veteran_zug(0);
    EXPECT_EQ(G.befehlmove[0], Befehl::Keiner);
    EXPECT_EQ(G.wf[0], 12);
    EXPECT_GT(G.zeit[0], 0);

    // Another defender, with nobody in sight, searches elsewhere instead of sitting by the
    // field with the one that holds it.
    test::roboter(2, "Hawk", 0, kComputer, 20, 10);
    veteran(2);
    G.fow_aus = 0;
    G.tarnschirm[1] = 10000; // out of sight, and its side forgot where it was
    G.gesichtet_wf[1][0] = 0;
    G.zeitnowG = 500;
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            G.erkundet_uhr[0][x][y] = x >= 30 && y >= 22 ? 0 : 450;
    G.n = 2;
    veteran_zug(2);
    EXPECT_GE(G.veteran_spur_wf[2] - 1, 30);
    EXPECT_GE(G.veteran_spur_sf[2] - 1, 22);
}

// With nobody in sight the veteran goes to where it last saw an enemy; a place it cannot reach
// is forgotten (else it would wait there forever: a stalemate).
TEST_F(Veteran, SearchesWhereItLastSawAnEnemy) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 16, 10);
    G.fow_aus = 0;
    veteran(0);
    G.n = 0;
    G.a[0] = 180; // facing away: no shot
    veteran_zug(0);
    EXPECT_EQ(G.veteran_spur_wf[0], 17);
    EXPECT_EQ(G.veteran_spur_sf[0], 11);

    // Gone out of sight (cloaked, far off): it turns toward or walks to the place.
    G.tarnschirm[1] = G.zeitnowG + 500;
    G.befehlmove[0] = Befehl::Keiner;
    G.zeitmove[0] = G.zeit[0];
    veteran_zug(0);
    EXPECT_NE(G.befehlmove[0], Befehl::Keiner);

    // A place beyond cliffs it cannot cross: it walks as near as it can get, and there gives
    // the place up and looks elsewhere.
    struct Fall {
        int wf, sf;
        bool behaelt;
    };
    for (const Fall f : {Fall{10, 10, true}, Fall{13, 11, false}}) {
        test::neue_schlacht(0);
        test::roboter(0, "Hawk", 0, kComputer, f.wf, f.sf);
        veteran(0);
        for (int y = 0; y <= yfeldmax; ++y)
            G.feld_typ[14][y] = kKlippen;
        G.veteran_spur_wf[0] = 21;
        G.veteran_spur_sf[0] = 11;
        G.a[0] = 90; // facing the cliffs: the first step is a turn or a run
        G.n = 0;
        veteran_zug(0);
        EXPECT_EQ(G.veteran_spur_wf[0] == 21, f.behaelt) << f.wf;
        EXPECT_NE(G.befehlmove[0], Befehl::Keiner) << f.wf << ": it does not just wait";
    }
}

// Where no field within its reach gives more than a lucky hit (far off, and smoke all round),
// the veteran closes in instead of waiting for one.
TEST_F(Veteran, ClosesInRatherThanWaitForALuckyHit) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 28, 10);
    veteran(0);
    for (int x = 5; x <= 30; ++x)
        for (int y = 5; y <= 15; ++y)
            G.rauch_bis[x][y] = G.zeitnowG + 1000;
    const double glueck = bedrohung(0, 1);
    ASSERT_GT(glueck, 0);
    ASSERT_LT(glueck, 2);
    const Entscheidung e = entscheidung(0);
    EXPECT_FALSE(e.gefeuert);
    EXPECT_TRUE(e.zieht);
}

// An enemy dug in next to it: from no field near by is the chance more than a lucky hit. The
// veteran does not try to walk into the enemy's field (which, before, cost it the time of a
// turn each try, and its own cover).
TEST_F(Veteran, DoesNotWalkIntoAnEnemyDugInNextToIt) {
    test::roboter(0, "DozoVir", 0, kComputer, 10, 10);
    test::roboter(1, "ZividUdozoz", 1, kComputer, 11, 10);
    veteran(0);
    G.zeitnowG = 200;
    G.deckung[1] = 0; // dug in long ago
    ASSERT_LT(bedrohung(0, 1), 2);
    G.n = 0;
    veteran_zug(0);
    EXPECT_FALSE(G.weg_wf[0][0] == 11 && G.weg_sf[0][0] == 10);
}

// A Tubs' EMP shuts a standing enemy down nine times in ten, for 50 to 100 time units: warm
// enough that it may fire only the EMP or the machine guns, the veteran fires the EMP; at an
// enemy already shut down the machine guns do more.
TEST_F(Veteran, FiresTheEmpAtAnEnemyItCanShutDown) {
    for (const bool ausgefallen : {false, true}) {
        test::neue_schlacht(0);
        test::roboter(0, "Tubs", 0, kComputer, 10, 10);
        test::roboter(1, "Hawk", 1, kComputer, 11, 10);
        veteran(0);
        G.temp[0] = 500;
        if (ausgefallen) G.ausfall[1] = JA;
        int emp = -1;
        for (int w = 0; w < kWeaponSlots; ++w)
            if (ist_emp(0, w)) emp = w;
        ASSERT_GE(emp, 0);
        const Salve s = beste_salve(0, {1});
        ASSERT_EQ(s.ziel, 1) << ausgefallen;
        const bool mit_emp = std::find(s.waffen.begin(), s.waffen.end(), emp) != s.waffen.end();
        EXPECT_EQ(mit_emp, !ausgefallen);
    }
}

// A shot shows its shooter to the target's side even from hiding: with nobody in sight the
// veteran goes to where the shot came from instead of a place to look round; there, with
// nobody to be seen, it forgets it.
TEST_F(Veteran, GoesWhereAHiddenShotCameFrom) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 20, 10);
    G.fow_aus = 0;
    G.tarnschirm[1] = G.zeitnowG + 1000; // out of sight
    veteran(0);
    ASSERT_TRUE(sichtbare_feinde(0).empty());
    attack_ausfuhren(1, 0, 0, NEIN);
    EXPECT_EQ(G.gesichtet_wf[1][0], 21);
    EXPECT_EQ(G.gesichtet_sf[1][0], 11);
    EXPECT_EQ(G.gesichtet_wf[1][1], 0); // its own side learns nothing

    G.n = 0;
    veteran_zug(0);
    EXPECT_NE(G.befehlmove[0], Befehl::Keiner);
    EXPECT_EQ(G.veteran_spur_wf[0], 0); // no place to look round chosen

    G.wf[0] = 17; // three fields short of it
    G.xpixel[0] = feld_xpixel(17, 10);
    ASSERT_TRUE(sichtbare_feinde(0).empty());
    G.befehlmove[0] = Befehl::Keiner;
    G.zeitmove[0] = G.zeit[0];
    veteran_zug(0);
    EXPECT_EQ(G.gesichtet_wf[1][0], 0);
}

// With nothing known it picks a place to look and keeps to it until it gets there: switching
// with the clock, it walked to and fro and never found a robot waiting at the map's edge.
TEST_F(Veteran, KeepsToThePlaceItLooksAt) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 30, 20);
    G.fow_aus = 0;
    G.tarnschirm[1] = 1000; // out of sight
    veteran(0);
    G.n = 0;
    G.zeitnowG = 299;
    veteran_zug(0);
    const int x = G.veteran_spur_wf[0], y = G.veteran_spur_sf[0];
    ASSERT_GT(x, 0);
    for (int uhr : {301, 601, 901}) {
        G.zeitnowG = uhr;
        G.befehlmove[0] = Befehl::Keiner;
        G.zeitmove[0] = G.zeit[0];
        veteran_zug(0);
        EXPECT_EQ(G.veteran_spur_wf[0], x) << uhr;
        EXPECT_EQ(G.veteran_spur_sf[0], y) << uhr;
    }
}

// With nothing known it searches where its side has not looked, and not where another robot
// of its side is searching already; the fields it overlooks on its way count as looked over.
TEST_F(Veteran, SearchesWhereItsSideHasNotLooked) {
    struct Fall {
        const char* name;
        bool kamerad_sucht_rechts; // robot 2 of its side is searching the right corner
        int links_bis;             // x of the far end of the left corner (lower: none)
        bool nach_rechts;
    };
    for (const Fall f : {Fall{"one corner left", false, -1, true},
                         Fall{"two corners, a mate searches the right one", true, 4, false}}) {
        test::neue_schlacht(0);
        test::roboter(0, "Hawk", 0, kComputer, 15, 13);
        test::roboter(1, "Hawk", 1, kComputer, 30, 20);
        test::roboter(2, "Hawk", 0, kComputer, 15, 3);
        G.fow_aus = 0;
        G.tarnschirm[1] = 10000; // out of sight
        veteran(0);
        veteran(2);
        G.zeitnowG = 500;
        for (int x = 0; x <= xfeldmax; ++x)
            for (int y = 0; y <= yfeldmax; ++y) {
                const bool rechts = x >= 30 && y >= 22, links = x <= f.links_bis && y >= 22;
                G.erkundet_uhr[0][x][y] = rechts || links ? 0 : 450;
            }
        if (f.kamerad_sucht_rechts) {
            G.veteran_spur_wf[2] = 33;
            G.veteran_spur_sf[2] = 25;
        }
        G.n = 0;
        veteran_zug(0);
        const int x = G.veteran_spur_wf[0] - 1, y = G.veteran_spur_sf[0] - 1;
        EXPECT_GE(y, 22) << f.name;
        EXPECT_EQ(x >= 30, f.nach_rechts) << f.name << ": " << x;
        EXPECT_NE(G.befehlmove[0], Befehl::Keiner) << f.name;
        EXPECT_EQ(G.erkundet_uhr[0][16][13], 501) << f.name;
        EXPECT_EQ(G.erkundet_uhr[1][16][13], 0) << f.name << ": the other side learns nothing";
    }
}

// Too near for its missiles and too far for its machine guns, it can fire nothing from where it
// stands: it takes a field that gives a shot, however small the gain, rather than wait (it
// waited there for the rest of the battle).
TEST_F(Veteran, TakesAFieldToFireFromRatherThanWaitWithNothingToDo) {
    test::roboter(0, "DozoVir", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 14, 10);
    veteran(0);
    for (int w = 0; w < kWeaponSlots; ++w)
        G.wafanzahl[1][w] = 0; // it fires back nothing
    G.feld_typ[14][10] = kWald;
    G.rauch_bis[14][10] = G.zeitnowG + 1000;
    G.system[0][1] = 50; // damaged sensors and gyro: what it could deal is small
    G.system[0][4] = 90;
    ASSERT_EQ(bedrohung(0, 1), 0);
    {
        const Probestand naeher(0, 11, 10);
        ASSERT_GT(bedrohung(0, 1), 2);
        ASSERT_LT(bedrohung(0, 1), 2.5);
    }
    const Entscheidung e = entscheidung(0);
    EXPECT_TRUE(e.zieht);
}

// comp -200 marks the veteran in a file; the classic values load as they are (automove, -1, as a
// person's robot, since its order is not in the file), and an unknown
// value plays as the classic computer, with a log line.
TEST_F(Veteran, ScenarioCompValues) {
    struct Fall {
        int wert, comp;
        bool veteran, gemeldet;
    };
    const std::string ordner = test::temp_ordner();
    log_erstellen(ordner + "log.txt");
    G.protokoll = -1;
    for (const Fall f : {Fall{0, 0, false, false}, Fall{-1, 0, false, false},
                         Fall{-100, -100, false, false}, Fall{-101, -101, false, false},
                         Fall{-200, -100, true, false}, Fall{-201, -101, true, false},
                         Fall{-150, -100, false, true}, Fall{7, -100, false, true}}) {
        const Steuerung s = steuerung_aus_datei(f.wert, 3);
        EXPECT_EQ(s.comp, f.comp) << f.wert;
        EXPECT_EQ(s.veteran, f.veteran) << f.wert;
        log_flush();
        const auto zeilen =
            platform::read_lines(ordner + "log.txt").value_or(std::vector<std::string>{});
        const bool gemeldet =
            !zeilen.empty() &&
            zeilen.back().find("comp " + std::to_string(f.wert)) != std::string::npos;
        EXPECT_EQ(gemeldet, f.gemeldet) << f.wert;
    }
    // Written back: the veteran's robots as -200/-201, a person's robot never.
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, 0, 14, 10);
    G.veteran[0] = G.veteran[1] = true;
    EXPECT_EQ(comp_fuer_datei(0), -200);
    EXPECT_EQ(comp_fuer_datei(1), 0);
    G.comp[0] = -101;
    EXPECT_EQ(comp_fuer_datei(0), -201);
}

TEST_F(Veteran, ScenarioFileRoundTripKeepsTheVeteran) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, kComputer, 14, 10);
    G.veteran[0] = true;
    G.mainpfadG = test::temp_ordner();
    platform::make_directory(G.mainpfadG + "scenarios");
    scenario_speichern();
    const int nr = G.scenarionr;

    G.veteran = {};
    G.comp[0] = G.comp[1] = 0;
    G.scenarionr = nr;
    ASSERT_TRUE(scenario_laden());
    EXPECT_EQ(G.comp[0], kComputer);
    EXPECT_TRUE(G.veteran[0]);
    EXPECT_EQ(G.comp[1], kComputer);
    EXPECT_FALSE(G.veteran[1]);
}

} // namespace
} // namespace tk
