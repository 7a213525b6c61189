// Off-screen pictures in numbered slots, drawn onto the current target.
#include "platform/internal.h"

#include <unordered_map>

namespace tk::platform {
namespace detail {
namespace {

// Each slot's Image holds either a decoded surface or, for a BMP loaded on first use, its file
// bytes in later together with the header's width and height.
std::unordered_map<int, Image> g_pictures;

// Goes through find_picture, so asking a waiting picture for its size or drawing it decodes it
// first.
SDL_Surface* picture_surface(int slot) {
    Image* image = find_picture(slot);
    return image ? image->surface.get() : nullptr;
}

// Blits a picture onto the target unless it is the target itself.
void blit(SDL_Surface* src, SDL_Rect dst, bool scaled) {
    SDL_Surface* target = target_surface();
    // A picture that is itself the open drawing target is never drawn onto itself.
    if (!src || !target || src == target) return;
    if (scaled) {
        SDL_BlitScaled(src, nullptr, target, &dst);
    } else {
        SDL_BlitSurface(src, nullptr, target, &dst);
    }
}

// Erased first: the old picture's renderer must go before its surface.
void put(int slot, SurfacePtr s) {
    g_pictures.erase(slot);
    g_pictures.emplace(slot, Image{std::move(s)});
}

} // namespace

// Decodes a waiting picture once: later is emptied afterwards, so later calls return the stored
// surface; if the body does not decode, a fresh surface of the header's size takes its place.
Image* find_picture(int slot) {
    auto it = g_pictures.find(slot);
    if (it == g_pictures.end()) return nullptr;
    Image& image = it->second;
    if (!image.surface && !image.later.empty()) {
        image.surface = decode_image(image.later);
        if (!image.surface) image.surface = make_surface(image.later_w, image.later_h);
        image.later = {};
    }
    return &image;
}

void free_all_pictures() {
    g_pictures.clear();
}

} // namespace detail

using namespace detail;

bool load_picture(int slot, const std::string& path) {
    SurfacePtr s = load_image_file(path);
    if (!s) return false;
    put(slot, std::move(s));
    return true;
}

bool load_picture_on_first_use(int slot, const std::string& path) {
    auto bytes = read_file(path);
    int w = 0, h = 0;
    if (!bytes) return false;
    // Only a plain BMP whose header is probed is deferred; anything else is decoded now and fails
    // here if it cannot be.
    if (!probe_plain_bmp(*bytes, w, h)) {
        SurfacePtr s = decode_image(*bytes);
        if (!s) return false;
        put(slot, std::move(s));
        return true;
    }
    // emplace keeps an existing entry, so the old picture of the slot is erased first.
    g_pictures.erase(slot);
    Image& image = g_pictures.emplace(slot, Image{nullptr}).first->second;
    image.later = std::move(*bytes);
    image.later_w = w;
    image.later_h = h;
    return true;
}

bool create_picture(int slot, int w, int h) {
    SurfacePtr s = make_surface(w, h);
    if (!s) return false;
    put(slot, std::move(s));
    return true;
}

void free_picture(int slot) {
    g_pictures.erase(slot);
}
bool picture_exists(int slot) {
    return g_pictures.contains(slot); // without decoding one that waits
}

int picture_width(int slot) {
    SDL_Surface* s = picture_surface(slot);
    return s ? s->w : 0;
}

int picture_height(int slot) {
    SDL_Surface* s = picture_surface(slot);
    return s ? s->h : 0;
}

void draw_picture(int slot, int x, int y) {
    SDL_Surface* s = picture_surface(slot);
    if (s) blit(s, SDL_Rect{x, y, s->w, s->h}, false);
}

void draw_picture_scaled(int slot, int x, int y, int w, int h) {
    SDL_Surface* s = picture_surface(slot);
    if (!s || w <= 0 || h <= 0) return;
    // At the picture's own size the plain blit is used; any other size is stretched to w x h.
    if (w == s->w && h == s->h) {
        blit(s, SDL_Rect{x, y, w, h}, false);
    } else {
        blit(s, SDL_Rect{x, y, w, h}, true);
    }
}

void draw_picture_transparent(int slot, int x, int y, Color transparent) {
    SDL_Surface* s = picture_surface(slot);
    if (!s) return;
    // The colour key holds only for this one draw and is cleared afterwards, so later plain draws
    // show that colour again.
    SDL_SetColorKey(s, SDL_TRUE,
                    SDL_MapRGB(s->format, transparent.r, transparent.g, transparent.b));
    blit(s, SDL_Rect{x, y, s->w, s->h}, false);
    SDL_SetColorKey(s, SDL_FALSE, 0);
}

void draw_picture_alpha(int slot, int x, int y, int alpha) {
    SDL_Surface* s = picture_surface(slot);
    if (!s || alpha <= 0) return;
    // The picture's blend mode is saved and restored and its alpha reset to 255 after the draw;
    // alpha above 255 is clamped, e.g. 300 draws as 255.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(s, &mode);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(s, static_cast<Uint8>(std::min(alpha, 255)));
    blit(s, SDL_Rect{x, y, s->w, s->h}, false);
    SDL_SetSurfaceAlphaMod(s, 255);
    SDL_SetSurfaceBlendMode(s, mode);
}

bool save_screenshot(const std::string& path) {
    SDL_Surface* c = canvas();
    if (!c) return false;
    // Converted to a 24-bit BGR copy, owned by SurfacePtr and freed on return, before it is saved.
    SurfacePtr rgb24{SDL_ConvertSurfaceFormat(c, SDL_PIXELFORMAT_BGR24, 0)};
    return rgb24 && SDL_SaveBMP(rgb24.get(), native_path(path).c_str()) == 0;
}

} // namespace tk::platform
