// Attack checks, line of sight and hit chance.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "combat/attack_check.h"
#include "combat/hit_chance.h"
#include "core/game_state.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tk {
namespace {

// With robots on columns 5 and 15 of this row, their centres lie 10 × 28 = 280 pixels apart, which
// the range and distance cases depend on.
constexpr int kZeile = 10; // an even row: field centres lie 28 pixels apart

// Each test starts from a fresh battle holding two Hawks on the same row: robot 0 on side 0 at
// column 5 and robot 1 on side 1 at column 15, so the target lies due east of the attacker.
class Angriff : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht();
        test::roboter(0, "Hawk", 0, -100, 5, kZeile);
        test::roboter(1, "Hawk", 1, -100, 15, kZeile);
    }

    // Weapon slot 0 of robot 0 becomes a weapon of the given kind and range window.
    static void waffe(int art, int min, int max) {
        G.wafanimation[0][0] = art;
        G.wafminweite[0][0] = min;
        G.wafweite[0][0] = max;
        // Ten rounds and readiness 0 keep the weapon's own state from refusing while the robot's
        // time is at least 0, so each case varies only range, arc, posture or cover.
        G.wafanzahl[0][0] = 10;
        G.wafbereit[0][0] = 0;
    }

    // Fields are indexed column first, then row; the setting stays until the next SetUp, so loops
    // that reuse a field must overwrite it in every case.
    static void gelaende(int x, int y, int klasse) { G.feld_typ[x][y] = klasse; }

    // attack_checken of robot 0 at robot 1 with weapon slot 0: JA or NEIN, the text in meldung.
    std::string meldung;
    // The refusal text is kept in meldung so cases can compare the exact wording, including its
    // bilingual "(German|English)" form.
    int checken() {
        const Angriffspruefung e = attack_checken(0, 1, 0);
        meldung = e.meldung;
        return e.erlaubt ? JA : NEIN;
    }

    // Returns the raw code: JA when the line is clear, -2 when terrain blocks it (hill cases) and
    // -3 when the target is off the grid; "nichtsmalen" and 3 are passed as they stand.
    static int sicht(int von, int zu) {
        return attack_sichtbar(G.xpixel[von], G.ypixel[von], G.xpixel[zu], G.ypixel[zu],
                               "nichtsmalen", 3, von, zu);
    }
    // Same walk as sicht, but it also returns the forest and smoke totals collected along the
    // line, not just the verdict.
    static Sichtlinie linie(int von, int zu) {
        return sichtlinie(G.xpixel[von], G.ypixel[von], G.xpixel[zu], G.ypixel[zu], "nichtsmalen",
                          3, von, zu);
    }
};

// A weapon is ready when it has at least one round and its ready time is no later than the robot's
// own time zeit[0]: 40 against 40 passes, 41 fails by one tick, and zeitnowG is set far away to
// show it plays no part.
TEST_F(Angriff, WeaponReadinessCountsAgainstTheRobotsOwnTime) {
    struct Fall {
        int anzahl, bereit, erwartet;
    };
    G.zeit[0] = 40;
    G.zeitnowG = 500; // the clock does not matter
    for (const Fall f : std::vector<Fall>{{1, 40, JA}, {0, 40, NEIN}, {1, 41, NEIN}, {99, 0, JA}}) {
        G.wafanzahl[0][2] = f.anzahl;
        G.wafbereit[0][2] = f.bereit;
        EXPECT_EQ(attack_check_waffe(0, 2), f.erwartet)
            << f.anzahl << " rounds, ready at " << f.bereit;
    }
    EXPECT_EQ(attack_check_waffe(0, 6), NEIN);
    EXPECT_EQ(attack_check_waffe(-1, 0), NEIN);
}

// The window is inclusive at both ends: min = 280 or max = 280 still allows the shot. A refusal
// names the gap in pixels, e.g. max 200 leaves the target 280 - 200 = 80 pix out of range.
TEST_F(Angriff, RangeWindowIsInclusiveAndRefusalsNameTheDifference) {
    const int d = rob_entfernung(0, 1);
    // Asserted first because every window below is built from this distance.
    ASSERT_EQ(d, 280);
    struct Fall {
        int min, max, erwartet;
        std::string text;
    };
    const std::vector<Fall> faelle{
        {0, d, JA, ""},
        {d, 800, JA, ""},
        {0, d - 1, NEIN, "(Ziel ist|Target is) 1 pix (ausser Reichweite|aut of range) !"},
        {d + 1, 800, NEIN, "(Ziel ist|Target is) 1 pix (zu nah drann|to close by) !"},
        {0, d - 80, NEIN, "(Ziel ist|Target is) 80 pix (ausser Reichweite|aut of range) !"},
    };
    for (const auto& f : faelle) {
        waffe(2, f.min, f.max);
        EXPECT_EQ(checken(), f.erwartet) << f.min << ".." << f.max;
        EXPECT_EQ(meldung, f.text);
    }
}

// With the target due east, facing f puts it f degrees off the attacker's heading: ±60 passes and
// ±61 fails for kind 2, kind 5 fails at 120, and kind 7 passes even at 180 and -61.
TEST_F(Angriff, FiringArcIsSixtyDegreesEachSideExceptForLegs) {
    struct Fall {
        int facing, art, erwartet;
    };
    // The target lies due east; turning the attacker moves it around the arc.
    const std::vector<Fall> faelle{
        {0, 2, JA},     {-60, 2, JA}, {60, 2, JA},  {-61, 2, NEIN}, {61, 2, NEIN},
        {180, 2, NEIN}, {180, 7, JA}, {-61, 7, JA}, {120, 5, NEIN},
    };
    for (const auto& f : faelle) {
        waffe(f.art, 0, 800);
        G.a[0] = f.facing;
        EXPECT_EQ(checken(), f.erwartet) << "facing " << f.facing << " kind " << f.art;
        // Only refusals are checked for the arc text; allowed shots leave the message unchecked.
        if (f.erwartet == NEIN) {
            EXPECT_EQ(meldung, "(Ziel ist ausserhalb des Schusswinkels|Target is out of angel) !");
        }
    }
}

// haltung 0 is the lying posture. The target is moved one field (28 px) away so it sits inside the
// 0..35 window; kinds 5, 6 and 7 then fail only on posture, while 1, 2 and 3 pass.
TEST_F(Angriff, LyingRobotMayFireGunsButNotHandsOrLegs) {
    G.haltung[0] = 0;
    G.xpixel[1] = G.xpixel[0] + 28; // close enough for close combat
    for (const int art : {5, 6, 7}) {
        waffe(art, 0, 35);
        EXPECT_EQ(checken(), NEIN) << art;
        EXPECT_EQ(meldung,
                  "(Da musst du wohl erst aufstehen|You have To stand up before attacking) !");
    }
    for (const int art : {1, 2, 3}) {
        waffe(art, 0, 35);
        EXPECT_EQ(checken(), JA) << art;
    }
    // Back in posture 2 the same kind 5 weapon is allowed, so posture alone caused the refusals.
    G.haltung[0] = 2;
    waffe(5, 0, 35);
    EXPECT_EQ(checken(), JA);
}

TEST_F(Angriff, HiddenTargetLeaksNothing) {
    G.sichtbar[1] = -99;
    waffe(2, 0, 100);
    EXPECT_EQ(checken(), NEIN);
    EXPECT_EQ(meldung, "(Ziel ?\?\?|Target ?\?\?)");
    waffe(2, 300, 800);
    EXPECT_EQ(checken(), NEIN);
    EXPECT_EQ(meldung, "(Ziel ?\?\?|Target ?\?\?)");

    // Covered: the refusal is the same as for a visible target, but names no blocking point.
    gelaende(10, kZeile, kBergHoch);
    waffe(2, 0, 800);
    Angriffspruefung e = attack_checken(0, 1, 0);
    EXPECT_FALSE(e.erlaubt);
    EXPECT_EQ(e.sperre_x, -1);
    EXPECT_EQ(e.sperre_y, -1);
    // With sichtbar -1 the same covered shot is still refused, but now the blocking point is
    // reported and lies strictly between the two robots' x positions.
    G.sichtbar[1] = -1;
    e = attack_checken(0, 1, 0);
    EXPECT_FALSE(e.erlaubt);
    EXPECT_GT(e.sperre_x, G.xpixel[0]);
    EXPECT_LT(e.sperre_x, G.xpixel[1]);
    EXPECT_EQ(G.ziel_xpixel, -1) << "the check leaves the map marker to the menu";
}

// Column 5 is the attacker's own field and columns 9 to 11 form the ridge between them; posture 3
// is hovering and 4 a short jump. -2 marks a blocked line.
TEST_F(Angriff, HillsBlockUnlessTheEyeIsHighEnough) {
    struct Fall {
        const char* was;
        int boden0, mitte, haltung0, erwartet;
    };
    const std::vector<Fall> faelle{
        {"plain over plain", kEbene, kEbene, 2, JA},
        {"low hill between robots on the plain", kEbene, kBergUnten, 2, -2},
        {"high hill between robots on the plain", kEbene, kBergHoch, 2, -2},
        {"attacker on a high hill over a low one", kBergHoch, kBergUnten, 2, JA},
        {"attacker hovering over a low hill", kEbene, kBergUnten, 3, JA},
        {"attacker hovering over a high hill", kEbene, kBergHoch, 3, -2},
        {"attacker in a short jump over a middle hill", kEbene, kBergMitte, 4, JA},
    };
    for (const auto& f : faelle) {
        // Both the attacker's field and the ridge are written in every case, because the loop does
        // not reset terrain between cases.
        gelaende(5, kZeile, f.boden0);
        for (int x = 9; x <= 11; ++x)
            gelaende(x, kZeile, f.mitte);
        G.haltung[0] = f.haltung0;
        EXPECT_EQ(sicht(0, 1), f.erwartet) << f.was;
    }
}

// Forest on columns 8 to 12 never blocks the line; its count is only gathered, in steps of 3, when
// both eyes are at the same height on level ground.
TEST_F(Angriff, ForestCountsOnlyAtEqualEyeHeightOnLevelGround) {
    for (int x = 8; x <= 12; ++x)
        gelaende(x, kZeile, kWald);
    Sichtlinie s = linie(0, 1);
    EXPECT_EQ(s.ergebnis, JA);
    EXPECT_GT(s.wald, 0);
    EXPECT_EQ(s.wald % 3, 0);

    G.haltung[1] = 3; // target hovering
    s = linie(0, 1);
    EXPECT_EQ(s.ergebnis, JA);
    EXPECT_EQ(s.wald, 0);

    G.haltung[1] = 2;
    gelaende(5, kZeile, kBergUnten); // attacker on a hill
    s = linie(0, 1);
    EXPECT_EQ(s.ergebnis, JA);
    EXPECT_EQ(s.wald, 0);
}

// rauch_bis holds the clock value at which a field's smoke ends; the fields under the attacker and
// the target are not counted.
TEST_F(Angriff, SmokeCountsOnlyBetweenTheRobots) {
    G.rauch_bis[5][kZeile] = G.zeitnowG + 10;  // attacker's field
    G.rauch_bis[15][kZeile] = G.zeitnowG + 10; // target's field
    EXPECT_EQ(linie(0, 1).rauch, 0);
    // Smoke ending at exactly zeitnowG counts as gone, while one tick later it adds 70.
    G.rauch_bis[10][kZeile] = G.zeitnowG; // gone at this very clock value
    EXPECT_EQ(linie(0, 1).rauch, 0);
    G.rauch_bis[10][kZeile] = G.zeitnowG + 1;
    EXPECT_EQ(linie(0, 1).rauch, 70);
}

// Kinds 4, 11 and 12 fire high: the high hill at column 10 does not stop them and the forest at
// column 8 adds nothing, yet the smoke before the hill still counts 70.
TEST_F(Angriff, HighTrajectoryFiresOverHillsWithoutForestButKeepsSmoke) {
    gelaende(8, kZeile, kWald);
    gelaende(10, kZeile, kBergHoch);
    G.rauch_bis[7][kZeile] = G.zeitnowG + 5; // before the hill: the walk stops where it blocks
    for (const int art : {4, 11, 12}) {
        waffe(art, 0, 800);
        EXPECT_EQ(checken(), JA) << art;
        const Sichtlinie s = attack_sichtlinie(0, 1, 0);
        EXPECT_EQ(s.ergebnis, JA);
        EXPECT_EQ(s.wald, 0);
        EXPECT_EQ(s.rauch, 70);
    }
    // A direct-fire kind 2 on the same ground is refused; this text is expected without the
    // bilingual form.
    waffe(2, 0, 800);
    EXPECT_EQ(checken(), NEIN);
    EXPECT_EQ(meldung, "Target is covered !");
}

// wf = -2 puts the target's column off the grid; the line returns -3 rather than -2, and the check
// does not refuse for cover.
TEST_F(Angriff, TargetOffTheGridIsNotRefusedForCover) {
    G.wf[1] = -2;
    EXPECT_EQ(sicht(0, 1), -3);
    waffe(2, 0, 800);
    EXPECT_EQ(checken(), JA);
}

// Screen y grows downward, so a target 100 px above is 90° left of an east facing. relativ lies in
// -180..180 and absolut in 0..359; e.g. facing 300 with the target east gives 0 - 300 + 360 = 60.
TEST_F(Angriff, SchusswinkelDirections) {
    G.xpixel[0] = 500;
    G.ypixel[0] = 300;
    struct Fall {
        int dx, dy, facing, relativ, absolut;
    };
    const std::vector<Fall> faelle{
        {100, 0, 0, 0, 0},      {0, -100, 0, 90, 90},      {-100, 0, 0, 180, 180},
        {0, 100, 0, -90, 270},  {100, 0, 300, 60, 0},      {-100, 0, 60, 120, 180},
        {100, -100, 0, 45, 45}, {-100, 100, 0, -135, 225},
    };
    for (const auto& f : faelle) {
        G.xpixel[1] = 500 + f.dx;
        G.ypixel[1] = 300 + f.dy;
        G.a[0] = f.facing;
        const Schusswinkel w = schusswinkel(0, 1);
        EXPECT_EQ(w.relativ, f.relativ) << f.dx << "/" << f.dy;
        EXPECT_EQ(w.absolut, f.absolut) << f.dx << "/" << f.dy;
        EXPECT_EQ(attack_schusswinkel(0, 1), f.relativ);
    }
    // Same pixel: no direction.
    G.xpixel[1] = 500;
    G.ypixel[1] = 300;
    EXPECT_EQ(attack_schusswinkel(0, 1), 0);
    EXPECT_EQ(schusswinkel(0, 1).absolut, 0);
    // Toward a screen point: straight up from robot 0 is 90 degrees left of its facing east.
    G.a[0] = 0;
    // Straight up is 90°, so facing 60 leaves 90 - 60 = 30.
    EXPECT_EQ(attack_schusswinkel_zu(0, G.xpixel[0], G.ypixel[0] - 10), 90);
    G.a[0] = 60;
    EXPECT_EQ(attack_schusswinkel_zu(0, G.xpixel[0], G.ypixel[0] - 10), 30);
}

// The expected count is rebuilt from the Hawk's own slots 0 to 3: a weapon counts when 280 lies
// inside its window and it has ammunition.
TEST_F(Angriff, AngreifbarCountsWeaponsPassingBothChecks) {
    // Hawk fires in order 0123; range 280 is within the missiles but beyond the MG.
    const int anzahl = attack_angreifbar(0, 1);
    int erwartet = 0;
    for (int w = 0; w < 4; ++w)
        if (G.wafminweite[0][w] <= 280 && G.wafweite[0][w] >= 280 && G.wafanzahl[0][w] > 0)
            ++erwartet;
    EXPECT_EQ(anzahl, erwartet);
    // With no rounds in any slot, no weapon passes the readiness check.
    G.wafanzahl[0].fill(0);
    EXPECT_EQ(attack_angreifbar(0, 1), 0);
}

// ------------------------------------------------------------------ hit chance

class Trefferchance : public Angriff {
  protected:
    // sicht is cleared on each SetUp so forest or smoke from one case cannot leak into the next.
    void SetUp() override {
        Angriff::SetUp();
        sicht = {};
    }
    // The line of sight the hit chance is given.
    static inline Sichtlinie sicht;
    // Moves only the pixel position; wf and sf stay at column 15, so terrain and smoke cases on
    // field 15 still apply to the target.
    static void abstand(int d) { G.xpixel[1] = G.xpixel[0] + d; }
    static bool enthaelt(const Trefferrechnung& t, int wert) {
        for (const Trefferbonus& b : t.boni)
            if (b.wert == wert) return true;
        return false;
    }
};

TEST_F(Trefferchance, WorkedExampleAt200Pixels) {
    abstand(200);
    const Trefferrechnung t = attack_trefferchance(0, 1, sicht);
    EXPECT_EQ(t.p, 83);
    // The total comes first, followed by one bracket per modifier.
    EXPECT_EQ(t.info, "[ges:83%] [(Entfernung|Distance) -8%]");
}

// A cloaked target (tarnschirm 500) at -50 and a hovering target (posture 4) at +50 are listed as
// -50, +50, then the 0% distance term, giving 67 overall; the info string expects the double space
// before "+50".
TEST_F(Trefferchance, ModifiersCompoundLargestFirst) {
    abstand(20);
    G.tarnschirm[1] = 500;
    G.haltung[1] = 4;
    const Trefferrechnung t = attack_trefferchance(0, 1, sicht);
    EXPECT_EQ(t.p, 67);
    ASSERT_EQ(t.boni.size(), 3u);
    EXPECT_EQ(t.boni[0].wert, -50);
    EXPECT_EQ(t.boni[1].wert, 50);
    EXPECT_EQ(t.boni[2].wert, 0);
    EXPECT_EQ(t.info,
              "[ges:67%] [(Ziel unsichtbar|no sight on Target) -50%] [(leichtes schwebendes "
              "Ziel|easy hovering Target)  +50%] [(Entfernung|Distance) 0%]");
}

TEST_F(Trefferchance, SingleModifiers) {
    struct Fall {
        const char* was;
        void (*setzen)();
        int d, erwartet;
    };
    const std::vector<Fall> faelle{
        {"lying target 59 px", [] { G.haltung[1] = 0; }, 59, 100},
        {"lying target 301 px", [] { G.haltung[1] = 0; }, 301, -50},
        {"flying target", [] { G.haltung[1] = 3; }, 0, -30},
        {"heat 1020", [] { G.temp[0] = 1020; }, 0, -1},
        {"heat 2100", [] { G.temp[0] = 2100; }, 0, -50},
        {"sensors at 40", [] { G.system[0][1] = 40; }, 0, -50},
        {"gyro at 70", [] { G.system[0][4] = 70; }, 0, -30},
        {"target shut down", [] { G.ausfall[1] = JA; }, 0, 50},
        {"attacker moving", [] { G.befehlmove[0] = Befehl::Gehen; }, 0, -30},
        {"target moving", [] { G.befehlmove[1] = Befehl::Gehen; }, 0, -20},
        {"attacker lying", [] { G.haltung[0] = 0; }, 0, -20},
        {"attacker flying", [] { G.haltung[0] = 3; }, 0, -20},
        {"forest 99", [] { sicht.wald = 99; }, 0, -99},
        {"forest 102", [] { sicht.wald = 102; }, 0, -96},
        {"forest 120", [] { sicht.wald = 120; }, 0, -96},
        {"forest 123", [] { sicht.wald = 123; }, 0, -99},
        {"smoke everywhere, capped",
         [] {
             sicht.rauch = 70;
             G.rauch_bis[5][kZeile] = 1000;
             G.rauch_bis[15][kZeile] = 1000;
         },
         0, -90},
        {"smoke on the target's field", [] { G.rauch_bis[15][kZeile] = 1000; }, 0, -10},
        {"attacker on a high hill", [] { G.feld_typ[5][kZeile] = kBergHoch; }, 0, 30},
        {"target on a high hill", [] { G.feld_typ[15][kZeile] = kBergHoch; }, 0, -30},
        {"target in forest", [] { G.feld_typ[15][kZeile] = kWald; }, 0, -30},
        {"target entrenched for 10", [] { G.deckung[1] = 90; }, 0, -30},
        {"target entrenched long ago", [] { G.deckung[1] = 0; }, 0, -80},
    };
    for (const auto& f : faelle) {
        // TEST_F runs SetUp once per test, so it is called again here to rebuild the battle and
        // clear sicht before each setter.
        SetUp();
        f.setzen();
        abstand(f.d);
        const Trefferrechnung t = attack_trefferchance(0, 1, sicht);
        EXPECT_TRUE(enthaelt(t, f.erwartet)) << f.was << ": " << t.info;
    }
}

// A lying target at exactly 60 px and heat at exactly 1000 add nothing, while 59 px and 1020 do
// add modifiers.
TEST_F(Trefferchance, NoModifierWhereTheLimitIsNotPassed) {
    abstand(60);
    G.haltung[1] = 0;
    G.temp[0] = 1000;
    const Trefferrechnung t = attack_trefferchance(0, 1, sicht);
    EXPECT_EQ(t.p, 89); // only the distance, -2
    EXPECT_EQ(t.info, "[ges:89%] [(Entfernung|Distance) -2%]");
}

// Entrenching that starts at the current clock still appears in the list, at 0%.
TEST_F(Trefferchance, EntrenchingThisVeryMomentIsListedAsZero) {
    G.deckung[1] = G.zeitnowG;
    abstand(10);
    const Trefferrechnung t = attack_trefferchance(0, 1, sicht);
    EXPECT_EQ(t.p, 90);
    EXPECT_NE(t.info.find("[eingegraben 0%]"), std::string::npos);
}

// 180 shows that this function does not clamp the chance at 100.
TEST_F(Trefferchance, CloseLyingTargetIsNotCappedHere) {
    abstand(20);
    G.haltung[1] = 0;
    EXPECT_EQ(attack_trefferchance(0, 1, sicht).p, 180);
}

// Index maxrobG + 1 lies past the robot slots; rob_pixel_setzen places it on field 15, 280 px
// away. The call overwrites its lying posture with 2, and deckung 0 adds none of the -80 a robot
// would get.
TEST_F(Trefferchance, CoordinatePointCountsAsStandingAndNeverEntrenched) {
    const int p = G.maxrobG + 1;
    G.wf[p] = 15;
    G.sf[p] = kZeile;
    rob_pixel_setzen(p);
    G.haltung[p] = 0;
    G.deckung[p] = 0;
    EXPECT_EQ(attack_trefferchance(0, p, sicht).p, 81); // distance 280: -11
    EXPECT_EQ(G.haltung[p], 2);
}

// At 83, weights 30 and 80 become 24 and 66, and at 180 weight 30 becomes 54. Zone 3 at 180 is
// expected at 91 rather than 30 × 180 / 100's sibling 144, so high results are held below the raw
// product.
TEST_F(Trefferchance, AimedShotChances) {
    const std::array<int, kZones> vorne{30, 0, 80, 80, 80, 0, 0};
    std::array<int, kZones> c = attack_zielchancen(vorne, 83);
    EXPECT_EQ(c[0], 24);
    EXPECT_EQ(c[2], 66);
    c = attack_zielchancen(vorne, 180);
    EXPECT_EQ(c[0], 54);
    EXPECT_EQ(c[3], 91);
}

} // namespace
} // namespace tk
