#pragma once
// One action of a computer-steered robot, automove orders and their end.

#include "movement/automove.h"

namespace tk {

// One action of robot n, whose comp value is not 0.
void Cmenu(int n);

// Right-click order handler; the battlefield drawing calls it on every redraw. While the right
// button is down in the main menu it gives robot n (whose turn it is) an automove, an attack
// target, or stops it.
void cmenu_rechtsklick(int n);

} // namespace tk
