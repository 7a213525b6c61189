#pragma once
// Tables owned by the movement folder; part of the one GameState.

#include "core/state_core.h"

namespace tk {

struct MovementState {
    // Fields covered by the last fall: 1 for the fall itself plus 1 per tumble down a slope.
    // The fall damage uses it as its number of hits and clears it.
    int sturzanzahl = 0;
    // Destination marker of a move that waits for the player: 1 shown, -1 hidden. The marker's
    // position is the shared map marker ziel_xpixel, ziel_ypixel.
    int movemarke = -1;
};

} // namespace tk
