/*
 * Recomputes G.sichtbar for robots 0 up to min(maxrobG, kRobotSlots - 1), as seen from side 0.
 * With the fog off every robot is visible. Otherwise every robot starts hidden, side 0's robots on
 * the grid are visible, and each side-0 robot still in play reveals every other-side robot on the
 * grid that it sees. That step also copies the robot's pixel into spur_x/spur_y unless it is
 * cloaked. A second pass then overrides the result for every cloaked robot.
 */
#include "battlefield/fog.h"

#include "battlefield/grid.h"
#include "battlefield/sight.h"
#include "core/game_state.h"
#include "core/log.h"

#include <algorithm>

namespace tk {

namespace {

// Codes written into G.sichtbar.
constexpr int kSichtbar = -1;
constexpr int kVerborgen = -99;
constexpr int kGetarnt = -100;
constexpr int kGetarntEntdeckt = -101;
// A cloaked robot is seen by an enemy within two fields (and a little).
constexpr int kTarnEntdeckung = 2 * feld_xabstand + 6;

bool auf_dem_feld(int r) {
    return G.wf[r] >= 0 && G.sf[r] >= 0;
}

bool sieht(int von, int nach) {
    return attack_sichtbar(G.xpixel[von], G.ypixel[von], G.xpixel[nach], G.ypixel[nach],
                           "nichtsmalen", 3, von, nach) == -1;
}

} // namespace

void hilf_FOW_erstellen(int /*n*/) {
    log("hilf_FOW_erstellen(n) START");
    // Caps the loops so that a maxrobG beyond the slot tables never indexes past them.
    const int letzter = std::min(G.maxrobG, kRobotSlots - 1);

    if (G.fow_aus == -1) {
        for (int i = 0; i <= letzter; ++i)
            G.sichtbar[i] = kSichtbar;
    } else {
        for (int i = 0; i <= letzter; ++i)
            G.sichtbar[i] = kVerborgen;
        for (int i = 0; i <= letzter; ++i) {
            if (G.spieler[i] != 0) continue;
            if (auf_dem_feld(i)) G.sichtbar[i] = kSichtbar;
            // A robot off the grid has no eyes on it.
            if (G.zeit[i] >= kOutOfGame || !auf_dem_feld(i)) continue;
            for (int p = 0; p <= letzter; ++p) {
                if (G.spieler[p] == 0 || !auf_dem_feld(p) || !sieht(i, p)) continue;
                G.sichtbar[p] = kSichtbar;
                if (G.tarnschirm[p] == 0) {
                    G.spur_x[p] = G.xpixel[p];
                    G.spur_y[p] = G.ypixel[p];
                }
            }
        }
    }

    for (int i = 0; i <= letzter; ++i) {
        // This pass runs with the fog on or off and also covers side 0's own robots, so a cloaked
        // robot always ends up at kGetarnt or kGetarntEntdeckt.
        if (G.tarnschirm[i] <= 0) continue;
        G.sichtbar[i] = kGetarnt;
        for (int j = 0; j <= letzter; ++j) {
            if (G.zeit[j] >= kOutOfGame || G.spieler[j] == G.spieler[i] || !auf_dem_feld(j))
                continue;
            // kTarnEntdeckung is 2 * 28 + 6 = 62 pixels. Two fields across a row are 56 apart and
            // are caught, while three are 84 apart. The line of sight is tested from the cloaked
            // robot towards the other robot.
            if (rob_entfernung(i, j) < kTarnEntdeckung && sieht(i, j)) {
                G.sichtbar[i] = kGetarntEntdeckt;
                break;
            }
        }
    }
    log("hilf_FOW_erstellen(n) ENDE");
}

} // namespace tk
