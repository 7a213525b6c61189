/*
 * Lists the shipped landscapes as seed, kind and retro flag, built on the first call; the position
 * in the list is the number that --preset uses.
 */
#include "tools/land/land_presets.h"

namespace tk {

const std::vector<LandOptions>& land_presets() {
    static const std::vector<LandOptions> presets{
        {5, LandKind::Summer, false},    {1201, LandKind::Desert, false},
        {2402, LandKind::Winter, false}, {3603, LandKind::Summer, false},
        {4804, LandKind::Summer, true},  {6005, LandKind::Desert, false},
        {7206, LandKind::Winter, false}, {8407, LandKind::Summer, false},
        {9608, LandKind::Desert, true},
    };
    return presets;
}

} // namespace tk
