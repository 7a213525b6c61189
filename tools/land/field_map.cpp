/*
 * Collects the hex fields whose centres lie around a point, from a 3 x 3 block of rows and
 * columns, with their squared distances, sorted nearest first.
 */
#include "tools/land/field_map.h"

#include <algorithm>
#include <cmath>

namespace tk {

FieldNeighbourhood fields_near(float x, float y) {
    FieldNeighbourhood n;
    const int r0 = int(std::lround((y - hex::kYStart) / hex::kYStep));
    for (int r = r0 - 1; r <= r0 + 1; ++r) {
        const int row = std::clamp(r, 0, hex::kRows - 1);
        // The column estimate assumes odd rows sit 14 px further right, so it is made separately
        // for each row.
        const float shift = row % 2 ? 14.0f : 0.0f;
        const int c0 = int(std::lround((x - hex::kXStart - shift) / hex::kXStep));
        for (int c = c0 - 1; c <= c0 + 1; ++c) {
            const int col = std::clamp(c, 0, hex::kCols - 1);
            const int f = col * hex::kRows + row;
            // Near the grid edges, clamping maps several candidates onto the same field, and each
            // field is kept only once.
            bool dup = false;
            for (int i = 0; i < n.count; ++i)
                if (n.field[i] == f) dup = true;
            if (dup) continue;
            const float dx = x - float(hex::centre_x(col, row));
            const float dy = y - float(hex::centre_y(row));
            n.field[n.count] = f;
            n.dist2[n.count] = dx * dx + dy * dy;
            ++n.count;
        }
    }
    // Nearest first (insertion sort: at most nine entries).
    for (int i = 1; i < n.count; ++i) {
        for (int j = i; j > 0 && n.dist2[j] < n.dist2[j - 1]; --j) {
            std::swap(n.dist2[j], n.dist2[j - 1]);
            std::swap(n.field[j], n.field[j - 1]);
        }
    }
    return n;
}

} // namespace tk
