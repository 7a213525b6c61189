/*
 * Renders the game's large backdrops and panels into Pixmaps with cairo. Each public function
 * makes a surface and a context and paints layers back to front: gradient sky, noise-shaped
 * mountains, a perspective floor, robots from draw_robot_side, then text. It then converts the
 * surface with from_surface. All randomness comes from fixed seeds, so every call gives the same
 * picture. setup_background also edits pixels directly through rust_texture, which brackets its
 * work with a flush and a mark_dirty.
 */
#include "tools/art/screens.h"

#include "tools/art/paint.h"
#include "tools/art/robot_draw.h"
#include "tools/common/cairo_handles.h"
#include "tools/common/image_io.h"
#include "tools/common/noise.h"
#include "tools/common/rng.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

constexpr const char* kFont = "DejaVu Sans";

// Paints the whole clip area. Because cairo gradients pad by default, the top colour fills
// everything above y0 and the bottom colour everything below y1.
void vertical_gradient(cairo_t* cr, double y0, double y1, Paint top, Paint bottom) {
    PatternPtr g(cairo_pattern_create_linear(0, y0, 0, y1));
    cairo_pattern_add_color_stop_rgb(g.get(), 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g.get());
    cairo_paint(cr);
}

// Traces the ridge every 4 pixels as base minus height times the noise value at x / 120. It then
// drops to base + 400 and closes, so the filled shape reaches far below the ridge. The seed fixes
// the ridge's shape.
void mountains(cairo_t* cr, double w, double base, double height, std::uint64_t seed, Paint p) {
    const Noise2 n(seed);
    cairo_move_to(cr, 0, base);
    for (double x = 0; x <= w; x += 4)
        cairo_line_to(cr, x, base - height * n.fbm(x / 120.0, 0.5, 4));
    cairo_line_to(cr, w, base + 400);
    cairo_line_to(cr, 0, base + 400);
    cairo_close_path(cr);
    set_paint(cr, p);
    cairo_fill(cr);
}

void hex_floor(cairo_t* cr, double w, double y0, double y1, Paint line) {
    // A grid of hexagons in perspective, the battlefield the robots stand on.
    cairo_set_line_width(cr, 1.2);
    // Row edges follow t², so rows are thin near y0, the horizon, and grow toward y1. With y0 =
    // 560 and y1 = 768 the first row spans about 560 to 561.1 and the last about 739.3 to 768.
    // Line spacing (48 × 0.3 = 14.4 at row 0) and opacity both grow with the row.
    for (int row = 0; row < 14; ++row) {
        const double t0 = row / 14.0, t1 = (row + 1) / 14.0;
        const double ya = y0 + (y1 - y0) * t0 * t0, yb = y0 + (y1 - y0) * t1 * t1;
        const double scale = 0.3 + 0.7 * t0;
        set_paint(cr, line, 0.15 + 0.5 * t0);
        const double step = 48 * scale;
        // Each row's diagonals shift by half a step per row, wrapped by fmod. They begin one step
        // left of 0 so the left edge has no gap.
        for (double x = -step + std::fmod(row * step / 2, step); x < w + step; x += step) {
            cairo_move_to(cr, x, ya);
            cairo_line_to(cr, x + step / 2, yb);
        }
        cairo_move_to(cr, 0, yb);
        cairo_line_to(cr, w, yb);
        // Each row is stroked separately because each row has its own opacity.
        cairo_stroke(cr);
    }
}

void title_text(cairo_t* cr, const char* text, double x, double y, double size) {
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // The shadow comes first, offset by (4, 5) in 70% black, and the text itself is drawn over it.
    cairo_move_to(cr, x + 4, y + 5);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    // The gradient runs from size above the baseline down to the baseline, going from pale to
    // orange to brown. fill_preserve keeps the glyph path for the dark outline stroke.
    PatternPtr g(cairo_pattern_create_linear(0, y - size, 0, y));
    cairo_pattern_add_color_stop_rgb(g.get(), 0, 1.0, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.5, 1.0, 0.68, 0.0);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, 0.55, 0.25, 0.0);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.08, 0.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void plain_text(cairo_t* cr, const char* text, double x, double y, double size, Paint p) {
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    set_paint(cr, p);
    cairo_show_text(cr, text);
}

void robot_at(cairo_t* cr, int type, double x, double y, double scale, bool mirror = false) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A negative x scale mirrors the side view so the robot faces the other way. The save and
    // restore keep this transform from reaching later drawing.
    cairo_scale(cr, mirror ? -scale : scale, scale);
    draw_robot_side(cr, type);
    cairo_restore(cr);
}

void rust_texture(cairo_surface_t* s, std::uint64_t seed, double amount) {
    // Flushes pending cairo drawing before the pixels are read; mark_dirty afterwards tells cairo
    // the pixels changed outside it.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The stride is in bytes; dividing by 4 turns it into 32-bit pixels per row.
    const int stride = cairo_image_surface_get_stride(s) / 4;
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    const Noise2 n(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = px[std::size_t(y) * stride + x];
            // v is the noise value's offset from 0.5, scaled by amount. A positive v brightens a
            // pixel and a negative v darkens it.
            const double v = (n.fbm(x / 30.0, y / 30.0, 4) - 0.5) * amount;
            auto ch = [&](int shift, double tint) {
                // Red, green and blue get tints of 1.0, 0.6 and 0.3, so the shift is strongest in
                // red. For example, red 100 with v = 0.1 becomes 100 × 1.1 + 4 = 114. All three
                // calls read p before it is overwritten, and alpha is forced to opaque.
                const double c = ((p >> shift) & 0xFF) * (1.0 + v * tint) + v * 40 * tint;
                return std::uint32_t(std::clamp(c, 0.0, 255.0)) << shift;
            };
            p = 0xFF000000u | ch(16, 1.0) | ch(8, 0.6) | ch(0, 0.3);
        }
    }
    cairo_surface_mark_dirty(s);
}

} // namespace

Pixmap title_picture() {
    auto s = make_surface(1024, 768);
    auto cr = make_context(s.get());
    vertical_gradient(cr.get(), 0, 560, rgb255(12, 14, 30), rgb255(150, 70, 30));
    // The fixed seed 77 keeps the 160 stars in the top 300 pixels in the same places on every run.
    Rng rng(77);
    for (int i = 0; i < 160; ++i) {
        set_paint(cr.get(), {1, 1, 1}, rng.range(0.2, 0.8));
        cairo_arc(cr.get(), rng.range(0, 1024), rng.range(0, 300), rng.range(0.5, 1.3), 0,
                  2 * M_PI);
        cairo_fill(cr.get());
    }
    glow(cr.get(), 760, 470, 90, rgb255(255, 190, 80), rgb255(150, 70, 30));
    // The far ridge goes first and the darker near ridge over it. The ground rectangle from y 560
    // then covers everything below the near ridge's base.
    mountains(cr.get(), 1024, 500, 180, 101, rgb255(60, 34, 40));
    mountains(cr.get(), 1024, 560, 120, 102, rgb255(34, 22, 28));
    cairo_rectangle(cr.get(), 0, 560, 1024, 208);
    set_paint(cr.get(), rgb255(16, 12, 14));
    cairo_fill(cr.get());
    hex_floor(cr.get(), 1024, 560, 768, rgb255(255, 170, 40));
    // Robots are drawn after the floor and before the title, so the text stays on top.
    robot_at(cr.get(), 8, 40, 380, 1.1);
    robot_at(cr.get(), 11, 600, 250, 1.6);
    robot_at(cr.get(), 1, 310, 300, 1.3);
    robot_at(cr.get(), 4, 800, 200, 0.8);
    title_text(cr.get(), "TK TESSAROK", 150, 150, 110);
    plain_text(cr.get(), "tactical robot combat on hexagon fields", 262, 200, 26,
               rgb255(230, 210, 170));
    return from_surface(s.get());
}

Pixmap title_strip() {
    auto s = make_surface(kStripWidth, kStripHeight);
    auto cr = make_context(s.get());
    vertical_gradient(cr.get(), 0, kStripHeight, rgb255(40, 36, 30), rgb255(8, 8, 8));
    // A hexagon of radius 34 around (50, 50). The vertex angles π/6 + k·π/3 put one vertex
    // straight down (k = 1) and one straight up (k = 4).
    for (int k = 0; k < 6; ++k) {
        const double a = M_PI / 6 + k * M_PI / 3;
        const double x = 50 + 34 * std::cos(a), y = 50 + 34 * std::sin(a);
        if (k == 0)
            cairo_move_to(cr.get(), x, y);
        else
            cairo_line_to(cr.get(), x, y);
    }
    cairo_close_path(cr.get());
    fill_metal(cr.get(), rgb255(255, 170, 0), 3);
    plain_text(cr.get(), "TK", 26, 62, 30, rgb255(30, 16, 0));
    // The two caption lines beside the logo are drawn by the title menu, in the player's language.
    return from_surface(s.get());
}

Pixmap setup_background() {
    auto s = make_surface(1024, 768);
    auto cr = make_context(s.get());
    vertical_gradient(cr.get(), 0, 768, rgb255(26, 22, 18), rgb255(10, 9, 8));
    // Yellow and black warning stripes along the top and bottom edges.
    for (double y0 : {0.0, 748.0}) {
        cairo_save(cr.get());
        cairo_rectangle(cr.get(), 0, y0, 1024, 20);
        cairo_clip(cr.get());
        set_paint(cr.get(), rgb255(230, 180, 0));
        cairo_paint(cr.get());
        set_paint(cr.get(), rgb255(14, 12, 10));
        // The stripes start at x −40 and run past 1024, so their slanted ends fill the band from
        // edge to edge. The clip trims them to the 20-pixel band.
        for (double x = -40; x < 1064; x += 40) {
            cairo_move_to(cr.get(), x, y0 + 20);
            cairo_line_to(cr.get(), x + 20, y0);
            cairo_line_to(cr.get(), x + 40, y0);
            cairo_line_to(cr.get(), x + 20, y0 + 20);
            cairo_close_path(cr.get());
        }
        cairo_fill(cr.get());
        cairo_restore(cr.get());
    }
    // Rusty plates behind the groups of controls.
    const double plates[][4] = {
        {0, 86, 190, 500}, {190, 470, 380, 230}, {680, 440, 340, 180}, {680, 50, 340, 270}};
    for (const auto& p : plates) {
        // Each plate is {x, y, width, height} and is inset 4 pixels on each side. Its four bolts
        // sit 14 pixels in from the sides and 10 from the top and bottom.
        rounded_rect(cr.get(), p[0] + 4, p[1], p[2] - 8, p[3], 10);
        fill_metal(cr.get(), rgb255(70, 44, 26), 2);
        set_paint(cr.get(), rgb255(230, 180, 0), 0.8);
        for (double bx : {p[0] + 14, p[0] + p[2] - 14})
            for (double by : {p[1] + 10, p[1] + p[3] - 10}) {
                cairo_arc(cr.get(), bx, by, 3, 0, 2 * M_PI);
                cairo_fill(cr.get());
            }
    }
    // Rust goes on after the stripes and plates but before the title text, so the text keeps its
    // flat colour.
    rust_texture(s.get(), 303, 0.5);
    plain_text(cr.get(), "TK TESSAROK", 40, 62, 30, rgb255(230, 180, 0));
    return from_surface(s.get());
}

Pixmap intro_picture() {
    auto s = make_surface(kIntroWidth, kIntroHeight);
    auto cr = make_context(s.get());
    vertical_gradient(cr.get(), 0, 280, rgb255(20, 24, 48), rgb255(220, 110, 40));
    glow(cr.get(), 330, 260, 70, rgb255(255, 220, 120), rgb255(220, 110, 40));
    mountains(cr.get(), kIntroWidth, 270, 110, 201, rgb255(70, 40, 46));
    cairo_rectangle(cr.get(), 0, 270, kIntroWidth, 100);
    set_paint(cr.get(), rgb255(26, 18, 20));
    cairo_fill(cr.get());
    hex_floor(cr.get(), kIntroWidth, 270, 370, rgb255(255, 170, 40));
    robot_at(cr.get(), 0, 20, 120, 0.9);
    robot_at(cr.get(), 12, 200, 110, 1.0);
    // Robots 3 and 10 are mirrored to face the two on the left.
    robot_at(cr.get(), 3, 632, 120, 0.9, true);
    robot_at(cr.get(), 10, 470, 210, 0.6, true);
    return from_surface(s.get());
}

Pixmap panel_background(bool retro) {
    auto s = make_surface(kPanelWidth, kPanelHeight);
    auto cr = make_context(s.get());
    // The retro panel is plain black with a yellow frame drawn without smoothing. It returns
    // before any of the gradient version is drawn.
    if (retro) {
        set_paint(cr.get(), {0, 0, 0});
        cairo_paint(cr.get());
        cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
        set_paint(cr.get(), rgb255(255, 255, 0));
        cairo_set_line_width(cr.get(), 2);
        cairo_rectangle(cr.get(), 1, 1, kPanelWidth - 2, kPanelHeight - 2);
        cairo_stroke(cr.get());
        return from_surface(s.get());
    }
    vertical_gradient(cr.get(), 0, kPanelHeight, rgb255(46, 50, 58), rgb255(14, 16, 20));
    set_paint(cr.get(), {1, 1, 1}, 0.05);
    // Faint scanlines every 4 pixels from y = 2, gathered into one path and filled once at 5%
    // white.
    for (double y = 2; y < kPanelHeight; y += 4) {
        cairo_rectangle(cr.get(), 0, y, kPanelWidth, 1);
    }
    cairo_fill(cr.get());
    rounded_rect(cr.get(), 1, 1, kPanelWidth - 2, kPanelHeight - 2, 6);
    set_paint(cr.get(), rgb255(255, 170, 0), 0.8);
    cairo_set_line_width(cr.get(), 2);
    cairo_stroke(cr.get());
    return from_surface(s.get());
}

} // namespace tk
