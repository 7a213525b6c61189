// Decoding BMP, PNG and JPEG pictures, chosen by their first bytes. Every reader must survive
// any bytes: a broken file gives no picture, never a crash or an exit.
#include "platform/internal.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace tk::platform::detail {
namespace {

// Larger pictures are refused rather than allocated (a garbage header may claim anything).
constexpr std::uint64_t kMaxPixels = 8192ull * 8192ull;

bool starts_with(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> magic) {
    if (bytes.size() < magic.size()) return false;
    return std::equal(magic.begin(), magic.end(), bytes.begin());
}

// SDL allocates whatever size a header claims; a garbage header is refused here first.
bool bmp_size_sane(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 26) return false;
    const std::int32_t header = read_int32_le(&bytes[14]);
    std::int64_t w = 0, h = 0;
    if (header == 12) { // the old OS/2 header has 16-bit sizes
        w = bytes[18] | (bytes[19] << 8);
        h = bytes[20] | (bytes[21] << 8);
    } else {
        w = read_int32_le(&bytes[18]);
        h = read_int32_le(&bytes[22]);
    }
    if (h < 0) h = -h; // top-down rows
    return w > 0 && h > 0 && static_cast<std::uint64_t>(w * h) <= kMaxPixels;
}

SurfacePtr decode_bmp(std::span<const std::uint8_t> bytes) {
    if (!bmp_size_sane(bytes)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SurfacePtr s{SDL_LoadBMP_RW(rw, 1)};
    return to_canvas_format(std::move(s));
}

// libpng's simplified reader stops after the pixels, so a file cut off in its last chunk
// would pass; the end chunk (IEND and its CRC) must be there.
bool png_has_end(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kEnd[] = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    return std::search(bytes.begin(), bytes.end(), std::begin(kEnd), std::end(kEnd)) != bytes.end();
}

SurfacePtr decode_png(std::span<const std::uint8_t> bytes) {
    if (!png_has_end(bytes)) return nullptr;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    const bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA; // byte order B G R A is ARGB8888 on little-endian machines
    if (static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
        png_image_free(&image);
        return nullptr;
    }
    SurfacePtr s = make_surface(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!s) {
        png_image_free(&image);
        return nullptr;
    }
    // For 8-bit formats the row stride counts bytes.
    if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    // A picture with see-through parts is blended when drawn.
    if (has_alpha) SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    return s;
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool damaged;
};

[[noreturn]] void jpeg_fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
// libjpeg only warns about damaged data (a truncated file is padded with grey); such a
// picture is refused like any other broken file.
void jpeg_message(j_common_ptr info, int level) {
    if (level < 0) reinterpret_cast<JpegError*>(info->err)->damaged = true;
}

// The decoded rows, kept apart from a picture until the file has been read whole.
struct JpegPixels {
    std::unique_ptr<std::uint8_t[]> data;
    int w = 0, h = 0;
    std::size_t pitch() const { return static_cast<std::size_t>(w) * 4; }
};

// Decodes into `out`, which the caller owns. Written without C++ objects that need
// destructors, because a decoding error longjmps out of libjpeg back to here.
bool decode_jpeg_into(std::span<const std::uint8_t> bytes, JpegPixels* out) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = jpeg_fail; // the default calls exit()
    error.mgr.emit_message = jpeg_message;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        static_cast<std::uint64_t>(info.image_width) * info.image_height > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    out->w = static_cast<int>(info.output_width);
    out->h = static_cast<int>(info.output_height);
    // Not cleared: a file whose data ends early touches only the rows it really has, and a
    // garbage header claiming a huge picture costs no more than its bytes.
    out->data = std::make_unique_for_overwrite<std::uint8_t[]>(out->pitch() * out->h);
    // Damage is final (a cut-off file goes on as grey rows), so decoding stops at once.
    while (info.output_scanline < info.output_height && !error.damaged) {
        JSAMPROW row = out->data.get() + out->pitch() * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (!error.damaged) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !error.damaged;
}

SurfacePtr decode_jpeg(std::span<const std::uint8_t> bytes) {
    JpegPixels pixels; // outlives a decoding error half way
    if (!decode_jpeg_into(bytes, &pixels)) return nullptr;
    SurfacePtr s = make_surface(pixels.w, pixels.h); // opaque, drawn without blending
    if (!s) return nullptr;
    for (int y = 0; y < pixels.h; ++y)
        std::memcpy(pixel_row(s.get(), y), pixels.data.get() + pixels.pitch() * y, pixels.pitch());
    return s;
}

} // namespace

SurfacePtr decode_image(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    if (starts_with(bytes, {'B', 'M'})) return decode_bmp(bytes);
    if (starts_with(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return decode_png(bytes);
    if (starts_with(bytes, {0xFF, 0xD8, 0xFF})) return decode_jpeg(bytes);
    return nullptr;
}

SurfacePtr load_image_file(const std::string& path) {
    auto bytes = read_file(path);
    if (!bytes) return nullptr;
    return decode_image(*bytes);
}

bool probe_plain_bmp(std::span<const std::uint8_t> bytes, int& w, int& h) {
    if (bytes.size() < 34 || !starts_with(bytes, {'B', 'M'}) || !bmp_size_sane(bytes)) return false;
    const std::int64_t offset = read_int32_le(&bytes[10]);
    const std::int32_t header = read_int32_le(&bytes[14]);
    const int bits = bytes[28] | (bytes[29] << 8);
    const std::int32_t compression = read_int32_le(&bytes[30]);
    if (header < 40 || compression != 0 || (bits != 24 && bits != 32)) return false;
    const std::int64_t width = read_int32_le(&bytes[18]);
    const std::int64_t height = std::abs(static_cast<std::int64_t>(read_int32_le(&bytes[22])));
    const std::int64_t pitch = (width * bits + 31) / 32 * 4;
    if (offset < 14 + header || static_cast<std::int64_t>(bytes.size()) < offset + pitch * height)
        return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

} // namespace tk::platform::detail
