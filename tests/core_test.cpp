// The catalogue, robot records, the turn cycle and the time charge.
#include "battlefield/grid.h"
#include "core/catalogue.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/number.h"
#include "movement/turn.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

class Core : public ::testing::Test {
  protected:
    void SetUp() override { test::neue_partie(); }
};

TEST(Zahl, ReadsLikeTheGameFiles) {
    struct Fall {
        const char* text;
        int wert;
    };
    for (const Fall& f : {Fall{"08", 8},
                          {"  -1", -1},
                          {"", 0},
                          {"abc", 0},
                          {"12abc", 12},
                          {"+5", 5},
                          {"99999999999999", 2147483647}}) {
        EXPECT_EQ(zahl(f.text), f.wert) << f.text;
    }
}

TEST_F(Core, CatalogueReadsEveryTypeInOrder) {
    EXPECT_EQ(G.typname[0], "DozoVir");
    EXPECT_EQ(G.typname[12], "Hammer");
    EXPECT_EQ(G.typname[10], "Defence Bug");
    EXPECT_EQ(G.typwert[11][5], "05");
    EXPECT_EQ(G.typwaffe[8][1], "cancel");
    EXPECT_EQ(G.typwaffe[8][2], "");
    EXPECT_EQ(G.typextras[6][0], "Eject");
    EXPECT_EQ(G.typextras[6][1], "cancel");
    EXPECT_EQ(G.typextras[7][1], "OrbitStrike");
    EXPECT_EQ(G.zonencode[6], "012345");
    EXPECT_EQ(G.zonenkurz[3], "Fm"); // German at start
    EXPECT_EQ(G.systemname[3], "(Kühlsystem|CoolingSystem)");
    // Robot slots 0..12 hold their type's weapons for the info card.
    EXPECT_EQ(G.wafname[3][2], "Right Leg");
    EXPECT_EQ(G.wafname[11][1], "cancel");
}

TEST_F(Core, WeaponLinesParse) {
    // Hawk: leading zeros, no ninth field.
    EXPECT_EQ(G.wafanzahl[1][0], 6);
    EXPECT_EQ(G.wafweite[1][0], 600);
    EXPECT_EQ(G.wafhitze[1][0], 1000);
    EXPECT_EQ(G.wafinfo[1][0], "");
    // DozoVir: translated feature text.
    EXPECT_EQ(G.wafinfo[0][0], "hohe Flugbahn");
    EXPECT_EQ(G.wafanimation[0][0], 4);
    // A short line leaves the missing fields empty.
    G.waffe[20][0] = "/07/Stub/";
    G.waffe[20][1] = "cancel";
    waffen_parsen(20);
    EXPECT_EQ(G.wafanzahl[20][0], 7);
    EXPECT_EQ(G.wafname[20][0], "Stub");
    EXPECT_EQ(G.wafweite[20][0], 0);
    EXPECT_EQ(G.wafname[20][1], "cancel");
}

TEST_F(Core, RecordsFilledFromTheirTypes) {
    struct Fall {
        const char* typ;
        int cockpit, seite, front;
        int deckung, tarnschirm;
        int stationaer, schwarm, kein_wasser;
        const char* folge;
    };
    const Fall faelle[] = {
        {"DozoVir", 2, 0, 5, -1, 0, 0, 0, 0, "0123"},
        {"AirViper", 7, 0, 15, -1, 0, 0, 0, 0, "01"},
        {"Hawk", 10, 2, 20, -1, 0, 0, 0, 0, "3210"},
        {"ZividUdozoz", 0, 0, 0, 0, 0, 0, 1, 0, "0123"},
        {"Defence Bug", 25, 0, 50, -1, 500, 1, 0, 0, "201"},
        {"GUN 016", 17, 0, 35, -1, 0, 0, 0, 1, "0"},
        {"Elefant", 2, 0, 5, -1, 0, 0, 0, 1, "0"},
    };
    for (const Fall& f : faelle) {
        reset_game_state();
        katalog_lesen();
        test::roboter(0, f.typ, 0, 0, 3, 3);
        SCOPED_TRACE(f.typ);
        EXPECT_EQ(G.zone[0][0], f.cockpit);
        for (int z : {1, 5, 6})
            EXPECT_EQ(G.zone[0][z], f.seite);
        for (int z : {2, 3, 4})
            EXPECT_EQ(G.zone[0][z], f.front);
        EXPECT_EQ(G.zonemax[0][3], f.front);
        EXPECT_EQ(G.deckung[0], f.deckung);
        EXPECT_EQ(G.tarnschirm[0], f.tarnschirm);
        EXPECT_EQ(G.stationaer[0], f.stationaer);
        EXPECT_EQ(G.schwarm[0], f.schwarm);
        EXPECT_EQ(G.kein_wasser[0], f.kein_wasser);
        EXPECT_EQ(G.waffenfolge[0], f.folge);
        EXPECT_EQ(G.system[0][0], 100);
        EXPECT_EQ(G.system[0][6], 2);
        EXPECT_EQ(G.haltung[0], 2);
    }
    reset_game_state();
    katalog_lesen();
    test::roboter(0, "Hammer", 0, 0, 1, 1);
    EXPECT_EQ(G.kurzsprung[0], 84);
    EXPECT_EQ(G.sprungzeit[0], -1);
    test::roboter(1, "AirViper", 0, 0, 2, 2);
    EXPECT_EQ(G.sprungzeit[1], 500);
    EXPECT_EQ(G.tempo[1], 70);
}

TEST_F(Core, FogOfWarOffWhenSideOneIsHuman) {
    for (int comp1 : {0, -100}) {
        reset_game_state();
        katalog_lesen();
        G.fow_aus = 0;
        G.maxrobG = 1;
        G.name[0] = "Hawk";
        G.name[1] = "Hawk";
        G.spieler[1] = 1;
        G.comp[1] = comp1;
        roboter_fuellen();
        EXPECT_EQ(G.fow_aus, comp1 == 0 ? -1 : 0);
    }
}

TEST_F(Core, HighestIndexFirstAmongEqualsAndClockAdvancesOneUnitPerSearch) {
    for (int i = 0; i < 3; ++i)
        test::roboter(i, "Hawk", i % 2, -100, 2 + 2 * i, 5);
    G.zeitnowG = -10;
    main_werdran();
    EXPECT_EQ(G.zeitnowG, 0); // ten clock steps before anyone is due
    EXPECT_EQ(G.n, 2);
    G.zeit[2] = 5;
    main_werdran();
    EXPECT_EQ(G.n, 1); // still due at the same clock, before the clock moves
    G.zeit[1] = 3;
    G.zeit[0] = 3;
    main_werdran();
    EXPECT_EQ(G.zeitnowG, 3);
    EXPECT_EQ(G.n, 1);
}

TEST_F(Core, DueEventComesBeforeAnyRobot) {
    test::roboter(0, "Hawk", 0, -100, 2, 2);
    test::roboter(1, "Hawk", 1, -100, 9, 9);
    G.zeitnowG = 0;
    G.n = 1;
    ASSERT_GE(ev_main(0, "ADD", "Derevuzu", "test"), 0);
    main_werdran();
    EXPECT_GE(G.ev_nrG, 0);
    EXPECT_EQ(G.n, 1); // keeps its previous value
}

TEST_F(Core, OutOfGameRobotsNeverDue) {
    test::roboter(0, "Hawk", 0, -100, 2, 2);
    test::roboter(1, "Hawk", 1, -100, 9, 9);
    G.zeit[1] = kOutOfGame;
    G.zeit[0] = 4;
    G.zeitnowG = 0;
    main_werdran();
    EXPECT_EQ(G.n, 0);
    EXPECT_EQ(G.zeitnowG, 4);
}

TEST_F(Core, TimeChargeCoolsAndTicks) {
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    G.n = 0;
    G.temp[0] = 1000;
    hilf_zeit_add(10);
    EXPECT_EQ(G.zeit[0], 10);
    EXPECT_EQ(G.zeitmove[0], 10);
    EXPECT_EQ(G.temp[0], 1000 - 10 * 25);
    G.system[0][3] = 0; // a destroyed cooling system still removes 5 per unit
    hilf_zeit_add(10);
    EXPECT_EQ(G.temp[0], 750 - 50);
    hilf_zeit_add(1000);
    EXPECT_EQ(G.temp[0], 0);

    G.zeitmove[0] = 5000;
    hilf_zeit_add(1);
    EXPECT_EQ(G.zeitmove[0], 5000);

    G.haltung[0] = 3;
    G.sprungzeit[0] = 15;
    hilf_zeit_add(10);
    EXPECT_EQ(G.sprungzeit[0], 5);
    hilf_zeit_add(10);
    EXPECT_EQ(G.sprungzeit[0], 0);

    G.zeitnowG = 100;
    G.tarnschirm[0] = 99;
    hilf_zeit_add(1);
    EXPECT_EQ(G.tarnschirm[0], 0);
    EXPECT_EQ(G.tarnbereit[0], 120);

    G.zeit[0] = kOutOfGame;
    hilf_zeit_add(5);
    EXPECT_EQ(G.zeit[0], kOutOfGame);
}

TEST_F(Core, HeavyRobotInWaterHeatsUp) {
    test::roboter(0, "GUN 016", 0, 0, 5, 5);
    test::roboter(1, "Hawk", 0, 0, 6, 5);
    G.feld_typ[5][5] = 1;
    G.feld_typ[6][5] = 1;
    for (int r : {0, 1}) {
        G.n = r;
        G.temp[r] = 0;
        hilf_zeit_add(1);
    }
    EXPECT_EQ(G.temp[0], 2435);
    EXPECT_EQ(G.temp[1], 0);
}

} // namespace
} // namespace tk
