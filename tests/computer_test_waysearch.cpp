// The way search against a plain reference: a ring-by-ring scan of the whole grid with the
// neighbour procedure and the terrain query, on many random landscapes and crowds of robots.
// Both must give the same grids, the same way, the same message and leave the same terrain
// record behind.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

namespace tk {
namespace {

using test::kComputer;

// Holds everything the reference leaves behind, in the same shapes as the game state it is
// compared against: the ring number of each field, the field each was reached from, the first
// kWaySteps steps of the way as two coordinate arrays, and the message.
struct Ergebnis {
    PerField<int> gitter, vor_wf, vor_sf;
    std::array<int, kWaySteps> weg_wf, weg_sf;
    std::string meldung;
};

// Decides whether another robot makes field x,y impassable for robot r. A robot r with haltung 3
// or more is never blocked. Otherwise a blocker must stand on the field with haltung below 3, and
// must either have zeit at or above kOutOfGame or have unschiebbar set to 1. The goal field is
// never blocked by a robot.
bool roboter_sperrt(int r, int x, int y, int ziel_wf, int ziel_sf) {
    if (G.haltung[r] >= 3) return false;
    for (int i = 0; i <= G.maxrobG; ++i) {
        if (i == r || G.wf[i] != x || G.sf[i] != y || G.haltung[i] >= 3) continue;
        // A robot still in the game that can be pushed does not block.
        if (G.zeit[i] < kOutOfGame && G.unschiebbar[i] != 1) continue;
        if (x == ziel_wf && y == ziel_sf) continue;
        return true;
    }
    return false;
}

// Counts any other robot of r's side on the field, whatever its haltung or zeit; the scan only
// asks this for fields of rings 1 to 3.
bool freund_da(int r, int x, int y) {
    for (int i = 0; i <= G.maxrobG; ++i)
        if (i != r && G.spieler[i] == G.spieler[r] && G.wf[i] == x && G.sf[i] == y) return true;
    return false;
}

// Euclidean distance between the two fields' pixel positions, rounded to the nearest integer with
// halves away from zero.
int abstand(int x1, int y1, int x2, int y2) {
    return static_cast<int>(std::llround(
        std::hypot(feld_xpixel(x1, y1) - feld_xpixel(x2, y2), feld_ypixel(y1) - feld_ypixel(y2))));
}

// Ring-by-ring flood from the start, written as plainly as possible. Every grid starts at -1 and
// the message starts as the error text. A start off the grid returns that unchanged.
Ergebnis referenz(int sx, int sy, int zx, int zy, int r) {
    Ergebnis e;
    for (auto* g : {&e.gitter, &e.vor_wf, &e.vor_sf})
        for (auto& spalte : *g)
            spalte.fill(-1);
    e.weg_wf.fill(-1);
    e.weg_sf.fill(-1);
    e.meldung = "FEHLER IN SUCH WEG";
    if (!im_feld(sx, sy)) return e;
    e.gitter[sx][sy] = 0;
    int gx = -1, gy = -1, nx = -1, ny = -1;
    // The nearest field has to be strictly closer than the start, and a tie keeps the field found
    // first. When the goal is the start, nd is 0, so nx stays -1.
    int nd = abstand(sx, sy, zx, zy);
    // Ring k scans the whole grid, x outer and y inner. A field therefore takes as its predecessor
    // the first ring-k field in that order that reaches it.
    for (int k = 0;;) {
        bool neu = false;
        for (int x = 0; x <= xfeldmax; ++x)
            for (int y = 0; y <= yfeldmax; ++y) {
                if (e.gitter[x][y] != k) continue;
                // The six neighbours at 0, 60, ..., 300 degrees. Off-grid fields and fields
                // already marked with a ring or with -2 are skipped.
                for (int w = 0; w < 360; w += 60) {
                    const int ax = feld_nachbarfeld(x, y, w, "x", 1);
                    const int ay = feld_nachbarfeld(x, y, w, "y", 1);
                    if (!im_feld(ax, ay) || e.gitter[ax][ay] != -1) continue;
                    bool gesperrt =
                        roboter_sperrt(r, ax, ay, zx, zy) || (k <= 2 && freund_da(r, ax, ay));
                    if (!gesperrt) {
                        const Feldinfo f = hilf_feldinfo(ax, ay, -1);
                        gesperrt = f.name == "Steilklippen" ||
                                   (G.kein_berg[r] == 1 && f.hoehe > 0) ||
                                   (G.kein_wasser[r] == 1 && G.feld_typ[ax][ay] == kWasser) ||
                                   (G.kein_wald[r] == 1 && f.name == "Wald");
                    }
                    if (gesperrt) {
                        // -2 marks the field for good, so no later ring or other neighbour can
                        // reach it either.
                        e.gitter[ax][ay] = -2;
                        continue;
                    }
                    neu = true;
                    e.gitter[ax][ay] = k + 1;
                    e.vor_wf[ax][ay] = x;
                    e.vor_sf[ax][ay] = y;
                    // Only fields that are actually reached compete for nearest.
                    if (const int d = abstand(ax, ay, zx, zy); d < nd) {
                        nd = d;
                        nx = ax;
                        ny = ay;
                    }
                    // Reaching the goal does not stop the scan. The rest of ring k+1 is still
                    // filled before the loop ends.
                    if (ax == zx && ay == zy) gx = ax, gy = ay;
                }
            }
        // Example: after scanning ring 100, k becomes 101 and the loop ends with "?". Ring 101 is
        // therefore the highest ring that can appear in the grid.
        ++k;
        if (gx >= 0) break;
        if (k > 100 || !neu) {
            // "?" survives only if no reached field was closer than the start. Otherwise it is
            // replaced by "w" below.
            e.meldung = "?";
            break;
        }
    }
    // The way ends at the goal if it was reached, else at the nearest reached field.
    const int ex = gx >= 0 ? gx : nx, ey = gx >= 0 ? gy : ny;
    if (ex < 0 || e.vor_wf[ex][ey] < 0) return e;
    e.meldung = "w";
    // Walks back through the predecessors. A field of ring j goes into slot j-1, so slot 0 is the
    // first step after the start, and the start itself is not stored. Example: an end at ring 3
    // fills slots 2, 1 and 0. Steps from ring kWaySteps+1 on are left out, and unused slots stay
    // -1.
    for (int j = e.gitter[ex][ey], x = ex, y = ey; j >= 1 && e.vor_wf[x][y] >= 0; --j) {
        if (j - 1 < kWaySteps) e.weg_wf[j - 1] = x, e.weg_sf[j - 1] = y;
        // The old x is kept because y must be read through it before x changes.
        const int px = e.vor_wf[x][y];
        y = e.vor_sf[x][y];
        x = px;
    }
    return e;
}

class WegsucheReferenz : public ::testing::Test {
  protected:
    // A fresh battle before each test.
    void SetUp() override { test::neue_schlacht(0); }

    // Runs both searches and compares everything they leave behind.
    static void vergleichen(int sx, int sy, int zx, int zy, int r, const std::string& fall) {
        const Ergebnis e = referenz(sx, sy, zx, zy, r);
        // Runs the game's search for the same robot, not drawn.
        such_weg(sx, sy, zx, zy, "NODRAW", r);
        const std::string wo = fall + " von " + std::to_string(sx) + "," + std::to_string(sy) +
                               " nach " + std::to_string(zx) + "," + std::to_string(zy);
        // Fatal asserts stop at the first difference; the callers wrap this in
        // ASSERT_NO_FATAL_FAILURE so the test stops too.
        ASSERT_EQ(G.wegmeldung[r], e.meldung) << wo;
        ASSERT_EQ(G.weg_wf[r], e.weg_wf) << wo;
        ASSERT_EQ(G.weg_sf[r], e.weg_sf) << wo;
        ASSERT_EQ(G.weggitter, e.gitter) << wo;
        ASSERT_EQ(G.vorgaenger_wf, e.vor_wf) << wo;
        ASSERT_EQ(G.vorgaenger_sf, e.vor_sf) << wo;
    }
};

TEST_F(WegsucheReferenz, RandomLandscapesAndCrowds) {
    // A fixed seed makes every case repeat exactly.
    std::mt19937 zufall(20261215);
    // A number from 0 to n-1; n must be positive.
    auto wurf = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    static const char* const kTypen[] = {"Hawk", "GUN 016", "DozoVir", "M.R.M.Launcher"};
    for (int fall = 0; fall < 300; ++fall) {
        // Each case starts from a fresh battle, so nothing carries over from the case before.
        SetUp();
        G.landart = wurf(3);
        // Open ground with patches of every class; some cases also get cliff walls with gaps.
        const int dichte = 5 + wurf(50);
        for (int x = 0; x <= xfeldmax; ++x)
            for (int y = 0; y <= yfeldmax; ++y)
                G.feld_typ[x][y] = wurf(100) < dichte ? wurf(7) : kEbene;
        // Zero to three cliff columns, each open at one random row.
        for (int w = wurf(4); w > 0; --w) {
            const int spalte = wurf(xfeldmax + 1), luecke = wurf(yfeldmax + 1);
            for (int y = 0; y <= yfeldmax; ++y)
                if (y != luecke) G.feld_typ[spalte][y] = kKlippen;
        }
        // One to 24 robots, of which one in five is out of the game, one in six has haltung 3 and
        // one in eight stands off the grid.
        const int anzahl = 1 + wurf(24);
        for (int i = 0; i < anzahl; ++i) {
            test::roboter(i, kTypen[wurf(4)], wurf(3), kComputer, wurf(xfeldmax + 1),
                          wurf(yfeldmax + 1));
            if (wurf(5) == 0) G.zeit[i] = kOutOfGame;
            G.haltung[i] = wurf(6) == 0 ? 3 : 2;
            if (wurf(8) == 0) G.wf[i] = -1; // off the grid
        }
        // The searching robot gets random kein_berg, kein_wasser and kein_wald flags.
        const int r = wurf(anzahl);
        G.kein_berg[r] = wurf(2);
        G.kein_wasser[r] = wurf(2);
        G.kein_wald[r] = wurf(2);
        // The start is usually the robot's own field, which may be off the grid. One case in ten
        // uses a random field.
        int sx = G.wf[r], sy = G.sf[r];
        if (wurf(10) == 0) sx = wurf(xfeldmax + 1), sy = wurf(yfeldmax + 1);
        int zx = wurf(xfeldmax + 1), zy = wurf(yfeldmax + 1);
        switch (wurf(6)) {
        case 0: // another robot's field
            // x and y may come from two different robots, so the goal can be a mixed or off-grid
            // field.
            zx = G.wf[wurf(anzahl)], zy = G.sf[wurf(anzahl)];
            break;
        case 1: // the start itself: the search floods all it can reach
            zx = sx, zy = sy;
            break;
        case 2: // off the grid
            // Only x leaves the grid: either -1 or 1 to 20 beyond xfeldmax.
            zx = wurf(2) == 0 ? -1 : xfeldmax + 1 + wurf(20);
            break;
        default:
            break;
        }
        ASSERT_NO_FATAL_FAILURE(vergleichen(sx, sy, zx, zy, r, "Fall " + std::to_string(fall)));
    }
}

TEST_F(WegsucheReferenz, WaysLongerThanTheRingLimitAndOffGridStarts) {
    test::roboter(0, "Hawk", 0, kComputer, 0, 0);
    // Cliff walls in every other column with gaps at alternate ends: a serpentine far longer
    // than the search may go.
    for (int x = 1; x <= xfeldmax; x += 2)
        for (int y = 0; y <= yfeldmax; ++y)
            if (y != ((x / 2) % 2 == 0 ? yfeldmax : 0)) G.feld_typ[x][y] = kKlippen;
    // Gaps alternate: column 1 (1/2 = 0) is open at yfeldmax, and column 3 (3/2 = 1) is open at
    // row 0.
    ASSERT_NO_FATAL_FAILURE(vergleichen(0, 0, xfeldmax, yfeldmax, 0, "Schlange"));
    // With the goal on the start, both searches flood all they can reach and compare every grid.
    ASSERT_NO_FATAL_FAILURE(vergleichen(0, 0, 0, 0, 0, "Schlange, Start = Ziel"));
    // Off-grid starts, in x and in y, must leave the error message and untouched grids in both.
    ASSERT_NO_FATAL_FAILURE(vergleichen(-1, 0, 5, 5, 0, "Start ausserhalb"));
    ASSERT_NO_FATAL_FAILURE(vergleichen(0, yfeldmax + 1, 5, 5, 0, "Start ausserhalb"));
}

} // namespace
} // namespace tk
