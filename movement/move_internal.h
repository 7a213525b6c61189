#pragma once
// Pieces of the move execution shared between its files.

#include "core/modes.h"

#include <string>

namespace tk {

// Carries out a field command ("running", "walking", "walking backward", "landing",
// "jump up", "jumping short") for robot n.
void bewegen_feld(int n, Befehl befehl);

// Robot r falls (it becomes the current robot for the fall) and takes the fall damage while
// it is in the game; G.n is restored afterwards.
void sturz_mit_schaden(int r);

} // namespace tk
