#pragma once
// Drawing the message window, the robot panel and the cursor pictures of the menus.

#include "core/state_core.h"

namespace tk {

// The six lines of the message window (or the weapon list and target grid of the menus).
void meldungsfenster_malen();
// The robot panel beside robot G.meldungrob.
void robpanel_malen();

// The cursor pictures of the side of robot G.n, marking the chosen button.
void cursor_waagrecht(int x, int y);
void cursor_senkrecht(int x, int y);

// The side colour of the texts (farbrob, else zielG, else n), or the given fallback.
Rgb text_seitenfarbe(Rgb fallback);

} // namespace tk
