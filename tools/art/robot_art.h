#pragma once

#include "tools/common/pixmap.h"

namespace tk {

inline constexpr int kRobotTypes = 13;
inline constexpr int kSideWidth = 200;
inline constexpr int kSideHeight = 240;

// Top view of robot type t on a 32 x 32 sprite, facing east; black is transparent.
Pixmap robot_top_sprite(int type);
// The same robot fallen over: lying on its side, seen from above.
Pixmap robot_fallen_sprite(int type);
// Shaded side view for the info card, facing right, 200 x 240; black is transparent.
Pixmap robot_side_picture(int type);

} // namespace tk
