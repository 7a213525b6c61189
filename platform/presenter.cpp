// Showing the canvas: a window (full screen, or --window) whose renderer scales the
// 1024 x 768 canvas to any screen, letterboxed. Headless, the screen is only a flag.
#include "platform/internal.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace tk::platform {
namespace detail {
namespace {

WindowPtr g_window;
RendererPtr g_renderer;
TexturePtr g_texture;
bool g_open = false;
long long g_flips = 0;

// A GL driver that draws with the processor (a bare X server, a machine without a graphics
// card) spends far more per frame on the upload and the scaling than SDL's software path.
bool gl_on_the_processor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string_view name = info.name;
    if (name.substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* what = get_string ? get_string(kGlRenderer) : nullptr;
    if (!what) return false;
    const std::string_view gl = reinterpret_cast<const char*>(what);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

bool open_window(const std::string& title) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = kScreenWidth, h = kScreenHeight;
    if (!config().window) {
        // Desktop size without a video mode switch. A bare X server has no window manager
        // to make a window full screen, so the window also covers the desktop by itself.
        SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
        SDL_GetDisplayBounds(0, &desktop);
        x = desktop.x;
        y = desktop.y;
        w = desktop.w;
        h = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    }
    for (const bool software : {false, true}) {
        if (software) {
            // A new window, as the GL one keeps its GL surface; SDL's own window
            // framebuffer, not one more GL texture behind it.
            g_renderer.reset();
            g_window.reset();
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        g_window.reset(SDL_CreateWindow(title.c_str(), x, y, w, h, flags));
        if (!g_window) return false;
        // No vsync: the game paces its frames itself, and under --fast it must not wait.
        g_renderer.reset(
            SDL_CreateRenderer(g_window.get(), -1, software ? SDL_RENDERER_SOFTWARE : 0));
        if (!g_renderer) return false;
        if (software || !gl_on_the_processor(g_renderer.get())) break;
    }
    SDL_RenderSetLogicalSize(g_renderer.get(), kScreenWidth, kScreenHeight);
    g_texture.reset(SDL_CreateTexture(g_renderer.get(), kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                      kScreenWidth, kScreenHeight));
    if (!g_texture) return false;
    SDL_SetTextureBlendMode(g_texture.get(), SDL_BLENDMODE_NONE);
    SDL_ShowCursor(SDL_DISABLE); // the game draws its own cursors
    return true;
}

} // namespace

SDL_Window* window() {
    return g_window.get();
}

long long frames_shown() {
    return g_flips;
}

} // namespace detail

using namespace detail;

bool open_screen(const std::string& title) {
    if (g_open) close_screen();
    if (!canvas()) return false;
    if (!config().headless && !open_window(title)) {
        std::fprintf(stderr, "cannot open the screen: %s\n", SDL_GetError());
        close_screen();
        return false;
    }
    g_open = true;
    return true;
}

void close_screen() {
    g_texture.reset();
    g_renderer.reset();
    g_window.reset();
    g_open = false;
}

bool screen_open() {
    return g_open;
}

bool is_screen_active() {
    if (!g_open) return false;
    if (!g_window) return true;
    const Uint32 flags = SDL_GetWindowFlags(g_window.get());
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void flip() {
    ++g_flips;
    SDL_Surface* c = canvas();
    if (!g_open || !g_texture || !c) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(g_texture.get(), nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < c->h; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                        pixel_row(c, y), static_cast<std::size_t>(c->w) * 4);
        }
        SDL_UnlockTexture(g_texture.get());
    }
    SDL_SetRenderDrawColor(g_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(g_renderer.get());
    SDL_RenderCopy(g_renderer.get(), g_texture.get(), nullptr, nullptr);
    SDL_RenderPresent(g_renderer.get());
}

long available_screen_memory() {
    // No portable query for video memory exists; the machine's memory is the honest bound.
    return static_cast<long>(SDL_GetSystemRAM()) * 1024L * 1024L;
}

void show_cursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace tk::platform
