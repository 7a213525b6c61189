// Any bytes as a picture file: the loader picks BMP, PNG or JPEG by the first bytes.

#include "platform/internal.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace {

// A small JPEG to start from (the game's own JPEG is a full screen, slow to mutate).
void write_small_jpeg(const std::string& path, bool progressive) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = 16;
    info.image_height = 12;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 60, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    unsigned char row[16 * 3];
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < 16 * 3; ++x)
            row[x] = static_cast<unsigned char>(x * 5 + info.next_scanline * 20);
        JSAMPROW r = row;
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

} // namespace

// With TESSAROK_FUZZ_SEED=DIR two small JPEG files are written there for the seed corpus.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("TESSAROK_FUZZ_SEED")) {
        write_small_jpeg(std::string(dir) + "/small.jpg", false);
        write_small_jpeg(std::string(dir) + "/progressive.jpg", true);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto s = tk::platform::detail::decode_image({data, size});
    if (!s) return 0;
    // A picture that loads has the canvas' pixel layout and pixels that can all be read.
    if (s->w <= 0 || s->h <= 0 || s->format->format != tk::platform::detail::kPixelFormat)
        __builtin_trap();
    volatile std::uint32_t sum = 0;
    for (int y = 0; y < s->h; y += std::max(1, s->h / 8))
        sum = sum + tk::platform::detail::pixel_row(s.get(), y)[s->w - 1];
    return 0;
}
