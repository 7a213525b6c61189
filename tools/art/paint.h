#pragma once

#include <cairo.h>

namespace tk {

struct Paint {
    double r = 0, g = 0, b = 0;
    Paint scaled(double f) const;
    Paint mixed(Paint o, double t) const;
};

constexpr Paint rgb255(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

void set_paint(cairo_t* cr, Paint p, double alpha = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Fills the current path with a metal gradient lit from the upper left and outlines it in a
// dark shade of the same colour; the path is consumed.
void fill_metal(cairo_t* cr, Paint base, double outline = 1.0);
// A sphere-like disc lit from the upper left.
void fill_ball(cairo_t* cr, double cx, double cy, double r, Paint base, double outline = 1.0);
// A glowing spot (lamp, cockpit glass, engine flame).
void glow(cairo_t* cr, double cx, double cy, double r, Paint core, Paint rim);

} // namespace tk
