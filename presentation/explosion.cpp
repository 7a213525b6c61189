// Explosions and the small fire effects of hits. An explosion takes two frames: the burst
// (with a flash for a large one) and the fireball; its smoke lives on in the particle table.
#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/animations.h"
#include "presentation/particles.h"
#include "presentation/sound.h"

namespace tk {

namespace {

namespace pf = platform;

constexpr int kBlitz = 100;      // the flash entry of an effect
constexpr int kEffektRauch = 99; // its smoke entry
constexpr int kFeuerball = 30;   // radius of the fireball
constexpr int kGrossBlitz = 200; // radius of the flash of a large explosion
constexpr int kKleinerKern = 14; // the first glare of a small one
constexpr pf::Color kFeuer = pf::rgb(255, 193, 0);
constexpr pf::Color kGrossesLicht = pf::rgb(231, 254, 255);

int zufall(int max) {
    return pf::random_looks(max);
}

pf::Color mit_alpha(pf::Color c, int a) {
    c.a = static_cast<std::uint8_t>(a);
    return c;
}

// A soft ball of fire: a reddish halo, the yellow body, a white-hot core.
void feuerball(int x, int y, int r) {
    pf::smooth_disc(x, y, r + r / 3, mit_alpha(pf::rgb(255, 96, 0), 90),
                    mit_alpha(pf::rgb(255, 96, 0), 60));
    pf::smooth_disc(x, y, r, kFeuer, kFeuer);
    pf::smooth_disc(x, y, r * 3 / 5, mit_alpha(pf::rgb(255, 236, 150), 230),
                    mit_alpha(pf::rgb(255, 236, 150), 160));
    pf::smooth_disc(x, y, r / 4 + 1, pf::rgb(255, 255, 235), pf::rgb(255, 255, 235));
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
        pf::smooth_disc(x, y, kGrossBlitz, mit_alpha(kGrossesLicht, 235), kGrossesLicht);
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
