#pragma once
// The computer's extras decisions: each finds its extra among the robot's extras, checks its
// conditions and hands it to the extras execution.

#include "battlefield/grid.h"

namespace tk {

// The extras steps at the start of every computer turn (eject, hijack, smoke, cloak, orbit
// strike, in this order) of robot n.
void cmenu_extras(int n);

// t = -1 asks; otherwise the extra is used on target t (robot numbers).
int cExtrasEject(int r, int t);
int cExtrasHijack(int r, int t);
int cExtrasSmoke(int r, int t);
// The jump range of robot r's speed jump (0 = none).
int cExtrasSpeedJump(int r);
// Robot r makes its speed jump onto the landing field its jump decision chose.
void cExtrasSpeedJump(int r, Feld landung);
void cExtrasOrbitstrike(int r, int t);
void cExtrasTarnschirm(int r);

} // namespace tk
