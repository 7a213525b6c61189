#pragma once

#include "tools/common/image_io.h"
#include "tools/land/terrain.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace tk {

struct LandOptions {
    std::uint64_t seed = 0;
    LandKind kind = LandKind::Summer;
    bool retro = false;
};

// The terrain data file: landart, the 945 class codes column by column as little-endian
// 32-bit integers, then text lines ("RETRO ON" for retro landscapes, and a note).
Bytes encode_land_dat(const Terrain& terrain, const LandOptions& options);

// Lowest number N for which neither landN.bmp nor landN.dat exists in the folder.
int next_free_land_number(const std::filesystem::path& folder);

// Generates and writes landN.bmp and landN.dat into the folder.
void write_landscape(const std::filesystem::path& folder, int number, const LandOptions& options);

} // namespace tk
