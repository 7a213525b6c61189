/*
 * Provides the Paint colour type and the cairo fill helpers that the robot drawings share. A Paint
 * holds red, green and blue as doubles in 0..1. fill_metal and fill_ball build a gradient from a
 * base colour: a highlight mixed toward white, the base itself, and a shade made by scaling the
 * base down. Each helper fills the current path, and then strokes it in a 30% shade when the
 * outline width is above zero.
 */
#include "tools/art/paint.h"

#include "tools/common/cairo_handles.h"

#include <algorithm>
#include <cmath>

namespace tk {

// Each channel is multiplied and then clamped to 0..1, so brightening cannot overflow. For
// example, 0.9 × 1.2 = 1.08 becomes 1.0, while 0.5 × 1.2 = 0.6.
Paint Paint::scaled(double f) const {
    return {std::clamp(r * f, 0.0, 1.0), std::clamp(g * f, 0.0, 1.0), std::clamp(b * f, 0.0, 1.0)};
}

// This is linear interpolation: t = 0 gives this colour and t = 1 gives o. There is no clamp, so
// the result stays in 0..1 only when both colours do and t lies in 0..1.
Paint Paint::mixed(Paint o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}

void set_paint(cairo_t* cr, Paint p, double alpha) {
    cairo_set_source_rgba(cr, p.r, p.g, p.b, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the smaller side so the corner arcs cannot cross. A 20 × 10 box
    // asked for radius 14 gets radius 5.
    radius = std::min({radius, w / 2, h / 2});
    // Starting a new sub-path keeps the first arc from being joined by a line to whatever point
    // the path was already at.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fill_metal(cairo_t* cr, Paint base, double outline) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The extents must be read while the path still exists, because the fill below consumes it.
    // The gradient runs from the top-left corner to 60% of the width at the bottom edge, which
    // gives a diagonal light.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    PatternPtr g(cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.6, y1));
    const Paint hi = base.mixed({1, 1, 1}, 0.35);
    const Paint lo = base.scaled(0.55);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g.get());
    // fill_preserve keeps the path so it can be stroked as the outline. Either branch leaves the
    // path consumed.
    if (outline > 0) {
        cairo_fill_preserve(cr);
        set_paint(cr, base.scaled(0.3));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void fill_ball(cairo_t* cr, double cx, double cy, double r, Paint base, double outline) {
    // The bright centre sits 0.4 r up and to the left of the disc centre, with a small inner
    // radius, so the highlight looks like a point reflection.
    PatternPtr g(cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.05, cx, cy, r));
    const Paint hi = base.mixed({1, 1, 1}, 0.5);
    const Paint lo = base.scaled(0.45);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, lo.r, lo.g, lo.b);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g.get());
    if (outline > 0) {
        cairo_fill_preserve(cr);
        set_paint(cr, base.scaled(0.3));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void glow(cairo_t* cr, double cx, double cy, double r, Paint core, Paint rim) {
    PatternPtr g(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
    // The innermost stop is fixed near white whatever core is passed, so every glow has a hot
    // centre.
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, 1.0, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.35, core.r, core.g, core.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, rim.r, rim.g, rim.b);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
}

} // namespace tk
