/*
 * Lets a person pick a grid field for an extra, or picks one in their place. feld_waehlen waits
 * for the mouse button to be up, prints the prompt, then polls one frame at a time for a left
 * click on a field that passes feld_in_reichweite. The range is read from G.extra_reichweite,
 * which the caller sets before the pick and resets to 0 after. When nobody can click, or a
 * headless run waits too long, feld_selbst_waehlen scans every field in reach instead. All
 * distances are straight lines between pixel positions.
 */
#include "extras/field_pick.h"

#include "battlefield/grid.h"
#include "core/game_state.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "platform/platform.h"

#include <cmath>
#include <string>

namespace tk {

namespace {

// A headless run without a click in its script chooses for the player after this long.
constexpr long long kHeadlessWahlMs = 60000;

// Rounded to the nearest pixel: dx 30 and dy 40 give 50.
int pixel_abstand(int n, int x, int y) {
    const double dx = feld_xpixel(x, y) - G.xpixel[n], dy = feld_ypixel(y) - G.ypixel[n];
    return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
}

// The reachable field nearest to the nearest other-side robot in the game; the robot's own
// field when no enemy is left.
Feld feld_selbst_waehlen(int n) {
    // feind stays -1 until an enemy is found; beste counts only from then on.
    int feind = -1, beste = 0;
    for (int r = 0; r <= G.maxrobG && r < kRobotSlots; ++r) {
        // The robot itself, robots out of the game and robots of the same player are skipped.
        if (r == n || G.zeit[r] >= kOutOfGame || G.spieler[r] == G.spieler[n]) continue;
        const int d = rob_entfernung(n, r);
        if (feind < 0 || d < beste) feind = r, beste = d;
    }
    const int zx = feind >= 0 ? G.xpixel[feind] : G.xpixel[n];
    const int zy = feind >= 0 ? G.ypixel[feind] : G.ypixel[n];
    int bx = -1, by = -1, bd = 0;
    for (int y = 0; y <= yfeldmax; ++y)
        for (int x = 0; x <= xfeldmax; ++x) {
            if (!feld_in_reichweite(n, x, y)) continue;
            // For a rocket jump only fields where feld_frei is negative count, the same test
            // extra_speedjump applies to a clicked field.
            if (G.extra.rfind("SpeedJump", 0) == 0 && feld_frei(n, x, y) >= 0) continue;
            const double dx = feld_xpixel(x, y) - zx, dy = feld_ypixel(y) - zy;
            const int d = static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
            // On equal distance the first field in row order wins; with no field in reach the
            // result stays (-1, -1).
            if (bx < 0 || d < bd) bx = x, by = y, bd = d;
        }
    return {bx, by};
}

void warten_bis_losgelassen() {
    int x = 0, y = 0;
    while (show().maus_links(x, y) == 1)
        show().frame();
}

} // namespace

bool feld_in_reichweite(int n, int x, int y) {
    if (!im_feld(x, y)) return false;
    // A range of 0 means no limit. The comparison is strict: with a range of 90, a field exactly
    // 90 pixels away is out of reach.
    return G.extra_reichweite == 0 || pixel_abstand(n, x, y) < G.extra_reichweite;
}

Feld feld_waehlen(int n, const std::string& argument) {
    // A button still held from earlier is not read as the pick.
    warten_bis_losgelassen();
    meldung("cls");
    if (argument == "TargetArea") {
        meldung("print", "Einjustierung Zielbereich :    Clicke NEUE TargetArea ");
    } else {
        meldung("print", translate("(Spieler|Player) ") + std::to_string(G.spieler[n] + 1) +
                             translate(":  (positioniere|take position for) ") + G.name[n]);
        meldung("print", "");
        meldung("print", translate("                1. (Clicke Position|click position) "));
    }
    const long long start = platform::elapsed_ms();
    for (;;) {
        show().frame();
        int mx = 0, my = 0;
        const int klick = show().maus_links(mx, my);
        // The headless wait is measured from the moment the prompt was printed.
        if (klick < 0 ||
            (platform::config().headless && platform::elapsed_ms() - start > kHeadlessWahlMs)) {
            return feld_selbst_waehlen(n);
        }
        if (klick == 0) continue;
        const Feld f = hilf_xfeld_yfeld(mx, my);
        // x = -1 means the click hit no field; a click outside the range is ignored and the wait
        // goes on.
        if (f.x == -1 || !feld_in_reichweite(n, f.x, f.y)) continue;
        warten_bis_losgelassen();
        return f;
    }
}

} // namespace tk
