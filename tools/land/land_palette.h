#pragma once

#include "tools/common/pixmap.h"
#include "tools/land/terrain.h"

#include <array>

namespace tk {

// Colours of one landscape kind. `ground` is what the painter lays down for a class before
// texture and light; `centre` is what a field centre shows (for forest: a tree crown).
struct LandPalette {
    std::array<Rgb, kTerrainClasses> ground;
    std::array<Rgb, kTerrainClasses> centre;
};

const LandPalette& land_palette(LandKind kind);

// The terrain class whose centre colour lies nearest to the given colour.
int classify_colour(LandKind kind, Rgb colour);

} // namespace tk
