#pragma once
// The blinking marker on the acting robot (the target marker is in battlefield_draw.h).

namespace tk {

void malen_robotmarke();

} // namespace tk
