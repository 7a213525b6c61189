#pragma once
// The computer's extras decisions: each finds its extra among the robot's extras, checks its
// conditions and hands it to the extras execution.

#include <string_view>

namespace tk {

// The extras steps at the start of every computer turn (eject, hijack, smoke, cloak, orbit
// strike, in this order) of robot n.
void cmenu_extras(int n);

// t = -1 asks; otherwise the extra is used on target t (robot numbers).
int cExtrasEject(int r, int t);
int cExtrasHijack(int r, int t);
int cExtrasSmoke(int r, int t);
// modus "Test" asks for the jump range (0 = none); "" jumps to G.sprung_wf / G.sprung_sf.
int cExtrasSpeedJump(int r, std::string_view modus);
void cExtrasOrbitstrike(int r, int t);
void cExtrasTarnschirm(int r);

} // namespace tk
