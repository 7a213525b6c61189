// Translucent and zoomed sprites onto the canvas without the software renderer. Its generic
// blitter spends most of a battle frame on the smoke; this one does the same arithmetic,
// rounding included, four channels at a time in one 64-bit word, and skips see-through pixels.
#include "platform/internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tk::platform::detail {

bool g_shortcuts = true;
std::vector<std::uint32_t> g_row; // kept between calls: no allocation per sprite

namespace {

// The four 8-bit channels of a pixel in four 16-bit lanes, and back.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;

inline std::uint64_t spread(std::uint32_t p) {
    std::uint64_t x = p;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & kLanes;
}

inline std::uint32_t gather(std::uint64_t x) {
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return static_cast<std::uint32_t>(x | (x >> 16));
}

// n / 255 in every lane, exact for n <= 255 * 255.
inline std::uint64_t div255(std::uint64_t n) {
    return ((n + 0x0001000100010001ull + ((n >> 8) & kLanes)) >> 8) & kLanes;
}

inline std::uint32_t div255(std::uint32_t n) {
    return (n + 1 + (n >> 8)) >> 8;
}

// One pixel: colour times alpha, plus what lay below times the rest. The alpha lane keeps
// alpha itself (255 * a / 255).
inline std::uint32_t blend_pixel(std::uint32_t s, std::uint32_t d, std::uint32_t mod_a,
                                 std::uint32_t colour_mask) {
    const std::uint32_t a = div255((s >> 24) * mod_a);
    if (a == 0) return d;
    const std::uint64_t src = div255(spread((s & colour_mask) | 0xFF000000u) * a);
    return gather(src + div255(spread(d) * (255 - a)));
}

#if defined(__SSE2__)
inline __m128i div255(__m128i n) {
    const __m128i plus = _mm_add_epi16(_mm_add_epi16(n, _mm_set1_epi16(1)), _mm_srli_epi16(n, 8));
    return _mm_srli_epi16(plus, 8);
}

// Two pixels in eight 16-bit lanes.
inline __m128i blend_two(__m128i s, __m128i d, __m128i a) {
    const __m128i src = div255(_mm_mullo_epi16(s, a));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(src, div255(_mm_mullo_epi16(d, rest)));
}

// Four pixels at once, the same arithmetic as blend_pixel.
inline void blend_four(const std::uint32_t* s4, std::uint32_t* out, __m128i mod_a,
                       __m128i colour_mask) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s4));
    const __m128i a = div255(_mm_mullo_epi16(_mm_srli_epi32(s, 24), mod_a)); // one per pixel
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF) return;
    const __m128i a_lanes = _mm_or_si128(a, _mm_slli_epi32(a, 16)); // a in both halves
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour =
        _mm_or_si128(_mm_and_si128(s, colour_mask), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    __m128i* where = reinterpret_cast<__m128i*>(out);
    const __m128i d = _mm_loadu_si128(where);
    const __m128i low = blend_two(_mm_unpacklo_epi8(colour, zero), _mm_unpacklo_epi8(d, zero),
                                  _mm_unpacklo_epi32(a_lanes, a_lanes));
    const __m128i high = blend_two(_mm_unpackhi_epi8(colour, zero), _mm_unpackhi_epi8(d, zero),
                                   _mm_unpackhi_epi32(a_lanes, a_lanes));
    _mm_storeu_si128(where, _mm_packus_epi16(low, high));
}
#endif

} // namespace

bool sprite_shortcuts_on() {
    return g_shortcuts;
}

bool blend_onto_canvas(const std::uint32_t* pixels, int w, int h, const SDL_Rect& dst, int alpha,
                       Blend blend) {
    SDL_Surface* c = canvas();
    if (!g_shortcuts || !c || !pixels || w <= 0 || h <= 0 || dst.w <= 0 || dst.h <= 0) return false;
    // Clipped pictures take the renderer's own way round, which rounds differently.
    if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > c->w || dst.y + dst.h > c->h) return false;
    if (SDL_Renderer* r = canvas_renderer()) SDL_RenderFlush(r);

    const std::uint32_t mod_a = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    // The colour is either kept or, for a shadow, multiplied by black.
    const std::uint32_t colour_mask = blend == Blend::Shadow ? 0xFF000000u : 0xFFFFFFFFu;
    // Nearest pixel, sampled from the middle of each destination pixel.
    const std::uint32_t inc_x = (static_cast<std::uint32_t>(w) << 16) / dst.w;
    const std::uint32_t inc_y = (static_cast<std::uint32_t>(h) << 16) / dst.h;
    std::uint32_t pos_y = inc_y / 2;
#if defined(__SSE2__)
    const __m128i mod_a4 = _mm_set1_epi32(static_cast<int>(mod_a));
    const __m128i colour_mask4 = _mm_set1_epi32(static_cast<int>(colour_mask));
#endif
    std::vector<std::uint32_t>& row = g_row; // the sampled source row
    row.resize(static_cast<std::size_t>(dst.w));
    for (int y = 0; y < dst.h; ++y, pos_y += inc_y) {
        const std::uint32_t* src_row = pixels + static_cast<std::size_t>(pos_y >> 16) * w;
        std::uint32_t* out = pixel_row(c, dst.y + y) + dst.x;
        const std::uint32_t* s = src_row;
        if (dst.w != w) {
            std::uint32_t pos_x = inc_x / 2;
            for (int x = 0; x < dst.w; ++x, pos_x += inc_x)
                row[static_cast<std::size_t>(x)] = src_row[pos_x >> 16];
            s = row.data();
        }
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= dst.w; x += 4)
            blend_four(s + x, out + x, mod_a4, colour_mask4);
#endif
        for (; x < dst.w; ++x)
            out[x] = blend_pixel(s[x], out[x], mod_a, colour_mask);
    }
    return true;
}

} // namespace tk::platform::detail

namespace tk::platform {

void sprite_shortcuts(bool on) {
    detail::g_shortcuts = on;
}

} // namespace tk::platform
