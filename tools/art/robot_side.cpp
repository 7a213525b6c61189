/*
 * Draws shaded side views of the robot types into a 200 × 240 box that faces right, with the
 * ground line at kGround. Each robot function paints back to front, so later shapes cover earlier
 * ones. It combines shared helpers (box, limb, barrel, legs, panel_lines, missile_rack, antenna)
 * that all end in the metal, ball or glow fills of paint.h. draw_robot_side picks the function by
 * type index from a fixed table.
 */
#include "tools/art/paint.h"
#include "tools/art/robot_draw.h"

#include <cmath>
#include <initializer_list>

namespace tk {
namespace {

// This is the y coordinate that feet, treads and ground legs end on; leg places every foot box so
// its bottom edge lies here.
constexpr double kGround = 232;
const Paint kSteel = rgb255(96, 100, 108);
const Paint kDark = rgb255(50, 52, 60);
const Paint kRed = rgb255(220, 40, 30);
const Paint kAmber = rgb255(255, 170, 30);
const Paint kGlass = rgb255(80, 180, 255);

// The outline width is fixed at 2 for every box, so parts of different sizes get the same line
// weight.
void box(cairo_t* cr, double x, double y, double w, double h, Paint p, double radius = 4) {
    rounded_rect(cr, x, y, w, h, radius);
    fill_metal(cr, p, 2.0);
}

// A straight limb of the given width between two joints.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Paint p) {
    // The bar is laid out along the x axis in a frame rotated toward the second joint. It starts
    // w/2 before the first joint and is len + w long, so both round ends are centred on the
    // joints. For example, joints (0,0) and (30,40) with w = 10 give len = 50 and a bar from x =
    // -5 to 55.
    const double len = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    rounded_rect(cr, -w / 2, -w / 2, len + w, w, w / 2);
    // The path keeps its rotated shape after restore. This means the fill gradient and the outline
    // width are applied in the unrotated frame.
    cairo_restore(cr);
    fill_metal(cr, p, 2.0);
}

void barrel(cairo_t* cr, double x, double y, double len, double thick, Paint p) {
    box(cr, x, y - thick / 2, len, thick, p, thick / 4);
    set_paint(cr, p.scaled(0.3));
    // A dark slot 3 units wide, set 1 unit inside the top and bottom edges, marks the muzzle just
    // behind the tip.
    cairo_rectangle(cr, x + len - 4, y - thick / 2 + 1, 3, thick - 2);
    cairo_fill(cr);
}

// A reverse-knee leg: hip, knee forward, ankle back, broad foot.
void leg(cairo_t* cr, double hx, double hy, double s, Paint p) {
    // The foot line is 8 s above the ground. The knee sits 16 s ahead of the hip and 45% of the
    // way down, and the ankle sits 6 s behind the hip. For the hip (98,150) with s = 1, this gives
    // foot 224, knee (114, 183.3) and ankle (92, 218).
    const double foot = kGround - 8 * s;
    const double kx = hx + 16 * s, ky = hy + (foot - hy) * 0.45;
    const double ax = hx - 6 * s, ay = foot - 6 * s;
    limb(cr, hx, hy, kx, ky, 16 * s, p);
    limb(cr, kx, ky, ax, ay, 13 * s, p.scaled(0.85));
    // The knee ball is drawn after both limbs so it covers the joint where the thigh and shin
    // overlap.
    fill_ball(cr, kx, ky, 9 * s, kSteel, 2);
    box(cr, ax - 20 * s, kGround - 12 * s, 44 * s, 12 * s, kDark, 3 * s);
}

void legs(cairo_t* cr, double hx, double hy, double s, Paint p) {
    // The far leg is drawn first, 14 s further back and darkened to 60%, so the near leg overlaps
    // it.
    leg(cr, hx - 14 * s, hy, s, p.scaled(0.6));
    leg(cr, hx, hy, s, p);
}

// One seam runs down at a quarter of the width and one runs across at 60% of the height. Two
// rivets sit near the top corners, brightened by 1.2 and drawn without an outline.
void panel_lines(cairo_t* cr, double x, double y, double w, double h, Paint p) {
    set_paint(cr, p.scaled(0.45), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x + w * 0.25, y + 6);
    cairo_line_to(cr, x + w * 0.25, y + h - 6);
    cairo_move_to(cr, x + 6, y + h * 0.6);
    cairo_line_to(cr, x + w - 6, y + h * 0.6);
    cairo_stroke(cr);
    for (double rx : {x + 8, x + w - 8})
        fill_ball(cr, rx, y + 8, 2, p.scaled(1.2), 0);
}

void missile_rack(cairo_t* cr, double x, double y, double w, double h, Paint p, int rows) {
    box(cr, x, y, w, h, p, 5);
    // The warheads are spread evenly along the right edge: row i is centred at y + (i + 0.5) h /
    // rows. With h = 48 and 3 rows, the centres are at offsets 8, 24 and 40.
    for (int i = 0; i < rows; ++i)
        fill_ball(cr, x + w - 6, y + (i + 0.5) * h / rows, 5, kRed, 1.5);
}

// The mast rises len units straight up from (x, y), and a red glow marks its tip.
void antenna(cairo_t* cr, double x, double y, double len) {
    set_paint(cr, kSteel);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - len);
    cairo_stroke(cr);
    glow(cr, x, y - len, 4, kRed, rgb255(120, 0, 0));
}

void dozovir(cairo_t* cr) {
    const Paint khaki = rgb255(176, 156, 96);
    legs(cr, 98, 150, 1.0, khaki.scaled(0.8));
    box(cr, 50, 80, 100, 76, khaki, 14);
    panel_lines(cr, 50, 80, 100, 76, khaki);
    missile_rack(cr, 36, 34, 86, 48, khaki.scaled(0.85), 3);
    // The shorter rack is drawn second, so it sits in front of the longer rack behind it.
    missile_rack(cr, 36, 34, 60, 48, khaki.scaled(0.8), 3);
    box(cr, 128, 92, 26, 22, kGlass.scaled(0.6), 5);
    glow(cr, 140, 101, 8, kGlass, rgb255(20, 60, 120));
    barrel(cr, 130, 134, 62, 9, kSteel);
    antenna(cr, 60, 34, 22);
}

// The legs go first; then come the backpack and antenna, the six-sided hull, its seams, the amber
// wedge, a dark pack at the back, and the gun with its mount drawn over the hull.
void hawk(cairo_t* cr) {
    const Paint blue = rgb255(60, 115, 210);
    legs(cr, 96, 146, 1.0, blue.scaled(0.85));
    box(cr, 40, 36, 34, 30, rgb255(160, 150, 110), 5);
    antenna(cr, 50, 36, 18);
    cairo_move_to(cr, 50, 60);
    cairo_line_to(cr, 130, 60);
    cairo_line_to(cr, 160, 95);
    cairo_line_to(cr, 150, 150);
    cairo_line_to(cr, 60, 155);
    cairo_line_to(cr, 46, 110);
    cairo_close_path(cr);
    fill_metal(cr, blue, 2.5);
    panel_lines(cr, 55, 62, 90, 90, blue);
    cairo_move_to(cr, 132, 72);
    cairo_line_to(cr, 152, 96);
    cairo_line_to(cr, 134, 100);
    cairo_close_path(cr);
    fill_metal(cr, kAmber, 1.5);
    box(cr, 30, 80, 24, 34, kDark, 5);
    barrel(cr, 100, 118, 96, 10, rgb255(190, 196, 206));
    box(cr, 92, 108, 36, 22, blue.scaled(0.8), 5);
}

void blackbird(cairo_t* cr) {
    const Paint graphite = rgb255(66, 68, 82);
    // The legs use a paint brightened by 1.1, so they stand out a little against the graphite hull
    // drawn over them.
    legs(cr, 100, 150, 0.95, graphite.scaled(1.1));
    cairo_move_to(cr, 40, 90);
    cairo_line_to(cr, 70, 60);
    cairo_line_to(cr, 140, 60);
    cairo_line_to(cr, 170, 100);
    cairo_line_to(cr, 140, 155);
    cairo_line_to(cr, 60, 155);
    cairo_close_path(cr);
    fill_metal(cr, graphite, 2.5);
    box(cr, 60, 24, 70, 40, kDark, 4);
    // Four red lamps stand in a column at y = 30, 39, 48 and 57 along the front of the top box.
    for (int i = 0; i < 4; ++i)
        fill_ball(cr, 122, 30 + i * 9, 4, kRed, 1);
    box(cr, 138, 82, 26, 8, rgb255(255, 40, 40), 3);
    barrel(cr, 110, 118, 86, 7, rgb255(170, 176, 190));
    barrel(cr, 110, 134, 70, 7, rgb255(150, 156, 170));
    box(cr, 96, 110, 28, 34, graphite.scaled(0.8), 4);
}

void rorodore(cairo_t* cr) {
    const Paint rust = rgb255(196, 112, 48);
    legs(cr, 90, 150, 1.15, rust.scaled(0.8));
    fill_ball(cr, 92, 110, 52, rust, 2.5);
    box(cr, 74, 40, 40, 30, rust.scaled(0.7), 8);
    box(cr, 100, 50, 14, 10, rgb255(120, 255, 90), 3);
    // The arm runs from the body to a steel ball. Three grooves are collected in the loop and
    // stroked in one call after it.
    limb(cr, 100, 110, 150, 126, 22, rust.scaled(0.8));
    fill_ball(cr, 164, 128, 26, kSteel, 2.5);
    set_paint(cr, kSteel.scaled(0.4));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 168 + i * 6, 110);
        cairo_line_to(cr, 168 + i * 6, 144);
    }
    cairo_stroke(cr);
}

void airviper(cairo_t* cr) {
    const Paint silver = rgb255(205, 210, 222);
    // The engine glow comes first so the fuselage drawn next covers its inner part and only the
    // flame shows behind.
    glow(cr, 20, 120, 16, kAmber, rgb255(160, 40, 0));
    cairo_move_to(cr, 40, 100);
    cairo_line_to(cr, 22, 58);
    cairo_line_to(cr, 40, 58);
    cairo_line_to(cr, 80, 104);
    cairo_close_path(cr);
    fill_metal(cr, silver.scaled(0.85), 2);
    cairo_move_to(cr, 196, 124);
    cairo_curve_to(cr, 170, 104, 150, 100, 120, 102);
    cairo_line_to(cr, 30, 106);
    cairo_line_to(cr, 26, 134);
    cairo_line_to(cr, 150, 136);
    cairo_curve_to(cr, 170, 134, 186, 130, 196, 124);
    cairo_close_path(cr);
    fill_metal(cr, silver, 2);
    cairo_move_to(cr, 150, 104);
    cairo_curve_to(cr, 140, 88, 112, 88, 104, 104);
    cairo_close_path(cr);
    fill_metal(cr, kGlass, 1.5);
    cairo_move_to(cr, 70, 124);
    cairo_line_to(cr, 130, 124);
    cairo_line_to(cr, 90, 150);
    cairo_line_to(cr, 60, 150);
    cairo_close_path(cr);
    fill_metal(cr, silver.scaled(0.75), 2);
    set_paint(cr, rgb255(255, 200, 0));
    cairo_rectangle(cr, 40, 112, 100, 4);
    cairo_fill(cr);
    barrel(cr, 120, 140, 56, 6, kSteel);
    // Thin struts reach down: it hovers above the ground.
    limb(cr, 80, 134, 80, 200, 5, kSteel);
    limb(cr, 140, 134, 140, 200, 5, kSteel);
    glow(cr, 80, 210, 9, rgb255(120, 200, 255), rgb255(0, 40, 120));
    glow(cr, 140, 210, 9, rgb255(120, 200, 255), rgb255(0, 40, 120));
}

// A trapezoid track base is drawn first, then a turret box. Two missile racks follow in a frame
// turned -0.35 rad about (100,140), which tilts their front ends upward in cairo's y-down space.
void launcher(cairo_t* cr) {
    const Paint green = rgb255(112, 126, 100);
    cairo_move_to(cr, 20, kGround);
    cairo_line_to(cr, 40, 186);
    cairo_line_to(cr, 160, 186);
    cairo_line_to(cr, 180, kGround);
    cairo_close_path(cr);
    fill_metal(cr, kDark, 2);
    box(cr, 70, 150, 60, 40, kSteel, 6);
    cairo_save(cr);
    cairo_translate(cr, 100, 140);
    cairo_rotate(cr, -0.35);
    missile_rack(cr, -60, -70, 130, 44, green, 3);
    missile_rack(cr, -60, -22, 130, 44, green.scaled(0.85), 3);
    cairo_restore(cr);
    box(cr, 74, 156, 20, 10, rgb255(255, 210, 60), 3);
}

void tubs(cairo_t* cr) {
    const Paint yellow = rgb255(222, 186, 40);
    box(cr, 40, 196, 120, 36, kDark, 14);
    // The wheels stand at x = 56, 82, 108 and 134. The next step, 160, fails the bound, so there
    // are four.
    for (double x = 56; x < 150; x += 26)
        fill_ball(cr, x, 214, 11, kSteel, 2);
    box(cr, 50, 100, 96, 100, yellow, 16);
    set_paint(cr, rgb255(30, 30, 30), 0.9);
    // The rectangles for the stripes at y = 120, 144 and 168 build one path and are filled
    // together after the loop.
    for (double y = 120; y < 190; y += 24) {
        cairo_rectangle(cr, 52, y, 92, 8);
    }
    cairo_fill(cr);
    // Closing the arc draws its chord, so the shape is a dish that bulges to the right of x = 150.
    cairo_arc(cr, 150, 140, 36, -M_PI / 2.3, M_PI / 2.3);
    cairo_close_path(cr);
    fill_metal(cr, kSteel, 2);
    glow(cr, 172, 140, 16, rgb255(80, 255, 255), rgb255(0, 90, 140));
    barrel(cr, 120, 186, 64, 7, kSteel);
    box(cr, 80, 80, 36, 24, yellow.scaled(0.8), 6);
}

void swarm(cairo_t* cr) {
    const Paint orange = rgb255(230, 80, 36);
    // Each entry is one bug as {x, y, scale}: the centre of its shell base and its size factor.
    const double bugs[5][3] = {
        {50, 200, 1.0}, {130, 214, 0.8}, {100, 150, 0.9}, {160, 110, 0.7}, {60, 90, 0.75}};
    for (const auto& b : bugs) {
        const double x = b[0], y = b[1], s = b[2];
        set_paint(cr, kDark);
        cairo_set_line_width(cr, 3 * s);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, x + k * 14 * s, y);
            cairo_line_to(cr, x + k * 18 * s, y + 20 * s);
        }
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The unit upper half-arc is scaled into a half-ellipse 30 s wide and 16 s high. The
        // restore comes before the fill so the outline width is not stretched.
        cairo_scale(cr, 30 * s, 16 * s);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_metal(cr, orange, 2);
        glow(cr, x + 24 * s, y - 5 * s, 5 * s, rgb255(255, 240, 80), rgb255(150, 80, 0));
    }
}

void gun016(cairo_t* cr) {
    const Paint olive = rgb255(86, 110, 54);
    box(cr, 14, 184, 172, 48, kDark, 22);
    // The wheels stand at x = 38, 69, 100, 131 and 162. The next step, 193, is past the bound, so
    // there are five.
    for (double x = 38; x < 170; x += 31)
        fill_ball(cr, x, 208, 14, kSteel, 2);
    box(cr, 30, 138, 140, 50, olive, 8);
    panel_lines(cr, 30, 138, 140, 50, olive);
    box(cr, 60, 96, 80, 46, olive.scaled(1.1), 14);
    barrel(cr, 120, 116, 78, 16, olive.scaled(0.8));
    box(cr, 180, 108, 18, 16, kDark, 3);
    box(cr, 70, 104, 18, 12, kRed, 3);
}

void rabbit(cairo_t* cr) {
    const Paint pale = rgb255(150, 222, 232);
    legs(cr, 100, 170, 0.7, pale.scaled(0.75));
    // The ears are two limbs angled up and back from the head, and the far one is darker.
    limb(cr, 76, 120, 44, 30, 14, pale.scaled(0.85));
    limb(cr, 88, 118, 68, 24, 14, pale);
    cairo_save(cr);
    cairo_translate(cr, 104, 140);
    cairo_scale(cr, 46, 36);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_metal(cr, pale, 2.5);
    glow(cr, 132, 130, 10, rgb255(255, 90, 160), rgb255(120, 0, 60));
    barrel(cr, 120, 156, 66, 6, kSteel);
}

void defence_bug(cairo_t* cr) {
    const Paint purple = rgb255(132, 66, 168);
    set_paint(cr, rgb255(40, 30, 50));
    cairo_set_line_width(cr, 7);
    // Each leg is a bent line, out to the back and then down to the ground. All three are stroked
    // in one call.
    for (double x : {60.0, 100.0, 140.0}) {
        cairo_move_to(cr, x, 180);
        cairo_line_to(cr, x - 16, 206);
        cairo_line_to(cr, x - 10, kGround);
    }
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 100, 190);
    // Scaling the unit arc from π to 2π gives the upper half of an ellipse 74 wide and 66 high for
    // the shell.
    cairo_scale(cr, 74, 66);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    fill_metal(cr, purple, 2.5);
    set_paint(cr, purple.scaled(0.4));
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, 100, 190, 50, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
    barrel(cr, 150, 160, 46, 9, kSteel);
    barrel(cr, 150, 178, 46, 9, kSteel);
    glow(cr, 160, 146, 6, rgb255(120, 255, 80), rgb255(0, 100, 0));
}

void elefant(cairo_t* cr) {
    const Paint grey = rgb255(146, 146, 158);
    legs(cr, 96, 160, 1.25, grey.scaled(0.8));
    box(cr, 16, 56, 150, 116, grey, 24);
    panel_lines(cr, 16, 56, 150, 116, grey);
    box(cr, 50, 70, 56, 70, grey.scaled(0.75), 14);
    // The trunk curves from the body down to y = 150. The grooves at y = 126, 133, 140 and 147 are
    // stroked together across its tip.
    cairo_move_to(cr, 150, 100);
    cairo_curve_to(cr, 190, 100, 196, 120, 196, 150);
    cairo_line_to(cr, 176, 150);
    cairo_curve_to(cr, 176, 128, 170, 122, 150, 124);
    cairo_close_path(cr);
    fill_metal(cr, grey.scaled(0.85), 2.5);
    set_paint(cr, grey.scaled(0.4));
    cairo_set_line_width(cr, 2);
    for (double y = 126; y < 150; y += 7) {
        cairo_move_to(cr, 176, y);
        cairo_line_to(cr, 196, y);
    }
    cairo_stroke(cr);
    box(cr, 130, 70, 26, 18, kAmber, 5);
}

void hammer(cairo_t* cr) {
    const Paint red = rgb255(204, 52, 48);
    // The glow at the back is drawn before the legs and body so they cover most of it.
    glow(cr, 44, 160, 18, rgb255(90, 170, 255), rgb255(10, 40, 120));
    legs(cr, 100, 150, 0.95, red.scaled(0.8));
    box(cr, 30, 70, 30, 84, kSteel, 6);
    box(cr, 54, 60, 100, 90, red, 12);
    panel_lines(cr, 54, 60, 100, 90, red);
    box(cr, 124, 70, 34, 26, rgb255(255, 230, 80), 6);
    barrel(cr, 110, 120, 84, 14, kSteel);
    box(cr, 98, 108, 32, 26, red.scaled(0.75), 5);
}

} // namespace

// type must lie in 0..12: the table has one entry for each of those indices, in the order listed,
// and the index is not checked.
void draw_robot_side(cairo_t* cr, int type) {
    using Fn = void (*)(cairo_t*);
    static constexpr Fn kDraw[] = {dozovir,     hawk,    blackbird, rorodore, airviper,
                                   launcher,    tubs,    swarm,     gun016,   rabbit,
                                   defence_bug, elefant, hammer};
    kDraw[type](cr);
}

} // namespace tk
