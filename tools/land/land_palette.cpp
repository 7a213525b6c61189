#include "tools/land/land_palette.h"

#include <cmath>
#include <limits>

namespace tk {
namespace {

// Classes differ in hue as well as brightness, so that light and shade on the hills never
// make one height look like the next.
constexpr LandPalette kSummer{
    {{{92, 140, 62},
      {34, 78, 140},
      {44, 70, 34},
      {138, 140, 78},
      {146, 114, 78},
      {206, 206, 208},
      {56, 56, 62}}},
    {{{92, 140, 62},
      {34, 78, 140},
      {30, 74, 40},
      {138, 140, 78},
      {146, 114, 78},
      {206, 206, 208},
      {56, 56, 62}}},
};
constexpr LandPalette kDesert{
    {{{220, 192, 136},
      {40, 116, 160},
      {160, 140, 92},
      {214, 148, 88},
      {180, 100, 56},
      {168, 140, 136},
      {64, 44, 46}}},
    {{{220, 192, 136},
      {40, 116, 160},
      {104, 114, 50},
      {214, 148, 88},
      {180, 100, 56},
      {168, 140, 136},
      {64, 44, 46}}},
};
constexpr LandPalette kWinter{
    {{{232, 236, 244},
      {150, 196, 226},
      {96, 112, 110},
      {136, 178, 152},
      {136, 108, 90},
      {84, 86, 112},
      {42, 40, 42}}},
    {{{232, 236, 244},
      {150, 196, 226},
      {40, 74, 62},
      {136, 178, 152},
      {136, 108, 90},
      {84, 86, 112},
      {42, 40, 42}}},
};

} // namespace

const LandPalette& land_palette(LandKind kind) {
    switch (kind) {
    case LandKind::Desert:
        return kDesert;
    case LandKind::Winter:
        return kWinter;
    default:
        return kSummer;
    }
}

namespace {

struct Feature {
    float chroma[3];
    float light;
};

// Light and shade scale all three channels alike, so the class is judged mostly by the
// proportions of the channels and only then by brightness.
Feature feature(Rgb c) {
    const float l = (float(c.r) + float(c.g) + float(c.b)) / 3.0f + 1.0f;
    return {{std::log((c.r + 1.0f) / l), std::log((c.g + 1.0f) / l), std::log((c.b + 1.0f) / l)},
            std::log(l)};
}

} // namespace

int classify_colour(LandKind kind, Rgb colour) {
    constexpr float kChromaWeight = 4.0f;
    const auto& pal = land_palette(kind);
    const Feature f = feature(colour);
    int best = 0;
    float best_d = std::numeric_limits<float>::max();
    for (int c = 0; c < kTerrainClasses; ++c) {
        const Feature g = feature(pal.centre[c]);
        float d = 0;
        for (int k = 0; k < 3; ++k)
            d += kChromaWeight * (f.chroma[k] - g.chroma[k]) * (f.chroma[k] - g.chroma[k]);
        d += (f.light - g.light) * (f.light - g.light);
        if (d < best_d) {
            best_d = d;
            best = c;
        }
    }
    return best;
}

} // namespace tk
