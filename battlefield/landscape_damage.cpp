// Traces of the battle painted into the landscape picture. They are looks only: the terrain
// classes never change, and the dice are the looks' own, so a run that paints no footprints
// (nobody watching) fights the same battle.
#include "battlefield/landscape_damage.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {

namespace pf = platform;

constexpr double kGrad = 3.14159265358979323846 / 180.0;
// The landscape picture lies at (1, 0) on the screen.
constexpr int kBildX = 1;

int zufall(int max) {
    return pf::random_looks(max);
}

bool im_spielfeld(int x, int y) {
    return x > 0 && y > 0 && x < pf::kScreenWidth && y < spielfeld_unten;
}

void punkt_bei(int x, int y, int d, int grad, int& px, int& py) {
    px = x + static_cast<int>(std::lround(std::cos(grad * kGrad) * d));
    py = y + static_cast<int>(std::lround(std::sin(grad * kGrad) * d));
}

// A direction to either side of the facing of robot r, which leaves the trace.
int seitwaerts(int r) {
    const int a = r >= 0 && r < kRobotSlots ? G.a[r] : 0;
    return zufall(1) == 0 ? 50 + zufall(30) - a : -140 - zufall(30) - a;
}

// The number of points of a crater: "explosion" alone is 400, "explosion5" is 5.
int kraterpunkte(const std::string& modus) {
    if (modus == "explosion") return 400;
    const std::string zahl = modus.substr(9);
    if (zahl.empty()) return 0;
    char* ende = nullptr;
    const long k = std::strtol(zahl.c_str(), &ende, 10);
    return ende == zahl.c_str() ? 0 : static_cast<int>(std::clamp(k, 0L, 10000L));
}

void krater(int x, int y, int k, pf::Color farbe) {
    for (int i = 0; i <= k; ++i) {
        int px = 0, py = 0;
        punkt_bei(x, y, zufall(14), zufall(359), px, py);
        if (!im_spielfeld(px, py)) continue;
        const int t = zufall(2) + 2;
        const pf::Color c = pf::point(px - kBildX, py);
        pf::plot(px - kBildX, py, pf::rgb(c.r / t, c.g / t, c.b / t));
    }
    for (int i = 0; i <= k / 4; ++i) {
        int px = 0, py = 0;
        punkt_bei(x, y, zufall(30), zufall(359), px, py);
        if (im_spielfeld(px, py)) pf::plot(px - kBildX, py, farbe);
    }
}

// A footprint or blow mark: the ground pressed down, darker and tinted in the trace colour,
// so that it shows on light and dark ground alike.
void abdruck(int x, int y, pf::Color farbe, int breite) {
    for (int dy = 0; dy < breite; ++dy) {
        for (int dx = 0; dx < breite; ++dx) {
            if (!im_spielfeld(x + dx, y + dy)) continue;
            const pf::Color c = pf::point(x + dx - kBildX, y + dy);
            const auto kanal = [](int a, int b) { return (a + b) * 3 / 8; };
            pf::plot(x + dx - kBildX, y + dy,
                     pf::rgb(kanal(c.r, farbe.r), kanal(c.g, farbe.g), kanal(c.b, farbe.b)));
        }
    }
}

void welle(int x, int y, long long t0) {
    G.wellen_nr = G.wellen_nr >= kWellen - 1 ? 0 : G.wellen_nr + 1;
    G.wellen_x[G.wellen_nr] = x;
    G.wellen_y[G.wellen_nr] = y;
    G.wellen_bis[G.wellen_nr] = t0 + 200 + zufall(300);
}

} // namespace

void Landschaden(int x, int y, const std::string& modus, int spur_rob) {
    if (G.probelauf) return;
    const bool explosion = modus.rfind("explosion", 0) == 0;
    // Footprints come every frame of a walk: only the craters go to the log.
    if (explosion) log("Landschaden");
    const long long t0 = pf::elapsed_ms();

    const auto [xf, yf] = hilf_xfeld_yfeld(x, y);
    if (xf < 0 || yf < 0) return;
    const Feldinfo feld = feldinfo_von(feld_klasse(xf, yf), G.landart, false);
    const bool wasser = feld.gelaende == Gelaendeart::Wasser;
    const pf::Color farbe = pf::rgb(feld.farbe.r, feld.farbe.g, feld.farbe.b);
    const bool spuren = !(feld.farbe.r == 0 && feld.farbe.g == 0 && feld.farbe.b == 0);

    if (modus == "laufen" && wasser) {
        if (!spuren) return;
        for (int i = 0; i < 2; ++i) {
            int px = 0, py = 0;
            punkt_bei(x, y, zufall(2) + 4, seitwaerts(spur_rob), px, py);
            if (im_spielfeld(px, py)) welle(px, py, t0);
        }
        return;
    }

    if (!pf::picture_exists(kLandschaftBild)) return;
    const auto bild = pf::DrawingScope::picture(kLandschaftBild);
    if (!bild.ok()) return;
    if (explosion) {
        if (wasser) return;
        log("Landschaden Modus$ explosion");
        krater(x, y, kraterpunkte(modus), farbe);
        return;
    }
    if (!spuren || wasser) return;
    const int anzahl = modus == "laufen" ? 2 : (modus == "schweben" ? 21 : 0);
    for (int i = 0; i < anzahl; ++i) {
        int px = 0, py = 0;
        const int d = anzahl == 2 ? zufall(2) + 4 : zufall(20) + 4;
        punkt_bei(x, y, d, seitwaerts(spur_rob), px, py);
        if (im_spielfeld(px, py)) abdruck(px, py, farbe, anzahl == 2 ? 2 : 1);
    }
}

} // namespace tk
