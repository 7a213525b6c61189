// One full battle frame on the headless canvas: the landscape, 48 rotated robot sprites with
// their shadows, and 200 short labels. The frame budget of the game is 25 ms; the drawing
// should take a small part of it.
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace p = tk::platform;

namespace {

// Picture slot 1 holds the landscape; create_picture and draw_picture must use the same number.
constexpr int kLandscape = 1;
// Also the sprite slots 0..47. Each robot is drawn twice per frame, shadow and then body, so a
// frame makes 96 rotated sprite draws.
constexpr int kRobots = 48;

// Builds every picture, sprite and label once, so the timed loop pays only for frame().
struct Scene {
    Scene() {
        p::Config cfg;
        cfg.headless = true;
        cfg.fast = true;
        cfg.seeded = true;
        cfg.seed = 1;
        // The && chain stops at the first step that fails and leaves ok false, which makes
        // BM_FullFrame skip. The fixed seed keeps each run the same.
        ok = p::init(cfg) && p::init_fonts() && p::init_sprites() && p::open_screen("bench");
        if (!ok) return;
        p::create_picture(kLandscape, 1022, 660);
        {
            auto d = p::DrawingScope::picture(kLandscape);
            for (int y = 0; y < 660; y += 12)
                for (int x = 0; x < 1022; x += 12)
                    p::box(x, y, 12, 12, p::rgb(60 + x % 90, 120 + y % 80, 40 + (x + y) % 60));
        }
        for (int i = 0; i < kRobots; ++i) {
            p::create_sprite(i, 32, 32);
            auto d = p::DrawingScope::sprite(i);
            p::circle(16, 16, 12, p::rgb(100 + i, 80, 200 - i));
            p::box(12, 2, 8, 14, p::rgb(200, 200, 30));
        }
        for (int i = 0; i < 200; ++i)
            labels.push_back("e" + std::to_string(i * 7 % 91) + " R" + std::to_string(i));
    }
    // Runs even when ok is false, so a partial start is shut down too.
    ~Scene() { p::shutdown(); }

    // n turns every robot 3 degrees further per frame; for example robot 0 in frame 10 is at angle
    // 30.
    void frame(int n) {
        p::drawing_mode(p::Mode::Default);
        p::clear(p::rgb(251, 254, 217));
        p::draw_picture(kLandscape, 1, 0);
        for (int i = 0; i < kRobots; ++i) {
            // Eight columns 120 apart and six rows 100 apart; robot 47 sits at (880, 540).
            const int x = 40 + (i % 8) * 120, y = 40 + (i / 8) * 100;
            const int angle = (i * 37 + n * 3) % 360;
            // The shadow is drawn first, 5 px right of and 3 px below the body, so the body covers
            // most of it.
            p::display_sprite_ex(i, x - 11, y - 13, 0, 0, angle, 200, p::Blend::Shadow);
            p::display_sprite_ex(i, x - 16, y - 16, 32, 32, angle, 255, p::Blend::Normal);
        }
        // A black copy one pixel down and right goes under each white label, giving 400 text draws
        // per frame.
        p::drawing_mode(p::Mode::Transparent);
        p::drawing_font(p::Font::Small7);
        for (int i = 0; i < 200; ++i) {
            const int x = 20 + (i % 20) * 50, y = 30 + (i / 20) * 60;
            p::draw_text(x + 1, y + 1, labels[static_cast<std::size_t>(i)], p::rgb(0, 0, 0));
            p::draw_text(x, y, labels[static_cast<std::size_t>(i)], p::rgb(255, 255, 255));
        }
    }

    bool ok = false;
    std::vector<std::string> labels;
};

void BM_FullFrame(benchmark::State& state) {
    Scene scene;
    if (!scene.ok) {
        state.SkipWithError("headless platform did not start");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        scene.frame(n++);
        // Keeps a read of the canvas alive, so the drawing counts as used.
        benchmark::DoNotOptimize(p::point(512, 384));
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
