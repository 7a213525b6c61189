#pragma once
// Carrying out a robot's pending movement command.

#include "movement/falling.h"

namespace tk {

// What carrying out a command leaves to the caller: a robot that fell (its damage is due at
// once), or after a collision the robot met, whose stagger test comes next.
struct Bewegungsschritt {
    Sturz sturz;
    int gerempelt = -1;
};

// Carries out G.befehlmove[n] for robot n, whose turn it is: turns, moves, refusals, pushes and
// bumps, animations and the stagger tests afterwards, up to the first fall. The caller deals
// the fall damage, the stagger tests of a collision (gerempelt first, then n) with theirs,
// then calls bewegen_ende(). The caller clears the command after.
Bewegungsschritt bewegen(int n);

// The stagger test of robot r after a collision: 30 % for the robot met, 20 % for the mover.
Sturz nach_kollision_schwanken(int r, int p);

void bewegen_ende();

} // namespace tk
