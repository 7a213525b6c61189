#pragma once
// Tables owned by the battlefield folder; part of the one GameState.

#include "core/state/hex_mask.h"
#include "core/state_core.h"

#include <string>

namespace tk {

struct BattlefieldState {
    // Hexagon mask of the pixel-to-field conversion, [lx][ly].
    FeldMaske feld_maske = feld_maske_bauen();

    // Current landscape.
    int landart = 0;    // 0, 1 or 2 (2 turns water into ice)
    int retromodus = 0; // -1 = retro graphics set
    PerField<int> feld_typ{};
};

} // namespace tk
