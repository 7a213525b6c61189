#include "tools/art/robot_art.h"

#include "tools/art/robot_draw.h"
#include "tools/common/cairo_handles.h"
#include "tools/common/image_io.h"

#include <cmath>

namespace tk {

Pixmap robot_top_sprite(int type) {
    auto surface = make_surface(32, 32);
    auto cr = make_context(surface.get());
    draw_robot_top(cr.get(), type);
    return keyed_from_surface(surface.get(), Rgb{0, 0, 0});
}

Pixmap robot_fallen_sprite(int type) {
    // A fallen robot shows its side from above: the side view, shrunk, tipped over so the
    // head points east, and dimmed by the dust it lies in.
    auto surface = make_surface(32, 32);
    auto cr = make_context(surface.get());
    cairo_translate(cr.get(), 16, 16);
    cairo_rotate(cr.get(), -M_PI / 2);
    const double s = 32.0 / kSideHeight;
    cairo_scale(cr.get(), s, s);
    cairo_translate(cr.get(), -kSideWidth / 2.0, -kSideHeight / 2.0 - 10);
    draw_robot_side(cr.get(), type);
    cairo_identity_matrix(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr.get(), 0.15, 0.12, 0.1, 0.2);
    cairo_paint(cr.get());
    return keyed_from_surface(surface.get(), Rgb{0, 0, 0});
}

Pixmap robot_side_picture(int type) {
    auto surface = make_surface(kSideWidth, kSideHeight);
    auto cr = make_context(surface.get());
    draw_robot_side(cr.get(), type);
    return keyed_from_surface(surface.get(), Rgb{0, 0, 0});
}

} // namespace tk
