/*
 * Writes a landscape as a pair of files: a BMP of the picture painted from generated terrain, and
 * a data file holding the kind, every class code and two text lines, each built in memory as bytes
 * before it is written. next_free_land_number picks the lowest number that is free for both file
 * names.
 */
#include "tools/land/land_files.h"

#include "tools/land/land_painter.h"

#include <string>

namespace tk {
namespace {

// Little-endian, lowest byte first: 258 gives 02 01 00 00, and a negative value is written as its
// two's-complement bits.
void put32(Bytes& b, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int s = 0; s < 32; s += 8)
        b.push_back(std::uint8_t(u >> s));
}

void put_line(Bytes& b, const std::string& line) {
    b.insert(b.end(), line.begin(), line.end());
    b.push_back('\r');
    b.push_back('\n');
}

const char* kind_name(LandKind k) {
    switch (k) {
    case LandKind::Desert:
        return "desert";
    case LandKind::Winter:
        return "winter";
    default:
        // Any kind other than desert or winter is named summer.
        return "summer";
    }
}

} // namespace

Bytes encode_land_dat(const Terrain& terrain, const LandOptions& options) {
    Bytes b;
    put32(b, static_cast<std::int32_t>(terrain.kind));
    for (int code : terrain.code)
        put32(b, code);
    put_line(b, std::string("tk_landcreator seed ") + std::to_string(options.seed) + " " +
                    kind_name(options.kind));
    put_line(b, options.retro ? "RETRO ON" : "RETRO OFF");
    return b;
}

int next_free_land_number(const std::filesystem::path& folder) {
    // Counts up from 0 and stops at the first number where neither file exists, so a gap left by
    // deleted files is reused.
    int n = 0;
    while (std::filesystem::exists(folder / ("land" + std::to_string(n) + ".bmp")) ||
           std::filesystem::exists(folder / ("land" + std::to_string(n) + ".dat")))
        ++n;
    return n;
}

void write_landscape(const std::filesystem::path& folder, int number, const LandOptions& options) {
    const Terrain terrain = generate_terrain(options.seed, options.kind);
    const Pixmap picture = paint_landscape(terrain, options.seed, options.retro);
    std::filesystem::create_directories(folder);
    const std::string stem = "land" + std::to_string(number);
    write_file((folder / (stem + ".bmp")).string(), encode_bmp(picture));
    write_file((folder / (stem + ".dat")).string(), encode_land_dat(terrain, options));
}

} // namespace tk
