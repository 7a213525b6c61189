#pragma once
// Fields as one number, and the neighbours of every field worked out once at compile time,
// for searches that visit the whole grid many times over.

#include "core/limits.h"

#include <array>
#include <cstdint>

namespace tk {

inline constexpr int kFelder = kFieldColumns * kFieldRows;

// Column by column, so that ascending numbers follow the scan order of the grid.
constexpr int feld_index(int xfeld, int yfeld) {
    return xfeld * kFieldRows + yfeld;
}
constexpr int index_spalte(int index) {
    return index / kFieldRows;
}
constexpr int index_zeile(int index) {
    return index % kFieldRows;
}

// The neighbour one step away in the directions 0, 60, ..., 300 degrees (in this order), as
// feld_nachbarfeld gives it; -1 off the grid.
using Nachbartabelle = std::array<std::array<std::int16_t, 6>, kFelder>;

namespace detail {

constexpr Nachbartabelle nachbarn_bauen() {
    Nachbartabelle t{};
    for (int x = 0; x < kFieldColumns; ++x)
        for (int y = 0; y < kFieldRows; ++y) {
            const int s = y % 2 == 0 ? 0 : 1; // odd rows are shifted right by half a column
            const int nx[6] = {x + 1, x + s, x - 1 + s, x - 1, x - 1 + s, x + s};
            const int ny[6] = {y, y - 1, y - 1, y, y + 1, y + 1};
            for (int r = 0; r < 6; ++r) {
                const bool drin =
                    nx[r] >= 0 && ny[r] >= 0 && nx[r] < kFieldColumns && ny[r] < kFieldRows;
                t[feld_index(x, y)][r] =
                    static_cast<std::int16_t>(drin ? feld_index(nx[r], ny[r]) : -1);
            }
        }
    return t;
}

} // namespace detail

inline constexpr Nachbartabelle kNachbarn = detail::nachbarn_bauen();

} // namespace tk
