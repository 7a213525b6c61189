/*
 * Reads a landscape's terrain data from raw bytes. The landscape kind comes first as a
 * little-endian 32-bit number, then one 32-bit class code per field, column by column, for 35 by
 * 27 fields. After that, the text from kLandKopf on is scanned line by line for the retro switch.
 * Input that is too short reads its missing numbers as 0 and has no text part.
 */
#include "battlefield/landscape_data.h"

#include <string_view>

namespace tk {

namespace {

// A little-endian 32-bit number at offset, 0 when the bytes end before it.
int zahl_bei(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // A file cut short reads its remaining fields as 0 (class kEbene) instead of reading past the
    // span.
    if (offset + 4 > bytes.size()) return 0;
    const std::uint32_t u = static_cast<std::uint32_t>(bytes[offset]) |
                            static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(u);
}

} // namespace

Landdaten landdaten_lesen(std::span<const std::uint8_t> bytes) {
    Landdaten d;
    d.landart = zahl_bei(bytes, 0);
    std::size_t offset = 4;
    // Offset grows by 4 per field, so field (x, y) sits at 4 + 4 * (x * 27 + y); the last one,
    // (34, 26), is at 3780 and ends exactly at kLandKopf.
    for (int x = 0; x < kLandSpalten; ++x)
        for (int y = 0; y < kLandZeilen; ++y, offset += 4)
            d.feld_typ[x][y] = zahl_bei(bytes, offset);

    if (bytes.size() <= static_cast<std::size_t>(kLandKopf)) return d;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()) + kLandKopf,
                                bytes.size() - kLandKopf);
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view zeile = text.substr(anfang, ende - anfang);
        // A trailing carriage return is dropped, so lines ending in CR LF still match.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        // A later switch line overrides an earlier one: the last one in the file wins.
        if (zeile == "RETRO ON")
            d.retromodus = -1;
        else if (zeile == "RETRO OFF")
            d.retromodus = 0;
        anfang = ende + 1;
    }
    return d;
}

} // namespace tk
