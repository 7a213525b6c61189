#include "tools/art/icon.h"

#include "tools/art/paint.h"
#include "tools/art/robot_draw.h"
#include "tools/common/cairo_handles.h"

#include <cmath>
#include <numbers>

namespace tk {
namespace {

// The robot in the icon: the same side view the game shows on the info card.
constexpr int kIconRobot = 0;

void hexagon(cairo_t* cr, double cx, double cy, double r) {
    for (int k = 0; k < 6; ++k) {
        const double w = std::numbers::pi / 3 * k + std::numbers::pi / 6; // pointy top
        const double x = cx + r * std::cos(w), y = cy + r * std::sin(w);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

} // namespace

Bytes icon_png(int size) {
    SurfacePtr surface = make_surface(size, size);
    ContextPtr c = make_context(surface.get());
    cairo_t* cr = c.get();
    // All drawing is on a 256 × 256 plan.
    cairo_scale(cr, size / 256.0, size / 256.0);

    // The hex field: dark steel with an amber rim, the colour of the game's highlights.
    hexagon(cr, 128, 128, 124);
    set_paint(cr, rgb255(255, 174, 0));
    cairo_fill(cr);
    hexagon(cr, 128, 128, 112);
    PatternPtr g(cairo_pattern_create_radial(100, 90, 10, 128, 128, 140));
    cairo_pattern_add_color_stop_rgb(g.get(), 0, 0.36, 0.40, 0.44);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, 0.08, 0.09, 0.11);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    // A few grid lines of the battlefield below the robot.
    cairo_save(cr);
    hexagon(cr, 128, 128, 112);
    cairo_clip(cr);
    set_paint(cr, rgb255(120, 130, 140), 0.45);
    cairo_set_line_width(cr, 3);
    for (int k = -2; k <= 2; ++k) {
        hexagon(cr, 128 + k * 56, 206, 32);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // The robot's side view is drawn into a 200 × 240 box; it stands in the middle.
    cairo_save(cr);
    cairo_translate(cr, 128 - 100 * 0.78, 22);
    cairo_scale(cr, 0.78, 0.78);
    draw_robot_side(cr, kIconRobot);
    cairo_restore(cr);

    cairo_surface_flush(surface.get());
    return encode_png_rgba(surface.get());
}

} // namespace tk
