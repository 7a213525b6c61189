#pragma once

namespace tk {

// Turns robot r toward its target ziel for the shot display; the caller restores G.a[r].
void zielausrichtung(int r, int ziel);

} // namespace tk
