#pragma once
// Pieces of the move execution shared between its files.

#include "core/modes.h"
#include "movement/move.h"

#include <string>

namespace tk {

// Carries out a field command ("running", "walking", "walking backward", "landing",
// "jump up", "jumping short") for robot n, up to the first fall.
Bewegungsschritt bewegen_feld(int n, Befehl befehl);

} // namespace tk
