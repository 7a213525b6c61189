/*
 * Draws each weapon's 32 by 32 sprite with cairo, in either a detailed style or a flat retro
 * style, centred on (16, 16) with moving shots pointing east. weapon_sprite seeds an Rng from k,
 * so the random shapes of smoke and forest repeat on every call. It then picks draw_retro or
 * draw_detailed and converts the surface with keyed_from_surface, using the colour from
 * weapon_sprite_key. The same index k selects the shape in both styles and also the key colour.
 */
#include "tools/art/weapon_sprites.h"

#include "tools/art/paint.h"
#include "tools/common/cairo_handles.h"
#include "tools/common/image_io.h"
#include "tools/common/rng.h"

#include <cmath>

namespace tk {
namespace {

const Paint kSteel = rgb255(150, 155, 165);
const Paint kRed = rgb255(220, 50, 30);

void rocket(cairo_t* cr, double len, double thick, Paint body, Paint tip) {
    // The rocket is centred on (16, 16), with an exhaust glow behind x0, the body over the first
    // 80% of len, a pointed tip over the rest, and two rear fins. For len 20 the body runs from x
    // 6 to 22 and the tip reaches 26.
    const double x0 = 16 - len / 2, y = 16;
    glow(cr, x0 - 1, y, thick * 0.9, rgb255(255, 170, 40), rgb255(180, 40, 0));
    rounded_rect(cr, x0, y - thick / 2, len * 0.8, thick, thick / 3);
    fill_metal(cr, body, 0.8);
    cairo_move_to(cr, x0 + len * 0.8, y - thick / 2);
    cairo_line_to(cr, x0 + len, y);
    cairo_line_to(cr, x0 + len * 0.8, y + thick / 2);
    cairo_close_path(cr);
    fill_metal(cr, tip, 0.8);
    // The two fins are open subpaths; the fill closes each one implicitly.
    cairo_move_to(cr, x0, y - thick / 2);
    cairo_line_to(cr, x0 - 2, y - thick);
    cairo_line_to(cr, x0 + 3, y - thick / 2);
    cairo_move_to(cr, x0, y + thick / 2);
    cairo_line_to(cr, x0 - 2, y + thick);
    cairo_line_to(cr, x0 + 3, y + thick / 2);
    fill_metal(cr, tip.scaled(0.8), 0.5);
}

void beam(cairo_t* cr, double len, double thick, Paint core, Paint rim) {
    // The gradient spans the beam's full height, with the rim colour at both edges and near white
    // in the middle. The core colour is used only by the glow at the front end.
    PatternPtr g(cairo_pattern_create_linear(0, 16 - thick, 0, 16 + thick));
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, rim.r, rim.g, rim.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.5, 1.0, 1.0, 0.95);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, rim.r, rim.g, rim.b);
    rounded_rect(cr, 16 - len / 2, 16 - thick, len, 2 * thick, thick);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    glow(cr, 16 + len / 2 - thick, 16, thick * 1.2, core, rim);
}

void shell(cairo_t* cr, double len, double thick, Paint p) {
    rounded_rect(cr, 16 - len / 2, 16 - thick / 2, len, thick, thick / 2);
    fill_metal(cr, p, 0.6);
    // The glow sits at the rear end of the shell.
    glow(cr, 16 - len / 2, 16, thick * 0.7, rgb255(255, 200, 60), rgb255(200, 80, 0));
}

void smoke(cairo_t* cr, Rng& rng) {
    // Nine grey puffs at random angles, up to 7 pixels from the centre, each 5 to 8 pixels in
    // radius.
    for (int i = 0; i < 9; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0, 7);
        fill_ball(cr, 16 + d * std::cos(a), 16 + d * std::sin(a), rng.range(5, 8),
                  rgb255(170, 170, 168), 0);
    }
}

void range_disc(cairo_t* cr) {
    PatternPtr g(cairo_pattern_create_radial(16, 16, 0, 16, 16, 15.5));
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, 0.55, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.85, 0.35, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, 0.9, 0.95, 1.0);
    cairo_arc(cr, 16, 16, 15.5, 0, 2 * M_PI);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
}

void forest(cairo_t* cr, Rng& rng) {
    // Crowns around the rim leave the robot in the middle partly visible.
    for (int i = 0; i < 9; ++i) {
        // Nine crowns spaced evenly around the circle, 10 to 13 pixels out, each angle jittered by
        // up to 0.2 radians.
        const double a = i * 2 * M_PI / 9 + rng.range(-0.2, 0.2);
        const double d = rng.range(10, 13);
        fill_ball(cr, 16 + d * std::cos(a), 16 + d * std::sin(a), rng.range(4, 5.5),
                  rgb255(46, 100, 40), 0.8);
    }
}

void particle(cairo_t* cr, Paint core, Paint rim) {
    glow(cr, 16, 16, 12, core, rim);
}

void emp(cairo_t* cr) {
    glow(cr, 16, 16, 10, rgb255(120, 255, 255), rgb255(0, 80, 160));
    cairo_set_source_rgb(cr, 0.7, 1.0, 1.0);
    cairo_set_line_width(cr, 1.5);
    // Six zigzag bolts, one every 60 degrees, each running from radius 6 out to 15 and all stroked
    // together.
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        cairo_move_to(cr, 16 + 6 * std::cos(a), 16 + 6 * std::sin(a));
        cairo_line_to(cr, 16 + 11 * std::cos(a + 0.3), 16 + 11 * std::sin(a + 0.3));
        cairo_line_to(cr, 16 + 15 * std::cos(a - 0.1), 16 + 15 * std::sin(a - 0.1));
    }
    cairo_stroke(cr);
}

// Three small rockets flying side by side.
void swarm(cairo_t* cr) {
    const double versatz[3][2] = {{3, -7}, {-4, 0}, {2, 7}};
    // Each rocket is drawn at the centre and shifted by its offset. The save and restore stop the
    // shifts from adding up.
    for (const auto& v : versatz) {
        cairo_save(cr);
        cairo_translate(cr, v[0], v[1]);
        rocket(cr, 12, 3.5, rgb255(120, 125, 135), rgb255(240, 200, 40));
        cairo_restore(cr);
    }
}

// The orbital missile seen from above as it comes down: a blunt nose inside a cross of fins,
// ringed by the glow of its re-entry.
void orbital(cairo_t* cr) {
    glow(cr, 16, 16, 15, rgb255(255, 150, 40), rgb255(160, 30, 0));
    for (int k = 0; k < 4; ++k) {
        // Four fins on the diagonals, each a triangle from two points at radius 4 out to a tip at
        // radius 12. The nose balls drawn afterwards cover the fin bases.
        const double a = k * M_PI / 2 + M_PI / 4;
        cairo_move_to(cr, 16 + 4 * std::cos(a - 0.5), 16 + 4 * std::sin(a - 0.5));
        cairo_line_to(cr, 16 + 12 * std::cos(a), 16 + 12 * std::sin(a));
        cairo_line_to(cr, 16 + 4 * std::cos(a + 0.5), 16 + 4 * std::sin(a + 0.5));
        cairo_close_path(cr);
        fill_metal(cr, rgb255(90, 95, 110), 0.8);
    }
    fill_ball(cr, 16, 16, 6.5, rgb255(170, 175, 190), 0.8);
    fill_ball(cr, 16, 16, 3, rgb255(220, 60, 30), 0.5);
}

void draw_detailed(cairo_t* cr, int k, Rng& rng) {
    // Cases 0 and 11 draw the same rocket. Any k outside 0 to 13 leaves the sprite blank.
    switch (k) {
    case 0:
        rocket(cr, 20, 5, kSteel, kRed);
        break;
    case 1:
        beam(cr, 28, 2.5, rgb255(255, 80, 60), rgb255(200, 20, 20));
        break;
    case 2:
        shell(cr, 10, 4, rgb255(200, 170, 60));
        break;
    case 3:
        swarm(cr);
        break;
    case 4:
        smoke(cr, rng);
        break;
    case 5:
        range_disc(cr);
        break;
    case 6:
        forest(cr, rng);
        break;
    case 7:
        particle(cr, rgb255(255, 170, 40), rgb255(200, 40, 0));
        break;
    case 8:
        rocket(cr, 14, 4, rgb255(70, 70, 80), rgb255(240, 200, 40));
        break;
    case 9:
        shell(cr, 8, 3, kSteel);
        break;
    case 10:
        emp(cr);
        break;
    case 11:
        rocket(cr, 20, 5, kSteel, kRed);
        break;
    case 12:
        rocket(cr, 26, 8, rgb255(110, 90, 140), rgb255(255, 120, 0));
        break;
    case 13:
        orbital(cr);
        break;
    default:
        break;
    }
}

// Flat, blocky shapes in few colours for the retro graphics set.
void draw_retro(cairo_t* cr, int k) {
    // Antialiasing is turned off so the blocks keep hard edges.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    auto block = [&](double x, double y, double w, double h, int r, int g, int b) {
        cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    };
    switch (k) {
    case 4:
        block(8, 8, 16, 16, 160, 160, 160);
        block(12, 4, 8, 24, 160, 160, 160);
        block(4, 12, 24, 8, 160, 160, 160);
        break;
    case 5:
        cairo_set_source_rgb(cr, 0.3, 0.8, 0.3);
        cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case 6:
        // i % 2 picks the column and i / 2 the row, which places blocks at (0,0), (24,0), (0,24)
        // and (24,24).
        for (int i = 0; i < 4; ++i)
            block(i % 2 ? 24 : 0, i / 2 ? 24 : 0, 8, 8, 0, 170, 0);
        break;
    case 7:
        block(10, 10, 12, 12, 255, 255, 0);
        break;
    case 10:
        block(8, 8, 16, 16, 0, 255, 255);
        break;
    case 13:
        block(8, 8, 16, 16, 255, 80, 0);
        block(12, 12, 8, 8, 200, 200, 200);
        break;
    case 1:
        block(2, 15, 28, 2, 255, 0, 0);
        break;
    // Every k without its own case, including the rockets and shells, draws a white bar with an
    // orange tip.
    default:
        block(10, 14, 12, 4, 255, 255, 255);
        block(20, 14, 4, 4, 255, 80, 0);
        break;
    }
}

} // namespace

Rgb weapon_sprite_key(int k) {
    // Sprites 4 and 7 use magenta as their key colour; every other sprite uses black.
    return k == 4 || k == 7 ? kMagenta : Rgb{0, 0, 0};
}

Pixmap weapon_sprite(int k, bool retro) {
    auto surface = make_surface(32, 32);
    auto cr = make_context(surface.get());
    // mix_seed combines a constant with k, giving each sprite its own repeatable random sequence.
    Rng rng(mix_seed(0x5eed, std::uint64_t(k)));
    if (retro)
        draw_retro(cr.get(), k);
    else
        draw_detailed(cr.get(), k, rng);
    return keyed_from_surface(surface.get(), weapon_sprite_key(k));
}

} // namespace tk
