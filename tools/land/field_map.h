#pragma once

#include "tools/common/hex_grid.h"

#include <array>

namespace tk {

// Field centres around a point, nearest first; used to find which field a pixel shows and
// to blend heights between neighbouring fields.
struct FieldNeighbourhood {
    static constexpr int kSize = 9;
    std::array<int, kSize> field{}; // index col * rows + row
    std::array<float, kSize> dist2{};
    int count = 0;
};

FieldNeighbourhood fields_near(float x, float y);

// The picture reaches past the grid at the bottom and the right; those strips mirror the
// ground next to them instead of stretching the edge fields.
inline constexpr float kMirrorBottom = 668.0f;
inline constexpr float kMirrorRight = 1010.0f;
inline float mirror_x(float x) {
    return x > kMirrorRight ? 2 * kMirrorRight - x : x;
}
inline float mirror_y(float y) {
    return y > kMirrorBottom ? 2 * kMirrorBottom - y : y;
}

} // namespace tk
