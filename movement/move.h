#pragma once
// Carrying out a robot's pending movement command.

namespace tk {

// Carries out G.befehlmove[G.n] for the current robot G.n: turns, moves, refusals, pushes and
// bumps, animations and the stagger tests afterwards. The caller clears the command after.
void bewegen();

} // namespace tk
