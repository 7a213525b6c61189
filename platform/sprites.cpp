// Sprites in numbered slots: pixels with one transparent colour, shown rotated, zoomed and
// translucent through the software renderer. The shadow blend draws the sprite's shape in
// black with the given alpha, which darkens whatever lies below.
#include "platform/internal.h"

#include <unordered_map>
#include <vector>

namespace tk::platform {
namespace detail {
namespace {

std::unordered_map<int, Image> g_sprites;

void put(int slot, SurfacePtr s, Color transparent) {
    g_sprites.erase(slot); // the old renderer must go before its surface
    Image image{std::move(s)};
    image.transparent = transparent;
    g_sprites.emplace(slot, std::move(image));
}

// The sprite's pixels with the transparent colour made see-through.
std::vector<std::uint32_t> keyed_pixels(const Image& image) {
    SDL_Surface* s = image.surface.get();
    const std::uint32_t key = pack(image.transparent) & 0x00FFFFFFu;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const std::uint32_t* row = pixel_row(s, y);
        std::uint32_t* dst = out.data() + static_cast<std::size_t>(y) * s->w;
        for (int x = 0; x < s->w; ++x) {
            const std::uint32_t p = row[x];
            dst[x] = (p & 0x00FFFFFFu) == key ? 0u : p;
        }
    }
    return out;
}

TexturePtr make_texture(SDL_Renderer* renderer, const Image& image) {
    SDL_Surface* s = image.surface.get();
    TexturePtr t{SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, s->w, s->h)};
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest); // no dark seams at the edges
    const auto pixels = keyed_pixels(image);
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), s->w * 4);
    return t;
}

// The texture on the screen's renderer, rebuilt after the sprite was drawn into.
SDL_Texture* screen_texture(Image& image) {
    if (!image.texture || image.texture_dirty) {
        image.texture = make_texture(canvas_renderer(), image);
        image.texture_dirty = false;
    }
    return image.texture.get();
}

void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst, int angle, int alpha,
          Blend blend) {
    const Uint8 shade = blend == Blend::Shadow ? 0 : 255;
    SDL_SetTextureColorMod(texture, shade, shade, shade);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
    const int turn = angle % 360;
    if (turn == 0) {
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    } else {
        // SDL turns clockwise; the game's angles turn counter-clockwise on the screen.
        SDL_RenderCopyEx(renderer, texture, nullptr, &dst, -static_cast<double>(turn), nullptr,
                         SDL_FLIP_NONE);
    }
}

} // namespace

Image* find_sprite(int slot) {
    auto it = g_sprites.find(slot);
    return it == g_sprites.end() ? nullptr : &it->second;
}

void free_all_sprites() {
    g_sprites.clear();
}

} // namespace detail

using namespace detail;

bool load_sprite(int slot, const std::string& path, Color transparent) {
    SurfacePtr s = load_image_file(path);
    if (!s) return false;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    put(slot, std::move(s), transparent);
    return true;
}

bool create_sprite(int slot, int w, int h) {
    SurfacePtr s = make_surface(w, h);
    if (!s) return false;
    put(slot, std::move(s), rgb(0, 0, 0));
    return true;
}

bool grab_sprite(int slot, int x, int y, int w, int h) {
    SDL_Surface* c = canvas();
    SurfacePtr s = make_surface(w, h);
    if (!c || !s) return false;
    SDL_Rect src{x, y, w, h};
    SDL_Rect dst{0, 0, w, h};
    SDL_BlitSurface(c, &src, s.get(), &dst);
    put(slot, std::move(s), rgb(0, 0, 0));
    return true;
}

void transparent_sprite_color(int slot, Color c) {
    if (Image* image = find_sprite(slot)) {
        image->transparent = c;
        image->texture_dirty = true;
    }
}

void free_sprite(int slot) {
    g_sprites.erase(slot);
}
bool sprite_exists(int slot) {
    return find_sprite(slot) != nullptr;
}

int sprite_width(int slot) {
    Image* image = find_sprite(slot);
    return image ? image->surface->w : 0;
}

int sprite_height(int slot) {
    Image* image = find_sprite(slot);
    return image ? image->surface->h : 0;
}

int sprite_count() {
    return static_cast<int>(g_sprites.size());
}

void display_sprite(int slot, int x, int y, int alpha) {
    display_sprite_ex(slot, x, y, 0, 0, 0, alpha, Blend::Normal);
}

void display_sprite_ex(int slot, int x, int y, int w, int h, int angle, int alpha, Blend blend) {
    Image* image = find_sprite(slot);
    SDL_Renderer* renderer = target_renderer();
    if (!image || !renderer || alpha <= 0) return;
    const SDL_Rect dst{x, y, w > 0 ? w : image->surface->w, h > 0 ? h : image->surface->h};
    if (target_is_canvas()) {
        if (SDL_Texture* t = screen_texture(*image)) copy(renderer, t, dst, angle, alpha, blend);
        return;
    }
    if (target_surface() == image->surface.get()) return; // a sprite onto itself
    // Into a picture or another sprite: a texture of that target's renderer, used once.
    if (TexturePtr t = make_texture(renderer, *image))
        copy(renderer, t.get(), dst, angle, alpha, blend);
}

} // namespace tk::platform
