#pragma once
// Ending automatic moves.

namespace tk {

// Stops the automove of robot i: mode, destination and priority target cleared; comp -1 (or
// any human value) becomes 0, a computer value (below -98) becomes -100.
void automove_stoppen(int i);
// Stops the automove of every robot with comp = -1 (the game menu's "STOP automoves").
void automoves_alle_stoppen();

} // namespace tk
