#pragma once
// Terrain values the drawing needs, read without touching the shared terrain record that the
// rules fill and read right after their own queries.

#include "battlefield/terrain.h"

namespace tk {

struct Deckungswert {
    int wert = 0;          // cover shown for an entrenched robot
    bool begrenzt = false; // true when the field's limit applied
};

// (zeitnowG - deckung) * 3, limited to the entrenchment limit of the robot's field.
Deckungswert deckung_anzeige(int r);

// The terrain record of a field as seen from the ground; defaults off the grid.
Feldinfo feld_boden(int xfeld, int yfeld);

} // namespace tk
