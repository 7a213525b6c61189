/*
 * Paints the landscape picture in one of two styles, both writing pixels straight into a cairo
 * image surface and then drawing lines over it with cairo. The detailed style maps each pixel to a
 * field through a noise-warped nearest-centre lookup, blends a smooth height field and measures
 * water depth and shore distance. It lays blurred class colours, per-kind texture and hill shading
 * under trees and faint hex outlines. The retro style colours 4 x 4 blocks, keeps a disc around
 * each centre exact, and adds a dither and strong outlines.
 */
#include "tools/land/land_painter.h"

#include "tools/common/cairo_handles.h"
#include "tools/common/image_io.h"
#include "tools/common/noise.h"
#include "tools/common/rng.h"
#include "tools/land/field_map.h"
#include "tools/land/land_palette.h"
#include "tools/land/tree_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tk {
namespace {

// Every per-pixel vector below is W * H long in row-major order, with index y * W + x.
constexpr int W = hex::kScreenW;
constexpr int H = hex::kScreenH;

struct Col {
    float r = 0, g = 0, b = 0;
};
Col col(Rgb c) {
    return {float(c.r), float(c.g), float(c.b)};
}
// Linear blend: t = 0 gives a and t = 1 gives b, so t = 0.25 between 0 and 100 gives 25.
Col mix(Col a, Col b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Col scale(Col a, float f) {
    return {a.r * f, a.g * f, a.b * f};
}
// Gives 0 at or below e0 and 1 at or above e1, with a smooth S-curve between, so halfway gives
// 0.5.
float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// Repeatable per pixel and seed: the coordinates are multiplied into the seed and mixed, and the
// low 16 bits are scaled to 0..1.
float hash01(int x, int y, std::uint64_t seed) {
    std::uint64_t h = seed ^ (std::uint64_t(std::uint32_t(x)) * 0x9E3779B97F4A7C15ULL) ^
                      (std::uint64_t(std::uint32_t(y)) * 0xC2B2AE3D27D4EB4FULL);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return float(h & 0xFFFF) / 65535.0f;
}

// Heights in levels for blending. Cliffs stand above high hills and water dips below the plain, so
// blended height sinks toward the shores; every other code counts as 0.
float field_height(int code) {
    switch (code) {
    case kHillLow:
        return 1.0f;
    case kHillMid:
        return 2.0f;
    case kHillHigh:
        return 3.0f;
    case kCliffs:
        return 3.6f;
    case kWater:
        return -0.3f;
    default:
        return 0.0f;
    }
}

// Distance in pixels to the nearest pixel outside the mask (3-4 chamfer).
std::vector<float> distance_inside(const std::vector<bool>& mask) {
    // Pixels outside the mask start at 0 and inside pixels start at a large value. A forward pass
    // and a backward pass carry minimum costs of 3 per straight step and 4 per diagonal step, and
    // dividing by 3 gives pixels, so two straight steps end at 6 / 3 = 2.
    constexpr float kBig = 1e6f;
    std::vector<float> d(mask.size());
    for (std::size_t i = 0; i < mask.size(); ++i)
        d[i] = mask[i] ? kBig : 0.0f;
    auto at = [&](int x, int y) -> float& { return d[std::size_t(y) * W + x]; };
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            float& v = at(x, y);
            if (v == 0.0f) continue;
            if (x > 0) v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) v = std::min(v, at(x, y - 1) + 3);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 4);
            if (x < W - 1 && y > 0) v = std::min(v, at(x + 1, y - 1) + 4);
        }
    }
    for (int y = H - 1; y >= 0; --y) {
        for (int x = W - 1; x >= 0; --x) {
            float& v = at(x, y);
            if (v == 0.0f) continue;
            if (x < W - 1) v = std::min(v, at(x + 1, y) + 3);
            if (y < H - 1) v = std::min(v, at(x, y + 1) + 3);
            if (x < W - 1 && y < H - 1) v = std::min(v, at(x + 1, y + 1) + 4);
            if (x > 0 && y < H - 1) v = std::min(v, at(x - 1, y + 1) + 4);
        }
    }
    for (float& v : d)
        v /= 3.0f;
    return d;
}

// Separable blur: a horizontal pass into tmp, then a vertical pass back into img, each averaging 2
// * radius + 1 pixels with the edge pixels repeated.
void box_blur(std::vector<Col>& img, int radius) {
    std::vector<Col> tmp(img.size());
    const float inv = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            Col s;
            for (int k = -radius; k <= radius; ++k) {
                const Col& c = img[std::size_t(y) * W + std::clamp(x + k, 0, W - 1)];
                s.r += c.r;
                s.g += c.g;
                s.b += c.b;
            }
            tmp[std::size_t(y) * W + x] = scale(s, inv);
        }
    }
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            Col s;
            for (int k = -radius; k <= radius; ++k) {
                const Col& c = tmp[std::size_t(std::clamp(y + k, 0, H - 1)) * W + x];
                s.r += c.r;
                s.g += c.g;
                s.b += c.b;
            }
            img[std::size_t(y) * W + x] = scale(s, inv);
        }
    }
}

std::uint32_t pack(Col c) {
    // Each channel is rounded and clamped to 0..255 (300.4 gives 255) and packed as opaque ARGB,
    // the word layout of a cairo ARGB32 surface.
    auto ch = [](float v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Traces a hexagon of radius 16 around every field centre; the 0.5 offset puts 1 px lines on pixel
// centres, and all the paths are stroked in one call.
void stroke_hex_outlines(cairo_t* cr, double alpha, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    for (int c = 0; c < hex::kCols; ++c) {
        for (int r = 0; r < hex::kRows; ++r) {
            const double cx = hex::centre_x(c, r) + 0.5;
            const double cy = hex::centre_y(r) + 0.5;
            for (int k = 0; k < 6; ++k) {
                const double a = (30.0 + 60.0 * k) * M_PI / 180.0;
                const double px = cx + 16.0 * std::cos(a);
                const double py = cy + 16.0 * std::sin(a);
                if (k == 0)
                    cairo_move_to(cr, px, py);
                else
                    cairo_line_to(cr, px, py);
            }
            cairo_close_path(cr);
        }
    }
    cairo_stroke(cr);
}

struct PixelFields {
    std::vector<short> field;  // field shown at each pixel
    std::vector<float> height; // smooth height in levels
};

// Each pixel's field is the centre nearest its warped, mirrored position. Its height is a
// Gaussian-weighted mean of nearby field heights (sigma 9 px, so kSigma2 = 2 * 81); two equally
// distant fields alone, with heights 0 and 2, give 1. Ridged roughness grows with that height up
// to a cap of 1.5, so a flat plain gets none, while a broad swell applies everywhere.
PixelFields map_pixels(const Terrain& t, std::uint64_t seed) {
    const Noise2 warp_x(mix_seed(seed, 20));
    const Noise2 warp_y(mix_seed(seed, 21));
    const Noise2 rough(mix_seed(seed, 22));
    const Noise2 swell(mix_seed(seed, 23));
    PixelFields pf;
    pf.field.resize(std::size_t(W) * H);
    pf.height.resize(std::size_t(W) * H);
    constexpr float kSigma2 = 2.0f * 9.0f * 9.0f;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // A small warp (at most 5 px per axis) rounds off the hexagons without ever
            // moving a field centre into a neighbour.
            const float wx = (warp_x.fbm(x / 22.0f, y / 22.0f, 2) - 0.5f) * 10.0f;
            const float wy = (warp_y.fbm(x / 22.0f, y / 22.0f, 2) - 0.5f) * 10.0f;
            const FieldNeighbourhood n =
                fields_near(mirror_x(float(x)) + wx, mirror_y(float(y)) + wy);
            const std::size_t i = std::size_t(y) * W + x;
            pf.field[i] = short(n.field[0]);
            float sw = 0, sh = 0;
            for (int k = 0; k < n.count; ++k) {
                const float w = std::exp(-n.dist2[k] / kSigma2);
                sw += w;
                sh += w * field_height(t.code[n.field[k]]);
            }
            const float base = sh / sw;
            const float m = std::clamp(base, 0.0f, 1.5f);
            pf.height[i] = base + (rough.ridged(x / 36.0f, y / 36.0f, 4) - 0.45f) * 0.6f * m +
                           (swell.fbm(x / 70.0f, y / 70.0f, 3) - 0.5f) * 0.35f;
        }
    }
    return pf;
}

// depth is the distance to the bank in pixels, and t rises from 0 at the bank to 1 at 16 px.
// Winter water is ice with darker patches, bright cracks and a white rim. Other kinds blend from
// shallow to deep, add wave glints only on deeper water, and get a light rim.
Col water_colour(LandKind kind, float depth, int x, int y, const Noise2& n1, const Noise2& n2) {
    const float t = smoothstep(0.0f, 16.0f, depth);
    if (kind == LandKind::Winter) {
        Col c = mix(Col{196, 222, 238}, Col{136, 184, 218}, t);
        const float patch = n1.fbm(x / 40.0f, y / 40.0f, 3);
        c = mix(c, Col{112, 160, 206}, smoothstep(0.55f, 0.7f, patch) * 0.6f * t);
        const float crack = n2.ridged(x / 26.0f, y / 26.0f, 3);
        c = mix(c, Col{204, 232, 248}, smoothstep(0.86f, 0.97f, crack) * 0.7f);
        c = mix(c, Col{238, 244, 250}, (1.0f - smoothstep(0.0f, 2.5f, depth)) * 0.7f);
        return c;
    }
    const Col shallow = kind == LandKind::Desert ? Col{84, 172, 184} : Col{66, 124, 170};
    const Col deep = kind == LandKind::Desert ? Col{28, 100, 150} : Col{22, 58, 122};
    Col c = mix(shallow, deep, t);
    const float wave = std::sin(x * 0.23f + y * 0.06f + n1.fbm(x / 26.0f, y / 26.0f, 2) * 14.0f);
    const float streak = smoothstep(0.45f, 0.7f, n2.fbm(x / 11.0f, y / 11.0f, 2));
    c = mix(c, Col{120, 170, 226}, smoothstep(0.86f, 0.99f, wave) * streak * 0.45f * t);
    c = mix(c, Col{196, 224, 232}, (1.0f - smoothstep(0.0f, 2.2f, depth)) * 0.6f);
    return c;
}

Pixmap paint_detailed(const Terrain& t, std::uint64_t seed) {
    const LandPalette& pal = land_palette(t.kind);
    const PixelFields pf = map_pixels(t, seed);
    const std::size_t N = std::size_t(W) * H;

    std::vector<bool> wet(N);
    for (std::size_t i = 0; i < N; ++i)
        wet[i] = t.code[pf.field[i]] == kWater;
    const std::vector<float> depth = distance_inside(wet);
    std::vector<bool> dry(N);
    for (std::size_t i = 0; i < N; ++i)
        dry[i] = !wet[i];
    const std::vector<float> shore = distance_inside(dry);

    // Ground colours blurred a little so hills fade into the plain.
    std::vector<Col> ground(N);
    for (std::size_t i = 0; i < N; ++i) {
        const int code = t.code[pf.field[i]];
        // Water pixels take the plain colour so that the blur never spreads water colour onto the
        // banks; water itself is coloured separately below.
        ground[i] = col(pal.ground[code == kWater ? kPlain : code]);
    }
    box_blur(ground, 4);

    const Noise2 fine(mix_seed(seed, 30));
    const Noise2 patch(mix_seed(seed, 31));
    const Noise2 rock(mix_seed(seed, 32));
    const Noise2 snow(mix_seed(seed, 33));
    const Noise2 wave1(mix_seed(seed, 34));
    const Noise2 wave2(mix_seed(seed, 35));
    const Noise2 dune(mix_seed(seed, 36));
    const std::uint64_t speck_seed = mix_seed(seed, 37);

    auto surface = make_surface(W, H);
    // The surface is flushed before its pixels are written directly and marked dirty afterwards;
    // stride counts whole pixels per row and can exceed W.
    cairo_surface_flush(surface.get());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const int stride = cairo_image_surface_get_stride(surface.get()) / 4;

    const float lx = -0.55f, ly = -0.7f, lz = 1.0f;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * W + x;
            const int code = t.code[pf.field[i]];
            Col c;
            float texture = 1.0f;
            if (code == kWater) {
                c = water_colour(t.kind, depth[i], x, y, wave1, wave2);
            } else {
                c = ground[i];
                const float g1 = fine.fbm(x / 5.0f, y / 5.0f, 2);
                const float g2 = patch.fbm(x / 45.0f, y / 45.0f, 3);
                const float speck = hash01(x, y, speck_seed);
                float bright = 1.0f;
                // Summer grass varies with noise at two scales plus a speckle; desert gets
                // diagonal ripples bent by dune noise; winter is nearly flat, with glints only
                // where speck exceeds 0.996.
                if (t.kind == LandKind::Summer) {
                    bright += (g1 - 0.5f) * 0.22f + (g2 - 0.5f) * 0.22f + (speck - 0.5f) * 0.08f;
                } else if (t.kind == LandKind::Desert) {
                    const float ripple = std::sin((x * 0.8f + y * 0.6f) * 0.45f +
                                                  dune.fbm(x / 60.0f, y / 60.0f, 3) * 9.0f);
                    bright += ripple * 0.035f + (g2 - 0.5f) * 0.14f + (speck - 0.5f) * 0.06f;
                } else {
                    bright += (g1 - 0.5f) * 0.05f + (g2 - 0.5f) * 0.05f;
                    if (speck > 0.996f) bright += 0.08f;
                }
                if (code >= kHillLow) {
                    const float rk = rock.ridged(x / 13.0f, y / 13.0f, 3);
                    // The factor 1 - a / 2 + a * rk equals 1 at rk = 0.5 and moves by a for each
                    // unit of rk; a is 0.12 on low hills and 0.3 on the higher codes.
                    const float amount = code == kHillLow ? 0.12f : 0.3f;
                    bright *= 1.0f - amount * 0.5f + amount * rk;
                }
                if (code == kCliffs) {
                    // Value noise stretched nearly ten times more along y than along x draws
                    // vertical streaks.
                    const float stria = fine.value(x / 2.5f, y / 24.0f);
                    bright *= 0.75f + 0.5f * stria;
                }
                if (code == kForest) bright *= 0.9f + 0.2f * g1;
                // Dry pixels within 3 px of water darken, by a factor of 0.88 at 1 px and by
                // almost nothing near 3 px; winter banks are left alone.
                if (t.kind != LandKind::Winter && shore[i] < 3.0f)
                    bright *= 0.82f + 0.06f * shore[i]; // damp bank
                texture = bright;
            }

            // Light from the upper left on the height field.
            const std::size_t xl = std::size_t(y) * W + std::max(x - 1, 0);
            const std::size_t xr = std::size_t(y) * W + std::min(x + 1, W - 1);
            const std::size_t yu = std::size_t(std::max(y - 1, 0)) * W + x;
            const std::size_t yd = std::size_t(std::min(y + 1, H - 1)) * W + x;
            constexpr float kRelief = 9.0f;
            // Central differences of height, scaled by kRelief, form the normal (-gx, -gy, 1) /
            // nl, and shade is its dot product with the light. Flat ground gives f = 1; gx = 1
            // gives shade 1.55 / 1.414 = 1.096, and on ordinary land f = 1.082.
            const float gx = (pf.height[xr] - pf.height[xl]) * 0.5f * kRelief;
            const float gy = (pf.height[yd] - pf.height[yu]) * 0.5f * kRelief;
            const float nl = std::sqrt(gx * gx + gy * gy + 1.0f);
            const float shade = (-gx * lx - gy * ly + lz) / (nl * lz);
            const float strength = code == kWater ? 0.25f : (code == kCliffs ? 1.2f : 0.85f);
            const float f = std::clamp(1.0f + (shade - 1.0f) * strength, 0.62f, 1.3f);
            // Texture and light together stay within limits, so no class turns into another.
            const float darkest = t.kind == LandKind::Winter && code == kPlain ? 0.76f : 0.68f;
            c = scale(c, std::clamp(texture * f, darkest, 1.3f));
            if (t.kind == LandKind::Summer && code == kHillHigh) {
                // Snow lies on the lit, rough tops.
                const float s = snow.fbm(x / 16.0f, y / 16.0f, 3) + (f - 1.0f) * 0.8f;
                c = mix(c, Col{244, 246, 250}, smoothstep(0.58f, 0.68f, s) * 0.85f);
            }
            if (t.kind == LandKind::Winter && f < 1.0f && code == kPlain)
                c = mix(c, Col{110, 130, 170}, (1.0f - f) * 0.4f); // blue snow shadows
            data[std::size_t(y) * stride + x] = pack(c);
        }
    }
    cairo_surface_mark_dirty(surface.get());

    auto cr = make_context(surface.get());
    // Trees and outlines are drawn with cairo after the direct pixel writes are marked dirty, and
    // the outlines come last so that they sit over the trees.
    paint_trees(cr.get(), t, pf.field, seed);
    stroke_hex_outlines(cr.get(), t.kind == LandKind::Winter ? 0.07 : 0.09, 1.0);
    return from_surface(surface.get());
}

Pixmap paint_retro(const Terrain& t, std::uint64_t seed) {
    const LandPalette& pal = land_palette(t.kind);
    auto surface = make_surface(W, H);
    cairo_surface_flush(surface.get());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
    const std::uint64_t dither_seed = mix_seed(seed, 40);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Chunky 4 x 4 blocks and a checker dither, like an old 16-colour screen.
            const int bx = x / 4 * 4 + 2, by = y / 4 * 4 + 2;
            const FieldNeighbourhood n = fields_near(mirror_x(float(bx)), mirror_y(float(by)));
            const FieldNeighbourhood own = fields_near(mirror_x(float(x)), mirror_y(float(y)));
            // Pixels within 6 px of their own nearest field centre keep that field's class, so
            // every centre shows its class even where a block straddles two fields.
            const bool centre_zone = own.dist2[0] < 36.0f;
            const int code = t.code[centre_zone ? own.field[0] : n.field[0]];
            Col c = col(pal.centre[code]);
            const float h = hash01(x / 4, y / 4, dither_seed);
            // Outside the centre zones, alternating 2 x 2 cells of blocks whose hash exceeds 0.5
            // are darkened to 86%.
            if (!centre_zone && ((x / 2 + y / 2) % 2 == 0) && h > 0.5f) c = scale(c, 0.86f);
            data[std::size_t(y) * stride + x] = pack(c);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    auto cr = make_context(surface.get());
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    stroke_hex_outlines(cr.get(), 0.35, 1.0);
    return from_surface(surface.get());
}

} // namespace

Pixmap paint_landscape(const Terrain& terrain, std::uint64_t seed, bool retro) {
    return retro ? paint_retro(terrain, seed) : paint_detailed(terrain, seed);
}

} // namespace tk
