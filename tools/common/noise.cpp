/*
 * Deterministic value noise. lattice hashes the seed with integer cell coordinates into a value in
 * [0, 1], value interpolates the four surrounding lattice values with a quintic fade, and fbm and
 * ridged add octaves of value at rising frequency. The same seed and coordinates always give the
 * same result.
 */
#include "tools/common/noise.h"

#include <cmath>

namespace tk {

float Noise2::lattice(std::int32_t ix, std::int32_t iy) const {
    // Coordinates pass through uint32 so that negative cells hash by their bit pattern; the low 24
    // bits are scaled to [0, 1].
    std::uint64_t h = seed_ ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) *
                               0x9E3779B97F4A7C15ULL);
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(iy)) * 0xC2B2AE3D27D4EB4FULL;
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBULL;
    h ^= h >> 32;
    return static_cast<float>(h & 0xFFFFFF) * (1.0f / 16777215.0f);
}

float Noise2::value(float x, float y) const {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    float tx = x - fx;
    float ty = y - fy;
    // Quintic fade keeps the gradient continuous, so hill shading shows no lattice seams.
    tx = tx * tx * tx * (tx * (tx * 6.0f - 15.0f) + 10.0f);
    ty = ty * ty * ty * (ty * (ty * 6.0f - 15.0f) + 10.0f);
    const float a = lattice(ix, iy);
    const float b = lattice(ix + 1, iy);
    const float c = lattice(ix, iy + 1);
    const float d = lattice(ix + 1, iy + 1);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise2::fbm(float x, float y, int octaves, float gain) const {
    float sum = 0.0f;
    float amp = 1.0f;
    float norm = 0.0f;
    // octaves must be at least 1 because norm is the sum of the weights: 3 octaves at gain 0.5
    // weigh 1, 0.5 and 0.25, and dividing by 1.75 keeps the result in [0, 1].
    for (int i = 0; i < octaves; ++i) {
        sum += amp * value(x, y);
        norm += amp;
        amp *= gain;
        // Rotate a little per octave so lattice axes do not line up.
        const float nx = x * 1.6f + y * 1.2f + 17.3f;
        const float ny = -x * 1.2f + y * 1.6f + 5.1f;
        // The transform also scales by 2, the length of (1.6, 1.2), so the frequency doubles with
        // each octave.
        x = nx;
        y = ny;
    }
    return sum / norm;
}

float Noise2::ridged(float x, float y, int octaves) const {
    float sum = 0.0f;
    float amp = 1.0f;
    float norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Folds the noise around its middle: 0.5 gives 1, while 0 or 1 give 0; squaring narrows
        // the crests.
        const float v = 1.0f - std::fabs(value(x, y) * 2.0f - 1.0f);
        sum += amp * v * v;
        norm += amp;
        amp *= 0.5f;
        const float nx = x * 1.7f + y * 1.1f + 3.7f;
        const float ny = -x * 1.1f + y * 1.7f + 11.9f;
        x = nx;
        y = ny;
    }
    return sum / norm;
}

} // namespace tk
