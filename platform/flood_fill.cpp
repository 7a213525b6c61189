// Flood fill of the current drawing target up to a border colour.
#include "platform/internal.h"

#include <vector>

namespace tk::platform {

void fill_area(int x, int y, Color border, Color fill) {
    using namespace detail;
    SDL_Surface* s = target_surface();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return;
    const std::uint32_t rgb_mask = 0x00FFFFFFu;
    const std::uint32_t stop = pack(border) & rgb_mask;
    const std::uint32_t paint = pack(Color{fill.r, fill.g, fill.b, 255});
    const int w = s->w, h = s->h;
    auto blocked = [&](int px, int py) { return (pixel_row(s, py)[px] & rgb_mask) == stop; };
    if (blocked(x, y)) return;

    // Scanline fill; `seen` keeps the fill from looping when the fill colour is already there.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * h, 0);
    auto visited = [&](int px, int py) -> std::uint8_t& {
        return seen[static_cast<std::size_t>(py) * w + px];
    };
    std::vector<std::pair<int, int>> todo{{x, y}};
    while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        if (visited(px, py) || blocked(px, py)) continue;
        int left = px, right = px;
        while (left > 0 && !visited(left - 1, py) && !blocked(left - 1, py))
            --left;
        while (right < w - 1 && !visited(right + 1, py) && !blocked(right + 1, py))
            ++right;
        std::uint32_t* row = pixel_row(s, py);
        for (int i = left; i <= right; ++i) {
            row[i] = paint;
            visited(i, py) = 1;
        }
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool open = false; // push one seed per run of fillable pixels
            for (int i = left; i <= right; ++i) {
                bool fillable = !visited(i, ny) && !blocked(i, ny);
                if (fillable && !open) todo.emplace_back(i, ny);
                open = fillable;
            }
        }
    }
}

} // namespace tk::platform
