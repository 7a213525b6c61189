#pragma once

#include <cstdint>
#include <vector>

namespace tk {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// An opaque-or-keyed picture as it goes into a file: 8-bit RGB, rows top to bottom.
struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Pixmap() = default;
    Pixmap(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

} // namespace tk
