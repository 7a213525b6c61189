// The extras of people and of the computer, through the rules on the unwatched screen (where
// a person's field pick takes the reachable field nearest to the nearest enemy).
#include "battlefield/grid.h"
#include "combat/damage.h"
#include "computer/computer_extras.h"
#include "core/events.h"
#include "core/game_state.h"
#include "extras/extras.h"
#include "extras/field_pick.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace tk {
namespace {

// Passed to test::roboter as the controller of a robot a person commands; kComputer, from the test
// support, marks the computer's robots.
constexpr int kMensch = 0;
using test::kComputer;

// Each test begins from a new battle. Table-driven cases that reuse the same robots call
// test::neue_schlacht again themselves, so one case's spent uses and moved robots cannot leak into
// the next.
class Extras : public ::testing::Test {
  protected:
    void SetUp() override { test::neue_schlacht(100); }
    // Robot n carries out its extra in slot e (as the command menu hands it over).
    static void ausfuehren(int n, int e) {
        // Sets the acting robot, the entry text and the slot index the way the command menu does.
        // G.n2 is the target handed to Extras_ausfuhren and is whatever the test put there, so
        // hijack tests set it first.
        G.n = n;
        G.extra = G.extras[n][e];
        G.extra_nr = e;
        Extras_ausfuhren(G.n, G.n2);
        // Every use, granted or refused, must leave the pending extra cleared.
        EXPECT_EQ(G.extra, "");
    }
    // Returns the first slot whose entry begins with the prefix; rfind at position 0 is a prefix
    // test, so "Smoke" matches "Smoke100 (2)".
    static int slot(int n, std::string_view anfang) {
        for (int e = 0; e < kExtraSlots; ++e)
            if (G.extras[n][e].rfind(anfang, 0) == 0) return e;
        // A missing extra records a non-fatal failure and falls back to slot 0, so the test runs
        // on and reports its other checks.
        ADD_FAILURE() << G.name[n] << " carries no " << anfang;
        return 0;
    }
};

// extra_anzahl reads the uses from the parentheses, and extra_weite reads the range from the
// digits after the first wort characters. "SpeedJump" is 9 characters, so "SpeedJump100 (3)" gives
// range 100; "Smoke" is 5. An entry with no parentheses, like StatusSpy, gives -1 uses and range
// 0.
TEST(ExtrasNames, UsesAndRangeAreReadFromTheEntry) {
    struct Fall {
        const char* eintrag;
        std::size_t wort;
        int anzahl, weite;
    };
    for (const Fall& f : {Fall{"SpeedJump100 (3)", 9, 3, 100}, Fall{"SpeedJump90 (1)", 9, 1, 90},
                          Fall{"Smoke300 (3)", 5, 3, 300}, Fall{"Smoke100 (0)", 5, 0, 100},
                          Fall{"StatusSpy", 9, -1, 0}}) {
        EXPECT_EQ(extra_anzahl(f.eintrag), f.anzahl) << f.eintrag;
        EXPECT_EQ(extra_weite(f.eintrag, f.wort), f.weite) << f.eintrag;
    }
}

// Hawk starts ten fields left of the enemy in the same row. The jump spends the single use, costs
// 10 units, sets posture 5 with a landing order and fills the landing field with smoke up to 110.
TEST_F(Extras, SpeedJumpLandsOnAFreeFieldInRangeAndSpendsAUse) {
    test::roboter(0, "Hawk", 0, kMensch, 10, 10);
    test::roboter(1, "BlackBird", 1, kComputer, 20, 10);
    const int e = slot(0, "SpeedJump");
    ASSERT_EQ(G.extras[0][e], "SpeedJump90 (1)");
    const int x0 = G.xpixel[0], y0 = G.ypixel[0];
    ausfuehren(0, e);
    EXPECT_EQ(G.extras[0][e], "SpeedJump90 (0)");
    EXPECT_EQ(G.zeit[0], 10);
    EXPECT_GE(G.temp[0], 590);
    EXPECT_EQ(G.haltung[0], 5);
    EXPECT_EQ(G.befehlmove[0], Befehl::Landen);
    EXPECT_NE(G.wf[0], 10);
    const int d = rob_entfernung(0, 1);
    // Fields in a row lie 28 pixels apart, so the start is 280 pixels from the enemy. The field
    // pick must land at least one field closer.
    EXPECT_LT(d, 280 - 28);
    // The pick never lands on the enemy's own field.
    EXPECT_NE(feld_roboter(0, G.wf[0], G.sf[0]), 1);
    EXPECT_EQ(G.rauch_bis[G.wf[0]][G.sf[0]], 110);
    EXPECT_EQ(G.spur_x[0], G.xpixel[0]);
    (void)x0, (void)y0;

    // Spent: nothing happens and nothing is charged.
    G.haltung[0] = 2;
    // Posture was set back to standing just above, so only the spent use can block this second
    // call; field, heat and account must stay unchanged.
    const int wf = G.wf[0], temp = G.temp[0];
    ausfuehren(0, e);
    EXPECT_EQ(G.zeit[0], 10);
    EXPECT_EQ(G.temp[0], temp);
    EXPECT_EQ(G.wf[0], wf);
}

// The range check is strict. At range 28 the neighbour 28 pixels away is refused, at 29 it passes,
// and a field two away is refused at 56. Range 0 accepts the far field (30, 20) but still refuses
// a column off the grid. At 90, a field 30 columns away is out.
TEST_F(Extras, ThePickRefusesFieldsAtOrBeyondTheRange) {
    test::roboter(0, "Hawk", 0, kMensch, 10, 10);
    struct Fall {
        int reichweite, x, y;
        bool ok;
    };
    // The neighbour in the row is 28 pixels away, two fields 56.
    for (const Fall& f : {Fall{28, 11, 10, false}, Fall{29, 11, 10, true}, Fall{56, 12, 10, false},
                          Fall{0, 30, 20, true}, Fall{0, -1, 10, false}, Fall{90, 40, 10, false}}) {
        G.extra_reichweite = f.reichweite;
        EXPECT_EQ(feld_in_reichweite(0, f.x, f.y), f.ok) << f.reichweite << " " << f.x;
    }
    // Restores 0, the value under which any field on the grid passes.
    G.extra_reichweite = 0;
}

// A jump is refused in two ways: the person's robot is airborne (posture 4), or the computer's
// chosen target column is -1. Either way the use, the account and the field stay as they were.
TEST_F(Extras, RefusedJumpsCostNothing) {
    struct Fall {
        const char* was;
        int comp, haltung, ziel_wf;
    };
    for (const Fall& f : {Fall{"in the air", kMensch, 4, 11},
                          Fall{"computer target off the grid", kComputer, 2, -1}}) {
        // A fresh battle per case, so a case that did spend the use or move the robot cannot mask
        // the next one.
        test::neue_schlacht(100);
        test::roboter(0, "Hawk", 0, f.comp, 10, 10);
        test::roboter(1, "BlackBird", 1, kComputer, 12, 10);
        G.haltung[0] = f.haltung;
        // extra_wf and extra_sf carry the chosen target field; only the computer case puts it off
        // the grid.
        G.extra_wf = f.ziel_wf;
        G.extra_sf = 10;
        const int e = slot(0, "SpeedJump");
        ausfuehren(0, e);
        EXPECT_EQ(G.extras[0][e], "SpeedJump90 (1)") << f.was;
        EXPECT_EQ(G.zeit[0], 0) << f.was;
        EXPECT_EQ(G.wf[0], 10) << f.was;
    }
}

// The enemy stands three fields away. One smoke spends a use, costs 5 units and 200 heat, and
// fills the enemy's field up to 200, a hundred units after the clock this battle starts at.
TEST_F(Extras, SmokeLandsOnTheEnemysFieldForAHundredUnits) {
    test::roboter(0, "DozoVir", 0, kMensch, 10, 10);
    test::roboter(1, "BlackBird", 1, kComputer, 13, 10);
    const int e = slot(0, "Smoke");
    ausfuehren(0, e);
    EXPECT_EQ(G.extras[0][e], "Smoke100 (1)");
    EXPECT_EQ(G.zeit[0], 5);
    EXPECT_EQ(G.temp[0], 200);
    EXPECT_EQ(G.rauch_bis[13][10], 200);
}

// The pending walk and its 30 units of move time are dropped; the eject itself costs 5 units.
TEST_F(Extras, EjectSetsOffTheRobot) {
    test::roboter(0, "Tubs", 0, kMensch, 10, 10);
    G.befehlmove[0] = Befehl::Gehen;
    G.zeitmove[0] = 30;
    ausfuehren(0, slot(0, "Eject"));
    EXPECT_EQ(G.zeit[0], 5);
    EXPECT_EQ(G.temp[0], 14763);
    EXPECT_EQ(G.befehlmove[0], Befehl::Keiner);
    EXPECT_EQ(G.zeitmove[0], 0);
}

// The cloak runs forty units past the clock it is switched on at: 140 at the start here, and 180
// when switched on again at 140. Switching it off by hand at 120 makes it ready twenty units
// later, at 140, and clears the track. Switching it on or off costs no time.
TEST_F(Extras, CloakHoldsFortyUnitsAndRechargesTwenty) {
    test::roboter(0, "Rabbit", 0, kMensch, 10, 10);
    const int e = slot(0, "TarnSchirm");
    ausfuehren(0, e);
    EXPECT_EQ(G.tarnschirm[0], 140);
    EXPECT_EQ(G.spur_x[0], G.xpixel[0]);
    EXPECT_EQ(G.zeit[0], 0);
    G.zeitnowG = 120; // switched off by hand
    ausfuehren(0, e);
    EXPECT_EQ(G.tarnschirm[0], 0);
    EXPECT_EQ(G.tarnbereit[0], 140);
    EXPECT_EQ(G.spur_x[0], 0);
    G.zeitnowG = 139; // still recharging
    ausfuehren(0, e);
    EXPECT_EQ(G.tarnschirm[0], 0);
    G.zeitnowG = 140;
    ausfuehren(0, e);
    EXPECT_EQ(G.tarnschirm[0], 180);
}

// hijack_pruefen returns a code and a reason: 0 with too few Zorozevizu, -1 when the target is two
// fields off, and -2 when the target still runs (ausfall 0, where -1 is shut down). The same
// refusals through the extra cost no time, leave the target on side 1 and spend no Zorozevizu.
TEST_F(Extras, HijackRefusalsCostNothing) {
    struct Fall {
        int zoroz, ziel_wf, ausfall, ergebnis;
        const char* grund;
    };
    for (const Fall& f : {Fall{1, 11, -1, 0, "You must have more then 1 Zorozevizu to hijack!"},
                          Fall{2, 12, -1, -1, "Target is out of range!"},
                          Fall{2, 11, 0, -2, "Target must shut down before hijacking!"}}) {
        test::neue_schlacht(100);
        test::roboter(0, "Hawk", 0, kMensch, 10, 10);
        test::roboter(1, "BlackBird", 1, kComputer, f.ziel_wf, 10);
        G.system[0][6] = f.zoroz;
        G.ausfall[1] = f.ausfall;
        const Hijackpruefung p = hijack_pruefen(0, 1);
        EXPECT_EQ(p.ergebnis, f.ergebnis) << f.grund;
        EXPECT_EQ(p.grund, f.grund);
        G.n2 = 1;
        ausfuehren(0, slot(0, "Hijack"));
        EXPECT_EQ(G.zeit[0], 0) << f.grund;
        EXPECT_EQ(G.spieler[1], 1) << f.grund;
        EXPECT_EQ(G.system[0][6], f.zoroz) << f.grund;
    }
}

// The outcome rides on the dice, so seeds 1 to 39 are tried until both a takeover and a loss have
// been seen. Either way the attempt costs 20 units and one of the two Zorozevizu. A takeover moves
// the target to side 0, marks it a computer robot and leaves it one Zorozevizu.
TEST_F(Extras, HijackTakesOverOrLosesTheZorozEvizu) {
    bool erfolg = false, verlust = false;
    for (std::uint32_t s = 1; s < 40 && !(erfolg && verlust); ++s) {
        test::neue_schlacht(100);
        platform::seed_random(s);
        test::roboter(0, "Hawk", 0, kComputer, 10, 10);
        test::roboter(1, "BlackBird", 1, kMensch, 11, 10);
        test::roboter(2, "BlackBird", 1, kMensch, 30, 20); // the other side stays in the game
        G.system[0][6] = 2;
        G.ausfall[1] = -1;
        G.n2 = 1;
        ausfuehren(0, slot(0, "Hijack"));
        EXPECT_EQ(G.zeit[0], 20);
        EXPECT_EQ(G.system[0][6], 1);
        if (G.spieler[1] == 0) {
            erfolg = true;
            EXPECT_EQ(G.comp[1], -100); // a computer hijacker makes it a computer robot
            EXPECT_EQ(G.system[1][6], 1);
        } else {
            verlust = true;
        }
    }
    EXPECT_TRUE(erfolg);
    EXPECT_TRUE(verlust);
}

// A person's strike is booked as an event 30 units ahead (130), aimed at the enemy's field, and
// makes the next strike ready at 140; it costs 10 units. A call before 140 is denied and charged 5
// units.
TEST_F(Extras, OrbitStrikeIsBookedFallsAndNeedsFortyUnitsBetweenCalls) {
    test::roboter(0, "ZividUdozoz", 0, kMensch, 10, 10);
    test::roboter(1, "BlackBird", 1, kComputer, 20, 10);
    const int e = slot(0, "OrbitStrike");
    ausfuehren(0, e);
    ASSERT_EQ(G.ev_anzahl, 1);
    EXPECT_EQ(G.ev_name[0], "E_OrbitStrike");
    EXPECT_EQ(G.ev_zeit[0], 130);
    EXPECT_EQ(G.ev_wert[0][1], 20); // the pick without a click takes the enemy's field
    EXPECT_EQ(G.ev_wert[0][2], 10);
    EXPECT_EQ(G.orbitbereit[0], 140);
    EXPECT_EQ(G.zeit[0], 10);

    G.zeitnowG = 139; // not ready: denied, 5 units
    ausfuehren(0, e);
    EXPECT_EQ(G.ev_anzahl, 1);
    EXPECT_EQ(G.zeit[0], 15);

    G.zeitnowG = 130;
    // At the event's time, ev_main finds the event at index 0. Its name is put in G.extra and
    // Extras_ausfuhren is called directly, with G.n still 0 from the booking. The strike removes
    // the event, ends the menu and writes 20 explosion damage with the hit coordinates into row 0
    // of the damage table.
    G.ev_nrG = ev_main(0, "EVENTSUCHEN");
    ASSERT_EQ(G.ev_nrG, 0);
    G.extra = G.ev_name[0];
    Extras_ausfuhren(G.n, G.n2);
    EXPECT_EQ(G.ev_anzahl, 0);
    EXPECT_EQ(G.ev_nrG, -1);
    EXPECT_EQ(G.meG, Menu::Ende);
    EXPECT_EQ(G.schaden_tab[0][6], 20);
    EXPECT_EQ(G.schadenart[0], "explosion_klein");
    const int x = G.schaden_tab[0][4], y = G.schaden_tab[0][5];
    EXPECT_NE(x, -1);
    // The caller too is hit when it stands where the strike lands.
    G.xpixel[0] = x;
    G.ypixel[0] = y;
    schaden_nach_aktion(G.n);
    EXPECT_EQ(G.explosionschaden[0], 20);
}

// Ninety-nine booked events, none due before 9000, leave no room. The strike is refused without
// charging time or starting the recharge.
TEST_F(Extras, AFullEventListTakesNoOrbitStrikeAndCostsNothing) {
    test::roboter(0, "ZividUdozoz", 0, kMensch, 10, 10);
    test::roboter(1, "BlackBird", 1, kComputer, 20, 10);
    for (int i = 0; i < 99; ++i)
        G.ev_name[i] = "E_Angriff", G.ev_zeit[i] = 9000;
    G.ev_anzahl = 99;
    ausfuehren(0, slot(0, "OrbitStrike"));
    EXPECT_EQ(G.zeit[0], 0);
    EXPECT_EQ(G.orbitbereit[0], 0);
}

// ausfall -1 marks a shut-down robot, and zeit kOutOfGame marks one that has left the game.
// Neither switches on its cloak, and ausfuehren still checks that the pending extra is cleared.
TEST_F(Extras, AShutDownOrDestroyedRobotUsesNoExtra) {
    test::roboter(0, "Rabbit", 0, kMensch, 10, 10);
    G.ausfall[0] = -1;
    ausfuehren(0, slot(0, "TarnSchirm"));
    EXPECT_EQ(G.tarnschirm[0], 0);
    G.ausfall[0] = 0;
    G.zeit[0] = kOutOfGame;
    ausfuehren(0, slot(0, "TarnSchirm"));
    EXPECT_EQ(G.tarnschirm[0], 0);
}

// --- the computer's use ---

class ComputerExtras : public Extras {};

// cmenu_extras ejects only with inner damage above 81 and an enemy under 100 pixels away: 82 at 99
// ejects, while 81 at 56 and 82 at 100 do not. The enemy's pixels are set directly so the distance
// is exact. Heat above 10000 is the eject's trace, and the current robot stays 0.
TEST_F(ComputerExtras, EjectsWhenBadlyDamagedWithAnEnemyClose) {
    struct Fall {
        int innenschaden, abstand;
        bool ausgestiegen;
    };
    for (const Fall& f : {Fall{81, 56, false}, Fall{82, 99, true}, Fall{82, 100, false}}) {
        test::neue_schlacht(100);
        test::roboter(0, "Tubs", 0, kComputer, 10, 10);
        test::roboter(1, "BlackBird", 1, kMensch, 20, 10);
        G.xpixel[1] = G.xpixel[0] + f.abstand;
        G.ypixel[1] = G.ypixel[0];
        G.innenschaden[0] = f.innenschaden;
        G.n = 0;
        cmenu_extras(G.n);
        EXPECT_EQ(G.temp[0] > 10000, f.ausgestiegen) << f.innenschaden << " " << f.abstand;
        EXPECT_EQ(G.n, 0);
    }
}

// Each case changes one condition of the firing one: heat, visibility (-1 seen, -99 hidden),
// distance (two fields against four) or smoke already on the field (150 against -99). Only a
// firing case spends a use, taking the slot from 2 to 1, and fills the field up to 200.
TEST_F(ComputerExtras, SmokesAVisibleEnemyInRangeOnAClearField) {
    struct Fall {
        const char* was;
        int temp, sichtbar, ziel_wf, rauch;
        bool geraucht;
    };
    // The firing heat sits at 1699 less the 200 a smoke adds, and 1700 is refused.
    for (const Fall& f :
         {Fall{"fires", 1699 - 200, -1, 12, -99, true}, Fall{"too hot", 1700, -1, 12, -99, false},
          Fall{"hidden", 0, -99, 12, -99, false}, Fall{"too far", 0, -1, 14, -99, false},
          Fall{"already smoked", 0, -1, 12, 150, false}}) {
        test::neue_schlacht(100);
        test::roboter(0, "DozoVir", 0, kComputer, 10, 10);
        test::roboter(1, "BlackBird", 1, kMensch, f.ziel_wf, 10);
        G.temp[0] = f.temp;
        G.sichtbar[1] = f.sichtbar;
        G.rauch_bis[f.ziel_wf][10] = f.rauch;
        G.n = 0;
        cmenu_extras(G.n);
        EXPECT_EQ(G.rauch_bis[f.ziel_wf][10] == 200, f.geraucht) << f.was;
        EXPECT_EQ(G.extras[0][slot(0, "Smoke")], f.geraucht ? "Smoke100 (1)" : "Smoke100 (2)")
            << f.was;
    }
}

// Robot 0 cloaks because its cloak is ready. Robot 1, on the same side, books a strike on the only
// enemy's field (30, 20). The readiness is read at index 0 although robot 1 fired, so it is kept
// per side.
TEST_F(ComputerExtras, CloakAndOrbitStrikeWhenReady) {
    test::roboter(0, "Rabbit", 0, kComputer, 10, 10);
    test::roboter(1, "ZividUdozoz", 0, kComputer, 10, 12);
    test::roboter(2, "BlackBird", 1, kMensch, 30, 20);
    G.n = 0;
    cmenu_extras(G.n);
    EXPECT_EQ(G.tarnschirm[0], 140);
    G.n = 1;
    cmenu_extras(G.n);
    ASSERT_EQ(G.ev_anzahl, 1);
    EXPECT_EQ(G.ev_wert[0][1], 30);
    EXPECT_EQ(G.ev_wert[0][2], 20);
    EXPECT_EQ(G.orbitbereit[0], 140);
    G.zeitnowG = 139; // the side's strike is recharging: nothing, not even the 5 units
    const int zeit = G.zeit[1];
    cmenu_extras(G.n);
    EXPECT_EQ(G.ev_anzahl, 1);
    EXPECT_EQ(G.zeit[1], zeit);
}

// These queries answer without acting. cExtrasSpeedJump gives the jump range, 90, while a use
// remains and 0 once spent. cExtrasHijack gives 1 only with more than one Zorozevizu. Neither
// leaves an extra pending.
TEST_F(ComputerExtras, JumpRangeAndHijackQueries) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    EXPECT_EQ(cExtrasSpeedJump(0, "Test"), 90);
    G.extras[0][slot(0, "SpeedJump")] = "SpeedJump90 (0)";
    EXPECT_EQ(cExtrasSpeedJump(0, "Test"), 0);
    G.system[0][6] = 1;
    EXPECT_EQ(cExtrasHijack(0, -1), 0);
    G.system[0][6] = 2;
    EXPECT_EQ(cExtrasHijack(0, -1), 1);
    EXPECT_EQ(G.extra, "");
}

// With an empty second argument, cExtrasSpeedJump performs the jump to the field stored in
// sprung_wf and sprung_sf, here three columns on, and spends the use.
TEST_F(ComputerExtras, JumpsToTheFieldItChose) {
    test::roboter(0, "Hawk", 0, kComputer, 10, 10);
    test::roboter(1, "BlackBird", 1, kMensch, 30, 10);
    G.sprung_wf = 13;
    G.sprung_sf = 10;
    G.n = 0;
    cExtrasSpeedJump(0, "");
    EXPECT_EQ(G.wf[0], 13);
    EXPECT_EQ(G.sf[0], 10);
    EXPECT_EQ(G.haltung[0], 5);
    EXPECT_EQ(G.extras[0][slot(0, "SpeedJump")], "SpeedJump90 (0)");
}

} // namespace
} // namespace tk
