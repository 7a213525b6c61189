// Whether a computer robot jumps toward its destination: up into the air, or a rocket jump.

#include "computer/movement.h"
#include "computer/movement_parts.h"

#include "battlefield/grid.h"
#include "computer/computer_extras.h"
#include "core/game_state.h"

namespace tk {

using namespace cbewegung;

// Returns 1 when a jump order was given, and 0 when the caller should move another way.
int cmenu_sprung(int r, int ziel_wf, int ziel_sf, int d, int f) {
    if (!ist_roboter(r)) return 0;
    const int j = cExtrasSpeedJump(r, "Test");
    // A robot already in haltung 2 with jump time left takes the upward jump, whatever the
    // distance.
    if (G.haltung[r] == 2 && G.sprungzeit[r] > 0) {
        cMove(r, Befehl::Hochspringen);
        return 1;
    }
    // Jumps are only worth it beyond two field spacings plus 14 pixels.
    if (G.haltung[r] != 2 || j <= 0 || d <= 2 * feld_xabstand + 14) return 0;

    int lx = ziel_wf, ly = ziel_sf;
    if (j < d) {
        const Feld zwischen = feld_zwischenfeld(r, ziel_wf, ziel_sf, j);
        lx = zwischen.x;
        ly = zwischen.y;
    } else {
        // With the target in jump range, it lands beside the target instead: behind it relative to
        // facing f, else 60 degrees to either side of that.
        for (const int winkel : {f + 180, f + 120, f + 240}) {
            const int nx = feld_nachbarfeld(ziel_wf, ziel_sf, winkel, "x", 1);
            const int ny = feld_nachbarfeld(ziel_wf, ziel_sf, winkel, "y", 1);
            if (im_feld(nx, ny) && feld_frei(r, nx, ny) == kFeldFrei) {
                lx = nx;
                ly = ny;
                break;
            }
        }
    }
    if (!im_feld(lx, ly)) return 0;
    // The landing is moved to a free field near the chosen one and stored in
    // G.sprung_wf/G.sprung_sf before the non-"Test" call.
    const Feld frei = feld_frei_suchen(r, lx, ly);
    if (!im_feld(frei.x, frei.y)) return 0;
    G.sprung_wf = frei.x;
    G.sprung_sf = frei.y;
    cExtrasSpeedJump(r, "");
    return 1;
}

} // namespace tk
