// Firing: the dice, the shot itself, the shot record and the Derevuzu booking.
#include "battlefield/grid.h"
#include "combat/firing.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tk {
namespace {

using test::kComputer;

// Fixture for the shot tests. Robot 0 is a Hawk with controller 0 at field 5/10, and robot 1 is a
// kComputer Hawk on side 1 at 10/10. Robot 0 is the acting robot, hit zone 3 is set, no zone is
// aimed at, and slot 0 holds the test weapon of kind 2 with five rounds.
class Feuer : public ::testing::Test {
  protected:
    // Tests call SetUp again inside their loops. Each shot changes rounds, readiness, heat and the
    // shot record, so every case needs a fresh battle.
    void SetUp() override {
        test::neue_schlacht();
        test::roboter(0, "Hawk", 0, 0, 5, 10);
        test::roboter(1, "Hawk", 1, kComputer, 10, 10);
        G.n = 0;
        G.trefferzone = 3;
        G.zielzone = -1;
        waffe(0, 2, 5);
    }

    // waffe overwrites each value the shot reads for slot w of robot 0. That covers the kind
    // (wafanimation), rounds, range 0..400, recycle 25, heat 300, readiness 0 and damage 10. The
    // cases then do not depend on the stock weapon of the robot type.
    static void waffe(int w, int art, int anzahl) {
        G.wafanimation[0][w] = art;
        G.wafanzahl[0][w] = anzahl;
        G.wafminweite[0][w] = 0;
        G.wafweite[0][w] = 400;
        G.wafrecycle[0][w] = 25;
        G.wafhitze[0][w] = 300;
        G.wafbereit[0][w] = 0;
        G.wafschaden[0][w] = 10;
    }
};

// Both outcomes must cost the same: one round (5 to 4), readiness at the shooter's clock plus
// recycle (40 + 25 = 65), and the weapon's 300 heat.
TEST_F(Feuer, ShotUsesAmmunitionRecycleAndHeatHitOrMiss) {
    G.zeit[0] = 40;
    for (const int treffer : {JA, NEIN}) {
        SetUp();
        // The clock is set after SetUp so that the expected readiness 65 comes from 40 plus the
        // recycle of 25.
        G.zeit[0] = 40;
        attack_ausfuhren(0, 1, 0, treffer);
        EXPECT_EQ(G.wafanzahl[0][0], 4);
        EXPECT_EQ(G.wafbereit[0][0], 65);
        EXPECT_EQ(G.temp[0], 300);
    }
    // With kind 1 and 99 rounds the test expects the count to stay at 99 after a hit, so this kind
    // spends no ammunition.
    waffe(0, 1, 99);
    attack_ausfuhren(0, 1, 0, JA);
    EXPECT_EQ(G.wafanzahl[0][0], 99);
}

TEST_F(Feuer, DefenceBugLosesItsCloakWhenItFires) {
    // test::roboter replaces robot 0 with a cloaked type. Slot 0 is then re-armed so that the shot
    // uses the test weapon.
    test::roboter(0, "Defence Bug", 0, kComputer, 5, 10);
    ASSERT_GT(G.tarnschirm[0], 0);
    waffe(0, 2, 5);
    attack_ausfuhren(0, 1, 0, NEIN);
    EXPECT_EQ(G.tarnschirm[0], 0);
}

// With sichtbar at -99 even a miss leaves the trace at the shooter's pixel position. With sichtbar
// at -1 the trace must stay where it was reset to, 0/0.
TEST_F(Feuer, HiddenShooterLeavesItsTraceEvenWhenItMisses) {
    G.sichtbar[0] = -99;
    attack_ausfuhren(0, 1, 0, NEIN);
    EXPECT_EQ(G.spur_x[0], G.xpixel[0]);
    EXPECT_EQ(G.spur_y[0], G.ypixel[0]);
    G.spur_x[0] = G.spur_y[0] = 0;
    G.sichtbar[0] = -1;
    attack_ausfuhren(0, 1, 0, NEIN);
    EXPECT_EQ(G.spur_x[0], 0);
}

// Each case checks the seven entries of robot 0's row in schaden_tab. In a direct hit entry 0 is
// the target 1, entry 1 the hit zone 3 and entry 3 the trefferzahl 1. A miss, or a hit on the
// coordinate point, records nothing. Kind 11 and kind 12 write only entry 6 (5 and 20).
TEST_F(Feuer, ShotRecord) {
    struct Fall {
        const char* was;
        int art, treffer, ziel;
        std::vector<int> zeile;
    };
    const int punkt = 2; // the coordinate point: maxrobG + 1
    const std::vector<Fall> faelle{
        {"direct hit", 2, JA, 1, {1, 3, -1, 1, -1, -1, -1}},
        {"direct miss", 2, NEIN, 1, {-1, -1, -1, -1, -1, -1, -1}},
        {"hit on a field", 2, JA, punkt, {-1, -1, -1, -1, -1, -1, -1}},
        {"cracker hit", 11, JA, 1, {-1, -1, -1, -1, -1, -1, 5}},
        {"derevuzu miss", 12, NEIN, 1, {-1, -1, -1, -1, -1, -1, 20}},
    };
    for (const auto& f : faelle) {
        SetUp();
        waffe(0, f.art, 5);
        // A hit count of 1 is what shows up in entry 3 of the direct-hit row.
        G.trefferzahl = 1;
        attack_schuss_merken(0, 0, f.ziel, f.treffer);
        EXPECT_EQ(std::vector<int>(G.schaden_tab[0].begin(), G.schaden_tab[0].end()), f.zeile)
            << f.was;
    }
    // This is checked after the last case, the kind-12 miss.
    EXPECT_EQ(G.schadenart[0], "explosion_klein");
}

// trifft(95, -1) always yields a hit. Kind 8 then records target 1 in entry 0 and four hits in
// entry 3.
TEST_F(Feuer, SwarmLauncherHitDeliversFourHits) {
    waffe(0, 8, 5);
    schuss_ausfuehren(0, 1, 0, trifft(95, -1));
    EXPECT_EQ(G.schaden_tab[0][0], 1);
    EXPECT_EQ(G.schaden_tab[0][3], 4);
}

// A forced miss of kind 11 (roll 101 against chance 0) returns the coordinate point p. The record
// stores p's pixel position in entries 4 and 5. The scatter must move it off the target field (at
// least 16 pixels in x plus y) but keep it within 74 pixels across and 72 down.
TEST_F(Feuer, CrackerLandsAtItsImpactAndMissesScatter) {
    waffe(0, 11, 5);
    const int p = G.maxrobG + 1;
    EXPECT_EQ(schuss_ausfuehren(0, 1, 0, trifft(0, 101)), p);
    EXPECT_EQ(G.name[p], " KEIN TREFFER [attack_ausfuhren_menu] ");
    EXPECT_EQ(G.schaden_tab[0][4], G.xpixel[p]);
    EXPECT_EQ(G.schaden_tab[0][5], G.ypixel[p]);
    EXPECT_EQ(G.schaden_tab[0][6], 5);
    const int dx = std::abs(G.xpixel[p] - G.xpixel[1]), dy = std::abs(G.ypixel[p] - G.ypixel[1]);
    EXPECT_GE(dx + dy, 16) << "the shell lands on another field";
    EXPECT_LE(dx, 60 + 14);
    EXPECT_LE(dy, 60 + 12);
}

// Cases traced: a roll of 0 hits against 0 and a roll of 1 misses. Chance 200 is capped at 95, so
// 95 hits and 96 misses. -1 hits at chance 50 and 101 misses at chance 100. Entry 0 of the record
// is non-negative only after a hit.
TEST_F(Feuer, ChanceIsCappedAt95AndTheRollDecides) {
    struct Fall {
        int p, wurf, erwartet;
    };
    const std::vector<Fall> faelle{{0, 0, JA},      {0, 1, NEIN}, {200, 95, JA},
                                   {200, 96, NEIN}, {50, -1, JA}, {100, 101, NEIN}};
    for (const auto& f : faelle) {
        SetUp();
        const bool treffer = trifft(f.p, f.wurf);
        EXPECT_EQ(treffer ? JA : NEIN, f.erwartet) << f.p << " vs " << f.wurf;
        schuss_ausfuehren(0, 1, 0, treffer);
        EXPECT_EQ(G.schaden_tab[0][0] >= 0, f.erwartet == JA);
    }
}

// A human roll with the first word set returns -1 once and clears the word. The next roll falls
// back to 0..100. The second word forces 101. A computer roll ignores the word and leaves it set.
TEST_F(Feuer, CheatWordsWorkForOneHumanShot) {
    G.mogelwort = "armvoU20";
    EXPECT_EQ(attack_wurf(true), -1);
    EXPECT_EQ(G.mogelwort, "");
    const int w = attack_wurf(true);
    EXPECT_GE(w, 0);
    EXPECT_LE(w, 100);
    G.mogelwort = "jkjgwJ73";
    EXPECT_EQ(attack_wurf(true), 101);
    G.mogelwort = "jkjgwJ73";
    EXPECT_LE(attack_wurf(false), 100) << "computer shots ignore the word";
    EXPECT_EQ(G.mogelwort, "jkjgwJ73");

    G.mogelwort = "armvoU20";
    G.system[0][1] = 0; // a poor chance does not matter
    EXPECT_EQ(attack_schuss(0, 1, 0, true), JA);
    G.mogelwort = "jkjgwJ73";
    EXPECT_EQ(attack_schuss(0, 1, 0, true), NEIN);
}

TEST_F(Feuer, ShotRestoresTheFacing) {
    G.a[0] = 60;
    attack_schuss(0, 1, 0, false);
    EXPECT_EQ(G.a[0], 60);
}

// Slot 2 is kind 12 and slot 0 an ordinary weapon, and both are selected. Booking fails for slot
// 0. For slot 2 it adds one E_Angriff event with target field 10/10 in values 1 and 2, attacker 0
// in value 3 and slot 2 in value 4. No selected weapon is left for naechste_waffe.
TEST_F(Feuer, DerevuzuIsBookedNotFired) {
    waffe(2, 12, 5);
    waffe(0, 2, 5);
    G.wafwahl[0] = G.wafwahl[2] = 1;
    EXPECT_FALSE(derevuzu_buchen(0, 0, 1, Schuetze::mensch)) << "only a Derevuzu is booked";
    EXPECT_TRUE(derevuzu_buchen(0, 2, 1, Schuetze::mensch));
    EXPECT_EQ(G.zeit[0], 14) << "a person has paid 6 for the target before";
    EXPECT_EQ(naechste_waffe(), -1);
    EXPECT_EQ(G.wafanzahl[0][0], 5) << "the other weapons do not fire";
    ASSERT_EQ(G.ev_anzahl, 1);
    EXPECT_EQ(G.ev_name[0], "E_Angriff");
    EXPECT_EQ(G.ev_zeit[0], 120);
    EXPECT_EQ(G.ev_text[0], "//HUMAN_Derevuzu Zeitnow=100");
    EXPECT_EQ(G.ev_wert[0][1], 10);
    EXPECT_EQ(G.ev_wert[0][2], 10);
    EXPECT_EQ(G.ev_wert[0][3], 0);
    EXPECT_EQ(G.ev_wert[0][4], 2);
}

// Zones 1 and 5 lie 14 pixels on opposite sides, and zones 2 and 4 lie 8 pixels away. The offset
// turns with the facing: zone 1 is +14 in y at facing 0 and +14 in x at facing 90. Zones 0, 3, 6
// and -1 give no offset.
TEST_F(Feuer, HitPointLiesToTheRightOfTheFacing) {
    G.bild_oben[1] = 18;
    struct Fall {
        int zone, facing, dx, dy;
    };
    const std::vector<Fall> faelle{
        {1, 0, 0, 14},  {5, 0, 0, -14}, {1, 90, 14, 0}, {2, 90, 8, 0},
        {4, 180, 0, 8}, {0, 0, 0, 0},   {3, 90, 0, 0},  {6, 90, 0, 0},
    };
    for (const auto& f : faelle) {
        G.a[1] = f.facing;
        const Versatz v = attack_trefferpunkt(f.zone, 1);
        EXPECT_EQ(v.dx, f.dx) << "zone " << f.zone << " facing " << f.facing;
        EXPECT_EQ(v.dy, f.dy) << "zone " << f.zone << " facing " << f.facing;
    }
    const Versatz keiner = attack_trefferpunkt(-1, 1);
    EXPECT_EQ(keiner.dx, 0);
    EXPECT_EQ(keiner.dy, 0);
}

} // namespace
} // namespace tk
