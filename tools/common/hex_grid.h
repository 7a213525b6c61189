#pragma once

namespace tk::hex {

// The battlefield grid laid over the 1024 x 768 landscape picture.
inline constexpr int kCols = 35;
inline constexpr int kRows = 27;
inline constexpr int kFields = kCols * kRows;
inline constexpr int kXStart = 26;
inline constexpr int kYStart = 20;
inline constexpr int kXStep = 28;
inline constexpr int kYStep = 24;
inline constexpr int kScreenW = 1024;
inline constexpr int kScreenH = 768;

constexpr int centre_x(int col, int row) {
    return kXStart + col * kXStep + (row % 2 ? 14 : 0);
}
constexpr int centre_y(int row) {
    return kYStart + row * kYStep;
}
constexpr bool inside(int col, int row) {
    return col >= 0 && row >= 0 && col < kCols && row < kRows;
}

// Neighbour in direction k = 0..5 (0 = east, counter-clockwise in 60 degree steps).
inline void neighbour(int col, int row, int k, int& ncol, int& nrow) {
    const int s = row % 2 ? 1 : 0;
    static constexpr int dx[6] = {1, 0, -1, -1, -1, 0};
    static constexpr int dy[6] = {0, -1, -1, 0, 1, 1};
    ncol = col + dx[k] + (dy[k] != 0 ? s : 0);
    nrow = row + dy[k];
}

} // namespace tk::hex
