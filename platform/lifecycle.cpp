// Starting and stopping the platform's services.
#include "platform/internal.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace tk::platform {
namespace {

Config g_config;
bool g_sdl_started = false;
volatile std::sig_atomic_t g_stop_signal = 0;

void on_stop_signal(int sig) {
    g_stop_signal = sig;
}

// A stop signal only sets a flag: the game ends at its next frame or poll, through the same
// path as a closed window, so the log and the state dump are written. The handler is reset
// after its first signal, so a second Ctrl+C ends a stuck program at once.
void install_stop_handlers() {
    struct sigaction sa {};
    sa.sa_handler = on_stop_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
}

} // namespace

int stop_signal() {
    return static_cast<int>(g_stop_signal);
}

const Config& config() {
    return g_config;
}

bool init(const Config& cfg) {
    if (g_sdl_started) shutdown();
    g_config = cfg;
    if (cfg.headless) {
        // Set before SDL_Init; a caller's own choice of driver wins.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return false;
    }
    g_sdl_started = true;
    // SDL installs its own SIGINT/SIGTERM handlers that only queue a quit event; ours replace
    // them so that a signal is told apart from a closed window.
    g_stop_signal = 0;
    install_stop_handlers();
    detail::reset_clock(cfg.fast);
    std::uint32_t seed = cfg.seed;
    if (!cfg.seeded) {
        seed =
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    detail::seed_generators(seed);
    detail::reset_input();
    if (!detail::create_canvas()) return false;
    if (!cfg.script_file.empty() && !detail::script_load(cfg.script_file)) {
        std::fprintf(stderr, "cannot read the input script %s\n", cfg.script_file.c_str());
        return false;
    }
    if (!cfg.record_file.empty() && !detail::record_open(cfg.record_file)) {
        std::fprintf(stderr, "cannot write the input record %s\n", cfg.record_file.c_str());
        return false;
    }
    return true;
}

bool init_sprites() {
    if (!g_sdl_started) return false;
    // A machine without gamepad support still plays with keyboard and mouse.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) detail::gamepad_open_first();
    return true;
}

bool init_sprite3d() {
    return g_sdl_started && detail::canvas_renderer() != nullptr;
}

void shutdown() {
    if (!g_sdl_started) return;
    close_screen();
    detail::free_all_sprites();
    detail::free_all_pictures();
    detail::clear_text_cache();
    detail::close_fonts();
    detail::close_sound();
    detail::gamepad_close();
    detail::script_reset();
    detail::record_close();
    detail::reset_input();
    detail::destroy_canvas();
    SDL_Quit();
    g_sdl_started = false;
}

} // namespace tk::platform
