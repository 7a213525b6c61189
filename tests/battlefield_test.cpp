// Hex grid, terrain, landscape files and fog of war.

#include "battlefield/fog.h"
#include "battlefield/grid.h"
#include "battlefield/grid_tables.h"
#include "battlefield/landscape_data.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tk {

// In the field's own namespace, where the test messages look for it.
std::ostream& operator<<(std::ostream& os, const Feld& f) {
    // Prints a field as "(x, y)", so a failed comparison of two fields shows both coordinates and
    // not raw bytes.
    return os << "(" << f.x << ", " << f.y << ")";
}

namespace {

// The field under pixel (x, y), as hilf_xfeld_yfeld gives it; the tests below expect {-1, -1} for
// pixels that belong to no field.
Feld pixel_zu_feld(int x, int y) {
    return hilf_xfeld_yfeld(x, y);
}

// Each test starts from test::neue_partie(), so grid, robots and G values never carry over from an
// earlier test.
class Grid : public ::testing::Test {
  protected:
    void SetUp() override { test::neue_partie(); }
    // Sets the class of every field in every column of G.feld_typ to typ.
    void alle_felder(int typ) {
        for (auto& spalte : G.feld_typ)
            spalte.fill(typ);
    }
};

// ---------------------------------------------------------------- field <-> pixel

TEST_F(Grid, FieldCentres) {
    // Centres lie 28 pixels apart in a row and 24 apart between rows, and odd rows are shifted 14
    // to the right: (34, 26) gives 26 + 34 * 28 = 978 and 20 + 26 * 24 = 644; (34, 25) gives 978 +
    // 14 = 992 and 620.
    struct Fall {
        int x, y, px, py;
    } faelle[] = {{0, 0, 26, 20}, {0, 1, 40, 44}, {34, 26, 978, 644}, {34, 25, 992, 620}};
    for (const auto& f : faelle) {
        EXPECT_EQ(feld_xpixel(f.x, f.y), f.px) << f.x << "," << f.y;
        EXPECT_EQ(feld_ypixel(f.y), f.py) << f.x << "," << f.y;
    }
    EXPECT_EQ(xfeldmax, 34);
    EXPECT_EQ(yfeldmax, 26);
    // 668 is the last row's centre 644 plus one row of 24.
    EXPECT_EQ(spielfeld_unten, 668);
}

// Every centre must map back to its own field, for all 35 * 27 fields.
TEST_F(Grid, EveryCentreMapsBackToItsField) {
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            ASSERT_EQ(pixel_zu_feld(feld_xpixel(x, y), feld_ypixel(y)), (Feld{x, y}));
}

// Every pixel of the grid area goes to a field whose centre is (up to the rasterised outline)
// the nearest one: the hexagons tile the area without gaps or wrong neighbours. Pixels well
// inside a hexagon always go to that field.
TEST_F(Grid, EveryPixelGoesToTheNearestCentre) {
    // Every pixel of the 1024-pixel width above spielfeld_unten is compared with a brute-force
    // nearest-centre search.
    for (int py = 0; py < spielfeld_unten; ++py)
        for (int px = 0; px < 1024; ++px) {
            const Feld f = hilf_xfeld_yfeld(px, py);
            double naechste = 1e9;
            Feld naechstes{-1, -1};
            // Only rows zeile - 1 to zeile + 2 are searched; centres in farther rows are always
            // farther than one in these rows.
            const int zeile = (py - feld_ystart) / feld_yabstand;
            for (int y = std::max(0, zeile - 1); y <= std::min(yfeldmax, zeile + 2); ++y)
                for (int x = 0; x <= xfeldmax; ++x) {
                    const double d = std::hypot(px - feld_xpixel(x, y), py - feld_ypixel(y));
                    if (d < naechste) naechste = d, naechstes = {x, y};
                }
            // Left of the first centres the rule cuts off the corners of the even rows'
            // hexagons that reach under the odd rows; elsewhere no pixel is lost.
            if (naechste <= 13.0 && px >= feld_xstart) {
                ASSERT_EQ(f, naechstes) << px << "," << py;
                continue;
            }
            // The outer margin, left of the first centres and below the last row, is cut off
            // by the conversion's own rule; inside it every pixel belongs to a near field.
            const bool innen = px >= 40 && px <= 978 && py >= 20 && py <= 644;
            if (!innen) continue;
            ASSERT_NE(f.x, -1) << px << "," << py;
            const double d = std::hypot(px - feld_xpixel(f.x, f.y), py - feld_ypixel(f.y));
            // A pixel may land on a field up to 1.5 pixels farther than the nearest centre, which
            // allows for the rasterised hexagon edges.
            ASSERT_LE(d, naechste + 1.5) << px << "," << py << " -> " << f;
        }
}

// An even row's upper-left corner belongs to the field up and one to the left, an odd row's to the
// field up with the same x, because odd rows sit 14 pixels further right. The corners of (0, 0)
// and (34, 26) that point off the grid give no field.
TEST_F(Grid, HexagonCornersBelongToTheDiagonalNeighbours) {
    // Local points (lx, ly) of the square around a field centre (15, 15) outside its hexagon.
    struct Fall {
        Feld feld;
        int lx, ly;
        Feld erwartet;
    } faelle[] = {
        {{5, 4}, 3, 4, {4, 3}},       {{5, 4}, 27, 4, {5, 3}},  {{5, 4}, 3, 26, {4, 5}},
        {{5, 4}, 27, 26, {5, 5}},     {{5, 5}, 3, 4, {5, 4}},   {{5, 5}, 27, 4, {6, 4}},
        {{5, 5}, 3, 26, {5, 6}},      {{5, 5}, 27, 26, {6, 6}}, {{0, 0}, 3, 4, {-1, -1}},
        {{34, 26}, 27, 26, {-1, -1}},
    };
    for (const auto& f : faelle) {
        const int px = feld_xpixel(f.feld.x, f.feld.y) + f.lx - 15;
        const int py = feld_ypixel(f.feld.y) + f.ly - 15;
        EXPECT_EQ(pixel_zu_feld(px, py), f.erwartet)
            << "field " << f.feld << " local " << f.lx << "," << f.ly;
    }
    // (154, 105) lies 2 right and 13 below the centre (152, 92) of field (4, 3).
    EXPECT_EQ(pixel_zu_feld(154, 105), (Feld{4, 3}));
}

// The cases lie before the first centre, right of or below the last, and far enough out to test
// that large coordinates give no field rather than a wrong one.
TEST_F(Grid, PointsOffTheGridGiveNoField) {
    struct Fall {
        int x, y;
    } faelle[] = {{-5, -5},   {0, 0},     {5, 5},         {1023, 700},
                  {1023, 20}, {500, 767}, {-100000, 300}, {300, 100000}};
    for (const auto& f : faelle)
        EXPECT_EQ(pixel_zu_feld(f.x, f.y), (Feld{-1, -1})) << f.x << "," << f.y;
}

// ---------------------------------------------------------------- neighbours

TEST_F(Grid, NeighbourTable) {
    // feld_nachbarfeld gives one coordinate of the field schritte steps away, "x" or "y" (upper
    // case too). Angle 0 goes right, 60 and 120 to the row above, 240 and 300 to the row below;
    // 360 and 420 count as 0 and 60, -60 as 300. Three steps at 60 from (4, 7): odd row 7 adds 1
    // to x, even row 6 adds none, odd row 5 adds 1, giving 6; from (4, 6) only one odd row is
    // passed, giving 5. A step off the grid gives -1.
    struct Fall {
        int x, y, winkel;
        const char* modus;
        int schritte, erwartet;
    } faelle[] = {
        {0, 0, 120, "x", 1, -1}, {3, 5, -60, "y", 1, 6},    {4, 7, 60, "x", 3, 6},
        {4, 6, 60, "x", 3, 5},   {4, 6, 0, "X", 1, 5},      {4, 6, 360, "Y", 1, 6},
        {4, 6, 420, "x", 1, 4},  {34, 0, 0, "x", 1, -1},    {34, 1, 60, "x", 1, -1},
        {34, 2, 60, "x", 1, 34}, {0, 2, 240, "x", 1, -1},   {0, 1, 240, "x", 1, 0},
        {0, 1, 180, "y", 1, -1}, {34, 26, 300, "y", 1, -1}, {33, 26, 120, "y", 1, 25},
        {1, 2, 240, "x", 3, -1}, {5, 5, 180, "x", 3, 2},    {5, 5, 300, "y", 3, 8},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(feld_nachbarfeld(f.x, f.y, f.winkel, f.modus, f.schritte), f.erwartet)
            << f.x << "," << f.y << " w=" << f.winkel << " " << f.modus << " s=" << f.schritte;
}

// A move of three steps must land where three single steps land, in every direction from every
// field.
TEST_F(Grid, ThreeStepsEqualThreeSingleSteps) {
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            for (int w = 0; w < 360; w += 60) {
                int cx = x, cy = y;
                // nx is taken before cy changes, because both calls need the position before this
                // step.
                for (int k = 0; k < 3 && cx != -1 && cy != -1; ++k) {
                    const int nx = feld_nachbarfeld(cx, cy, w, "x", 1);
                    cy = feld_nachbarfeld(cx, cy, w, "y", 1);
                    cx = nx;
                }
                // Only walks that stay on the grid are compared; the three-step result for the
                // others is checked in NeighbourTable.
                if (cx == -1 || cy == -1) continue; // a step left the grid
                ASSERT_EQ(feld_nachbarfeld(x, y, w, "x", 3), cx) << x << "," << y << " w=" << w;
                ASSERT_EQ(feld_nachbarfeld(x, y, w, "y", 3), cy) << x << "," << y << " w=" << w;
            }
}

// kNachbarn holds, per field index and direction r (angle 60 * r), the neighbour's index or -1; it
// must match feld_nachbarfeld for every field, and index_spalte and index_zeile must turn the
// index back into the neighbour's column and row.
TEST_F(Grid, FlatNeighbourTableAgreesWithTheNeighbourProcedure) {
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            for (int r = 0; r < 6; ++r) {
                const int nx = feld_nachbarfeld(x, y, 60 * r, "x", 1);
                const int ny = feld_nachbarfeld(x, y, 60 * r, "y", 1);
                const int n = kNachbarn[feld_index(x, y)][r];
                ASSERT_EQ(n, nx < 0 ? -1 : feld_index(nx, ny)) << x << "," << y << " r=" << r;
                if (n < 0) continue;
                ASSERT_EQ(index_spalte(n), nx);
                ASSERT_EQ(index_zeile(n), ny);
            }
}

// A neighbour along a row is 28 pixels away, a diagonal one sqrt(14 * 14 + 24 * 24) = 27.8 pixels,
// which rounds to 28 too.
TEST_F(Grid, NeighboursAreOneFieldApart) {
    for (int w = 0; w < 360; w += 60) {
        const int x = feld_nachbarfeld(7, 7, w, "x", 1), y = feld_nachbarfeld(7, 7, w, "y", 1);
        EXPECT_EQ(feld_entfernung(7, 7, x, y), 28) << w;
    }
}

// An angle that is no multiple of 60 leaves the field where it is; an unknown mode gives 0 in
// place of a coordinate.
TEST_F(Grid, WrongAngleOrModeIsReportedAndHarmless) {
    EXPECT_EQ(feld_nachbarfeld(4, 6, 45, "x", 1), 4); // the field itself
    EXPECT_EQ(feld_nachbarfeld(4, 6, 45, "y", 1), 6);
    EXPECT_EQ(feld_nachbarfeld(4, 6, 0, "z", 1), 0);
    EXPECT_EQ(feld_nachbarfeld(4, 6, 0, "", 1), 0);
}

// gerade gives -1 for even numbers and 0 for odd ones, negative numbers included.
TEST_F(Grid, Parity) {
    for (auto [z, e] : {std::pair{0, -1}, {1, 0}, {-2, -1}, {-3, 0}, {26, -1}})
        EXPECT_EQ(gerade(z), e) << z;
}

// ---------------------------------------------------------------- free fields

TEST_F(Grid, FreeFieldCodes) {
    // feld_frei(n, x, y) is expected to give kAusserhalb off the grid, the number of a robot
    // standing on the field, kFeldFrei, or a code that forbids or warns about the terrain for
    // robot n's type. With n = -1 the terrain counts for nothing.
    test::roboter(0, "GUN 016", 0, 0, 5, 5); // may enter no forest, water or mountain
    test::roboter(1, "DozoVir", 1, 0, 6, 5);
    test::roboter(2, "DozoVir", 1, 0, 8, 8);
    // For GUN 016 the mountain code comes before robot 2 standing there; for DozoVir and for n =
    // -1 robot 2's number is returned.
    G.feld_typ[8][8] = kBergUnten; // robot 2 stands on a mountain
    G.feld_typ[1][1] = kWasser;
    G.feld_typ[2][2] = kWald;
    G.feld_typ[3][3] = kKlippen;
    G.feld_typ[4][4] = kBergHoch;
    struct Fall {
        int n, x, y, erwartet;
    } faelle[] = {
        {0, -1, 3, kAusserhalb},
        {0, 35, 3, kAusserhalb},
        {0, 3, 27, kAusserhalb},
        {0, 6, 5, 1},
        {0, 5, 5, kFeldFrei},
        {1, 5, 5, 0},
        {0, 8, 8, kVerbotenBerg},
        {1, 8, 8, 2},
        {-1, 8, 8, 2},
        {0, 1, 1, kWarnungWasser},
        {1, 1, 1, kFeldFrei},
        {0, 2, 2, kVerbotenWald},
        {1, 2, 2, kFeldFrei},
        {0, 3, 3, kVerbotenBerg},
        {1, 3, 3, kWarnungKlippen},
        {-1, 3, 3, kFeldFrei},
        {0, 4, 4, kVerbotenBerg},
        {1, 4, 4, kFeldFrei},
        {-1, 5, 5, 0},
    };
    for (const auto& f : faelle) {
        G.hinweistext.clear();
        EXPECT_EQ(feld_frei(f.n, f.x, f.y), f.erwartet) << "n=" << f.n << " " << f.x << "," << f.y;
        // The hint text is set for a field off the grid and for no other result.
        EXPECT_EQ(G.hinweistext == "bewegung Ausserhalb Spielfeld", f.erwartet == kAusserhalb);
    }
}

// A robot at (-2, -2) blocks no field, while robot 2, taken out of the game through its time,
// still occupies (7, 7).
TEST_F(Grid, RobotsOffTheGridBlockNothingButDestroyedOnesDo) {
    test::roboter(0, "DozoVir", 0, 0, 5, 5);
    test::roboter(1, "DozoVir", 1, 0, -2, -2);
    test::roboter(2, "DozoVir", 1, 0, 7, 7);
    G.zeit[2] = kOutOfGame;
    EXPECT_EQ(feld_frei(0, 7, 7), 2);
    EXPECT_EQ(feld_frei(0, 0, 0), kFeldFrei);
}

// Robots 1 to 6 fill the six neighbours of (10, 10) in the order 0, 60, ..., 300 degrees, so robot
// 4 stands on the neighbour at 180, which is (9, 10).
TEST_F(Grid, FreeNeighbour) {
    test::roboter(0, "DozoVir", 0, 0, 10, 10);
    int r = 1;
    for (int w = 0; w < 360; w += 60)
        test::roboter(r++, "DozoVir", 1, 0, feld_nachbarfeld(10, 10, w, "x", 1),
                      feld_nachbarfeld(10, 10, w, "y", 1));
    EXPECT_EQ(feld_nachbar_frei(0, 10, 10), (Feld{-1, -1}));

    // Setting position -1, -1 removes robot 4 from the grid; with one free neighbour left every
    // call must choose it, so ten calls check the choice stays the same.
    G.wf[4] = G.sf[4] = -1; // the neighbour at 180 becomes free
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(feld_nachbar_frei(0, 10, 10), (Feld{9, 10}));
    }
    // A corner field has only its neighbours inside the grid to offer.
    const Feld ecke = feld_nachbar_frei(0, 0, 0);
    // From (0, 0) the only neighbours on the grid are (1, 0) to the right and (0, 1) below it;
    // either may be chosen.
    EXPECT_TRUE(ecke == (Feld{1, 0}) || ecke == (Feld{0, 1})) << ecke;
}

// Each case fills the grid with one class and may leave one plain field. GUN 016 gets no kFeldFrei
// on forest, mountain or water, so a case with a single plain field shows that the search reaches
// that field even across the grid or from off it.
TEST_F(Grid, FreeFieldSearch) {
    test::roboter(0, "GUN 016", 0, 0, 10, 10); // may enter no forest, water or mountain
    test::roboter(1, "DozoVir", 1, 0, 12, 10);
    struct Fall {
        const char* was;
        int ueberall; // class of every field
        Feld eben;    // the one plain field, {-1, -1}: none
        Feld start, erwartet;
    } faelle[] = {
        {"the field itself", kEbene, {-1, -1}, {10, 10}, {10, 10}},
        {"a free neighbour", kEbene, {-1, -1}, {12, 10}, {-2, -2}},
        {"only a far field", kWald, {30, 25}, {12, 10}, {30, 25}},
        {"only the corner field", kBergMitte, {0, 0}, {12, 10}, {0, 0}},
        {"from off the grid", kWasser, {34, 26}, {-1, -1}, {34, 26}},
        {"no field it may enter", kWald, {-1, -1}, {12, 10}, {-1, -1}},
        {"no field, far off the grid", kWald, {-1, -1}, {99999, -99999}, {-1, -1}},
    };
    for (const auto& f : faelle) {
        for (auto& spalte : G.feld_typ)
            spalte.fill(f.ueberall);
        if (f.eben.x >= 0) G.feld_typ[f.eben.x][f.eben.y] = kEbene;
        const Feld frei = feld_frei_suchen(0, f.start.x, f.start.y);
        // -2 in erwartet stands for "any free neighbour": the result must be 28 pixels from the
        // start and free for robot 0.
        if (f.erwartet.x == -2) { // any neighbour of the start
            EXPECT_EQ(feld_entfernung(frei.x, frei.y, f.start.x, f.start.y), 28) << f.was;
            EXPECT_EQ(feld_frei(0, frei.x, frei.y), kFeldFrei) << f.was;
        } else {
            EXPECT_EQ(frei, f.erwartet) << f.was;
        }
    }
}

// Robots 0 to 23 fill columns 10 to 15 of rows 10 to 13, so the start (12, 11) and its neighbours
// are taken; fifty searches each must still end on a free field.
TEST_F(Grid, FreeFieldSearchOnACrowdedGrid) {
    // A block of 24 robots around the start: the search finds free fields only.
    for (int r = 0; r < 24; ++r)
        test::roboter(r, "DozoVir", r % 2, 0, 10 + r % 6, 10 + r / 6);
    for (int k = 0; k < 50; ++k) {
        const Feld frei = feld_frei_suchen(0, 12, 11);
        ASSERT_NE(frei.x, -1);
        ASSERT_EQ(feld_frei(0, frei.x, frei.y), kFeldFrei);
    }
    // Searches from off the grid end, too.
    const Feld frei = feld_frei_suchen(0, -1, -1);
    EXPECT_EQ(feld_frei(0, frei.x, frei.y), kFeldFrei);
}

// ---------------------------------------------------------------- between, around, distances

TEST_F(Grid, FieldBetween) {
    // feld_zwischenfeld gives the field zentf pixels from robot 0 at (5, 5) toward (x, y). Two
    // rows down is 48 pixels and rows 5 and 7 are both odd, so (5, 9) at 48 gives (5, 7). Distance
    // 0 or a target on the robot's own field gives (5, 5); a negative distance goes the other way,
    // so -28 toward (0, 5) gives (6, 5).
    test::roboter(0, "DozoVir", 0, 0, 5, 5);
    struct Fall {
        int x, y, zentf;
        Feld erwartet;
    } faelle[] = {{10, 5, 28, {6, 5}}, {10, 5, 56, {7, 5}}, {5, 9, 48, {5, 7}},
                  {5, 5, 28, {5, 5}},  {10, 5, 0, {5, 5}},  {0, 5, -28, {6, 5}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(feld_zwischenfeld(0, f.x, f.y, f.zentf), f.erwartet)
            << f.x << "," << f.y << " zentf=" << f.zentf;
    }
}

// Each axis offset of the chosen centre from (500, 300) must lie between 30 and 60 pixels, give or
// take 16 for the distance between a point and the nearest centre.
TEST_F(Grid, RandomFieldAround) {
    for (int k = 0; k < 200; ++k) {
        const Feld f = feld_egal_radius(500, 300, 30, 60);
        ASSERT_NE(f.x, -1);
        const int dx = feld_xpixel(f.x, f.y) - 500;
        const int dy = feld_ypixel(f.y) - 300;
        ASSERT_LE(std::abs(dx), 60 + 16);
        ASSERT_LE(std::abs(dy), 60 + 16);
        ASSERT_GE(std::abs(dx), 30 - 16);
        ASSERT_GE(std::abs(dy), 30 - 16);
    }
    // Far off the grid there is nothing to find; the search gives up.
    EXPECT_EQ(feld_egal_radius(-5000, -5000, 1, 70), (Feld{-1, -1}));
    // Reversed bounds do not break the draw.
    EXPECT_NE(feld_egal_radius(500, 300, 60, 30).x, -1);
}

// Distances are in pixels between centres: 28 per neighbour, 3 * 28 = 84 for three fields, 34 * 28
// = 952 across a row, and 2 * 24 = 48 two rows straight down. A robot number of -1 or 25 gives
// kOutOfGame.
TEST_F(Grid, Distances) {
    test::roboter(0, "DozoVir", 0, 0, 5, 5);
    test::roboter(1, "DozoVir", 1, 0, 6, 5);
    test::roboter(2, "DozoVir", 1, 0, 5, 6);
    test::roboter(3, "DozoVir", 1, 0, 8, 5);
    EXPECT_EQ(rob_entfernung(0, 1), 28);
    EXPECT_EQ(rob_entfernung(0, 2), 28);
    EXPECT_EQ(rob_entfernung(0, 3), 84);
    EXPECT_EQ(rob_entfernung(3, 0), 84);
    EXPECT_EQ(rob_entfernung(0, -1), kOutOfGame);
    EXPECT_EQ(rob_entfernung(25, 0), kOutOfGame);
    EXPECT_EQ(feld_entfernung(0, 0, 34, 0), 952);
    EXPECT_EQ(feld_entfernung(0, 0, 0, 2), 48);
}

// The loops run over columns -2 to 36 and rows -2 to 28, every pair of fields in that area, so the
// rounding and the row offset are checked off the grid as well.
TEST_F(Grid, FieldDistanceIsTheRoundedDistanceOfTheCentres) {
    // Every pair of fields on the grid and two rings around it, and far off it.
    for (int x1 = -2; x1 <= xfeldmax + 2; ++x1)
        for (int y1 = -2; y1 <= yfeldmax + 2; ++y1)
            for (int x2 = -2; x2 <= xfeldmax + 2; ++x2)
                for (int y2 = -2; y2 <= yfeldmax + 2; ++y2) {
                    const double dx = feld_xpixel(x1, y1) - feld_xpixel(x2, y2);
                    const double dy = feld_ypixel(y1) - feld_ypixel(y2);
                    ASSERT_EQ(feld_entfernung(x1, y1, x2, y2), std::llround(std::hypot(dx, dy)))
                        << x1 << "," << y1 << " - " << x2 << "," << y2;
                }
    // (-500, 3) has its centre at (-13960, 92) and (400, 1000) at (11226, 24020); hypot(25186,
    // 23928) = 34740.2, which rounds to 34740.
    EXPECT_EQ(feld_entfernung(-500, 3, 400, 1000), 34740);
    // index_abstand on field indices must agree with feld_entfernung for every pair of fields of
    // the grid.
    for (int i = 0; i < kFelder; ++i)
        for (int j = 0; j < kFelder; ++j)
            ASSERT_EQ(index_abstand(i, j), feld_entfernung(index_spalte(i), index_zeile(i),
                                                           index_spalte(j), index_zeile(j)));
}

// ---------------------------------------------------------------- terrain

TEST_F(Grid, TerrainClassesAndKinds) {
    // hilf_feldinfo(x, y, -1) reads the field's class from G.feld_typ, and G.landart changes the
    // colour and turns water into ice for kind 2. An unknown class or kind gives "unbekannt", no
    // effects and kDefault; mountains and cliffs have no colour of their own.
    const Rgb kDefault{70, 53, 23}, kKeine{0, 0, 0};
    const std::string wd = "(Walddeckung|Forest Cover)";
    struct Fall {
        int typ, art;
        const char* name;
        Gelaendeart gelaende;
        int hoehe, risiko, vmax, wald, kuehlung, vt;
        std::string vtname;
        int eg;
        Rgb farbe;
    } faelle[] = {
        {0, 0, "Ebene", Gelaendeart::Ebene, 0, 0, 100, 0, 0, 0, "", 80, {86, 135, 68}},
        {0, 1, "Ebene", Gelaendeart::Ebene, 0, 0, 100, 0, 0, 0, "", 80, {126, 84, 28}},
        {0, 2, "Ebene", Gelaendeart::Ebene, 0, 0, 100, 0, 0, 0, "", 80, {86, 135, 68}},
        {0, 3, "Ebene", Gelaendeart::Ebene, 0, 0, 100, 0, 0, 0, "", 80, kDefault},
        {1, 0, "Wasser", Gelaendeart::Wasser, 0, 20, 70, 0, 40, 0, "", 0, {48, 68, 232}},
        {1, 1, "Wasser", Gelaendeart::Wasser, 0, 20, 70, 0, 40, 0, "", 0, {48, 68, 232}},
        {1, 2, "Eis", Gelaendeart::Eis, 0, 40, 70, 0, 0, 0, "", 0, {35, 119, 173}},
        {1, 3, "unbekannt", Gelaendeart::Unbekannt, 0, 0, 100, 0, 0, 0, "", 0, kDefault},
        {1, -1, "unbekannt", Gelaendeart::Unbekannt, 0, 0, 100, 0, 0, 0, "", 0, kDefault},
        {2, 0, "Wald", Gelaendeart::Wald, 0, 20, 50, 3, 0, 30, wd, 90, {157, 119, 34}},
        {2, 1, "Wald", Gelaendeart::Wald, 0, 20, 50, 3, 0, 30, wd, 90, {37, 69, 32}},
        {2, 2, "Wald", Gelaendeart::Wald, 0, 20, 50, 3, 0, 30, wd, 90, {157, 119, 34}},
        {2, 7, "Wald", Gelaendeart::Wald, 0, 20, 50, 3, 0, 30, wd, 90, kDefault},
        {3, 1, "unterer Berg", Gelaendeart::BergUnten, 100, 3, 90, 0, 0, 0, "", 30, kKeine},
        {4, 2, "mittlerer Berg", Gelaendeart::BergMitte, 200, 5, 70, 0, 0, 0, "", 30, kKeine},
        {5, 0, "hoher Berg", Gelaendeart::BergHoch, 300, 10, 70, 0, 0, 0, "", 30, kKeine},
        {6, 9, "Steilklippen", Gelaendeart::Klippen, 400, 999, 20, 0, 0, 0, "", 30, kKeine},
        {7, 0, "unbekannt", Gelaendeart::Unbekannt, 0, 0, 100, 0, 0, 0, "", 0, kDefault},
        {-5, 1, "unbekannt", Gelaendeart::Unbekannt, 0, 0, 100, 0, 0, 0, "", 0, kDefault},
    };
    for (const auto& f : faelle) {
        G.landart = f.art;
        G.feld_typ[3][4] = f.typ;
        const Feldinfo info = hilf_feldinfo(3, 4, -1);
        SCOPED_TRACE(std::to_string(f.typ) + "/" + std::to_string(f.art));
        EXPECT_EQ(info.gelaende, f.gelaende);
        EXPECT_EQ(info.name, f.name);
        EXPECT_EQ(info.hoehe, f.hoehe);
        EXPECT_EQ(info.risiko, f.risiko);
        EXPECT_EQ(info.vmax, f.vmax);
        EXPECT_EQ(info.wald, f.wald);
        EXPECT_EQ(info.kuehlung, f.kuehlung);
        EXPECT_EQ(info.at, 0);
        EXPECT_EQ(info.vt, f.vt);
        EXPECT_EQ(info.vtname, f.vtname);
        EXPECT_EQ(info.eg, f.eg);
        EXPECT_EQ(info.farbe, f.farbe);
    }
}

// With haltung above 2 the robot is airborne: the name reads "über ..." with the ground's name,
// vmax is 100, every ground effect, the colour and the cover name are empty, but hoehe keeps the
// ground's height, 300 over a high mountain. Haltung 0 and 2 stand on the ground and get the
// forest's values.
TEST_F(Grid, AirborneRobotsAreAboveTheGround) {
    test::roboter(0, "AirViper", 0, 0, 3, 4);
    struct Fall {
        int typ, haltung;
        const char* name;
        Gelaendeart gelaende; // the ground below, also for a robot above it
        int hoehe, vmax, vt;
    } faelle[] = {{kWald, 3, "über Wald", Gelaendeart::Wald, 0, 100, 0},
                  {kWald, 2, "Wald", Gelaendeart::Wald, 0, 50, 30},
                  {kWald, 0, "Wald", Gelaendeart::Wald, 0, 50, 30},
                  {kBergHoch, 4, "über hoher Berg", Gelaendeart::BergHoch, 300, 100, 0},
                  {kWasser, 5, "über Wasser", Gelaendeart::Wasser, 0, 100, 0},
                  {9, 3, "über unbekannt", Gelaendeart::Unbekannt, 0, 100, 0}};
    for (const auto& f : faelle) {
        G.feld_typ[3][4] = f.typ;
        G.haltung[0] = f.haltung;
        const Feldinfo info = hilf_feldinfo(3, 4, 0);
        SCOPED_TRACE(f.name);
        EXPECT_EQ(info.name, f.name);
        EXPECT_EQ(info.gelaende, f.gelaende);
        EXPECT_EQ(info.hoehe, f.hoehe);
        EXPECT_EQ(info.vmax, f.vmax);
        EXPECT_EQ(info.vt, f.vt);
        if (f.haltung > 2) {
            EXPECT_EQ(info.wald + info.kuehlung + info.risiko + info.eg, 0);
            EXPECT_EQ(info.farbe, (Rgb{0, 0, 0}));
            EXPECT_EQ(info.vtname, "");
        }
    }
    // Off the grid the query stays inside its tables.
    const Feldinfo aussen = hilf_feldinfo(-1, 40, -1);
    EXPECT_EQ(aussen.name, "unbekannt");
    EXPECT_EQ(aussen.gelaende, Gelaendeart::Unbekannt);
}

// ---------------------------------------------------------------- landscape files

std::vector<std::uint8_t> landdaten(int landart, const std::vector<std::pair<int, int>>& codes_bei,
                                    const std::string& text = "", std::size_t laenge = kLandKopf) {
    // A landscape file's bytes: landart as 4 little-endian bytes at offset 0, then one 4-byte code
    // per field at 4 + 4 * number, then the text after kLandKopf bytes.
    std::vector<std::uint8_t> b(laenge, 0);
    // Bytes past laenge are dropped, so a short file can be built with a code cut off in the
    // middle.
    auto schreibe = [&](std::size_t off, int v) {
        for (int k = 0; k < 4; ++k)
            if (off + k < b.size())
                b[off + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
    };
    schreibe(0, landart);
    for (auto [feld, code] : codes_bei)
        schreibe(4 + 4 * static_cast<std::size_t>(feld), code);
    // The text follows only a complete header, as it does in a real file.
    if (laenge >= static_cast<std::size_t>(kLandKopf)) b.insert(b.end(), text.begin(), text.end());
    return b;
}

// A line counts only when it is exactly "RETRO ON" (-1) or "RETRO OFF" (0), with or without a
// carriage return; the last such line decides, and with none retromodus stays empty.
TEST(Landdaten, ReadsKindCodesAndRetroLines) {
    struct Fall {
        const char* was;
        std::string text;
        std::optional<int> retro;
    } faelle[] = {
        {"no text", "", std::nullopt},
        {"RETRO ON", "RETRO ON\r\n", -1},
        {"RETRO OFF without line end", "RETRO OFF", 0},
        {"last one wins", "RETRO ON\nnotes of the creator\r\nRETRO OFF\r\n", 0},
        {"last one wins again", "RETRO OFF\nRETRO ON\n\n", -1},
        {"near misses are ignored", "RETRO ONX\n RETRO ON\nretro on\nRETRO  OFF\n", std::nullopt},
        {"binary garbage", std::string("\0\xff\r\r\nRETRO ON\r\n\x80", 16), -1},
    };
    for (const auto& f : faelle) {
        // Field (x, y) is code number x * 27 + y; (34, 26) is the last one, at offset 3780.
        const auto b = landdaten(2, {{0, 6}, {1 * 27 + 2, 1}, {34 * 27 + 26, 5}}, f.text);
        const Landdaten d = landdaten_lesen(b);
        SCOPED_TRACE(f.was);
        EXPECT_EQ(d.landart, 2);
        EXPECT_EQ(d.feld_typ[0][0], 6);
        EXPECT_EQ(d.feld_typ[1][2], 1);
        EXPECT_EQ(d.feld_typ[34][26], 5);
        EXPECT_EQ(d.feld_typ[34][25], 0);
        EXPECT_EQ(d.retromodus, f.retro);
    }
}

// The header of 3784 bytes ends with the last field's code at offset 3780. Every code that does
// not fit wholly into the data reads as 0: 3783 bytes lose the last code, 11 lose field (0, 1),
// and 3 bytes lose even the landart.
TEST(Landdaten, ShortDataReadsMissingCodesAsZero) {
    struct Fall {
        std::size_t laenge;
        int landart, code_0_1, letzter;
    } faelle[] = {{0, 0, 0, 0},  {3, 0, 0, 0},    {4, 1, 0, 0},    {10, 1, 0, 0},
                  {12, 1, 7, 0}, {3783, 1, 7, 0}, {3784, 1, 7, -3}};
    for (const auto& f : faelle) {
        const auto b = landdaten(1, {{1, 7}, {944, -3}}, "", f.laenge);
        const Landdaten d = landdaten_lesen(b);
        EXPECT_EQ(d.landart, f.landart) << f.laenge;
        EXPECT_EQ(d.feld_typ[0][1], f.code_0_1) << f.laenge;
        EXPECT_EQ(d.feld_typ[34][26], f.letzter) << f.laenge;
        EXPECT_FALSE(d.retromodus.has_value());
    }
}

// A tiny 24-bit BMP: the game does not check the picture's size.
void schreibe_bmp(const std::string& pfad) {
    // A 4 * 4 picture with 24 bits per pixel: 12 bytes per row, already a multiple of 4, so the
    // rows need no padding; every pixel byte is 0x40.
    const int w = 4, h = 4, zeile = w * 3, daten = zeile * h;
    std::vector<std::uint8_t> b(54 + daten, 0x40);
    auto u32 = [&](int off, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            b[off + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    // The 54-byte header: "BM", file size, data offset 54, info header size 40, width, height, one
    // plane, 24 bits per pixel.
    b[0] = 'B', b[1] = 'M';
    u32(2, static_cast<std::uint32_t>(b.size()));
    u32(6, 0);
    u32(10, 54);
    u32(14, 40);
    u32(18, w);
    u32(22, h);
    b[26] = 1, b[27] = 0, b[28] = 24, b[29] = 0;
    for (int off : {30, 34, 38, 42, 46, 50})
        u32(off, 0);
    // The image size goes to offset 34 only after the loop above has zeroed it.
    u32(34, daten);
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

void schreibe_datei(const std::string& pfad, const std::vector<std::uint8_t>& b) {
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Each test gets a fresh folder as G.mainpfadG with a "land" folder in it; landschaft writes
// land<nr>.dat and, unless told otherwise, land<nr>.bmp.
class Landschaft : public Grid {
  protected:
    void SetUp() override {
        Grid::SetUp();
        G.mainpfadG = test::temp_ordner();
        platform::make_directory(G.mainpfadG + "land");
    }
    void landschaft(int nr, const std::vector<std::uint8_t>& daten, bool mit_bild = true) {
        const std::string basis = G.mainpfadG + "land/land" + std::to_string(nr);
        if (mit_bild) schreibe_bmp(basis + ".bmp");
        schreibe_datei(basis + ".dat", daten);
    }
};

// Number 12 checks that a two-digit number reaches the right file name.
TEST_F(Landschaft, LoadsPictureTerrainAndRetroMode) {
    landschaft(0, landdaten(1, {{2 * 27 + 3, kWald}}, "RETRO ON\r\n"));
    landschaft(1, landdaten(2, {{2 * 27 + 3, kWasser}}, "made by hand\r\n"));
    landschaft(12, landdaten(0, {}, "RETRO OFF\r\n"));

    landschaft_laden(0);
    EXPECT_TRUE(platform::picture_exists(kLandschaftBild));
    EXPECT_EQ(G.landart, 1);
    EXPECT_EQ(G.feld_typ[2][3], kWald);
    EXPECT_EQ(G.retromodus, -1);

    landschaft_laden(1); // no retro line: the retro graphics stay
    EXPECT_EQ(G.landart, 2);
    EXPECT_EQ(G.feld_typ[2][3], kWasser);
    EXPECT_EQ(G.retromodus, -1);
    // Landscape 1 has kind 2, so its water field reads as ice.
    EXPECT_EQ(hilf_feldinfo(2, 3, -1).name, "Eis");

    landschaft_laden(12);
    EXPECT_EQ(G.retromodus, 0);
    EXPECT_EQ(G.feld_typ[2][3], kEbene);
}

// The .dat is deleted after a successful load; the second load must set the error text and leave
// grid and landart as the first load set them.
TEST_F(Landschaft, MissingTerrainDataKeepsThePreviousGrid) {
    landschaft(0, landdaten(1, {{5, kBergHoch}}));
    landschaft_laden(0);
    platform::delete_file(G.mainpfadG + "land/land0.dat");
    landschaft_laden(0);
    EXPECT_EQ(G.fehlertext, "BIG ERROR:TkTessarok could not load .dat (landscapedata)");
    EXPECT_EQ(G.feld_typ[0][5], kBergHoch);
    EXPECT_EQ(G.landart, 1);
}

// Without the picture loading ends the program by throwing ProgrammEnde, for landscape 0 and for
// number -1 alike.
TEST_F(Landschaft, MissingPictureEndsTheProgram) {
    landschaft(0, landdaten(0, {}), false);
    EXPECT_THROW(landschaft_laden(0), ProgrammEnde);
    EXPECT_THROW(landschaft_laden(-1), ProgrammEnde);
}

// ---------------------------------------------------------------- fog of war

class Fog : public Grid {
  protected:
    // In G.sichtbar -1 means shown and -99 hidden; the tests read these values for robots in
    // sight, behind the wall and off the grid.
    void SetUp() override {
        Grid::SetUp();
        // A wall of cliffs along column 10 blocks every sight across it.
        for (int y = 0; y <= yfeldmax; ++y)
            G.feld_typ[10][y] = kKlippen;
        test::roboter(0, "DozoVir", 0, 0, 5, 5);
        test::roboter(1, "DozoVir", 0, 0, 2, 20);
        test::roboter(2, "DozoVir", 1, -100, 7, 5);   // in sight of robot 0
        test::roboter(3, "DozoVir", 1, -100, 15, 5);  // behind the wall
        test::roboter(4, "DozoVir", 2, -100, 20, 5);  // behind the wall
        test::roboter(5, "DozoVir", 1, -100, -1, -1); // not placed
    }
};

// With the fog off every robot is shown, placed or not, except robot 3 with a cloak, whose value
// stays at -100 or below.
TEST_F(Fog, FogOffShowsEveryoneButCloakedRobots) {
    G.fow_aus = -1;
    G.tarnschirm[3] = 500;
    hilf_FOW_erstellen(0);
    for (int r : {0, 1, 2, 4, 5})
        EXPECT_EQ(G.sichtbar[r], -1) << r;
    EXPECT_LE(G.sichtbar[3], -100);
}

// Robot 1 off the grid is hidden and sees nothing, so robots 3 and 4 behind the wall stay hidden;
// robot 5, never placed, is hidden as well.
TEST_F(Fog, SideZeroSeesWhatAnyOfItsRobotsSees) {
    G.wf[1] = -1; // robot 1 off the grid: it is neither shown nor looks
    G.sf[1] = -1;
    hilf_FOW_erstellen(0);
    EXPECT_EQ(G.sichtbar[0], -1);
    EXPECT_EQ(G.sichtbar[1], -99);
    EXPECT_EQ(G.sichtbar[2], -1);
    EXPECT_EQ(G.sichtbar[3], -99);
    EXPECT_EQ(G.sichtbar[4], -99);
    EXPECT_EQ(G.sichtbar[5], -99);

    // Once robot 3 is seen its trace spur_x, spur_y is set to its current pixel position.
    test::roboter(1, "DozoVir", 0, 0, 14, 5); // now robot 1 stands beside robot 3
    hilf_FOW_erstellen(0);
    EXPECT_EQ(G.sichtbar[1], -1);
    EXPECT_EQ(G.sichtbar[3], -1);
    EXPECT_EQ(G.spur_x[3], G.xpixel[3]);
    EXPECT_EQ(G.spur_y[3], G.ypixel[3]);
    EXPECT_EQ(G.sichtbar[5], -99);

    // A robot out of the game is still shown, but it no longer reveals robot 3.
    G.zeit[1] = kOutOfGame; // destroyed: still shown, sees nothing
    hilf_FOW_erstellen(0);
    EXPECT_EQ(G.sichtbar[1], -1);
    EXPECT_EQ(G.sichtbar[3], -99);
}

// A robot that moves out of sight keeps the trace of the pixel position where it was last seen.
TEST_F(Fog, HiddenRobotsKeepTheirLastSeenPosition) {
    hilf_FOW_erstellen(0);
    ASSERT_EQ(G.sichtbar[2], -1);
    const int x = G.xpixel[2], y = G.ypixel[2];
    test::roboter(2, "DozoVir", 1, -100, 16, 5); // moves behind the wall
    hilf_FOW_erstellen(0);
    EXPECT_EQ(G.sichtbar[2], -99);
    EXPECT_EQ(G.spur_x[2], x);
    EXPECT_EQ(G.spur_y[2], y);

    // Seen while cloaked, it leaves no new trace.
    test::roboter(2, "DozoVir", 1, -100, 6, 6);
    G.tarnschirm[2] = 500;
    hilf_FOW_erstellen(0);
    EXPECT_EQ(G.spur_x[2], x);
    EXPECT_EQ(G.spur_y[2], y);
}

// Robot 2 with a cloak gets -101 at 28, 48 and 56 pixels from robot 0, and keeps -100 at 84 pixels
// and behind the wall.
TEST_F(Fog, CloakedRobotsAreSpottedOnlyCloseBy) {
    struct Fall {
        int wf, sf, erwartet;
    } faelle[] = {{7, 5, -101}, {8, 5, -100}, {6, 5, -101}, {5, 7, -101}, {12, 5, -100}};
    for (const auto& f : faelle) {
        // Robot 0 at (5, 5); robot 2 cloaked at 1, 2 or 3 fields (the last behind the wall).
        test::roboter(2, "DozoVir", 1, -100, f.wf, f.sf);
        G.tarnschirm[2] = 500;
        hilf_FOW_erstellen(0);
        EXPECT_EQ(G.sichtbar[2], f.erwartet) << f.wf << "," << f.sf;
    }
}

} // namespace
} // namespace tk
