/*
 * Draws the top-down view of each robot type with cairo, in a space about 32 units square centred
 * near (15, 16), with guns pointing east. draw_robot_top looks the type up in a table of thirteen
 * drawing functions. Each function builds its shapes back to front, so later parts cover earlier
 * ones; usually the tracks and barrels come first, then the hull, then lights. The helpers box,
 * barrel and missile_heads wrap rounded_rect, fill_metal and fill_ball from paint.h. The shared
 * paints keep steel, dark and warning colours alike across robots.
 */
#include "tools/art/paint.h"
#include "tools/art/robot_draw.h"

#include <cmath>
#include <initializer_list>

namespace tk {
namespace {

const Paint kSteel = rgb255(96, 100, 108);
const Paint kDark = rgb255(48, 50, 56);
const Paint kRed = rgb255(220, 40, 30);
const Paint kAmber = rgb255(255, 170, 30);

// Builds a rounded rectangle path and hands it straight to fill_metal, so each call draws one
// finished part.
void box(cairo_t* cr, double x, double y, double w, double h, Paint p, double radius = 1.0) {
    rounded_rect(cr, x, y, w, h, radius);
    fill_metal(cr, p, 0.8);
}

// A gun barrel pointing east from (x, y) with a darker muzzle.
void barrel(cairo_t* cr, double x, double y, double len, double thick, Paint p) {
    // The body spans x to x + len and is centred on y. Its last 1.2 units are then overdrawn at
    // 35% brightness as the muzzle. For barrel(21, 13, 9, 1.6) the barrel covers x 21 to 30 and y
    // 12.2 to 13.8, and the muzzle covers x 28.8 to 30.
    box(cr, x, y - thick / 2, len, thick, p, 0.4);
    set_paint(cr, p.scaled(0.35));
    cairo_rectangle(cr, x + len - 1.2, y - thick / 2, 1.2, thick);
    cairo_fill(cr);
}

// Draws count red heads in a column at x, starting at y0 and stepping down by step. In dozovir the
// upper pod gives y0 = 4.2, so its heads sit at 4.2 and 7.8, inside the pod that spans y 2 to 10.
void missile_heads(cairo_t* cr, double x, double y0, int count, double step) {
    for (int i = 0; i < count; ++i)
        fill_ball(cr, x, y0 + i * step, 1.2, kRed, 0);
}

void dozovir(cairo_t* cr) {
    const Paint khaki = rgb255(176, 156, 96);
    box(cr, 8, 5, 12, 4, kDark, 1.5);
    box(cr, 8, 23, 12, 4, kDark, 1.5);
    // Clears the path first so the arc starts a fresh subpath instead of joining any leftover
    // current point.
    cairo_new_path(cr);
    // The save and restore wrap only the transform. The arc is stored as drawn, so after restore
    // the unit circle stays an 8 by 6.5 ellipse around (15, 16), and fill_metal then runs under
    // the normal transform.
    cairo_save(cr);
    cairo_translate(cr, 15, 16);
    cairo_scale(cr, 8, 6.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_metal(cr, khaki);
    // Two missile pods, one above and one below the hull, each with a 2 by 2 grid of heads at x
    // 15.5 and 18.5.
    for (double y : {2.0, 22.0}) {
        box(cr, 5, y, 15, 8, khaki.scaled(0.85), 1.5);
        missile_heads(cr, 18.5, y + 2.2, 2, 3.6);
        missile_heads(cr, 15.5, y + 2.2, 2, 3.6);
    }
    barrel(cr, 21, 13, 9, 1.6, kSteel);
    barrel(cr, 21, 19, 9, 1.6, kSteel);
    glow(cr, 20.5, 16, 2.6, rgb255(90, 200, 255), rgb255(20, 60, 110));
}

void hawk(cairo_t* cr) {
    const Paint blue = rgb255(60, 115, 210);
    box(cr, 11, 3, 7, 4, kDark, 1.5);
    box(cr, 11, 25, 7, 4, kDark, 1.5);
    // The barrels come before the hull box, so the hull covers their roots and only the forward
    // length shows.
    barrel(cr, 16, 7, 15, 2.2, rgb255(200, 205, 215));
    barrel(cr, 16, 25, 15, 2.2, rgb255(200, 205, 215));
    box(cr, 7, 8, 17, 16, blue, 5);
    box(cr, 9, 4.5, 7, 5, blue.scaled(0.8), 1);
    box(cr, 9, 22.5, 7, 5, blue.scaled(0.8), 1);
    glow(cr, 20.5, 16, 3.4, kAmber, rgb255(150, 70, 0));
}

void blackbird(cairo_t* cr) {
    const Paint graphite = rgb255(66, 68, 80);
    barrel(cr, 14, 9, 16, 1.8, rgb255(170, 175, 185));
    barrel(cr, 14, 23, 16, 1.8, rgb255(170, 175, 185));
    // A six-sided hull with points at x 5 and 26 on the centre line and flat edges at y 6.5 and
    // 25.5.
    cairo_move_to(cr, 5, 16);
    cairo_line_to(cr, 10, 6.5);
    cairo_line_to(cr, 20, 6.5);
    cairo_line_to(cr, 26, 16);
    cairo_line_to(cr, 20, 25.5);
    cairo_line_to(cr, 10, 25.5);
    cairo_close_path(cr);
    fill_metal(cr, graphite);
    box(cr, 8, 11, 8, 10, kDark, 1);
    // Four launch cells on a 2 by 2 grid, at x 10 and 14 and at y 13.5 and 18.5.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            fill_ball(cr, 10 + i * 4, 13.5 + j * 5, 1.5, kRed, 0.5);
    box(cr, 20, 14, 4, 4, rgb255(230, 40, 40), 1);
}

void rorodore(cairo_t* cr) {
    const Paint rust = rgb255(196, 112, 48);
    box(cr, 15, 5.5, 8, 4, rust.scaled(0.8), 1.5);
    box(cr, 15, 22.5, 8, 4, rust.scaled(0.8), 1.5);
    fill_ball(cr, 13, 16, 9, rust);
    fill_ball(cr, 25, 7.5, 4.8, kSteel);
    fill_ball(cr, 25, 24.5, 4.8, kSteel);
    fill_ball(cr, 15, 16, 4, rust.scaled(0.75));
    box(cr, 17.5, 14.5, 3, 3, rgb255(120, 255, 90), 0.8);
}

void airviper(cairo_t* cr) {
    const Paint silver = rgb255(205, 210, 222);
    glow(cr, 3.5, 12.5, 2.6, kAmber, rgb255(160, 40, 0));
    glow(cr, 3.5, 19.5, 2.6, kAmber, rgb255(160, 40, 0));
    // Both wings go into one path of two closed subpaths and are filled together in a single
    // fill_metal call.
    cairo_move_to(cr, 19, 13);
    cairo_line_to(cr, 9, 1.5);
    cairo_line_to(cr, 6, 2.5);
    cairo_line_to(cr, 9, 13);
    cairo_close_path(cr);
    cairo_move_to(cr, 19, 19);
    cairo_line_to(cr, 9, 30.5);
    cairo_line_to(cr, 6, 29.5);
    cairo_line_to(cr, 9, 19);
    cairo_close_path(cr);
    fill_metal(cr, silver.scaled(0.85), 0.8);
    cairo_move_to(cr, 31, 16);
    cairo_line_to(cr, 22, 12.5);
    cairo_line_to(cr, 5, 11.5);
    cairo_line_to(cr, 4, 16);
    cairo_line_to(cr, 5, 20.5);
    cairo_line_to(cr, 22, 19.5);
    cairo_close_path(cr);
    fill_metal(cr, silver, 0.8);
    set_paint(cr, rgb255(255, 200, 0));
    cairo_rectangle(cr, 8, 15.3, 12, 1.4);
    cairo_fill(cr);
    glow(cr, 23.5, 16, 2.6, rgb255(80, 170, 255), rgb255(20, 50, 120));
}

void launcher(cairo_t* cr) {
    const Paint green = rgb255(112, 126, 100);
    // An octagon of radius 13 around (15, 16), with vertex angles π/8 + k·π/4; the π/8 offset puts
    // flat edges facing the axes. For k = 0 the vertex is about (27.0, 21.0). The first vertex
    // uses move_to so the outline does not link to any earlier point.
    for (int k = 0; k < 8; ++k) {
        const double a = M_PI / 8 + k * M_PI / 4;
        const double x = 15 + 13 * std::cos(a), y = 16 + 13 * std::sin(a);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fill_metal(cr, kDark);
    for (double y : {4.0, 21.0}) {
        box(cr, 10, y, 16, 7, green, 1.2);
        missile_heads(cr, 24.5, y + 1.8, 2, 3.4);
        missile_heads(cr, 21.5, y + 1.8, 2, 3.4);
    }
    fill_ball(cr, 15, 16, 6, green.scaled(0.9));
    box(cr, 19, 14.5, 4, 3, rgb255(255, 210, 60), 0.8);
}

void tubs(cairo_t* cr) {
    const Paint yellow = rgb255(222, 186, 40);
    box(cr, 6, 6, 14, 3.5, kDark, 1.5);
    box(cr, 6, 22.5, 14, 3.5, kDark, 1.5);
    barrel(cr, 18, 10.5, 9, 1.5, kSteel);
    barrel(cr, 18, 21.5, 9, 1.5, kSteel);
    fill_ball(cr, 13, 16, 8, yellow);
    // A dark ring of radius 5.5 is stroked over the yellow body. The stroke clears the path, so
    // the next arc begins on its own.
    set_paint(cr, rgb255(30, 30, 30));
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, 13, 16, 5.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    // An arc from −π/2.2 to π/2.2 around (22, 16), closed by a straight chord, makes a dome on the
    // east side of the body.
    cairo_arc(cr, 22, 16, 5, -M_PI / 2.2, M_PI / 2.2);
    cairo_close_path(cr);
    fill_metal(cr, kSteel, 0.8);
    glow(cr, 24, 16, 2.8, rgb255(80, 255, 255), rgb255(0, 90, 140));
}

void swarm(cairo_t* cr) {
    const Paint orange = rgb255(230, 80, 36);
    const double spots[7][2] = {{16, 5}, {9, 10}, {23, 11}, {15, 16}, {7, 22}, {22, 22}, {14, 27}};
    // Each spot gets its own 3.4 by 2.5 ellipse through save, translate, scale and restore, then a
    // yellow head 2.4 units east of its centre.
    for (const auto& s : spots) {
        cairo_save(cr);
        cairo_translate(cr, s[0], s[1]);
        cairo_scale(cr, 3.4, 2.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        fill_metal(cr, orange, 0.7);
        fill_ball(cr, s[0] + 2.4, s[1], 1.1, rgb255(255, 240, 80), 0);
    }
}

void gun016(cairo_t* cr) {
    const Paint olive = rgb255(86, 110, 54);
    for (double y : {1.5, 24.5}) {
        box(cr, 2, y, 25, 6, kDark, 1.5);
        set_paint(cr, rgb255(20, 20, 22));
        // The tread slots sit at x 4, 7, …, 25, which makes eight per track. They are gathered
        // into one path and filled with a single call.
        for (double x = 4; x < 27; x += 3) {
            cairo_rectangle(cr, x, y + 0.5, 1, 5);
        }
        cairo_fill(cr);
    }
    box(cr, 4, 7, 22, 18, olive, 2);
    barrel(cr, 17, 16, 14.5, 3.4, olive.scaled(0.8));
    box(cr, 28, 13.5, 3, 5, kDark, 0.5);
    fill_ball(cr, 13, 16, 6.5, olive.scaled(1.1));
    box(cr, 8, 14.5, 3, 3, kRed, 0.6);
}

void rabbit(cairo_t* cr) {
    const Paint pale = rgb255(150, 222, 232);
    cairo_move_to(cr, 10, 13);
    cairo_curve_to(cr, 6, 6, 2, 6, 1.5, 9);
    cairo_curve_to(cr, 3, 12, 7, 14, 10, 14.5);
    cairo_close_path(cr);
    cairo_move_to(cr, 10, 19);
    cairo_curve_to(cr, 6, 26, 2, 26, 1.5, 23);
    cairo_curve_to(cr, 3, 20, 7, 18, 10, 17.5);
    cairo_close_path(cr);
    fill_metal(cr, pale.scaled(0.85), 0.7);
    barrel(cr, 17, 12, 11, 1.4, kSteel);
    barrel(cr, 17, 20, 11, 1.4, kSteel);
    cairo_save(cr);
    cairo_translate(cr, 15, 16);
    cairo_scale(cr, 7, 5.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_metal(cr, pale);
    glow(cr, 19.5, 16, 2.2, rgb255(255, 90, 160), rgb255(120, 0, 60));
}

void defence_bug(cairo_t* cr) {
    const Paint purple = rgb255(132, 66, 168);
    set_paint(cr, rgb255(40, 30, 50));
    cairo_set_line_width(cr, 1.5);
    // Three pairs of legs run from the centre line out to y 3 and y 29, all in one path stroked
    // once. They are drawn before the body, so the body covers their inner ends.
    for (double x : {9.0, 15.0, 21.0}) {
        cairo_move_to(cr, x, 16);
        cairo_line_to(cr, x - 2, 3);
        cairo_move_to(cr, x, 16);
        cairo_line_to(cr, x - 2, 29);
    }
    cairo_stroke(cr);
    barrel(cr, 22, 11.5, 9, 2, kSteel);
    barrel(cr, 22, 20.5, 9, 2, kSteel);
    cairo_save(cr);
    cairo_translate(cr, 15, 16);
    cairo_scale(cr, 10, 7.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_metal(cr, purple);
    set_paint(cr, purple.scaled(0.4));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 6, 16);
    cairo_line_to(cr, 20, 16);
    cairo_stroke(cr);
    glow(cr, 23, 13.5, 1.6, rgb255(120, 255, 80), rgb255(0, 100, 0));
    glow(cr, 23, 18.5, 1.6, rgb255(120, 255, 80), rgb255(0, 100, 0));
}

void elefant(cairo_t* cr) {
    const Paint grey = rgb255(146, 146, 158);
    box(cr, 6, 0.5, 12, 6, grey.scaled(0.75), 2);
    box(cr, 6, 25.5, 12, 6, grey.scaled(0.75), 2);
    box(cr, 2, 4, 22, 24, grey, 5);
    box(cr, 19, 12.5, 12.5, 7, grey.scaled(0.8), 2);
    set_paint(cr, grey.scaled(0.4));
    cairo_set_line_width(cr, 0.8);
    // Vents at x 22, 24.5, 27 and 29.5 across the front box, stroked together.
    for (double x = 22; x < 31; x += 2.5) {
        cairo_move_to(cr, x, 13);
        cairo_line_to(cr, x, 19);
    }
    cairo_stroke(cr);
    fill_ball(cr, 11, 16, 5, grey.scaled(0.9));
    box(cr, 13, 14.5, 3, 3, kAmber, 0.6);
}

void hammer(cairo_t* cr) {
    const Paint red = rgb255(204, 52, 48);
    glow(cr, 6, 11, 3, rgb255(90, 170, 255), rgb255(10, 40, 120));
    glow(cr, 6, 21, 3, rgb255(90, 170, 255), rgb255(10, 40, 120));
    barrel(cr, 20, 11.5, 10, 3, kSteel);
    barrel(cr, 20, 20.5, 10, 3, kSteel);
    box(cr, 7, 7, 16, 18, red, 3);
    box(cr, 10, 4, 8, 24, red.scaled(0.8), 2);
    glow(cr, 19.5, 16, 3, rgb255(255, 230, 80), rgb255(150, 90, 0));
}

} // namespace

// type picks the function by its position in kDraw, where 0 is dozovir and 12 is hammer. The table
// has thirteen entries, so the caller must keep type within 0 to 12.
void draw_robot_top(cairo_t* cr, int type) {
    using Fn = void (*)(cairo_t*);
    static constexpr Fn kDraw[] = {dozovir,     hawk,    blackbird, rorodore, airviper,
                                   launcher,    tubs,    swarm,     gun016,   rabbit,
                                   defence_bug, elefant, hammer};
    kDraw[type](cr);
}

} // namespace tk
