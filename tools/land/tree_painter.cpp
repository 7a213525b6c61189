/*
 * Scatters tree crowns over the forest fields of a landscape and paints them with cairo.
 * paint_trees first picks positions: one tree near each forest field's centre, plus random trees
 * per field that stay on forest pixels and away from other fields' centres, then mirrored copies
 * for the strips past the grid. All trees share one shadow fill, then each is drawn as a shaded
 * round crown in summer or desert colours, or as a snowy star-shaped pine in winter. One generator
 * seeded from the seed drives both placement and pine drawing, so the same seed and terrain give
 * the same picture.
 */
#include "tools/land/tree_painter.h"

#include "tools/common/cairo_handles.h"
#include "tools/common/rng.h"
#include "tools/land/field_map.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

// One crown: centre x, y in picture pixels and radius r.
struct Tree {
    double x, y, r;
};

// Three RGB triples running from the lit side of a crown to its rim, each channel from 0 to 1 as
// cairo expects.
struct Shades {
    double light[3], mid[3], dark[3];
};

// Fills a disc of radius r with a radial gradient whose focus sits 0.45 r up and left of the
// centre. The outer circle is 1.05 r, so the whole disc lies inside it and the pure dark stop is
// never quite reached.
void crown(cairo_t* cr, const Tree& t, const Shades& s) {
    // The highlight sits towards the sun; the middle of the crown keeps the mid tone.
    PatternPtr g(
        cairo_pattern_create_radial(t.x - t.r * 0.45, t.y - t.r * 0.45, 0, t.x, t.y, t.r * 1.05));
    // Stops 0.35 and 0.75 both hold the mid tone, so colour is flat across that band and changes
    // only in the core and at the rim.
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, s.light[0], s.light[1], s.light[2]);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.35, s.mid[0], s.mid[1], s.mid[2]);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.75, s.mid[0], s.mid[1], s.mid[2]);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, s.dark[0], s.dark[1], s.dark[2]);
    cairo_set_source(cr, g.get());
    cairo_arc(cr, t.x, t.y, t.r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void pine(cairo_t* cr, const Tree& t, Rng& rng) {
    const int spikes = 7;
    const double turn = rng.range(0, M_PI);
    auto star = [&](double rr) {
        for (int k = 0; k < spikes * 2; ++k) {
            // Consecutive points are pi/7 apart, so the 14 points close the full circle; odd k are
            // the notches.
            const double a = turn + k * M_PI / spikes;
            const double d = (k % 2 ? 0.55 : 1.0) * rr;
            if (k == 0)
                cairo_move_to(cr, t.x + d * std::cos(a), t.y + d * std::sin(a));
            else
                cairo_line_to(cr, t.x + d * std::cos(a), t.y + d * std::sin(a));
        }
        cairo_close_path(cr);
    };
    PatternPtr g(cairo_pattern_create_radial(t.x - t.r * 0.3, t.y - t.r * 0.3, 0, t.x, t.y, t.r));
    cairo_pattern_add_color_stop_rgb(g.get(), 0.0, 0.26, 0.40, 0.33);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.5, 0.16, 0.29, 0.24);
    cairo_pattern_add_color_stop_rgb(g.get(), 1.0, 0.07, 0.15, 0.12);
    cairo_set_source(cr, g.get());
    star(t.r);
    cairo_fill(cr);
    // Snow caught on the sunny side of the branches.
    cairo_set_source_rgba(cr, 0.93, 0.96, 1.0, 0.85);
    // The dabs sit at 0.62 r around angles near -2.2, -1.75 and -1.3 radians, each jittered by up
    // to 0.2. With y growing downwards they lie in the upper half of the crown, leaning left.
    for (int k = 0; k < 3; ++k) {
        const double a = -2.2 + k * 0.45 + rng.range(-0.2, 0.2);
        cairo_arc(cr, t.x + t.r * 0.62 * std::cos(a), t.y + t.r * 0.62 * std::sin(a), t.r * 0.17, 0,
                  2 * M_PI);
        cairo_fill(cr);
    }
}

} // namespace

// Positions are settled before anything is drawn, because every shadow must be laid before any
// crown. rng is also consumed while drawing pines, so this order keeps a seed reproducible.
void paint_trees(cairo_t* cr, const Terrain& terrain, const std::vector<short>& pixel_field,
                 std::uint64_t seed) {
    Rng rng(mix_seed(seed, 50));
    const bool desert = terrain.kind == LandKind::Desert;
    const bool winter = terrain.kind == LandKind::Winter;
    // Desert shrubs are smaller and sparser: radii 3.2 to 4.6 and 7 per field, against 4.5 to 6.5
    // and 13 elsewhere.
    const double rmin = desert ? 3.2 : 4.5;
    const double rmax = desert ? 4.6 : 6.5;
    const int per_field = desert ? 7 : 13;

    // Looks up which field the pixel shows. Points outside the picture are clamped to its border
    // pixel, so pixel_field must hold kScreenW x kScreenH entries.
    auto is_forest_pixel = [&](double x, double y) {
        const int ix = std::clamp(int(x), 0, hex::kScreenW - 1);
        const int iy = std::clamp(int(y), 0, hex::kScreenH - 1);
        return terrain.code[pixel_field[std::size_t(iy) * hex::kScreenW + ix]] == kForest;
    };
    // A crown may not touch the centre of a field of another class.
    auto clear_of_other_centres = [&](const Tree& t) {
        // A tree is rejected when any nearby non-forest field has its centre closer than r + 4
        // pixels; for r = 5 that is anything within 9 pixels.
        const FieldNeighbourhood n = fields_near(float(t.x), float(t.y));
        for (int k = 0; k < n.count; ++k) {
            if (terrain.code[n.field[k]] == kForest) continue;
            if (std::sqrt(n.dist2[k]) < t.r + 4.0) return false;
        }
        return true;
    };

    std::vector<Tree> trees;
    std::vector<Tree> centre_trees; // drawn last, so every forest centre shows a crown
    for (int c = 0; c < hex::kCols; ++c) {
        for (int r = 0; r < hex::kRows; ++r) {
            if (terrain.at(c, r) != kForest) continue;
            // The +0.5 moves to the middle of the centre pixel. The centre tree is jittered by up
            // to 1.5 pixels and takes a radius from the top 0.8 of the range, so it is among the
            // largest crowns.
            const double cx = hex::centre_x(c, r) + 0.5, cy = hex::centre_y(r) + 0.5;
            centre_trees.push_back({cx + rng.range(-1.5, 1.5), cy + rng.range(-1.5, 1.5),
                                    rng.range(rmax - 0.8, rmax)});
            int placed = 0;
            // At most three draws are made per wanted tree, so a narrow or broken-up field ends
            // with fewer trees and the loop still stops.
            for (int k = 0; k < per_field * 3 && placed < per_field; ++k) {
                const double a = rng.range(0, 2 * M_PI);
                // The square root of a uniform value spreads points evenly over the area of a
                // 17-pixel disc; without it they would crowd the centre.
                const double d = std::sqrt(rng.uniform()) * 17.0;
                const Tree t{cx + d * std::cos(a), cy + d * std::sin(a), rng.range(rmin, rmax)};
                // The centre and the points 0.7 r to the left, right and below must all lie on
                // forest pixels, so a crown does not spill visibly into a neighbouring field; the
                // upper side is not tested.
                if (!is_forest_pixel(t.x, t.y) || !is_forest_pixel(t.x - t.r * 0.7, t.y) ||
                    !is_forest_pixel(t.x + t.r * 0.7, t.y) ||
                    !is_forest_pixel(t.x, t.y + t.r * 0.7) || !clear_of_other_centres(t))
                    continue;
                trees.push_back(t);
                ++placed;
            }
        }
    }
    // Centre trees are appended after the scattered ones. The sort below covers only the range
    // before first_centre, so centre trees keep their order and are drawn after every scattered
    // tree of the grid.
    const std::size_t first_centre = trees.size();
    trees.insert(trees.end(), centre_trees.begin(), centre_trees.end());
    // The strips past the grid mirror the trees next to them.
    const std::size_t in_grid = trees.size();
    // Only trees present before mirroring are reflected, so copies are not reflected again. A tree
    // within 110 pixels above kMirrorBottom gets a copy at 2 kMirrorBottom - y, and one within 20
    // pixels left of kMirrorRight gets a copy at 2 kMirrorRight - x. A tree near the corner gets
    // two copies, each mirrored in one direction only.
    for (std::size_t i = 0; i < in_grid; ++i) {
        const Tree t = trees[i];
        if (t.y > kMirrorBottom - 110) trees.push_back({t.x, 2 * kMirrorBottom - t.y, t.r});
        if (t.x > kMirrorRight - 20) trees.push_back({2 * kMirrorRight - t.x, t.y, t.r});
    }
    // Back to front, so lower crowns overlap the ones above them.
    std::stable_sort(trees.begin(), trees.begin() + first_centre,
                     [](const Tree& a, const Tree& b) { return a.y < b.y; });

    // All shadows go into one path that is filled once, so where shadows overlap the translucent
    // colour is applied only once and the overlap does not darken.
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.05, winter ? 0.22 : 0.33);
    for (const Tree& t : trees) {
        // Each circle starts its own sub-path, so no straight line joins it to the previous
        // circle.
        cairo_new_sub_path(cr);
        // The shadow is offset 0.45 r right and 0.5 r down from the crown and is slightly larger
        // than it.
        cairo_arc(cr, t.x + t.r * 0.45, t.y + t.r * 0.5, t.r * 1.02, 0, 2 * M_PI);
    }
    cairo_fill(cr);

    const Shades summer{{0.24, 0.44, 0.22}, {0.12, 0.29, 0.16}, {0.04, 0.14, 0.06}};
    const Shades scrub{{0.58, 0.60, 0.30}, {0.41, 0.45, 0.19}, {0.22, 0.25, 0.09}};
    // Crowns are drawn in vector order: the sorted scattered trees, then the centre trees, then
    // the mirrored copies.
    for (const Tree& t : trees) {
        if (winter)
            pine(cr, t, rng);
        else
            crown(cr, t, desert ? scrub : summer);
    }
}

} // namespace tk
