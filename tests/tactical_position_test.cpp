// Where the computer's side stands at the start: counting fields of fire and choosing fields.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "computer/tactical_position.h"
#include "core/game_state.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <utility>

namespace tk {
namespace {

using Feld = std::pair<int, int>;

class Taktik : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht();
        G.protokoll = 0;
        for (auto& spalte : G.feld_typ)
            spalte.fill(kEbene);
    }
    // A robot of side 1 not yet placed.
    void seite1(int n, const char* typ) {
        test::roboter(n, typ, 1, test::kComputer, -1, -1);
        G.xpixel[n] = -20;
        G.ypixel[n] = -50;
    }
    static Feld feld(int n) { return {G.wf[n], G.sf[n]}; }
};

TEST_F(Taktik, CountsTheFieldsInFrontWithinRangeAndSight) {
    struct Fall {
        const char* name;
        Feld stand;
        int richtung, weite;
        bool wand; // a cliff wall east of the robot, column 12
        int zahl;
    } faelle[] = {
        // Range 30: the own field and the three neighbours ahead (the own one cancels out).
        {"neighbours ahead, east", {10, 10}, 0, 30, false, 3},
        {"neighbours ahead, west", {10, 10}, 180, 30, false, 3},
        // Two rings: 3 at 28 px, 4 at 48 px (straight up and down lie on the edge of the
        // front half), 3 at 56 px.
        {"two rings", {10, 10}, 0, 60, false, 10},
        // Facing off the map from the corner: only the field straight below, on the edge.
        {"in the corner facing off the map", {0, 0}, 180, 60, false, 1},
        {"range never beyond 300", {17, 13}, 0, 5000, false, -1},
        {"a wall ahead hides what lies behind it", {10, 10}, 0, 100, true, -2},
    };
    int offen_300 = 0, offen_100 = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (auto& spalte : G.feld_typ)
            spalte.fill(kEbene);
        if (f.wand)
            for (int y = 0; y <= yfeldmax; ++y)
                G.feld_typ[12][y] = kKlippen;
        test::roboter(0, "Hawk", 1, test::kComputer, f.stand.first, f.stand.second);
        G.a[0] = f.richtung;
        G.angriffsweite[0] = f.weite;
        const int zahl = schussfelder_zaehlen(0);
        if (f.zahl >= 0) {
            EXPECT_EQ(zahl, f.zahl);
        } else if (f.zahl == -1) {
            G.angriffsweite[0] = 300;
            offen_300 = schussfelder_zaehlen(0);
            EXPECT_EQ(zahl, offen_300);
            EXPECT_GT(zahl, 100);
        } else {
            for (auto& spalte : G.feld_typ)
                spalte.fill(kEbene);
            offen_100 = schussfelder_zaehlen(0);
            EXPECT_LT(zahl, offen_100);
            EXPECT_GT(zahl, 3);
        }
    }
}

TEST_F(Taktik, BestModeFollowsTheTypeTable) {
    struct Fall {
        const char* name;
        const char* typ;
        Feld belegt; // a field held by a robot of side 0, or {-1, -1}
        Feld erwartet;
    } faelle[] = {
        // The area 5..10 x 5..10 is plain but for one height-100 and one height-300 field.
        {"a close fighter takes the low hill", "DozoVir", {-1, -1}, {7, 7}},
        {"a long-range fighter takes the high hill", "Hawk", {-1, -1}, {9, 8}},
        {"a held field is never chosen", "Hawk", {9, 8}, {-1, -1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        G.feld_typ[7][7] = kBergUnten;
        G.feld_typ[9][8] = kBergHoch;
        G.maxrobG = -1;
        if (f.belegt.first >= 0)
            test::roboter(0, "Hammer", 0, test::kComputer, f.belegt.first, f.belegt.second);
        seite1(1, f.typ);
        position_meiste_schussfeld(5, 5, 10, 10, "bestePositionen");
        if (f.erwartet.first >= 0) {
            EXPECT_EQ(feld(1), f.erwartet);
        } else {
            EXPECT_NE(feld(1), f.belegt);
        }
        EXPECT_GE(G.wf[1], 5);
        EXPECT_LE(G.wf[1], 10);
        EXPECT_GE(G.sf[1], 5);
        EXPECT_LE(G.sf[1], 10);
        EXPECT_EQ(G.xpixel[1], feld_xpixel(G.wf[1], G.sf[1]));
        EXPECT_EQ(G.sichtbar[1], -99);
        EXPECT_TRUE(G.wartetext.empty());
    }
}

TEST_F(Taktik, EqualCountsGoToTheLaterFieldOnlyWhenFacingEast) {
    // Two high fields mirrored about row 13 see the same number of fields.
    struct Fall {
        int c1, c2; // the middle column decides the facing
        int richtung;
        Feld erwartet;
    } faelle[] = {{8, 12, 0, {12, 14}}, {12, 12, 180, {12, 12}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.richtung);
        SetUp();
        G.feld_typ[12][12] = kBergHoch;
        G.feld_typ[12][14] = kBergHoch;
        G.maxrobG = -1;
        seite1(0, "Hawk");
        position_meiste_schussfeld(f.c1, 12, f.c2, 14, "bestePositionen");
        EXPECT_EQ(G.a[0], f.richtung);
        EXPECT_EQ(feld(0), f.erwartet);
    }
}

TEST_F(Taktik, NormalModeAndFullAreasStillPlaceEveryRobot) {
    struct Fall {
        const char* name;
        const char* modus;
        bool area_voll; // side 0 stands on every field of the area
        bool alles_zu;  // every field of the grid is a cliff
    } faelle[] = {
        {"normal mode: random free fields of the area", "", false, false},
        {"best mode, area full: the nearest free field", "bestePositionen", true, false},
        {"no field anywhere: out of the game", "bestePositionen", false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        G.maxrobG = -1;
        int n = 0;
        if (f.area_voll)
            for (int x = 4; x <= 6; ++x)
                for (int y = 4; y <= 5; ++y)
                    test::roboter(n++, "Hammer", 0, test::kComputer, x, y);
        if (f.alles_zu)
            for (auto& spalte : G.feld_typ)
                spalte.fill(kKlippen);
        const int erster = n;
        seite1(n++, "Hawk");
        seite1(n++, "GUN 016");
        G.hinweistext.clear();
        G.fehlertext.clear();
        position_meiste_schussfeld(4, 4, 6, 5, f.modus);
        for (int r = erster; r < n; ++r) {
            SCOPED_TRACE(r);
            if (f.alles_zu) {
                EXPECT_EQ(feld(r), (Feld{-2, -2}));
                EXPECT_EQ(G.zeit[r], kOutOfGame);
                continue;
            }
            EXPECT_EQ(feld_frei(r, G.wf[r], G.sf[r]), kFeldFrei);
            const bool in_area = G.wf[r] >= 4 && G.wf[r] <= 6 && G.sf[r] >= 4 && G.sf[r] <= 5;
            EXPECT_EQ(in_area, !f.area_voll);
        }
        if (std::string(f.modus).empty()) {
            EXPECT_NE(G.hinweistext.find("kein feld mit den Bedingungen gefunden"),
                      std::string::npos);
        }
        EXPECT_EQ(G.fehlertext.empty(), !f.area_voll && !f.alles_zu);
        if (erster + 1 < n && !f.alles_zu) {
            EXPECT_NE(feld(erster), feld(erster + 1));
        }
    }
}

} // namespace
} // namespace tk
