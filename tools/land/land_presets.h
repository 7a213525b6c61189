#pragma once

#include "tools/land/land_files.h"

#include <vector>

namespace tk {

// The landscapes every build ships, with fixed seeds so that builds are identical.
const std::vector<LandOptions>& land_presets();

} // namespace tk
