#pragma once

#include <cstdint>

namespace tk {

// Smooth value noise on an integer lattice, in [0, 1].
class Noise2 {
  public:
    explicit Noise2(std::uint64_t seed) : seed_(seed) {}

    float value(float x, float y) const;
    // Fractal sum of octaves, normalised to [0, 1].
    float fbm(float x, float y, int octaves, float gain = 0.5f) const;
    // Ridged variant: sharp crests where the noise crosses its middle, in [0, 1].
    float ridged(float x, float y, int octaves) const;

  private:
    float lattice(std::int32_t ix, std::int32_t iy) const;
    std::uint64_t seed_;
};

} // namespace tk
