// Drawing and measuring UTF-8 text. Rendered strings are kept in a small LRU cache, since
// the battle screen draws the same few hundred labels every frame.
#include "platform/internal.h"

#include <list>
#include <unordered_map>

namespace tk::platform {
namespace detail {
namespace {

// Cap on cached strings; at the cap, the least recently used entry at the list's back is dropped
// before a new one goes in.
constexpr std::size_t kCacheEntries = 1024;

struct CachedText {
    std::string key;
    SurfacePtr surface;
};

// The list owns the surfaces, and g_index maps each key to its node; a hit moves the node to the
// front with splice, which leaves every stored iterator valid.
std::list<CachedText> g_lru; // most recently used first
bool g_trace = false;
std::vector<DrawnText> g_traced;
std::unordered_map<std::string, std::list<CachedText>::iterator> g_index;

// The key is a font byte and four colour bytes, then the text, so the same words in another colour
// get their own surface.
std::string cache_key(Font f, Color c, std::string_view text) {
    std::string key;
    key.reserve(text.size() + 5);
    key.push_back(static_cast<char>(f));
    key.push_back(static_cast<char>(c.r));
    key.push_back(static_cast<char>(c.g));
    key.push_back(static_cast<char>(c.b));
    key.push_back(static_cast<char>(c.a));
    key.append(text);
    return key;
}

// The returned surface belongs to the cache and lives until it is evicted or the cache is cleared.
SDL_Surface* rendered(Font f, Color c, std::string_view text) {
    std::string key = cache_key(f, c, text);
    if (auto it = g_index.find(key); it != g_index.end()) {
        g_lru.splice(g_lru.begin(), g_lru, it->second);
        return it->second->surface.get();
    }
    TTF_Font* font = font_handle(f);
    // A missing font or a failed render returns null and caches nothing.
    if (!font) return nullptr;
    const std::string z(text); // SDL_ttf wants a terminated string
    SurfacePtr s{TTF_RenderUTF8_Blended(font, z.c_str(), SDL_Color{c.r, c.g, c.b, c.a})};
    if (!s) return nullptr;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    if (g_lru.size() >= kCacheEntries) {
        // The index entry is erased first, because its key is read from the node that pop_back
        // frees.
        g_index.erase(g_lru.back().key);
        g_lru.pop_back();
    }
    g_lru.push_front(CachedText{key, std::move(s)});
    g_index.emplace(std::move(key), g_lru.begin());
    return g_lru.front().surface.get();
}

} // namespace

void clear_text_cache() {
    // Both are cleared together, so no index entry points at a freed node.
    g_index.clear();
    g_lru.clear();
}

} // namespace detail

using namespace detail;

int text_width(std::string_view text) {
    TTF_Font* font = font_handle(current_font());
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    const std::string z(text);
    if (TTF_SizeUTF8(font, z.c_str(), &w, &h) != 0) return 0;
    return w;
}

int text_height() {
    TTF_Font* font = font_handle(current_font());
    return font ? TTF_FontHeight(font) : 0;
}

int draw_text(int x, int y, std::string_view text) {
    return draw_text(x, y, text, current_front());
}

int draw_text(int x, int y, std::string_view text, Color front) {
    SDL_Surface* target = target_surface();
    if (!target || text.empty()) return x;
    SDL_Surface* s = rendered(current_font(), front, text);
    if (!s) return x;
    const Mode mode = current_mode();
    // Default and Outlined fill the text's rectangle with the back colour made opaque; other modes
    // blit only the glyphs.
    if (mode == Mode::Default || mode == Mode::Outlined) {
        Color back = current_back();
        back.a = 255;
        SDL_Rect r{x, y, s->w, s->h};
        SDL_FillRect(target, &r, pack(back));
    }
    SDL_Rect dst{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, target, &dst);
    if (g_trace) g_traced.push_back(DrawnText{x, y, s->w, s->h, std::string(text)});
    // Returns the x just past the text for chained calls; without a target, with empty text or on
    // failure, x comes back unchanged.
    return x + s->w;
}

void trace_texts(bool on) {
    // Switching on drops the earlier record; switching off keeps it readable.
    if (on) g_traced.clear();
    g_trace = on;
}

const std::vector<DrawnText>& traced_texts() {
    return g_traced;
}

} // namespace tk::platform
