#include "presentation/beam.h"

#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/draw_util.h"

#include <cmath>
#include <cstdint>

namespace tk {

namespace {

namespace pf = platform;
using zeichnen::mit_alpha;

// Towards white, for the hot core of the beam.
pf::Color heller(pf::Color c) {
    return pf::rgb((c.r + 255 * 2) / 3, (c.g + 255 * 2) / 3, (c.b + 255 * 2) / 3);
}

} // namespace

void strahl_malen() {
    if (G.strahl_farbe == -1) return;
    const pf::Color c =
        pf::rgb((G.strahl_farbe >> 16) & 0xff, (G.strahl_farbe >> 8) & 0xff, G.strahl_farbe & 0xff);
    const int x1 = G.strahl_x1, y1 = G.strahl_y1, x2 = G.strahl_x2, y2 = G.strahl_y2;
    // A halo of fainter lines to either side, the unit normal of the beam giving the side.
    const double dx = x2 - x1, dy = y2 - y1;
    const double laenge = std::sqrt(dx * dx + dy * dy);
    const double nx = laenge > 0 ? -dy / laenge : 0, ny = laenge > 0 ? dx / laenge : 1;
    constexpr int kAlpha[] = {0, 150, 80, 35};
    for (int d = 3; d >= 1; --d) {
        for (int seite : {-1, 1}) {
            const int ox = static_cast<int>(std::lround(nx * d * seite));
            const int oy = static_cast<int>(std::lround(ny * d * seite));
            pf::line_xy(x1 + ox, y1 + oy, x2 + ox, y2 + oy, mit_alpha(c, kAlpha[d]));
        }
    }
    pf::line_xy(x1, y1, x2, y2, heller(c));
    // Where it strikes it glows, and sparks fly.
    pf::smooth_disc(x2, y2, 4, mit_alpha(heller(c), 200), mit_alpha(c, 120));
    const int b = G.strahl_breite;
    for (int k = 0; k <= 10; ++k) {
        const int px = x2 + pf::random_looks(b) - b / 2;
        const int py = y2 + pf::random_looks(b) - b / 2;
        if (px >= 0 && py >= 0 && px < pf::kScreenWidth && py < pf::kScreenHeight)
            pf::plot(px, py, c);
    }
}

} // namespace tk
