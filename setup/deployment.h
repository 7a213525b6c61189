#pragma once
// Placing the robots before the first turn.

#include <string>

namespace tk {

// Deployment: for a loaded scenario the robots stand on their stored fields.
void aufstellung();
// The human places robot G.n with the mouse and turns it with the keys.
void robot_positionieren();
// The human clicks a field; result in G.xfeld_ergebnis / G.yfeld_ergebnis.
void feld_anklicken(const std::string& modus);
// The human drags the target area.
void area_zeichnen();

} // namespace tk
