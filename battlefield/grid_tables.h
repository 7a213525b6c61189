#pragma once
// Fields as one number, and the neighbours of every field and the distances between fields
// worked out once at compile time, for searches that visit the whole grid many times over.

#include "battlefield/grid.h"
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

// Rounded distances in pixels between field centres that lie a half columns across and b rows
// down from each other (the centres of odd rows are shifted by half a column). The table
// spans the grid and one column and row beyond it.
inline constexpr int kAbstandSpalten = 2 * kFieldColumns + 2;
inline constexpr int kAbstandZeilen = kFieldRows + 1;
using Abstandstabelle = std::array<std::array<int, kAbstandZeilen>, kAbstandSpalten>;

namespace detail {

// Rounded square root, as llround(sqrt(q)) gives it: sqrt(q) is never exactly n + 1/2 for a
// whole q, so it rounds up exactly when q > n * n + n.
constexpr int runde_wurzel(long long q) {
    long long lo = 0, hi = 1;
    while (hi * hi <= q)
        hi *= 2;
    while (hi - lo > 1) { // lo * lo <= q < hi * hi
        const long long m = (lo + hi) / 2;
        (m * m <= q ? lo : hi) = m;
    }
    return static_cast<int>(q > lo * lo + lo ? lo + 1 : lo);
}

constexpr Abstandstabelle abstaende_bauen() {
    constexpr long long kHalbspalte = feld_xabstand / 2, kZeile = feld_yabstand;
    Abstandstabelle t{};
    for (long long a = 0; a < kAbstandSpalten; ++a)
        for (long long b = 0; b < kAbstandZeilen; ++b)
            t[a][b] = runde_wurzel(a * kHalbspalte * a * kHalbspalte + b * kZeile * b * kZeile);
    return t;
}

} // namespace detail

inline constexpr Abstandstabelle kAbstaende = detail::abstaende_bauen();

// Distance in pixels between the centres of two fields given by number, as feld_entfernung
// gives it.
constexpr int index_abstand(int i, int j) {
    const int x1 = index_spalte(i), y1 = index_zeile(i);
    const int x2 = index_spalte(j), y2 = index_zeile(j);
    const int a = 2 * (x1 - x2) + (y1 % 2) - (y2 % 2);
    return kAbstaende[a < 0 ? -a : a][y1 < y2 ? y2 - y1 : y1 - y2];
}

} // namespace tk
