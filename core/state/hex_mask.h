#pragma once
// The hexagon of one field as a 31 x 31 mask around its centre (15, 15): -1 inside or on the
// outline, 0 in the corners of the square that belong to the diagonal neighbours.

#include <array>

namespace tk {

inline constexpr int kMaskenSeite = 31; // points 0..30

using FeldMaske = std::array<std::array<int, kMaskenSeite>, kMaskenSeite>; // [lx][ly]

namespace detail {
// round(d * 8 / 14) for d >= 0: the rise of a slanted hexagon edge over d columns.
constexpr int kanten_anstieg(int d) {
    return (d * 8 * 2 + 14) / (2 * 14);
}
} // namespace detail

// The corners are (29, 23), (15, 31), (1, 23), (1, 7), (15, -1), (29, 7). Every column
// between the two upright edges is filled from the rasterised upper edge to the lower one,
// so the outline pixels count as inside.
constexpr FeldMaske feld_maske_bauen() {
    FeldMaske m{};
    for (int lx = 1; lx <= 29; ++lx) {
        const int d = lx < 15 ? 15 - lx : lx - 15;
        const int oben = -1 + detail::kanten_anstieg(d);
        const int unten = 31 - detail::kanten_anstieg(d);
        for (int ly = 0; ly < kMaskenSeite; ++ly)
            if (ly >= oben && ly <= unten) m[lx][ly] = -1;
    }
    return m;
}

} // namespace tk
