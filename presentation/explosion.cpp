// Explosions and the small fire effects of hits. An explosion takes two frames: the burst
// (with a flash for a large one) and the fireball; its smoke lives on in the particle table.
#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/animations.h"
#include "presentation/draw_util.h"
#include "presentation/particles.h"
#include "presentation/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tk {

namespace {

namespace pf = platform;
using zeichnen::mit_alpha;
using zeichnen::zufall;

constexpr int kBlitz = 100;      // the flash entry of an effect
constexpr int kEffektRauch = 99; // its smoke entry
constexpr int kFeuerball = 30;   // radius of the fireball
constexpr int kGrossBlitz = 200; // radius of the flash of a large explosion
constexpr int kKleinerKern = 14; // the first glare of a small one
constexpr pf::Color kFeuer = pf::rgb(255, 193, 0);
constexpr pf::Color kGrossesLicht = pf::rgb(231, 254, 255);

pf::Color mischen(pf::Color a, pf::Color b, double t, int alpha) {
    const auto kanal = [t](int x, int y) { return static_cast<int>(x + (y - x) * t); };
    return pf::Color{static_cast<std::uint8_t>(kanal(a.r, b.r)),
                     static_cast<std::uint8_t>(kanal(a.g, b.g)),
                     static_cast<std::uint8_t>(kanal(a.b, b.b)), static_cast<std::uint8_t>(alpha)};
}

// A ball of fire: ragged tongues of flame round a body that glows from deep orange at the rim
// to white heat in the core, its main body of radius r in the fire colour.
void feuerball(int x, int y, int r) {
    const pf::Color rand = pf::rgb(214, 64, 0);
    for (int i = 0; i < 7; ++i) {
        const double w = zufall(359) * 3.14159265358979 / 180.0;
        const int d = r * (60 + zufall(35)) / 100;
        const int zr = r * (30 + zufall(20)) / 100;
        const int zx = x + static_cast<int>(d * std::cos(w));
        const int zy = y - static_cast<int>(d * std::sin(w));
        pf::smooth_disc(zx, zy, zr, mit_alpha(rand, 150), mit_alpha(rand, 90));
    }
    pf::smooth_disc(x, y, r + r / 4, mit_alpha(pf::rgb(255, 110, 0), 120),
                    mit_alpha(pf::rgb(255, 110, 0), 70));
    pf::smooth_disc(x, y, r, kFeuer, kFeuer);
    constexpr int kSchichten = 5;
    for (int i = 1; i <= kSchichten; ++i) {
        const double t = double(i) / kSchichten;
        const int ri = std::max(1, static_cast<int>(r * (1.0 - 0.8 * t)));
        const pf::Color c = mischen(kFeuer, pf::rgb(255, 255, 235), t, 110);
        pf::smooth_disc(x, y, ri, c, mit_alpha(c, 60));
    }
}

// The flash of a large explosion lights the land far around, brightest at its heart.
// Three layers only: blending a disc this large is the dearest thing drawn in a frame.
void lichtblitz(int x, int y) {
    pf::smooth_disc(x, y, kGrossBlitz, mit_alpha(kGrossesLicht, 130), mit_alpha(kGrossesLicht, 70));
    pf::smooth_disc(x, y, kGrossBlitz / 2, mit_alpha(kGrossesLicht, 120),
                    mit_alpha(kGrossesLicht, 60));
    pf::smooth_disc(x, y, kGrossBlitz / 4, mit_alpha(pf::rgb(255, 255, 255), 170),
                    mit_alpha(pf::rgb(255, 255, 255), 90));
}

void rauchwolke(int x, int y, int anzahl, int streuung, long long dauer, int alpha_basis) {
    const long long jetzt = pf::elapsed_ms();
    for (int i = 0; i < anzahl; ++i) {
        Partikel p;
        p.ende = jetzt + dauer;
        p.x = x + zufall(2 * streuung) - streuung;
        p.y = y + zufall(2 * streuung) - streuung;
        p.winkel = zufall(360);
        p.groesse = zufall(10) - 32;
        p.max = zufall(32);
        p.alpha = zufall(150) + alpha_basis;
        p.dx = 1;
        p.dy = 2;
        partikel_setzen(i, p);
    }
}

} // namespace

void malen_explosion() {
    if (G.explosion_x < 0) return;
    const int x = G.explosion_x, y = G.explosion_y;
    if (G.explosion_phase != 0) {
        feuerball(x, y, kFeuerball);
        G.explosion_x = -1;
        G.explosion_art = 0;
        return;
    }
    if (G.explosion_art == 1) {
        sound_spielen("explosionkurzsound");
        feuerball(x, y, kKleinerKern);
        rauchwolke(x, y, 8, 10, 4000, 50);
    } else {
        sound_spielen("explosionsound");
        lichtblitz(x, y);
        feuerball(x, y, kFeuerball + 10);
        rauchwolke(x, y, 21, 15, 5000, 100);
    }
    G.explosion_phase = 25;
}

void effekt(const std::string& art, int x, int y) {
    const bool innen = art == "innenschaden";
    if (!innen && art != "hijack") return;
    const long long jetzt = pf::elapsed_ms();
    Partikel blitz;
    blitz.ende = jetzt + (innen ? 500 : 300);
    blitz.x = x;
    blitz.y = y;
    blitz.winkel = zufall(360);
    blitz.groesse = 1;
    blitz.max = zufall(3) + 8;
    blitz.alpha = 255;
    blitz.dx = 1;
    blitz.dy = zufall(1) + 1;
    partikel_setzen(kBlitz, blitz);

    Partikel rauch;
    rauch.ende = jetzt + 2000;
    rauch.x = x;
    rauch.y = y;
    rauch.winkel = zufall(360);
    rauch.groesse = 3;
    rauch.max = innen ? zufall(10) + 15 : zufall(5) + 5;
    rauch.alpha = innen ? zufall(50) + 200 : zufall(50) + 100;
    rauch.dx = 1;
    rauch.dy = zufall(1) + 1;
    partikel_setzen(kEffektRauch, rauch);
}

} // namespace tk
