#pragma once
// The terrain data file of a landscape, read from bytes: landscape kind, one class code per
// field (column by column), then optional text lines such as "RETRO ON".

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tk {

inline constexpr int kLandSpalten = 35;
inline constexpr int kLandZeilen = 27;
inline constexpr int kLandKopf = 4 + 4 * kLandSpalten * kLandZeilen; // 3784: start of the text

struct Landdaten {
    int landart = 0;
    std::array<std::array<int, kLandZeilen>, kLandSpalten> feld_typ{}; // [column][row]
    std::optional<int> retromodus; // -1 "RETRO ON", 0 "RETRO OFF", none when neither appears
};

// Any bytes are accepted: missing numbers read as 0, the text part may hold anything.
Landdaten landdaten_lesen(std::span<const std::uint8_t> bytes);

} // namespace tk
