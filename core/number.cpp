/*
 * Reads a leading integer: "  -12x" gives -12, "x" gives 0, and digits beyond INT_MAX stay at
 * INT_MAX, so a very long negative number gives -INT_MAX.
 */
#include "core/number.h"

#include <climits>

namespace tk {

int zahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    long long wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10 + (text[i] - '0');
        if (wert > INT_MAX) wert = INT_MAX; // saturate instead of overflowing on hostile input
    }
    return static_cast<int>(negativ ? -wert : wert);
}

} // namespace tk
