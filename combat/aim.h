#pragma once

namespace tk {

// Turns robot r toward its target ziel for the shot display, remembering its real facing;
// zielausrichtung_ende(r) turns it back.
void zielausrichtung(int r, int ziel);
void zielausrichtung_ende(int r);

} // namespace tk
