#pragma once
// The title menu: start a battle, load the saved scenario, page through the help, switch the
// language, host or join a network battle.

#include "setup/network_entry.h"

#include <optional>

namespace tk {

// G.scenarionr of the title menu's "continue": the last saved or autosaved game.
inline constexpr int kWeiterspielen = -2;

// Runs the title menu on the screen the intro opened (opening it when there was no intro);
// returns when the player starts, with G.scenarionr (-1 new battle, 0 load scenario 0,
// kWeiterspielen the last saved game) and G.englisch set. A headless run with no input left loads
// scenario 0. A network battle chosen comes back as the address to host or join; a host then
// chooses "fight" (G.scenarionr -1: the setup screen over the network) or "load scenario" (0).
std::optional<NetzWahl> titelmenue();

// Draws one frame of the title menu with the mouse at (mx, my) and shows it; returns the
// button under the mouse (0 fight, 1 load scenario, 2 more info, 3 language, 4 continue,
// 5 network) or -1. The button fokus (chosen with the cursor keys, -1 = none) is lit as well.
int titelmenue_zeichnen(int mx, int my, int fokus = -1);

// The button strictly under (mx, my), or -1.
int titelknopf_bei(int mx, int my);

} // namespace tk
