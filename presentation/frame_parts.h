#pragma once
// The parts of one battlefield frame, in the order malen_spielfeld calls them.

#include "core/game_state.h"

#include <string>

namespace tk::rahmen {

// A robot counts as visible from -98 up.
inline bool sichtbar(int r) {
    return G.sichtbar[r] >= -98;
}
// Placed on a field of the grid (robots blown off the grid have negative fields).
inline bool platziert(int r) {
    return G.wf[r] >= 0 && G.sf[r] >= 0;
}
// The robot being placed during deployment is left out of the sprite pass.
inline bool wird_aufgestellt(int r) {
    return G.meG == Menu::Aufstellung && r == G.n;
}
// Radius of the weapon range circle and disc around robot n, 0 = none.
int waffenradius_von_n();

void karte_malen();        // 2D pass on the landscape
void sprites_malen();      // rotated, zoomed and translucent sprites
void beschriftung_malen(); // labels, markers, menus, cursor
void statuszeile_malen();
// The status line's text: the background sound and its counters, the frame pacing, the clock.
std::string statuszeile_text();

} // namespace tk::rahmen
