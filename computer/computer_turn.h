#pragma once
// One action of a computer-steered robot, automove orders and their end.

namespace tk {

// One action of robot G.n, whose comp value is not 0.
void Cmenu();

// Stops the automove of robot i: mode, destination and priority target cleared; comp -1 (or
// any human value) becomes 0, a computer value (below -98) becomes -100.
void automove_stoppen(int i);
// Stops the automove of every robot with comp = -1 (the game menu's "STOP automoves").
void automoves_alle_stoppen();

// Right-click order handler; the battlefield drawing calls it on every redraw. While the right
// button is down in the main menu it gives robot G.n an automove, an attack target, or stops it.
void cmenu_rechtsklick();

} // namespace tk
