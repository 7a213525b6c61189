#pragma once

#include "tools/common/image_io.h"
#include "tools/land/terrain.h"

namespace tk {

// The default battle: three human robots in the west against three computer robots in
// the east of landscape 0, each on the free plain nearest its planned place.
Bytes default_scenario(const Terrain& land0);

} // namespace tk
