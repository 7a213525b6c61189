#pragma once
// The weapon list of a robot: damage, range, recycle bars and heat.

#include <string>

namespace tk {

// Draws the weapon list of robot r at (x, y); nothing of it passes the right edge rechts. The
// header stands kopf_abstand pixels above the first row; where there is room, the setup's card puts
// it clear of the row (-1: a full line above it).
void waffenliste(int x, int y, int r, int rechts = 1024, int kopf_abstand = 10);

// The text cut at its end, with "..", so that it is at most breite pixels wide in the current
// font; the text itself when it fits.
std::string eingepasst(const std::string& text, int breite);

} // namespace tk
