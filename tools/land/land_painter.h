#pragma once

#include "tools/common/pixmap.h"
#include "tools/land/terrain.h"

#include <cstdint>

namespace tk {

// Paints the 1024 x 768 landscape picture for a terrain. Every field centre shows the
// colour of its class (see land_palette.h); the retro style is flat, pixel-sized art.
Pixmap paint_landscape(const Terrain& terrain, std::uint64_t seed, bool retro);

} // namespace tk
