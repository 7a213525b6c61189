// Lines, boxes, circles and single points on the current drawing target.
#include "platform/internal.h"

#include <SDL2_gfxPrimitives.h>

namespace tk::platform {
namespace {

using namespace detail;

// True in either outlined mode; box and ellipse use it to choose between drawing an outline and a
// filled shape.
bool outlined() {
    Mode m = current_mode();
    return m == Mode::Outlined || m == Mode::OutlinedTransparent;
}

// Axis-aligned opaque rectangles are written straight into the pixels; anything translucent
// goes through the renderer, which blends.
void fill_rect(int x, int y, int w, int h, Color c) {
    if (w <= 0 || h <= 0) return;
    // A fully opaque colour is filled straight into the target surface, so nothing is drawn at all
    // when there is no target surface.
    if (c.a == 255) {
        if (SDL_Surface* s = target_surface()) {
            SDL_Rect r{x, y, w, h};
            SDL_FillRect(s, &r, pack(c));
        }
        return;
    }
    // boxRGBA takes inclusive corners, so the far edge is x + w - 1; for example x = 10, w = 3
    // covers 10..12.
    if (SDL_Renderer* r = target_renderer())
        boxRGBA(r, x, y, x + w - 1, y + h - 1, c.r, c.g, c.b, c.a);
}

// The first and last pixel covered by an extent starting at p; an extent of 1 or -1 is p alone.
void span(int p, int extent, int& first, int& last) {
    // For example p = 10 gives 10..12 with extent 3 and 8..10 with extent -3.
    if (extent > 0) {
        first = p;
        last = p + extent - 1;
    } else {
        first = p + extent + 1;
        last = p;
    }
}

} // namespace

void line(int x, int y, int w, int h, Color c) {
    if (w == 0 || h == 0) return;
    // Negative extents run leftwards or upwards and the end point is inclusive: x = 5 gives x2 = 7
    // with w = 3 and x2 = 3 with w = -3.
    const int x2 = x + (w > 0 ? w - 1 : w + 1);
    const int y2 = y + (h > 0 ? h - 1 : h + 1);
    line_xy(x, y, x2, y2, c);
}

void line_xy(int x1, int y1, int x2, int y2, Color c) {
    // Horizontal and vertical lines become one-pixel-wide rectangles, so opaque ones take the
    // direct surface fill.
    if (x1 == x2 || y1 == y2) {
        fill_rect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1,
                  c);
        return;
    }
    if (SDL_Renderer* r = target_renderer()) lineRGBA(r, x1, y1, x2, y2, c.r, c.g, c.b, c.a);
}

void box(int x, int y, int w, int h, Color c) {
    if (w == 0 || h == 0) return;
    int x1, x2, y1, y2;
    span(x, w, x1, x2);
    span(y, h, y1, y2);
    if (!outlined()) {
        fill_rect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, c);
        return;
    }
    // Outlines are four one-pixel rectangles: the top, bottom, left and right edges.
    fill_rect(x1, y1, x2 - x1 + 1, 1, c);
    fill_rect(x1, y2, x2 - x1 + 1, 1, c);
    fill_rect(x1, y1, 1, y2 - y1 + 1, c);
    fill_rect(x2, y1, 1, y2 - y1 + 1, c);
}

void circle(int x, int y, int radius, Color c) {
    ellipse(x, y, radius, radius, c);
}

void ellipse(int x, int y, int rx, int ry, Color c) {
    if (rx < 0 || ry < 0) return;
    SDL_Renderer* r = target_renderer();
    if (!r) return;
    // A zero radius draws a line instead: rx = 4 with ry = 0 gives a horizontal line from x - 4 to
    // x + 4, and both radii zero give a single pixel.
    if (rx == 0 || ry == 0) {
        line_xy(x - rx, y - ry, x + rx, y + ry, c);
    } else if (outlined()) {
        ellipseRGBA(r, x, y, rx, ry, c.r, c.g, c.b, c.a);
    } else {
        filledEllipseRGBA(r, x, y, rx, ry, c.r, c.g, c.b, c.a);
    }
}

void smooth_disc(int x, int y, int radius, Color fill, Color rim) {
    SDL_Renderer* r = target_renderer();
    if (!r || radius <= 0) return;
    filledCircleRGBA(r, x, y, radius, fill.r, fill.g, fill.b, fill.a);
    // The anti-aliased rim is drawn after the fill, so it lies over the fill's edge.
    aacircleRGBA(r, x, y, radius, rim.r, rim.g, rim.b, rim.a);
}

void plot(int x, int y, Color c) {
    SDL_Surface* s = target_surface();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return;
    // Points are always written opaque, whatever c.a is; points outside the surface are ignored.
    pixel_row(s, y)[x] = pack(Color{c.r, c.g, c.b, 255});
}

Color point(int x, int y) {
    SDL_Surface* s = target_surface();
    // Outside the surface, or with no surface, the colour read is black.
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return rgb(0, 0, 0);
    Color c = unpack(pixel_row(s, y)[x]);
    c.a = 255;
    return c;
}

void clear(Color c) {
    if (SDL_Surface* s = target_surface())
        SDL_FillRect(s, nullptr, pack(Color{c.r, c.g, c.b, 255}));
}

} // namespace tk::platform
