#pragma once

#include "tools/land/terrain.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace tk {

// Draws tree crowns (or shrubs, or snowy pines) over the forest fields. `pixel_field` is the
// field shown at each pixel of the 1024 x 768 picture. Every forest field gets a tree on its
// centre, and no crown reaches the centre of a field of another class.
void paint_trees(cairo_t* cr, const Terrain& terrain, const std::vector<short>& pixel_field,
                 std::uint64_t seed);

} // namespace tk
