// Ending automatic moves: by the player, the game menu, or when a robot leaves the game.
#include "movement/automove.h"

#include "core/game_state.h"

namespace tk {

void automove_stoppen(int i) {
    if (i < 0 || i >= kRobotSlots) return;
    G.automodus[i] = Automodus::Keiner;
    G.auto_wf[i] = -1;
    G.auto_sf[i] = -1;
    G.auto_rob[i] = -1;
    G.comp[i] = G.comp[i] < -98 ? -100 : 0;
}

void automoves_alle_stoppen() {
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (G.comp[i] == -1) automove_stoppen(i);
}

} // namespace tk
