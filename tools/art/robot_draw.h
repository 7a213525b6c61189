#pragma once

#include <cairo.h>

namespace tk {

// Draw into a 32 x 32 box facing +x (top view) or a 200 x 240 box facing right (side view).
void draw_robot_top(cairo_t* cr, int type);
void draw_robot_side(cairo_t* cr, int type);

} // namespace tk
