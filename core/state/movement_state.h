#pragma once
// Tables owned by the movement folder; part of the one GameState.

#include "core/state_core.h"

namespace tk {

struct MovementState {
    // Destination marker of a move that waits for the player: 1 shown, -1 hidden. The marker's
    // position is the shared map marker ziel_xpixel, ziel_ypixel.
    int movemarke = -1;
};

} // namespace tk
