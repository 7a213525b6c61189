#pragma once
// The weapon list of a robot: damage, range, recycle bars and heat.

namespace tk {

// Draws the weapon list of robot r at (x, y).
void waffenliste(int x, int y, int r);

} // namespace tk
