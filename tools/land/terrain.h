#pragma once

#include "tools/common/hex_grid.h"

#include <array>
#include <cstdint>

namespace tk {

// Terrain class codes of the landscape data file.
enum TerrainCode : int {
    kPlain = 0,
    kWater = 1,
    kForest = 2,
    kHillLow = 3,
    kHillMid = 4,
    kHillHigh = 5,
    kCliffs = 6,
};
inline constexpr int kTerrainClasses = 7;

enum class LandKind : int { Summer = 0, Desert = 1, Winter = 2 };

struct Terrain {
    LandKind kind = LandKind::Summer;
    std::array<int, hex::kFields> code{};

    int at(int col, int row) const { return code[std::size_t(col) * hex::kRows + row]; }
    int& at(int col, int row) { return code[std::size_t(col) * hex::kRows + row]; }
};

// Builds the terrain of one landscape from noise: hills rising through the three heights,
// cliffs where heights jump, lakes in hollows, rivers running downhill, forest patches.
Terrain generate_terrain(std::uint64_t seed, LandKind kind);

} // namespace tk
