/*
 * Fills entries of the particle table kept as parallel arrays in G. partikel_setzen copies one
 * Partikel into index i field by field. naechster_rauch hands out smoke indices from the shared
 * counter partikel_nr. spur_partikel builds one randomised trail puff and stores it through
 * partikel_setzen.
 */
#include "presentation/particles.h"

#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/draw_util.h"

namespace tk {

using zeichnen::zufall;

void partikel_setzen(int i, const Partikel& p) {
    // An index outside 0..kPartikel-1 is ignored, so a caller may pass any int.
    if (i < 0 || i >= kPartikel) return;
    G.partikel_ende[i] = p.ende;
    G.partikel_x[i] = p.x;
    G.partikel_y[i] = p.y;
    G.partikel_winkel[i] = p.winkel;
    G.partikel_groesse[i] = p.groesse;
    G.partikel_max[i] = p.max;
    G.partikel_alpha[i] = p.alpha;
    G.partikel_dx[i] = p.dx;
    G.partikel_dy[i] = p.dy;
}

int naechster_rauch() {
    // Counts up but stops at 99: from 98 it gives 99, and from 99 it stays 99, so the last smoke
    // entry is reused once the counter is full; the next line turns a negative counter into 0.
    G.partikel_nr = G.partikel_nr < 99 ? G.partikel_nr + 1 : 99;
    if (G.partikel_nr < 0) G.partikel_nr = 0;
    return G.partikel_nr;
}

void spur_partikel(int i, int x, int y, Spur art, int groesse, int max) {
    Partikel p;
    // The puff lives five seconds from now on the platform clock, and its position is jittered
    // around (x, y).
    p.ende = platform::elapsed_ms() + 5000;
    p.x = x + zufall(10) - 5;
    p.y = y + zufall(10) - 5;
    p.winkel = zufall(360);
    p.groesse = groesse;
    p.max = max;
    p.alpha = zufall(50) + 100;
    p.dx = 1;
    p.dy = zufall(1) + 1;
    // Walking dust drifts sideways by zufall(2) - 1 instead of the fixed dx of 1.
    if (art == Spur::Gehen) p.dx = zufall(2) - 1;
    if (art == Spur::Dicht) {
        // The first five puffs of the flight are thick, the rest a thin veil.
        if (i <= 4) {
            p.dx = zufall(2) - 1;
        } else {
            p.alpha = zufall(20) + 50;
        }
    }
    partikel_setzen(i, p);
}

} // namespace tk
