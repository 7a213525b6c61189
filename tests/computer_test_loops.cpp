// Small battles played with the real main loop, each set up so that a computer robot would be
// stuck in a pointless loop (ramming a wreck, backing into a mountain or water, walking off and
// back in front of an unreachable target, fleeing to a field it cannot reach, turning with
// nothing to fire, standing out of reach with only short-range weapons left).
#include "app/dump_state.h"
#include "app/main_loop.h"
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "computer/battle_copy.h"
#include "computer/movement.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "core/program_end.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tk {
namespace {

using test::kComputer;
using Feld = std::pair<int, int>;

class Schleifen : public ::testing::Test {
  protected:
    void SetUp() override { test::neue_schlacht(0); }

    static void gelaende(int x, int y, int klasse) { G.feld_typ[x][y] = klasse; }

    // An enemy that cannot fire and never moves: it keeps the battle open.
    static void zielscheibe(int n, int spieler, int wf, int sf) {
        test::roboter(n, "M.R.M.Launcher", spieler, kComputer, wf, sf);
        G.wafanzahl[n].fill(0);
    }
    static void wrack(int n, const std::string& typ, int wf, int sf) {
        test::roboter(n, typ, 1, kComputer, wf, sf);
        G.zeit[n] = kOutOfGame;
        G.haltung[n] = 0;
    }
    static int schuss_rest(int n) {
        int summe = 0;
        for (const int a : G.wafanzahl[n])
            summe += a;
        return summe;
    }

    struct Verlauf {
        std::string ende;         // why the battle ended ("clock limit", "winner", ...)
        std::vector<Feld> felder; // the fields robot r stood on, one entry per change
        std::vector<int> blicke;  // the facings robot r took, one entry per change
        int hin_und_her = 0;      // steps straight back onto the field before the last
    };

    // Plays the battle in G until it ends or the clock reaches bis, and follows robot r.
    static Verlauf spielen(int r, int bis) {
        Verlauf v;
        v.felder.emplace_back(G.wf[r], G.sf[r]);
        v.blicke.push_back(G.a[r]);
        G.max_uhr = bis;
        G.meG = Menu::Ende;
        try {
            for (;;) {
                hauptschleife_durchlauf();
                const Feld f{G.wf[r], G.sf[r]};
                if (f != v.felder.back()) {
                    if (v.felder.size() >= 2 && f == v.felder[v.felder.size() - 2]) ++v.hin_und_her;
                    v.felder.push_back(f);
                }
                if (G.a[r] != v.blicke.back()) v.blicke.push_back(G.a[r]);
            }
        } catch (const ProgrammEnde& e) {
            v.ende = e.grund;
        }
        return v;
    }
};

TEST_F(Schleifen, ARobotGoesRoundAWreckInsteadOfRammingIt) {
    for (const char* typ : {"GUN 016", "Hawk"}) {
        SetUp();
        test::roboter(0, "ZividUdozoz", 0, kComputer, 5, 10); // never staggers; reach 100
        wrack(1, typ, 7, 10);                                 // straight in the row to the target
        zielscheibe(2, 1, 16, 10);
        const Verlauf v = spielen(0, 1500);
        EXPECT_LT(schuss_rest(0), 68) << typ << ": never got into reach";
        EXPECT_EQ(v.hin_und_her, 0) << typ;
        for (const Feld& f : v.felder)
            EXPECT_NE(f, (Feld{7, 10})) << typ;
    }
}

TEST_F(Schleifen, ARetreatGoesOnlyOntoAFreeFieldTheRobotMayEnter) {
    // An Elefant's Derevuzu cannot fire below 200 pixels; the field behind it is a mountain
    // (refused), water (it would boil over and explode) or a wreck.
    for (const int hinten : {kBergHoch, kWasser, -1}) {
        SetUp();
        test::roboter(0, "Elefant", 0, kComputer, 10, 10);
        zielscheibe(1, 1, 13, 10);
        if (hinten >= 0)
            gelaende(9, 10, hinten);
        else
            wrack(2, "GUN 016", 9, 10);
        const Verlauf v = spielen(0, 2500);
        EXPECT_LT(G.zeit[0], kOutOfGame) << hinten << ": the Elefant blew up";
        EXPECT_LT(schuss_rest(0), 20) << hinten << ": never got out of its minimum range";
        for (const Feld& f : v.felder)
            EXPECT_NE(f, (Feld{9, 10})) << hinten;
    }
}

TEST_F(Schleifen, ARobotHemmedInByAForestWalksOutOfTheMinimumRangeRoundIt) {
    test::roboter(0, "Elefant", 0, kComputer, 10, 10); // may not enter forest
    G.a[0] = 180;
    zielscheibe(1, 1, 7, 10); // 84 pixels: inside the Derevuzu's minimum range of 200
    for (int y = 0; y <= yfeldmax; ++y) {
        gelaende(11, y, kWald);
        gelaende(12, y, kWald);
    }
    gelaende(10, 9, kWald);
    gelaende(10, 11, kWald);
    const Verlauf v = spielen(0, 2500);
    EXPECT_LT(G.zeit[0], kOutOfGame);
    EXPECT_LT(schuss_rest(0), 20) << "never got out of its minimum range";
    EXPECT_EQ(v.hin_und_her, 0);
}

// A lake of the given radius (in fields) round (x, y), the field itself left dry.
void insel(int x, int y, int radius) {
    for (int i = 0; i <= xfeldmax; ++i)
        for (int j = 0; j <= yfeldmax; ++j)
            if ((i != x || j != y) && feld_entfernung(i, j, x, y) <= radius * 28 + 14)
                G.feld_typ[i][j] = kWasser;
}

TEST_F(Schleifen, AnUnreachableTargetGivesWayToOneThatCanBeReached) {
    test::roboter(0, "GUN 016", 0, kComputer, 5, 10); // may not enter water; reach 100
    zielscheibe(1, 1, 14, 10);                        // nearest, on an island
    insel(14, 10, 5);
    zielscheibe(2, 1, 5, 22); // farther, on open ground
    const Verlauf v = spielen(0, 2500);
    EXPECT_EQ(v.hin_und_her, 0);
    EXPECT_LT(schuss_rest(0), 30) << "it never fired at the enemy it can reach";
}

TEST_F(Schleifen, WithNothingWithinReachTheRobotHoldsItsFieldInsteadOfShuttling) {
    test::roboter(0, "GUN 016", 0, kComputer, 5, 10);
    zielscheibe(1, 1, 14, 10);
    insel(14, 10, 5);
    const Verlauf v = spielen(0, 2500);
    EXPECT_EQ(v.hin_und_her, 0);
    EXPECT_LE(v.felder.size(), 4u); // to the shore, then it stays
}

TEST_F(Schleifen, AnEscapeEndsOnAFieldTheRobotCanReach) {
    struct Fall {
        const char* name;
        Feld ziel;
    };
    for (const Fall& f : {Fall{"mountain", {12, 10}}, Fall{"island", {14, 10}}}) {
        SetUp();
        test::roboter(0, "GUN 016", 0, kComputer, 5, 10);
        zielscheibe(1, 1, 30, 24);
        if (std::string(f.name) == "mountain")
            gelaende(12, 10, kBergMitte);
        else
            insel(14, 10, 2);
        G.a[0] = 180; // facing west: the escape goes east
        G.automodus[0] = Automodus::Flucht;
        G.auto_wf[0] = f.ziel.first;
        G.auto_sf[0] = f.ziel.second;
        G.comp[0] = -101;
        const Verlauf v = spielen(0, 1500);
        EXPECT_EQ(G.automodus[0], Automodus::Keiner) << f.name << ": the escape never ended";
        EXPECT_EQ(G.comp[0], kComputer) << f.name;
        EXPECT_EQ(v.hin_und_her, 0) << f.name;
        EXPECT_EQ(G.feld_typ[G.wf[0]][G.sf[0]], 0) << f.name;
    }
}

TEST_F(Schleifen, ARobotWithNothingToFireDoesNotTurnToAim) {
    for (const char* typ : {"Elefant", "M.R.M.Launcher"}) {
        SetUp();
        test::roboter(0, typ, 0, kComputer, 10, 10);
        G.wafanzahl[0].fill(0);
        zielscheibe(1, 1, 10, 2); // in reach, to the side
        const Verlauf v = spielen(0, 1500);
        EXPECT_EQ(v.blicke.size(), 1u) << typ;
        EXPECT_EQ(v.felder.size(), 1u) << typ;
    }
}

TEST_F(Schleifen, ARobotWithItsMissilesSpentClosesInForItsMachineGuns) {
    test::roboter(0, "DozoVir", 0, kComputer, 5, 10);
    G.wafanzahl[0][0] = G.wafanzahl[0][1] = 0;
    zielscheibe(1, 1, 19, 10); // 392 pixels: within the missiles' reach, beyond the MGs'
    spielen(0, 2500);
    EXPECT_LT(G.wafanzahl[0][2] + G.wafanzahl[0][3], 40);
    EXPECT_LE(rob_entfernung(0, 1), 100);
}

// ---------------------------------------------------------------- the engage distance

TEST_F(Schleifen, TheEngageDistanceIsTheReachOfWhatCanStillFire) {
    test::roboter(0, "DozoVir", 0, kComputer, 5, 10); // angriffsweite 800: missiles 800, MG 100
    EXPECT_EQ(kampfweite(0), 800);
    G.wafanzahl[0][0] = 0;
    EXPECT_EQ(kampfweite(0), 800); // one missile launcher is still loaded
    G.wafanzahl[0][1] = 0;
    EXPECT_EQ(kampfweite(0), 100);
    G.wafanzahl[0][2] = G.wafanzahl[0][3] = 0;
    EXPECT_EQ(kampfweite(0), 0);
    test::roboter(1, "Hammer", 0, kComputer, 5, 12); // cannons reach 120, angriffsweite 100
    EXPECT_EQ(kampfweite(1), 100);
}

// ---------------------------------------------------------------- a copy of the battle

class Kopie : public ::testing::Test {
  protected:
    // Six computer robots of every kind against six, one side on each edge of the map.
    void SetUp() override {
        test::neue_schlacht(0);
        const char* typen[2][6] = {
            {"Hawk", "BlackBird", "RoroDore", "AirViper", "GUN 016", "Rabbit"},
            {"Hammer", "Elefant", "ZividUdozoz", "Tubs", "M.R.M.Launcher", "DozoVir"}};
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 6; ++i) {
                const int n = s * 6 + i;
                test::roboter(n, typen[s][i], s, kComputer, s == 0 ? 1 + i % 2 : 33 - i % 2,
                              2 + 4 * i);
                G.a[n] = s == 0 ? 0 : 180;
            }
        G.max_uhr = 4000;
        G.meG = Menu::Ende;
    }

    // The state of the copy as the dump shows it.
    static std::string dump_von(Schlachtkopie& k) {
        std::swap(G, k.zustand());
        const std::string j = zustand_json();
        std::swap(G, k.zustand());
        return j;
    }
};

TEST_F(Kopie, SteppingACopyLeavesTheBattleAndItsDiceAlone) {
    for (int i = 0; i < 20; ++i) // into the battle: shots fired, robots moved
        hauptschleife_durchlauf();
    const std::string vorher = zustand_json();
    const platform::OwnDice gleich; // where the battle's dice stand
    Schlachtkopie k;
    for (int i = 0; i < 60 && k.schritt() == Schlachtstand::laeuft; ++i) {
    }
    EXPECT_NE(dump_von(k), vorher); // the copy went on
    EXPECT_EQ(zustand_json(), vorher);
    platform::OwnDice probe = gleich;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(platform::random(1000), probe.roll(1000)) << i;
}

TEST_F(Kopie, ACopyPlayedToTheEndEndsLikeTheBattle) {
    Schlachtkopie k;
    int schritte = 0;
    while (k.schritt() == Schlachtstand::laeuft)
        ASSERT_LT(++schritte, 100000);

    std::string grund;
    try {
        for (;;)
            hauptschleife_durchlauf();
    } catch (const ProgrammEnde& e) {
        grund = e.grund;
    }
    const std::string erwartet = k.stand() == Schlachtstand::gewonnen        ? "winner"
                                 : k.stand() == Schlachtstand::unentschieden ? "draw"
                                                                             : "clock limit";
    EXPECT_EQ(grund, erwartet);
    EXPECT_EQ(k.zustand().gewinner, G.gewinner);
    EXPECT_EQ(dump_von(k), zustand_json());
    // Once over, a copy stays over.
    EXPECT_EQ(k.schritt(), k.stand());
}

} // namespace
} // namespace tk
