#pragma once
// Tables owned by the movement folder; part of the one GameState.

#include "core/state_core.h"

namespace tk {

struct MovementState {
    // Destination marker of a move that waits for the player: 1 shown, -1 hidden. The marker's
    // position is the map marker ziel_xpixel, ziel_ypixel.
    int movemarke = -1;
    // The map marker: a move's destination, or where the line of sight of a refused attack is
    // blocked; -1 = none. Only drawn, never read by the rules.
    int ziel_xpixel = -1, ziel_ypixel = -1;
};

} // namespace tk
