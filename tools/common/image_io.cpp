/*
 * Converts between the in-memory Pixmap (8-bit RGB, top row first) and BMP, PNG and JPEG byte
 * buffers, and copies cairo ARGB32 surfaces into Pixmaps or straight into transparent PNGs. BMP
 * headers are read and written by hand with little-endian helpers. PNG goes through libpng's
 * simplified memory API, and JPEG through libjpeg with an error handler that longjmps back so that
 * failures become std::runtime_error. Every encoder and decoder treats a Pixmap's pixel vector as
 * packed three-byte rows. The file helpers load and store whole byte buffers.
 */
#include "tools/common/image_io.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>

namespace tk {
namespace {

// Appends v least significant byte first, as BMP header fields are little-endian; put32 writes two
// such halves.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Both readers check bounds before touching bytes, so a short header throws instead of reading
// past the buffer.
std::uint32_t get32(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) throw std::runtime_error("bitmap truncated");
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint32_t get16(const Bytes& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::runtime_error("bitmap truncated");
    return b[at] | (b[at + 1] << 8);
}

} // namespace

Bytes encode_bmp(const Pixmap& pm) {
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 pixel bytes, rounded up
    // to 16.
    const std::uint32_t row = (std::uint32_t(pm.width) * 3 + 3) & ~3u;
    const std::uint32_t image = row * pm.height;
    Bytes b;
    b.reserve(54 + image);
    b.push_back('B');
    b.push_back('M');
    // A 14-byte file header (signature, total size, reserved, pixel data offset 54) is followed by
    // the 40-byte info header (size, width, positive height, one plane, 24 bits, no compression,
    // image size, resolution, palette counts).
    put32(b, 54 + image);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, pm.width);
    put32(b, pm.height);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, image);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // The bottom row goes out first and each pixel in blue, green, red order, matching the
    // positive height written above.
    for (int y = pm.height - 1; y >= 0; --y) {
        for (int x = 0; x < pm.width; ++x) {
            const Rgb& p = pm.at(x, y);
            b.push_back(p.b);
            b.push_back(p.g);
            b.push_back(p.r);
        }
        // Zero-fills from the used bytes up to the padded row length.
        for (std::uint32_t pad = pm.width * 3; pad < row; ++pad)
            b.push_back(0);
    }
    return b;
}

Pixmap decode_bmp(const Bytes& d) {
    // Fields are read at fixed header offsets: the pixel data offset at 10, width at 18, height at
    // 22, bits per pixel at 28 and compression at 30.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') throw std::runtime_error("not a bitmap");
    const std::uint32_t offset = get32(d, 10);
    const auto w = static_cast<std::int32_t>(get32(d, 18));
    auto h = static_cast<std::int32_t>(get32(d, 22));
    const std::uint32_t bpp = get16(d, 28);
    const std::uint32_t compression = get32(d, 30);
    if ((bpp != 24 && bpp != 32) || (compression != 0 && compression != 3))
        throw std::runtime_error("unsupported bitmap format");
    // A positive height means bottom-up rows and a negative one top-down, so the sign is recorded
    // before the height is made positive.
    const bool bottom_up = h > 0;
    if (h < 0) h = -h;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) throw std::runtime_error("bad bitmap size");
    const std::uint32_t bytes = bpp / 8;
    const std::uint32_t row = (std::uint32_t(w) * bytes + 3) & ~3u;
    // The product is widened to 64 bits so that the check against the buffer size cannot wrap.
    if (offset + std::uint64_t(row) * h > d.size()) throw std::runtime_error("bitmap truncated");
    Pixmap pm(w, h);
    for (int y = 0; y < h; ++y) {
        // Picks the stored row for output row y: in a bottom-up file with h = 10, y = 0 reads
        // stored row 9. For 32-bit pixels the fourth byte is skipped.
        const std::size_t src = offset + std::size_t(bottom_up ? h - 1 - y : y) * row;
        for (int x = 0; x < w; ++x) {
            const std::size_t p = src + std::size_t(x) * bytes;
            pm.at(x, y) = Rgb{d[p + 2], d[p + 1], d[p]};
        }
    }
    return pm;
}

Bytes encode_png(const Pixmap& pm) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = pm.width;
    img.height = pm.height;
    img.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    const void* src = pm.pixels.data();
    // The first call, with a null buffer, only reports the needed size; the second writes into a
    // buffer of that size, and the resize trims it to the bytes actually written. A stride of 0
    // lets libpng derive the row length from width and format, which matches packed Rgb rows.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, src, 0, nullptr))
        throw std::runtime_error("png size query failed");
    Bytes out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, src, 0, nullptr))
        throw std::runtime_error(std::string("png write failed: ") + img.message);
    out.resize(size);
    return out;
}

Bytes encode_png_rgba(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo keeps native-endian words with premultiplied alpha; PNG wants plain RGBA bytes.
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Each row starts stride bytes after the previous one, and that may exceed 4 * w, so rows
        // are addressed one by one.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = row[x];
            const unsigned a = px >> 24;
            std::uint8_t* o = &rgba[(std::size_t(y) * w + x) * 4];
            for (int k = 0; k < 3; ++k) {
                // k = 0, 1, 2 picks red, green and blue at bit offsets 16, 8 and 0 of the native
                // word, with alpha in the top byte.
                const unsigned c = (px >> (16 - 8 * k)) & 0xFF;
                // Unpremultiplies with rounding and clamps: a = 128 and c = 64 give (16320 + 64) /
                // 128 = 128; fully transparent pixels become black.
                o[k] = std::uint8_t(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
            }
            o[3] = std::uint8_t(a);
        }
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = unsigned(w);
    img.height = unsigned(h);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("png size query failed");
    Bytes out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("png write failed: ") + img.message);
    out.resize(size);
    return out;
}

Pixmap decode_png(const Bytes& data) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data.data(), data.size()))
        throw std::runtime_error(std::string("not a png: ") + img.message);
    // Set after the header read so that libpng converts whatever the file holds into 8-bit RGB,
    // which fits the Pixmap sized from the header's width and height.
    img.format = PNG_FORMAT_RGB;
    Pixmap pm(int(img.width), int(img.height));
    if (!png_image_finish_read(&img, nullptr, pm.pixels.data(), 0, nullptr)) {
        // Releases the read state that begin_read opened before reporting the failure.
        png_image_free(&img);
        throw std::runtime_error(std::string("png read failed: ") + img.message);
    }
    return pm;
}

namespace {

// mgr must stay the first member: libjpeg keeps a pointer to it, and jpeg_fail casts that pointer
// back to the whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg's own handler calls exit(); jump back and report instead.
void jpeg_fail(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

} // namespace

Bytes encode_jpeg(const Pixmap& pm, int quality) {
    jpeg_compress_struct c{};
    JpegError err{};
    c.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // setjmp returns 0 on the first pass. Any later libjpeg error in this function longjmps here
    // with 1, and the compressor and output buffer are released before throwing.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&c);
        std::free(mem);
        throw std::runtime_error("jpeg encoding failed");
    }
    jpeg_create_compress(&c);
    // libjpeg allocates the output buffer itself and grows it while writing; mem and size end up
    // holding its address and length, and it is freed with std::free.
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = pm.width;
    c.image_height = pm.height;
    // Width, height, components and colour space must be set before jpeg_set_defaults, which picks
    // its defaults from the input colour space.
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // libjpeg wants a non-const row pointer; each Rgb row is passed as width * 3 samples, one
        // scanline per call.
        auto* row = const_cast<JSAMPLE*>(
            reinterpret_cast<const JSAMPLE*>(&pm.pixels[std::size_t(c.next_scanline) * pm.width]));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes out(mem, mem + size);
    std::free(mem);
    return out;
}

Pixmap decode_jpeg(const Bytes& data) {
    jpeg_decompress_struct c{};
    JpegError err{};
    c.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    Pixmap pm;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&c);
        throw std::runtime_error("not a jpeg");
    }
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, data.data(), data.size());
    jpeg_read_header(&c, TRUE);
    // Asks for RGB output so each decoded scanline has three bytes per pixel, the Rgb layout.
    c.out_color_space = JCS_RGB;
    jpeg_start_decompress(&c);
    // The output size is known only after jpeg_start_decompress, so the Pixmap is allocated here.
    pm = Pixmap(int(c.output_width), int(c.output_height));
    while (c.output_scanline < c.output_height) {
        auto* row =
            reinterpret_cast<JSAMPLE*>(&pm.pixels[std::size_t(c.output_scanline) * pm.width]);
        jpeg_read_scanlines(&c, &row, 1);
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return pm;
}

Pixmap from_surface(cairo_surface_t* surface) {
    // Flushes pending drawing so that the raw data read below is up to date.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Pixmap pm(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            // The premultiplied colour bytes are taken as they are, which equals compositing over
            // black: white at alpha 128 becomes grey 128.
            pm.at(x, y) = Rgb{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
        }
    }
    return pm;
}

Pixmap keyed_from_surface(cairo_surface_t* surface, Rgb key) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Starts filled with the key so that skipped pixels stay transparent to the game.
    Pixmap pm(w, h, key);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Pixels under half coverage stay as the key, and nothing is blended, so edges stay
            // hard.
            if (a < 128) continue;
            // Unpremultiplies without rounding; a is at least 128 here, so there is no division by
            // zero.
            auto unpremul = [a](unsigned c) { return std::uint8_t(std::min(255u, c * 255 / a)); };
            Rgb c{unpremul((p >> 16) & 0xFF), unpremul((p >> 8) & 0xFF), unpremul(p & 0xFF)};
            // With a black key every channel is raised to at least 1 so that dark pixels never
            // read as transparent. Otherwise only an exact match changes: a magenta key turns
            // 255,0,255 into 254,0,255.
            if (key == Rgb{0, 0, 0}) {
                c.r = std::max<std::uint8_t>(c.r, 1);
                c.g = std::max<std::uint8_t>(c.g, 1);
                c.b = std::max<std::uint8_t>(c.b, 1);
            } else if (c == key) {
                c.r = c.r > 0 ? c.r - 1 : 1;
            }
            pm.at(x, y) = c;
        }
    }
    return pm;
}

Bytes read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    // Reads the whole file into one byte vector through stream buffer iterators.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Truncates any existing file; the stream is checked again after writing to catch a failed
    // write.
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!out) throw std::runtime_error("write failed: " + path);
}

} // namespace tk
