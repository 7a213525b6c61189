// Blinking markers: the current robot's firing arc and the target marker.
#include "presentation/markers.h"
#include "battlefield/grid.h"
#include "presentation/battlefield_draw.h"
#include "presentation/draw_util.h"
#include "presentation/frame_parts.h"

#include <cmath>
#include <numbers>

namespace tk {

using namespace zeichnen;
namespace pf = platform;

namespace {

int rund(double v) {
    return static_cast<int>(std::lround(v));
}

// Frames 0..erst-1 in the first colour, then up to bis-1 in the second, then one frame in the
// colour last set.
pf::Color blinken(int& zaehler, Rgb& zuletzt, int erst, int bis, Rgb a, Rgb b) {
    if (zaehler < erst) {
        zuletzt = a;
    } else if (zaehler < bis) {
        zuletzt = b;
    }
    zaehler = (zaehler + 1) % (bis + 1);
    return farbe(zuletzt);
}

} // namespace

void malen_zielmarke(int r) {
    if (!robot_index(r) || !rahmen::sichtbar(r)) return;
    const pf::Color c =
        blinken(G.blink_ziel, G.blink_ziel_farbe, 6, 8, Rgb{255, 131, 0}, Rgb{255, 255, 255});
    const int x = G.xpixel[r], y = G.ypixel[r];
    pf::line_xy(x - 11, y, x - 21, y, c);
    pf::line_xy(x + 11, y, x + 21, y, c);
    pf::line_xy(x, y - 11, x, y - 21, c);
    pf::line_xy(x, y + 11, x, y + 21, c);
    pf::drawing_mode(pf::Mode::Outlined);
    pf::circle(x, y, 16, c);
    pf::drawing_mode(pf::Mode::Default);
    if (G.gewinner >= 0) {
        pf::line_xy(0, y, pf::kScreenWidth - 1, y, c);
        pf::line_xy(x, 0, x, spielfeld_unten, c);
    }
}

void malen_robotmarke() {
    const int n = G.n;
    if (!robot_index(n) || !rahmen::platziert(n)) return;
    const pf::Color c =
        blinken(G.blink_rob, G.blink_rob_farbe, 5, 10, Rgb{0, 0, 0}, Rgb{255, 255, 255});
    if (!rahmen::sichtbar(n)) {
        // A hidden robot shows at most where it was last seen.
        if (G.spur_x[n] != 0 && G.spur_y[n] != 0) {
            pf::drawing_mode(pf::Mode::Outlined);
            pf::circle(G.spur_x[n], G.spur_y[n], 40, c);
            pf::drawing_mode(pf::Mode::Default);
        }
        return;
    }
    const int cx = G.xpixel[n] + G.flug_dx[n], cy = G.ypixel[n] + G.flug_dy[n];
    if (retro() && G.meG != Menu::Aufstellung) {
        pf::drawing_mode(pf::Mode::Default);
        pf::box(cx - 1, cy - 1, 3, 3, c);
        return;
    }
    for (int seite : {-60, 60}) {
        const double w = (G.a[n] + seite) * std::numbers::pi / 180.0;
        pf::line_xy(cx + rund(16 * std::cos(w)), cy - rund(16 * std::sin(w)),
                    cx + rund(32 * std::cos(w)), cy - rund(32 * std::sin(w)), c);
    }
}

} // namespace tk
