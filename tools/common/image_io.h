#pragma once

#include "tools/common/pixmap.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

using Bytes = std::vector<std::uint8_t>;

// 24-bit uncompressed Windows bitmap, bottom-up.
Bytes encode_bmp(const Pixmap& pm);
// Reads 24- and 32-bit uncompressed bitmaps; throws std::runtime_error on anything else.
Pixmap decode_bmp(const Bytes& data);

Bytes encode_png(const Pixmap& pm);
// An ARGB32 cairo surface as a PNG that keeps its transparency.
Bytes encode_png_rgba(cairo_surface_t* surface);
Pixmap decode_png(const Bytes& data);

Bytes encode_jpeg(const Pixmap& pm, int quality);
Pixmap decode_jpeg(const Bytes& data);

// Copies an ARGB32 cairo surface into an opaque picture (composited over black).
Pixmap from_surface(cairo_surface_t* surface);

// Copies a surface for a colour-keyed sprite: pixels covered at least half become opaque
// and never take the key colour, the rest become the key. Keeps the edges hard so the
// game's colour key leaves no dark or pink fringe.
Pixmap keyed_from_surface(cairo_surface_t* surface, Rgb key);

Bytes read_file(const std::string& path);
void write_file(const std::string& path, const Bytes& data);

} // namespace tk
