// Translucent and zoomed sprites onto the canvas without the software renderer. Its generic
// blitter spends most of a battle frame on the smoke; this one does the same arithmetic,
// rounding included, four channels at a time in one 64-bit word, and skips see-through pixels.
#include "platform/internal.h"

namespace tk::platform::detail {

bool g_shortcuts = true;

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
    for (int y = 0; y < dst.h; ++y, pos_y += inc_y) {
        const std::uint32_t* src_row = pixels + static_cast<std::size_t>(pos_y >> 16) * w;
        std::uint32_t* out = pixel_row(c, dst.y + y) + dst.x;
        std::uint32_t pos_x = inc_x / 2;
        for (int x = 0; x < dst.w; ++x, pos_x += inc_x) {
            const std::uint32_t s = src_row[pos_x >> 16];
            const std::uint32_t a = div255((s >> 24) * mod_a);
            if (a == 0) continue; // nothing of it shows
            // Colour times alpha; the alpha lane keeps alpha itself (255 * a / 255).
            const std::uint64_t src = div255(spread((s & colour_mask) | 0xFF000000u) * a);
            const std::uint64_t kept = div255(spread(out[x]) * (255 - a));
            out[x] = gather(src + kept);
        }
    }
    return true;
}

} // namespace tk::platform::detail

namespace tk::platform {

void sprite_shortcuts(bool on) {
    detail::g_shortcuts = on;
}

} // namespace tk::platform
