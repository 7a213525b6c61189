// Sprites in numbered slots: pixels with one transparent colour, shown rotated, zoomed and
// translucent through the software renderer. The shadow blend draws the sprite's shape in
// black with the given alpha, which darkens whatever lies below.
#include "platform/internal.h"

#include <cmath>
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

// Where the software renderer would take its generic blitter (zoomed, translucent or a
// shadow), the platform blends the same pixels itself.
bool own_blend(bool zoomed, int alpha, Blend blend) {
    return zoomed || alpha < 255 || blend == Blend::Shadow;
}

// The texture on the screen's renderer, rebuilt after the sprite was drawn into.
SDL_Texture* screen_texture(Image& image) {
    if (!image.texture || image.texture_dirty) {
        image.turned.clear();
        image.texture = make_texture(canvas_renderer(), image);
        image.keyed = keyed_pixels(image);
        image.texture_dirty = false;
    }
    return image.texture.get();
}

// Turning through the software renderer costs far more than copying, so every sprite keeps
// its last few turns.
constexpr std::size_t kTurnsKept = 24;

const TurnedTexture* stored_turn(const Image& image, int turn, int w, int h) {
    for (const TurnedTexture& t : image.turned)
        if (t.angle == turn && t.w == w && t.h == h) return &t;
    return nullptr;
}

// The sprite turned by `turn` degrees at the drawn size w x h, made by the same turning code
// that would draw it on the screen, into a box whose centre falls on the same pixel grid.
const TurnedTexture* store_turn(Image& image, SDL_Texture* texture, int turn, int w, int h) {
    SDL_Renderer* renderer = canvas_renderer();
    const double rad = turn * M_PI / 180.0;
    const double c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    int box_w = static_cast<int>(std::ceil(w * c + h * s)) + 2;
    int box_h = static_cast<int>(std::ceil(w * s + h * c)) + 2;
    box_w += (box_w - w) & 1; // the same half-pixel centre as the drawn rectangle
    box_h += (box_h - h) & 1;
    TexturePtr out{
        SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, box_w, box_h)};
    if (!out) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, out.get()) != 0) return nullptr;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect inner{(box_w - w) / 2, (box_h - h) / 2, w, h};
    SDL_RenderCopyEx(renderer, texture, nullptr, &inner, -static_cast<double>(turn), nullptr,
                     SDL_FLIP_NONE);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(box_w) * box_h);
    if (SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, pixels.data(), box_w * 4) != 0)
        pixels.clear();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, before);
    SDL_SetTextureBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    if (image.turned.size() >= kTurnsKept) image.turned.erase(image.turned.begin());
    image.turned.push_back({turn, w, h, box_w, box_h, std::move(out), std::move(pixels)});
    return &image.turned.back();
}

void modulate(SDL_Texture* texture, int alpha, Blend blend) {
    const Uint8 shade = blend == Blend::Shadow ? 0 : 255;
    SDL_SetTextureColorMod(texture, shade, shade, shade);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
}

void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst, int angle, int alpha,
          Blend blend) {
    modulate(texture, alpha, blend);
    const int turn = angle % 360;
    if (turn == 0) {
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    } else {
        // SDL turns clockwise; the game's angles turn counter-clockwise on the screen.
        SDL_RenderCopyEx(renderer, texture, nullptr, &dst, -static_cast<double>(turn), nullptr,
                         SDL_FLIP_NONE);
    }
}

// Onto the screen: turned sprites come from the sprite's store of turns.
void copy_to_screen(Image& image, SDL_Texture* texture, const SDL_Rect& dst, int angle, int alpha,
                    Blend blend) {
    SDL_Renderer* renderer = canvas_renderer();
    const int turn = angle % 360;
    // Only sprites at their own size and only turns that last beyond one frame are stored:
    // smoke grows and a turning robot takes a new angle every frame, and storing those would
    // cost more than turning them.
    const bool own_size = dst.w == image.surface->w && dst.h == image.surface->h;
    if (turn != 0 && own_size && sprite_shortcuts_on()) {
        const TurnedTexture* t = stored_turn(image, turn, dst.w, dst.h);
        if (!t) {
            auto& missed = image.missed;
            const auto seen = std::find_if(missed.begin(), missed.end(),
                                           [turn](const auto& m) { return m.first == turn; });
            if (seen != missed.end() && seen->second < frames_shown()) {
                missed.erase(seen);
                t = store_turn(image, texture, turn, dst.w, dst.h);
            } else if (seen == missed.end()) {
                if (missed.size() >= kTurnsKept) missed.erase(missed.begin());
                missed.emplace_back(turn, frames_shown());
            }
        }
        if (t) {
            const SDL_Rect box{dst.x - (t->box_w - dst.w) / 2, dst.y - (t->box_h - dst.h) / 2,
                               t->box_w, t->box_h};
            if (!t->pixels.empty() && own_blend(false, alpha, blend) &&
                blend_onto_canvas(t->pixels.data(), t->box_w, t->box_h, box, alpha, blend))
                return;
            modulate(t->texture.get(), alpha, blend);
            SDL_RenderCopy(renderer, t->texture.get(), nullptr, &box);
            return;
        }
    }
    if (turn == 0 && !image.keyed.empty() && own_blend(!own_size, alpha, blend) &&
        blend_onto_canvas(image.keyed.data(), image.surface->w, image.surface->h, dst, alpha,
                          blend))
        return;
    copy(renderer, texture, dst, angle, alpha, blend);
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
        if (SDL_Texture* t = screen_texture(*image))
            copy_to_screen(*image, t, dst, angle, alpha, blend);
        return;
    }
    if (target_surface() == image->surface.get()) return; // a sprite onto itself
    // Into a picture or another sprite: a texture of that target's renderer, used once.
    if (TexturePtr t = make_texture(renderer, *image))
        copy(renderer, t.get(), dst, angle, alpha, blend);
}

} // namespace tk::platform
