// The platform on the headless canvas: drawing checked through pixel reads, pictures, sprites,
// text, files, programs, clock, random numbers and the input script.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <png.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <sys/resource.h>

namespace fs = std::filesystem;
namespace p = tk::platform;

namespace {

constexpr p::Color kBlack = p::rgb(0, 0, 0);
constexpr p::Color kWhite = p::rgb(255, 255, 255);
constexpr p::Color kRed = p::rgb(255, 0, 0);
constexpr p::Color kBlue = p::rgb(0, 0, 255);

using Pixels = std::set<std::pair<int, int>>;

// Reads the whole file as raw bytes, so checks see line ends such as CR LF exactly as stored; a
// file that cannot be opened gives an empty string.
std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that is destroyed at the end of the statement, so the bytes are
// flushed and the file closed before the next line reads it; an existing file is truncated first.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh headless platform with a virtual clock for every test, and a scratch folder.
class Platform : public ::testing::Test {
  protected:
    // The folder name joins the run's random seed with the test's name, so each test gets its own
    // folder; removing it before creating it clears anything left under the same name.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tk_platform_test_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Runs after every test, started or not, so no platform state carries over into the next test;
    // the scratch folder goes with it.
    void TearDown() override {
        p::shutdown();
        fs::remove_all(dir_);
    }

    // Starts a headless platform seeded with 7, so random numbers repeat from run to run. A script
    // is written into the scratch folder and passed on only when one is given. The && chain stops
    // at the first step that fails and returns false, which the script tests use to check that bad
    // scripts are refused.
    bool start(const std::string& script = "") {
        p::Config cfg;
        cfg.headless = true;
        cfg.fast = true;
        cfg.seeded = true;
        cfg.seed = 7;
        if (!script.empty()) {
            cfg.script_file = path("script.txt");
            write_bytes(cfg.script_file, script);
        }
        return p::init(cfg) && p::init_fonts() && p::init_sprites() && p::open_screen("test");
    }

    // Joins a name onto the scratch folder; the file tests pass it names containing slashes and
    // backslashes.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // The pixels of the screen inside the rectangle that differ from black.
    static Pixels lit(int x0, int y0, int w, int h) {
        // A set of (x, y) pairs, so comparing with an expected set ignores drawing order and
        // counts each pixel once.
        Pixels out;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (p::point(x, y) != kBlack) out.emplace(x, y);
        return out;
    }

    // The per-test scratch folder made in SetUp and removed in TearDown.
    fs::path dir_;
};

// ---------------------------------------------------------------- drawing

struct LineCase {
    // Shown with a failed expectation so the case that broke can be found.
    const char* name;
    // Start point and signed extent: the extent counts pixels including the start, and a negative
    // value runs left or up.
    int x, y, w, h;
    // The exact set of lit pixels; an empty set means nothing may be drawn.
    Pixels expected;
};

TEST_F(Platform, LineCoversItsExtentOnly) {
    ASSERT_TRUE(start());
    // Worked example for "left": x = 10 with w = -3 covers x = 8, 9, 10, so the start pixel is the
    // right end. Both w = 1 and w = -1 give the single start pixel, while 0 in either direction
    // draws nothing.
    const std::vector<LineCase> cases{
        {"one pixel", 10, 10, 1, 1, {{10, 10}}},
        {"minus one is one pixel too", 10, 10, -1, -1, {{10, 10}}},
        {"zero width draws nothing", 10, 10, 0, 5, {}},
        {"zero height draws nothing", 10, 10, 5, 0, {}},
        {"right", 10, 10, 4, 1, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
        {"left", 10, 10, -3, 1, {{8, 10}, {9, 10}, {10, 10}}},
        {"up", 10, 10, 1, -3, {{10, 8}, {10, 9}, {10, 10}}},
        {"diagonal", 10, 10, 3, 3, {{10, 10}, {11, 11}, {12, 12}}},
        {"diagonal up left", 10, 10, -3, -3, {{8, 8}, {9, 9}, {10, 10}}},
    };
    // Clearing before each case means only that case's pixels are lit; the 30 x 30 window holds
    // every expected pixel.
    for (const auto& c : cases) {
        p::clear(kBlack);
        p::line(c.x, c.y, c.w, c.h, kWhite);
        EXPECT_EQ(lit(0, 0, 30, 30), c.expected) << c.name;
    }
}

// Unlike line, line_xy takes two end points. From (5, 5) to (9, 7) the longer axis spans x = 5..9,
// so exactly five pixels are expected, one per column, with both ends among them.
TEST_F(Platform, LineXyIncludesBothEnds) {
    ASSERT_TRUE(start());
    p::clear(kBlack);
    p::line_xy(5, 5, 9, 7, kWhite);
    const Pixels got = lit(0, 0, 20, 20);
    EXPECT_TRUE(got.count({5, 5}) && got.count({9, 7}));
    EXPECT_EQ(got.size(), 5u);
}

// One rectangle case: the call's origin and signed size, and the inclusive rectangle it must
// cover.
struct BoxCase {
    const char* name;
    p::Mode mode;
    int x, y, w, h;
    int left, top, right, bottom; // the covered rectangle
    // When true only the border of the rectangle is expected; the inside must stay black.
    bool hollow;
};

TEST_F(Platform, BoxCoversTheSamePixelsAsLines) {
    ASSERT_TRUE(start());
    // Worked example for "negative width extends left": x = 20 with w = -3 covers 18..20, and h =
    // 2 from y = 5 covers 5..6, the same rule line uses.
    const std::vector<BoxCase> cases{
        {"filled", p::Mode::Default, 5, 5, 4, 3, 5, 5, 8, 7, false},
        {"negative width extends left", p::Mode::Default, 20, 5, -3, 2, 18, 5, 20, 6, false},
        {"negative height extends up", p::Mode::Default, 5, 20, 2, -3, 5, 18, 6, 20, false},
        {"outlined", p::Mode::Outlined, 5, 5, 5, 4, 5, 5, 9, 8, true},
        {"outlined to the left", p::Mode::OutlinedTransparent, 20, 5, -5, 4, 16, 5, 20, 8, true},
    };
    for (const auto& c : cases) {
        p::clear(kBlack);
        // The drawing mode is state that outlasts the call, so the zero-width box after the loop
        // is drawn in the last case's mode, OutlinedTransparent.
        p::drawing_mode(c.mode);
        p::box(c.x, c.y, c.w, c.h, kWhite);
        Pixels expected;
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x)
                if (!c.hollow || x == c.left || x == c.right || y == c.top || y == c.bottom)
                    expected.emplace(x, y);
        EXPECT_EQ(lit(0, 0, 30, 30), expected) << c.name;
    }
    p::clear(kBlack);
    p::box(5, 5, 0, 4, kWhite);
    EXPECT_TRUE(lit(0, 0, 30, 30).empty()) << "zero width";
}

// A circle of radius 6 at (50, 50) reaches (56, 50) in both modes, but not (58, 50). Only the
// filled mode lights the centre.
TEST_F(Platform, CircleFilledOrOutlined) {
    ASSERT_TRUE(start());
    p::clear(kBlack);
    p::drawing_mode(p::Mode::Default);
    p::circle(50, 50, 6, kWhite);
    EXPECT_EQ(p::point(50, 50), kWhite);
    EXPECT_EQ(p::point(56, 50), kWhite);
    EXPECT_EQ(p::point(58, 50), kBlack);
    p::clear(kBlack);
    p::drawing_mode(p::Mode::Outlined);
    p::circle(50, 50, 6, kWhite);
    EXPECT_EQ(p::point(50, 50), kBlack);
    EXPECT_EQ(p::point(56, 50), kWhite);
}

// Plotting outside the target is dropped rather than wrapped. Reading outside gives black here,
// the colour the screen was cleared to.
TEST_F(Platform, PlotAndPointStayInsideTheTarget) {
    ASSERT_TRUE(start());
    p::clear(kBlack);
    p::plot(3, 4, p::rgb(1, 2, 3));
    EXPECT_EQ(p::point(3, 4), p::rgb(1, 2, 3));
    p::plot(-1, 0, kWhite); // outside: ignored
    p::plot(p::kScreenWidth, 0, kWhite);
    EXPECT_EQ(p::point(-1, 0), kBlack);
    EXPECT_EQ(p::point(0, p::kScreenHeight), kBlack);
    EXPECT_EQ(p::target_width(), p::kScreenWidth);
    EXPECT_EQ(p::target_height(), p::kScreenHeight);
}

// The outlined 20 x 20 box covers 10..29 on each axis, so (11, 11) to (28, 28) lie inside it and
// (9, 15) and (31, 15) lie outside. fill_area stops only at the border colour given, white here,
// so the red pixel inside is painted over as well.
TEST_F(Platform, FillAreaStopsAtTheBorder) {
    ASSERT_TRUE(start());
    p::clear(kBlack);
    p::drawing_mode(p::Mode::Outlined);
    p::box(10, 10, 20, 20, kWhite);
    p::plot(20, 20, kRed); // an island of another colour is filled over
    p::fill_area(15, 15, kWhite, kBlue);
    EXPECT_EQ(p::point(11, 11), kBlue);
    EXPECT_EQ(p::point(28, 28), kBlue);
    EXPECT_EQ(p::point(20, 20), kBlue);
    EXPECT_EQ(p::point(10, 10), kWhite);
    EXPECT_EQ(p::point(9, 15), kBlack);
    EXPECT_EQ(p::point(31, 15), kBlack);
    // Filling with the colour that is already there must end.
    p::fill_area(15, 15, kWhite, kBlue);
    EXPECT_EQ(p::point(15, 15), kBlue);
    // Starting on the border fills nothing.
    p::fill_area(10, 15, kWhite, kRed);
    EXPECT_EQ(p::point(10, 15), kWhite);
    EXPECT_EQ(p::point(15, 15), kBlue);
}

// The fonts are listed from large to small. The check that heights do not grow skips Small30,
// which follows the smaller Arial10, and Arial16, which comes first and is compared only against
// the starting 1000.
TEST_F(Platform, TextIsMeasuredAndDrawn) {
    ASSERT_TRUE(start());
    const std::vector<p::Font> fonts{p::Font::Arial16, p::Font::Arial10, p::Font::Small30,
                                     p::Font::Small20, p::Font::Small12, p::Font::Small9,
                                     p::Font::Small8,  p::Font::Small7};
    int previous_height = 1000;
    for (p::Font f : fonts) {
        p::drawing_font(f);
        EXPECT_GT(p::text_width("Hallo"), 0);
        EXPECT_GT(p::text_width("Hallo Welt"), p::text_width("Hallo"));
        EXPECT_GT(p::text_height(), 0);
        if (f != p::Font::Small30 && f != p::Font::Arial16) {
            EXPECT_LE(p::text_height(), previous_height);
        }
        previous_height = p::text_height();
    }
    EXPECT_EQ(p::text_width(""), 0);

    p::drawing_font(p::Font::Small12);
    // The literal holds non-ASCII characters, and its width must exceed that of the same text
    // without them, so those glyphs take up room.
    const std::string text = "Größe 750 C°";
    EXPECT_GT(p::text_width(text), p::text_width("Groe 750 C"));

    p::clear(kBlack);
    p::drawing_mode(p::Mode::Transparent);
    // draw_text returns the x just past the text, that is the start plus text_width; the lit
    // pixels must lie inside that box and nowhere above or left of it.
    const int end = p::draw_text(100, 100, text, kWhite);
    EXPECT_EQ(end, 100 + p::text_width(text));
    EXPECT_FALSE(lit(100, 100, end - 100, p::text_height()).empty());
    EXPECT_TRUE(lit(0, 0, 100, 100).empty());

    // Opaque text lays the background colour under the whole text.
    p::clear(kBlack);
    p::drawing_mode(p::Mode::Default);
    p::back_color(kBlue);
    p::front_color(kWhite);
    // With no colour argument the text takes front_color. In the opaque default mode, back_color
    // fills the whole box from x to end2 - 1 and over text_height rows, while column end2 stays
    // untouched.
    const int end2 = p::draw_text(10, 10, "ab");
    EXPECT_EQ(p::point(10, 10), kBlue);
    EXPECT_EQ(p::point(end2 - 1, 10 + p::text_height() - 1), kBlue);
    EXPECT_EQ(p::point(end2, 10), kBlack);
}

// A DrawingScope sends drawing to a picture or sprite until it is destroyed, then restores
// whatever target was active before, including the outer scope when scopes nest. A scope on a
// missing sprite reports !ok, leaves a target of width 0 and drops plots.
TEST_F(Platform, DrawingScopesSwitchTheTargetAndRestoreIt) {
    ASSERT_TRUE(start());
    p::clear(kBlack);
    ASSERT_TRUE(p::create_picture(5, 16, 8));
    ASSERT_TRUE(p::create_sprite(6, 4, 4));
    {
        auto pic = p::DrawingScope::picture(5);
        ASSERT_TRUE(pic.ok());
        EXPECT_EQ(p::target_width(), 16);
        p::plot(1, 1, kRed);
        {
            auto spr = p::DrawingScope::sprite(6);
            ASSERT_TRUE(spr.ok());
            p::plot(2, 2, kBlue);
            EXPECT_EQ(p::target_width(), 4);
        }
        EXPECT_EQ(p::point(1, 1), kRed); // back on the picture
        {
            auto missing = p::DrawingScope::sprite(99);
            EXPECT_FALSE(missing.ok());
            p::plot(0, 0, kWhite); // goes nowhere
            EXPECT_EQ(p::target_width(), 0);
        }
    }
    EXPECT_EQ(p::target_width(), p::kScreenWidth);
    // The plots went into the picture and the sprite, so the screen's corner stays black.
    EXPECT_TRUE(lit(0, 0, 20, 20).empty());
    // The red plot at (1, 1) in picture 5 shows at (101, 101), and the blue plot at (2, 2) in
    // sprite 6 shows at (202, 202).
    p::draw_picture(5, 100, 100);
    EXPECT_EQ(p::point(101, 101), kRed);
    p::display_sprite(6, 200, 200);
    EXPECT_EQ(p::point(202, 202), kBlue);
}

// ---------------------------------------------------------------- sprites

class Sprites : public Platform {
  protected:
    // Sprite 1: 21 x 21 black with a red bar from the centre to the right edge.
    void SetUp() override {
        // A line from (10, 10) with extent 11 covers x = 10..20 on row 10, from the centre of the
        // 21-pixel sprite to its right edge. The scope ends with SetUp, so each test starts
        // drawing on the screen.
        Platform::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(p::create_sprite(1, 21, 21));
        auto s = p::DrawingScope::sprite(1);
        p::line(10, 10, 11, 1, kRed);
    }
};

TEST_F(Sprites, TransparentColourIsNotDrawn) {
    // (115, 110) lies on the bar at sprite pixel (15, 10), and (105, 105) lies in the black part,
    // which is not drawn because a new sprite's transparent colour is black.
    p::clear(kBlue);
    p::display_sprite(1, 100, 100);
    EXPECT_EQ(p::point(115, 110), kRed);
    EXPECT_EQ(p::point(105, 105), kBlue);
    // Another transparent colour: now black shows and red does not.
    p::transparent_sprite_color(1, kRed);
    p::clear(kBlue);
    p::display_sprite(1, 100, 100);
    EXPECT_EQ(p::point(115, 110), kBlue);
    EXPECT_EQ(p::point(105, 105), kBlack);
}

TEST_F(Sprites, RotationTurnsCounterClockwise) {
    p::clear(kBlue);
    // Turned 90 degrees about its centre (110, 110), the bar now covers the column above the
    // centre; (110, 102) lies on it, while the old bar position to the right and the spot below
    // the centre show background.
    p::display_sprite_ex(1, 100, 100, 0, 0, 90, 255);
    EXPECT_EQ(p::point(110, 102), kRed); // the bar points up now
    EXPECT_EQ(p::point(117, 110), kBlue);
    EXPECT_EQ(p::point(110, 118), kBlue);
}

// Turned sprites on the screen come from a store of turns; they must match a turn drawn
// straight into another target, pixel for pixel, on the first and on later frames.
TEST_F(Sprites, StoredTurnsMatchADirectTurn) {
    // Sprite 5 is a 61 x 61 second target. Sprite 1 is drawn at (20, 20) inside it and at (100,
    // 100) on the screen, so screen pixel (80 + x, 80 + y) must equal sprite 5 pixel (x, y). The
    // 61-pixel window covers the turned sprite at every angle.
    ASSERT_TRUE(p::create_sprite(5, 61, 61));
    for (const int winkel : {30, 60, 90, 137, 300}) {
        {
            auto s = p::DrawingScope::sprite(5);
            p::clear(kBlue);
            p::display_sprite_ex(1, 20, 20, 0, 0, winkel, 255);
        }
        for (int frame = 0; frame < 3; ++frame) { // stored in the second, reused in the third
            p::clear(kBlue);
            p::display_sprite_ex(1, 100, 100, 0, 0, winkel, 255);
            // The flip ends each frame; the comment on the loop says turns are stored in the
            // second frame and reused in the third.
            p::flip();
            // The screen pixels are copied out first because the scope below moves point() to
            // sprite 5.
            std::vector<p::Color> screen;
            for (int y = 0; y < 61; ++y)
                for (int x = 0; x < 61; ++x)
                    screen.push_back(p::point(80 + x, 80 + y));
            auto s = p::DrawingScope::sprite(5);
            int anders = 0;
            for (int y = 0; y < 61; ++y)
                for (int x = 0; x < 61; ++x)
                    anders += !(p::point(x, y) == screen[y * 61 + x]);
            EXPECT_EQ(anders, 0) << winkel << " degrees, frame " << frame;
        }
    }
    // Drawing into the sprite makes new turns.
    {
        auto s = p::DrawingScope::sprite(1);
        // line(10, 10, 1, 11) covers x = 10, y = 10..20, a bar pointing down. Turned 90 degrees
        // counterclockwise it points right, so (117, 110) only turns white if the stored turns
        // were dropped after drawing into the sprite.
        p::line(10, 10, 1, 11, kWhite); // a bar from the centre down
    }
    p::clear(kBlue);
    p::display_sprite_ex(1, 100, 100, 0, 0, 90, 255);
    p::flip();
    EXPECT_EQ(p::point(117, 110), kWhite); // the new bar, pointing down before, now right
}

TEST_F(Sprites, ZoomStretchesToTheGivenSize) {
    p::clear(kBlue);
    // Drawn at 42 x 42, the 21-pixel sprite is doubled: row 10 lands near row 21 and columns
    // 10..20 near 20..41, so (140, 121) is on the bar, while (110, 110) maps to a black,
    // transparent part.
    p::display_sprite_ex(1, 100, 100, 42, 42, 0, 255);
    EXPECT_EQ(p::point(140, 21 + 100), kRed);
    EXPECT_EQ(p::point(110, 110), kBlue);
    EXPECT_EQ(p::sprite_width(1), 21); // the sprite itself keeps its size
}

// One blend case: the band the red channel must fall in after drawing an all-white sprite on grey
// 200.
struct BlendCase {
    const char* name;
    p::Blend blend;
    int alpha;
    int low, high; // the red channel of the result on grey 200
};

// Sprite 2 is all white and so fully visible. Shadow at alpha 128 roughly halves 200 to about 100,
// and at 255 it gives black. Normal white at 128 gives about 200 + 55 * 128 / 255, near 228, and
// alpha 0 leaves 200. Equal red and green show the grey stays grey, and (49, 49) lies just outside
// the sprite.
TEST_F(Sprites, BlendsDarkenOrCover) {
    ASSERT_TRUE(p::create_sprite(2, 8, 8));
    {
        auto s = p::DrawingScope::sprite(2);
        p::clear(kWhite);
    }
    const std::vector<BlendCase> cases{
        {"shadow darkens", p::Blend::Shadow, 128, 90, 110},
        {"full shadow is black", p::Blend::Shadow, 255, 0, 0},
        {"half white brightens", p::Blend::Normal, 128, 220, 235},
        {"opaque covers", p::Blend::Normal, 255, 255, 255},
        {"alpha zero leaves it", p::Blend::Normal, 0, 200, 200},
    };
    for (const auto& c : cases) {
        p::clear(p::rgb(200, 200, 200));
        p::display_sprite_ex(2, 50, 50, 0, 0, 0, c.alpha, c.blend);
        const p::Color got = p::point(53, 53);
        EXPECT_GE(got.r, c.low) << c.name;
        EXPECT_LE(got.r, c.high) << c.name;
        EXPECT_EQ(got.r, got.g) << c.name;
        EXPECT_EQ(p::point(49, 49), p::rgb(200, 200, 200)) << c.name;
    }
}

TEST_F(Sprites, ShadowKeepsTheShapeOfTheSprite) {
    p::clear(p::rgb(200, 200, 200));
    // A shadow darkens only the sprite's opaque pixels: the red bar becomes black, and the
    // transparent black part leaves the grey untouched.
    p::display_sprite_ex(1, 100, 100, 0, 0, 0, 255, p::Blend::Shadow);
    EXPECT_EQ(p::point(115, 110), kBlack);
    EXPECT_EQ(p::point(105, 105), p::rgb(200, 200, 200));
}

TEST_F(Sprites, GrabbedFromTheScreenAndRedrawnAfterDrawingInto) {
    p::clear(kBlack);
    p::plot(300, 300, kWhite);
    // The 10 x 10 grab starts at (295, 295), so the white pixel at (300, 300) becomes sprite pixel
    // (5, 5), and the black around it becomes see-through.
    ASSERT_TRUE(p::grab_sprite(3, 295, 295, 10, 10));
    p::clear(kBlue);
    p::display_sprite(3, 0, 0);
    EXPECT_EQ(p::point(5, 5), kWhite);
    EXPECT_EQ(p::point(4, 4), kBlue); // black is transparent in grabbed sprites
    // Drawing into a sprite that was shown before changes what shows next.
    {
        auto s = p::DrawingScope::sprite(3);
        p::plot(1, 1, kRed);
    }
    p::display_sprite(3, 0, 0);
    EXPECT_EQ(p::point(1, 1), kRed);
    // Two sprites exist: the fixture's sprite 1 and the grabbed sprite 3. Freeing sprite 3 leaves
    // one.
    EXPECT_EQ(p::sprite_count(), 2);
    p::free_sprite(3);
    EXPECT_FALSE(p::sprite_exists(3));
    EXPECT_EQ(p::sprite_count(), 1);
}

// Sprites of every kind of pixel (see-through, translucent, opaque) drawn turned, zoomed,
// translucent and as shadows, inside and across the edge of the screen, over three frames
// (turns are stored in the second): the platform's shortcuts must not change a pixel of what
// the software renderer draws.
TEST_F(Sprites, ShortcutsDrawWhatTheRendererDraws) {
    // The fixed seed 5 makes the same picture each run. Each of the 29 x 31 pixels is one of three
    // kinds: art 0 gives alpha 0 (see-through), art 1 gives 255 (opaque), and the rest get a
    // random alpha.
    std::mt19937 zufall(5);
    std::vector<png_byte> rgba;
    for (int i = 0; i < 29 * 31; ++i) {
        const int art = static_cast<int>(zufall() % 3);
        const png_byte a = art == 0 ? 0 : art == 1 ? 255 : static_cast<png_byte>(zufall() % 256);
        rgba.insert(rgba.end(), {static_cast<png_byte>(zufall()), static_cast<png_byte>(zufall()),
                                 static_cast<png_byte>(zufall()), a});
    }
    // libpng's simplified writer: a row stride of 0 lets it work out the rows from the width, and
    // a non-zero result means the file was written.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 29;
    image.height = 31;
    image.format = PNG_FORMAT_RGBA;
    const std::string datei = path("bunt.png");
    ASSERT_NE(png_image_write_to_file(&image, datei.c_str(), 0, rgba.data(), 0, nullptr), 0);
    ASSERT_TRUE(p::load_sprite(7, datei));

    struct Bild {
        int x, y, groesse, winkel, alpha;
        p::Blend blend;
    };
    std::vector<Bild> bilder;
    // Placement starts left of and above the screen so the first sprites cross the edge. Each draw
    // moves 37 to the right, and past the right edge the row wraps to x = -11, 41 lower. Five
    // sizes, six angles, three alphas and two blends make 180 draws.
    int x = -9, y = -7;
    for (const int groesse : {0, 38, 23, 52, 12})
        for (const int winkel : {0, 45, 90, 137, 300, -60})
            for (const int alpha : {255, 200, 57})
                for (const p::Blend blend : {p::Blend::Normal, p::Blend::Shadow}) {
                    bilder.push_back({x, y, groesse, winkel, alpha, blend});
                    x += 37;
                    if (x > p::kScreenWidth) x = -11, y += 41;
                }

    // Draws the same three frames with the shortcuts on or off and records the whole screen after
    // each flip, 3 x width x height colours in all. The shortcuts are switched back on at the end
    // so later drawing is unaffected.
    auto malen = [&](bool abkuerzungen) {
        p::sprite_shortcuts(abkuerzungen);
        std::vector<p::Color> bildschirm;
        for (int frame = 0; frame < 3; ++frame) {
            p::clear(p::rgb(40, 90, 160));
            for (int k = 0; k < 40; ++k) // a background of many colours
                p::box(k * 26, (k * 53) % 700, 26, 90, p::rgb(k * 6, 255 - k * 5, k * 3 % 256));
            for (const Bild& b : bilder)
                p::display_sprite_ex(7, b.x, b.y, b.groesse, b.groesse, b.winkel, b.alpha, b.blend);
            p::flip();
            for (int py = 0; py < p::kScreenHeight; ++py)
                for (int px = 0; px < p::kScreenWidth; ++px)
                    bildschirm.push_back(p::point(px, py));
        }
        p::sprite_shortcuts(true);
        return bildschirm;
    };
    // The run with shortcuts comes first, then the run without; every recorded pixel must match
    // its counterpart.
    const auto mit = malen(true);
    const auto ohne = malen(false);
    ASSERT_EQ(mit.size(), ohne.size());
    int anders = 0;
    for (std::size_t i = 0; i < mit.size(); ++i)
        anders += !(mit[i] == ohne[i]);
    EXPECT_EQ(anders, 0);
}

// ---------------------------------------------------------------- pictures

bool write_png(const std::string& path, int w, int h, p::Color c) {
    // Builds a uniform, fully opaque RGBA picture of w x h pixels and writes it as PNG; true when
    // libpng reports success.
    std::vector<png_byte> rgba;
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, 255});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// Compresses a uniform picture to JPEG in memory at quality 95, feeding the same row for every
// scanline.
std::string jpeg_bytes(int w, int h, p::Color c) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates this buffer and sets size. It is copied into the string before being
    // released with free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < w; ++x)
        row.insert(row.end(), {c.r, c.g, c.b});
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<char*>(out), size);
    std::free(out);
    return bytes;
}

// JPEG is lossy, so decoded colours are compared with a tolerance of 6 per channel.
bool near(p::Color a, p::Color b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

class Pictures : public Platform {
  protected:
    // Each file name gives the real format first and a misleading ending second, so loading must
    // go by the bytes and not the name. The screenshot keeps the red corner pixel used for the
    // exact checks below.
    void SetUp() override {
        Platform::SetUp();
        ASSERT_TRUE(start());
        // The endings lie on purpose: the content decides.
        p::clear(p::rgb(10, 20, 30));
        p::plot(0, 0, kRed);
        ASSERT_TRUE(p::save_screenshot(path("bmp.png")));
        ASSERT_TRUE(write_png(path("png.jpg"), 40, 30, p::rgb(40, 80, 120)));
        write_bytes(path("jpeg.bmp"), jpeg_bytes(48, 32, p::rgb(200, 100, 50)));
    }
};

TEST_F(Pictures, LoadedByContent) {
    struct Case {
        const char* file;
        int w, h;
        p::Color colour; // at (5, 5)
    };
    const std::vector<Case> cases{
        {"bmp.png", p::kScreenWidth, p::kScreenHeight, p::rgb(10, 20, 30)},
        {"png.jpg", 40, 30, p::rgb(40, 80, 120)},
        {"jpeg.bmp", 48, 32, p::rgb(200, 100, 50)},
    };
    // Loaded at once, and on first use (the BMP waits, the others load at once).
    for (const bool later : {false, true}) {
        // Slots 10, 11 and 12 take the three files in order, and the pass using loading on first
        // use reuses the same slots.
        int slot = 10;
        for (const auto& c : cases) {
            ASSERT_TRUE(later ? p::load_picture_on_first_use(slot, path(c.file))
                              : p::load_picture(slot, path(c.file)))
                << c.file;
            EXPECT_TRUE(p::picture_exists(slot)) << c.file;
            p::clear(kBlack);
            p::draw_picture(slot, 0, 0);
            EXPECT_TRUE(near(p::point(5, 5), c.colour)) << c.file;
            EXPECT_EQ(p::picture_width(slot), c.w) << c.file;
            EXPECT_EQ(p::picture_height(slot), c.h) << c.file;
            ++slot;
        }
        // Each picture is drawn over the last one at (0, 0), so after the loop the corner holds
        // the JPEG's colour, and redrawing slot 10 must restore the exact red.
        EXPECT_TRUE(near(p::point(0, 0), p::rgb(200, 100, 50))); // the JPEG was drawn last
        p::draw_picture(10, 0, 0);
        EXPECT_EQ(p::point(0, 0), kRed) << later; // the screenshot kept its pixels exactly
    }
    // Drawn into before it was ever shown, a waiting picture is decoded first.
    ASSERT_TRUE(p::load_picture_on_first_use(10, path("bmp.png")));
    {
        auto into = p::DrawingScope::picture(10);
        ASSERT_TRUE(into.ok());
        p::plot(1, 0, kRed);
    }
    p::clear(kBlack);
    p::draw_picture(10, 0, 0);
    EXPECT_EQ(p::point(0, 0), kRed);
    EXPECT_EQ(p::point(1, 0), kRed);
    EXPECT_TRUE(near(p::point(5, 5), p::rgb(10, 20, 30)));
}

TEST_F(Pictures, BrokenFilesAreRefused) {
    // Hand-made bad inputs. Truncated and scrambled copies of each good file are added below; the
    // scrambled copy inverts every seventh byte from offset 20 on.
    std::vector<std::pair<std::string, std::string>> broken{
        {"empty", ""},
        {"text", "hello, this is no picture"},
        {"bmp magic only", "BM"},
        {"png magic only", "\x89PNG\r\n\x1a\n"},
        {"jpeg magic only", "\xFF\xD8\xFF"},
    };
    for (const char* file : {"bmp.png", "png.jpg", "jpeg.bmp"}) {
        const std::string whole = bytes_of(path(file));
        for (std::size_t cut :
             {std::size_t{10}, std::size_t{60}, whole.size() / 2, whole.size() - 3})
            broken.emplace_back(std::string(file) + " cut at " + std::to_string(cut),
                                whole.substr(0, cut));
        std::string flipped = whole;
        for (std::size_t i = 20; i < flipped.size(); i += 7)
            flipped[i] = static_cast<char>(~flipped[i]);
        broken.emplace_back(std::string(file) + " scrambled", flipped);
    }
    // Each bad input is offered to all three loaders, and every one must refuse it.
    for (const auto& [name, bytes] : broken) {
        write_bytes(path("broken"), bytes);
        EXPECT_FALSE(p::load_picture(1, path("broken"))) << name;
        EXPECT_FALSE(p::load_sprite(1, path("broken"))) << name;
        EXPECT_FALSE(p::load_picture_on_first_use(1, path("broken"))) << name;
    }
    // A failed load leaves the slot as it was.
    ASSERT_TRUE(p::load_picture(1, path("png.jpg")));
    EXPECT_FALSE(p::load_picture(1, path("broken")));
    EXPECT_EQ(p::picture_width(1), 40);
    EXPECT_FALSE(p::load_picture(1, path("missing")));
    EXPECT_FALSE(p::load_sprite(1, path("missing")));
}

TEST_F(Pictures, DrawnScaledTransparentOrTranslucent) {
    ASSERT_TRUE(p::load_picture(1, path("png.jpg")));
    const p::Color blue_grey = p::rgb(40, 80, 120);
    p::clear(kBlack);
    // Stretching 40 x 30 to 80 x 60 covers columns 0..79 and rows 0..59, so (79, 59) is inside and
    // (80, 60) is not.
    p::draw_picture_scaled(1, 0, 0, 80, 60);
    EXPECT_EQ(p::point(79, 59), blue_grey);
    EXPECT_EQ(p::point(80, 60), kBlack);

    p::clear(kRed);
    // Every pixel of the picture is the key colour, so nothing is drawn and the red stays.
    p::draw_picture_transparent(1, 0, 0, blue_grey);
    EXPECT_EQ(p::point(5, 5), kRed);

    p::clear(kBlack);
    // Half alpha over black gives about 120 * 128 / 255, near 60, in the blue channel.
    p::draw_picture_alpha(1, 0, 0, 128);
    const p::Color half = p::point(5, 5);
    EXPECT_NEAR(half.b, 60, 3);
    p::draw_picture(1, 0, 0); // and afterwards it is opaque again
    EXPECT_EQ(p::point(5, 5), blue_grey);
}

TEST_F(Pictures, SpriteLoadedWithItsTransparentColour) {
    // The picture's only colour is given as the transparent colour, so the sprite draws nothing
    // over the red; slot 2000 also shows that large slot numbers are accepted.
    ASSERT_TRUE(p::load_sprite(2000, path("png.jpg"), p::rgb(40, 80, 120)));
    p::clear(kRed);
    p::display_sprite(2000, 0, 0);
    EXPECT_EQ(p::point(5, 5), kRed);
}

// ---------------------------------------------------------------- files

TEST_F(Platform, ReadLinesAcceptsCrLfAndLf) {
    // read_lines splits on LF and drops a CR before it, keeps a last line that has no line end,
    // keeps empty lines, returns no lines for an empty file, leaves UTF-8 bytes untouched, and
    // fails for a missing file.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"cr lf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"no end at the last line", "a\r\nb", {"a", "b"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty file", "", {}},
        {"umlauts untouched",
         "Gr\xC3\xB6\xC3\x9F"
         "e\r\n",
         {"Gr\xC3\xB6\xC3\x9F"
          "e"}},
    };
    for (const auto& c : cases) {
        write_bytes(path("t.txt"), c.bytes);
        auto lines = p::read_lines(path("t.txt"));
        ASSERT_TRUE(lines) << c.name;
        EXPECT_EQ(*lines, c.lines) << c.name;
    }
    EXPECT_FALSE(p::read_lines(path("missing.txt")));
}

TEST_F(Platform, WriteLinesEndsEveryLineWithCrLf) {
    // Every line, the last and the empty one included, ends in CR LF; a folder that does not exist
    // makes the write fail.
    ASSERT_TRUE(p::write_lines(path("w.txt"), {"x", "", "y"}));
    EXPECT_EQ(bytes_of(path("w.txt")), "x\r\n\r\ny\r\n");
    EXPECT_FALSE(p::write_lines(path("no/such/folder/w.txt"), {"x"}));
}

// The cases show the new text goes first to "s.txt.tmp" beside the target, and that file is gone
// after success. A folder in its place makes the write fail and leaves the old file untouched.
TEST_F(Platform, WriteLinesReplacesAFileWholeOrNotAtAll) {
    ASSERT_TRUE(p::write_lines(path("s.txt"), {"good"}));
    ASSERT_TRUE(p::write_lines(path("s.txt"), {"better", "still"}));
    EXPECT_EQ(bytes_of(path("s.txt")), "better\r\nstill\r\n");
    EXPECT_FALSE(fs::exists(path("s.txt.tmp")));
    // The new text cannot be put down beside the file: the old one stays.
    fs::create_directory(path("s.txt.tmp"));
    EXPECT_FALSE(p::write_lines(path("s.txt"), {"lost"}));
    EXPECT_EQ(bytes_of(path("s.txt")), "better\r\nstill\r\n");
    // A full disk.
    if (fs::exists("/dev/full")) {
        fs::create_directory(path("full"));
        // Pointing the temporary name at /dev/full makes writes fail for lack of space. The
        // 100000-byte line is far larger than the 4-byte "kept", so the failure surfaces and the
        // old content must remain.
        fs::create_symlink("/dev/full", path("full/s.txt.tmp"));
        write_bytes(path("full/s.txt"), "kept");
        EXPECT_FALSE(p::write_lines(path("full/s.txt"), {std::string(100000, 'x')}));
        EXPECT_EQ(bytes_of(path("full/s.txt")), "kept");
    }
}

// XDG_DATA_HOME counts only when it is set, non-empty and absolute; otherwise HOME/.local/share/
// is used. The result always ends in one slash, and with neither variable set it is empty.
TEST_F(Platform, UserDataHomeFollowsTheXdgRules) {
    struct Case {
        const char *xdg, *home, *expected;
    };
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const char* old_home = std::getenv("HOME");
    // The values are copied because setenv may invalidate the pointers getenv returned, and the
    // originals are restored after the cases.
    const std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";
    for (const Case& c :
         {Case{"/x/data", "/home/p", "/x/data/"}, Case{"/x/data/", "/home/p", "/x/data/"},
          Case{"", "/home/p", "/home/p/.local/share/"},
          Case{"relative/data", "/home/p/", "/home/p/.local/share/"},
          Case{nullptr, "/home/p", "/home/p/.local/share/"}, Case{nullptr, nullptr, ""}}) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "-") + " " + (c.home ? c.home : "-"));
        // Both branches return int, so the conditional serves as a statement that either sets or
        // removes the variable.
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(p::user_data_home(), c.expected);
    }
    old_xdg ? setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    old_home ? setenv("HOME", saved_home.c_str(), 1) : unsetenv("HOME");
}

// copy_folder copies the top-level files, empty ones included, but not subfolders. It leaves no
// "<target>.new" folder behind and refuses an existing target without changing it. A missing
// source or a target under a plain file fails without creating anything.
TEST_F(Platform, CopyFolderCopiesItsFilesWholeOrNothing) {
    fs::create_directories(path("from/sub"));
    write_bytes(path("from/a.bin"), "12345");
    write_bytes(path("from/empty.txt"), "");
    write_bytes(path("from/sub/deep.txt"), "not copied");
    ASSERT_TRUE(p::copy_folder(path("from"), path("to/")));
    EXPECT_EQ(bytes_of(path("to/a.bin")), "12345");
    EXPECT_TRUE(fs::exists(path("to/empty.txt")));
    EXPECT_FALSE(fs::exists(path("to/sub")));
    EXPECT_FALSE(fs::exists(path("to.new")));

    // A folder that is there already is never touched.
    write_bytes(path("to/a.bin"), "mine");
    EXPECT_FALSE(p::copy_folder(path("from"), path("to")));
    EXPECT_EQ(bytes_of(path("to/a.bin")), "mine");

    // Nothing to copy from, or no place to copy to: nothing is left behind.
    EXPECT_FALSE(p::copy_folder(path("missing"), path("to2")));
    write_bytes(path("a-file"), "x");
    EXPECT_FALSE(p::copy_folder(path("from"), path("a-file/to3")));
    EXPECT_FALSE(fs::exists(path("to2")));
    EXPECT_FALSE(fs::exists(path("to2.new")));
}

// Opening truncates the old log. Lines are buffered and reach the disk on flush, when written more
// than 50 ms after the buffer was last written out, or when the writer closes. A moved-to writer
// carries the open file, and a writer that failed to open or was default-made ignores writes.
TEST_F(Platform, LineWriterReachesTheDiskWhenFlushedClosedOrAfterFiftyMs) {
    write_bytes(path("log.txt"), "old run\r\n");
    p::LineWriter log(path("log.txt"));
    ASSERT_TRUE(log.ok());
    EXPECT_EQ(bytes_of(path("log.txt")), ""); // created empty
    log.write_line("first");
    log.flush();
    EXPECT_EQ(bytes_of(path("log.txt")), "first\r\n");
    log.write_line("zweite Zeile");
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    log.write_line("third"); // the 50 ms are over: both reach the disk
    EXPECT_EQ(bytes_of(path("log.txt")), "first\r\nzweite Zeile\r\nthird\r\n");

    {
        p::LineWriter moved = std::move(log);
        moved.write_line("fourth");
    } // closed
    EXPECT_EQ(bytes_of(path("log.txt")), "first\r\nzweite Zeile\r\nthird\r\nfourth\r\n");

    p::LineWriter nowhere(path("no/such/folder/log.txt"));
    EXPECT_FALSE(nowhere.ok());
    nowhere.write_line("lost"); // harmless
    nowhere.flush();
    EXPECT_FALSE(p::LineWriter().ok());
}

TEST_F(Platform, LineWriterOpensItsFileAgainAfterAFailedWrite) {
    p::LineWriter log(path("log.txt"));
    log.write_line("first");
    // A file size limit makes the next write fail (no signal: the write only reports it).
    const auto alt_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit eng = alt;
    // A 10-byte limit lets the 7 bytes of "first\r\n" stand but not the long line.
    eng.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    log.write_line("this line does not fit");
    log.flush(); // lines are buffered: the write fails when they go to the disk
    // The state is read before the limit and signal are restored, and asserted only afterwards, so
    // the restore happens before the check.
    const bool nach_fehler = log.ok();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &alt), 0);
    std::signal(SIGXFSZ, alt_signal);
    EXPECT_FALSE(nach_fehler);

    // The next entry opens the file again and lands at its end.
    log.write_line("third");
    log.flush();
    EXPECT_TRUE(log.ok());
    const std::string inhalt = bytes_of(path("log.txt"));
    EXPECT_EQ(inhalt.substr(0, 7), "first\r\n");
    EXPECT_EQ(inhalt.substr(inhalt.size() - 7), "third\r\n");
}

// file_exists is false for folders, and file_size gives -1 for a missing file. Backslashes work as
// folder separators in make_directory and rename_file. Deleting twice fails the second time, and
// read_file gives an empty result for a missing file.
TEST_F(Platform, FilesAndFolders) {
    write_bytes(path("a.bin"), "12345");
    EXPECT_TRUE(p::file_exists(path("a.bin")));
    EXPECT_FALSE(p::file_exists(dir_.string())); // a folder is no file
    EXPECT_TRUE(p::is_directory(dir_.string()));
    EXPECT_EQ(p::file_size(path("a.bin")), 5);
    EXPECT_EQ(p::file_size(path("none.bin")), -1);

    // Folders may be written with backslashes.
    ASSERT_TRUE(p::make_directory(path("sub\\deeper")));
    EXPECT_TRUE(p::is_directory(path("sub/deeper")));
    EXPECT_TRUE(p::rename_file(path("a.bin"), path("sub\\deeper\\b.bin")));
    EXPECT_FALSE(p::file_exists(path("a.bin")));
    EXPECT_EQ(p::read_file(path("sub/deeper/b.bin")).value().size(), 5u);
    EXPECT_TRUE(p::delete_file(path("sub/deeper/b.bin")));
    EXPECT_FALSE(p::delete_file(path("sub/deeper/b.bin")));
    EXPECT_FALSE(p::rename_file(path("gone"), path("c")));
    EXPECT_FALSE(p::read_file(path("gone")));

    const std::string wd = p::working_directory();
    ASSERT_FALSE(wd.empty());
    // The working directory is returned with a trailing slash, so names can be appended directly.
    EXPECT_EQ(wd.back(), '/');
    EXPECT_TRUE(p::is_directory(wd));
}

// Matching ignores case ("*.WAV" finds b.wav), "*" does not run past the pattern's end (d.WAVE is
// left out), and "?" stands for exactly one character. Results come back sorted by byte value, so
// "Spannung" sorts before lowercase names. Folders match too, and a missing folder gives an empty
// list.
TEST_F(Platform, ListDirectoryMatchesThePattern) {
    for (const char* name : {"b.wav", "a.WAV", "c.txt", "d.WAVE", "x1.txt", "x22.txt"})
        write_bytes(path(name), "");
    fs::create_directories(dir_ / "Spannung");
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {"*.WAV", {"a.WAV", "b.wav"}},
        {"x?.txt", {"x1.txt"}},
        {"x*.txt", {"x1.txt", "x22.txt"}},
        {"*", {"Spannung", "a.WAV", "b.wav", "c.txt", "d.WAVE", "x1.txt", "x22.txt"}},
        {"*.bmp", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p::list_directory(dir_.string(), c.pattern), c.names) << c.pattern;
    EXPECT_TRUE(p::list_directory(path("missing"), "*").empty());
}

// Byte 0 is the least significant. The result is a signed 32-bit value, so four 0xFF bytes give -1
// and a top byte of 0x80 gives INT32_MIN.
TEST_F(Platform, ReadInt32LittleEndian) {
    const std::uint8_t a[] = {0x78, 0x56, 0x34, 0x12};
    const std::uint8_t b[] = {0xFF, 0xFF, 0xFF, 0xFF};
    const std::uint8_t c[] = {0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(p::read_int32_le(a), 0x12345678);
    EXPECT_EQ(p::read_int32_le(b), -1);
    EXPECT_EQ(p::read_int32_le(c), INT32_MIN);
}

// ---------------------------------------------------------------- programs

TEST_F(Platform, RunProgramInAFolderWithoutAShell) {
    fs::create_directories(dir_ / "work");
    const std::string work = path("work");
    // The argument holds characters a shell would act on; it must arrive as it is.
    const int code = p::run_program(
        "/bin/sh", {"-c", "pwd > where.txt; printf %s \"$1\" > arg.txt; exit 3", "sh", "a b;$(x)"},
        work);
    EXPECT_EQ(code, 3);
    // The folder is compared in canonical form, since the temporary path may be reached through
    // links.
    EXPECT_EQ(bytes_of(path("work/where.txt")), fs::canonical(work).string() + "\n");
    EXPECT_EQ(bytes_of(path("work/arg.txt")), "a b;$(x)");
    EXPECT_EQ(p::run_program(path("no_such_program"), {}, work), -1);
    EXPECT_EQ(p::run_program("/bin/true", {}, path("no_such_folder")), -1);
}

// ---------------------------------------------------------------- clock and random numbers

TEST_F(Platform, VirtualClockAdvancesOnlyThroughDelay) {
    ASSERT_TRUE(start());
    EXPECT_EQ(p::elapsed_ms(), 0);
    p::delay(250);
    p::delay(0);
    p::delay(-5);
    EXPECT_EQ(p::elapsed_ms(), 250);
    p::delay(3600 * 1000); // an hour costs nothing
    EXPECT_EQ(p::elapsed_ms(), 250 + 3600 * 1000);
}

// Each max gets 200 draws per possible value, so every value from 0 to max should come up; a max
// of 0 or below returns 0.
TEST_F(Platform, RandomCoversZeroToMaxInclusive) {
    ASSERT_TRUE(start());
    for (int max : {1, 2, 4, 100}) {
        std::vector<int> seen(static_cast<std::size_t>(max) + 1, 0);
        for (int i = 0; i < 200 * (max + 1); ++i) {
            const int r = p::random(max);
            ASSERT_GE(r, 0);
            ASSERT_LE(r, max);
            ++seen[static_cast<std::size_t>(r)];
            const int l = p::random_looks(max);
            ASSERT_GE(l, 0);
            ASSERT_LE(l, max);
        }
        for (int v = 0; v <= max; ++v)
            EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << max << " " << v;
    }
    EXPECT_EQ(p::random(0), 0);
    EXPECT_EQ(p::random(-3), 0);
    EXPECT_EQ(p::random_looks(0), 0);
}

// seed_random resets both streams. random_looks draws never shift the random sequence, and another
// seed gives another sequence. From the same seed, the looks stream differs from the rules stream.
TEST_F(Platform, RandomIsRepeatableAndLooksNeverDisturbTheRules) {
    ASSERT_TRUE(start());
    auto rules = [](bool with_looks) {
        p::seed_random(1234);
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(p::random(1000));
            if (with_looks) p::random_looks(30);
        }
        return out;
    };
    const auto plain = rules(false);
    EXPECT_EQ(rules(false), plain);
    EXPECT_EQ(rules(true), plain);
    p::seed_random(1235);
    std::vector<int> other;
    for (int i = 0; i < 50; ++i)
        other.push_back(p::random(1000));
    EXPECT_NE(other, plain);
    // The looks' numbers are a stream of their own.
    p::seed_random(1234);
    std::vector<int> looks;
    for (int i = 0; i < 50; ++i)
        looks.push_back(p::random_looks(1000));
    EXPECT_NE(looks, plain);
}

// ---------------------------------------------------------------- input script

TEST_F(Platform, ScriptKeyIsPushedThenReleased) {
    ASSERT_TRUE(start("key a\nkey A\nkey space\n"));
    p::examine_keyboard();
    EXPECT_TRUE(p::key_pushed(p::Key::A));
    EXPECT_FALSE(p::key_released(p::Key::A));
    p::examine_keyboard();
    EXPECT_FALSE(p::key_pushed(p::Key::A));
    EXPECT_TRUE(p::key_released(p::Key::A));
    p::examine_keyboard(); // the same key again, named in capitals
    EXPECT_TRUE(p::key_pushed(p::Key::A));
    p::examine_keyboard();
    p::examine_keyboard();
    EXPECT_TRUE(p::key_pushed(p::Key::Space));
    EXPECT_FALSE(p::key_pushed(p::Key::A));
    p::examine_keyboard();
    p::examine_keyboard();
    EXPECT_FALSE(p::key_pushed(p::Key::Space));
    EXPECT_FALSE(p::key_released(p::Key::Space));
}

// Waits count on the virtual clock from the previous event. b is due at 100 and released on the
// next call at 100; the two waits of 50 put c at 200, so it is absent at 160 and present at 200.
TEST_F(Platform, ScriptWaitsOnThePlatformClock) {
    ASSERT_TRUE(start("wait 100\nkey b\nwait 50\nwait 50\nkey c\n"));
    p::examine_keyboard();
    EXPECT_FALSE(p::key_pushed(p::Key::B));
    p::delay(99);
    p::examine_keyboard();
    EXPECT_FALSE(p::key_pushed(p::Key::B));
    p::delay(1);
    p::examine_keyboard();
    EXPECT_TRUE(p::key_pushed(p::Key::B));
    p::examine_keyboard(); // released at 100; c is due at 200
    p::delay(60);
    p::examine_keyboard();
    EXPECT_FALSE(p::key_pushed(p::Key::C));
    p::delay(40);
    p::examine_keyboard();
    EXPECT_TRUE(p::key_pushed(p::Key::C));
}

// A key line queued behind mouse lines waits until they are used up. The move and the right click
// show together on the first examine_mouse; each click is down on one call and up on the next.
// Button 2 is the right and 1 the left.
TEST_F(Platform, ScriptMouseClicksAndMoves) {
    ASSERT_TRUE(start("move 300 200\nclick 10 20 right\nclick 30 40\nkey x\n"));
    p::examine_keyboard(); // the mouse events come first: the keyboard waits
    EXPECT_FALSE(p::key_pushed(p::Key::X));
    p::examine_mouse();
    EXPECT_EQ(p::mouse_x(), 10);
    EXPECT_EQ(p::mouse_y(), 20);
    EXPECT_TRUE(p::mouse_button(2));
    EXPECT_FALSE(p::mouse_button(1));
    p::examine_mouse();
    EXPECT_FALSE(p::mouse_button(2));
    p::examine_mouse();
    EXPECT_TRUE(p::mouse_button(1));
    EXPECT_EQ(p::mouse_x(), 30);
    p::examine_mouse();
    EXPECT_FALSE(p::mouse_button(1));
    p::examine_keyboard();
    EXPECT_TRUE(p::key_pushed(p::Key::X));
    EXPECT_FALSE(p::quit_requested());
}

// Button lines answer message boxes in order; the key line between does not stop the second box
// from taking "button 1". With no answer left the box gives its first button: Yes for YesNo, Ok
// for the default.
TEST_F(Platform, ScriptButtonsAnswerMessageBoxes) {
    ASSERT_TRUE(start("button 2\nkey a\nbutton 1\n"));
    EXPECT_EQ(p::message_box("t", "first", p::Buttons::YesNo), p::Answer::No);
    EXPECT_EQ(p::message_box("t", "second", p::Buttons::YesNo), p::Answer::Yes);
    // No answer left: the first button.
    EXPECT_EQ(p::message_box("t", "third", p::Buttons::YesNo), p::Answer::Yes);
    EXPECT_EQ(p::message_box("t", "fourth"), p::Answer::Ok);
}

// A click yields its down and up events before any timer. Timer ticks come every 250 ms of virtual
// time, at 250 and 500. The right click due at 600 arrives at the next wake-up, 750.
TEST_F(Platform, WindowEventsFromTheScriptAndTheTimer) {
    ASSERT_TRUE(start("click 5 6\nwait 600\nclick 7 8 right\n"));
    EXPECT_EQ(p::wait_window_event(), p::WindowEvent::LeftDown);
    EXPECT_EQ(p::mouse_x(), 5);
    EXPECT_EQ(p::wait_window_event(), p::WindowEvent::LeftUp);
    const long long before = p::elapsed_ms();
    EXPECT_EQ(p::wait_window_event(), p::WindowEvent::Timer);
    EXPECT_EQ(p::elapsed_ms() - before, 250);
    EXPECT_EQ(p::wait_window_event(), p::WindowEvent::Timer);
    // The click is due at 600 and comes with the wake-up of the next timer tick.
    EXPECT_EQ(p::wait_window_event(), p::WindowEvent::RightDown);
    EXPECT_EQ(p::elapsed_ms(), 750);
    EXPECT_EQ(p::wait_window_event(), p::WindowEvent::RightUp);
}

// Each line is refused: unknown command, unknown key, a missing coordinate, a negative wait,
// button 0, an unknown button name and an extra argument. Shutdown between tries gives every start
// a fresh platform. Comments, blank lines, surrounding spaces and CR LF are accepted.
TEST_F(Platform, BadScriptLinesStopTheStart) {
    for (const char* bad : {"jump 3\n", "key nosuchkey\n", "click 1\n", "wait -5\n", "button 0\n",
                            "click 1 2 sideways\n", "key a b\n"}) {
        EXPECT_FALSE(start(bad)) << bad;
        p::shutdown();
    }
    EXPECT_TRUE(start("# a comment\n\n  key a  \r\nwait 5\r\n"));
}

TEST_F(Platform, KeyNamesRoundTrip) {
    // Index 0 is skipped; every other key up to Count must map to a name and back to the same key.
    // Names are lowercase, and unknown or empty names are refused.
    for (int i = 1; i < static_cast<int>(p::Key::Count); ++i) {
        const auto k = static_cast<p::Key>(i);
        EXPECT_EQ(p::key_from_name(p::key_name(k)), k) << p::key_name(k);
    }
    EXPECT_EQ(p::key_name(p::Key::F1), "f1");
    EXPECT_EQ(p::key_name(p::Key::Left), "left");
    EXPECT_FALSE(p::key_from_name("none"));
    EXPECT_FALSE(p::key_from_name(""));
}

// ---------------------------------------------------------------- sound

// A mono 16-bit WAV of `samples` samples of a square wave.
std::string wav_bytes(int rate, int samples) {
    std::string data;
    for (int i = 0; i < samples; ++i) {
        // (i / 20) % 2 flips every 20 samples, so the wave holds -8000 for 20 samples, then 8000
        // for 20.
        const std::int16_t v = (i / 20) % 2 ? 8000 : -8000;
        data.push_back(static_cast<char>(v & 0xFF));
        data.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) +
           u16(1) + u16(1) + u32(static_cast<std::uint32_t>(rate)) +
           u32(static_cast<std::uint32_t>(rate * 2)) + u16(2) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(data.size())) + data;
}

TEST_F(Platform, SoundSlotsPlayStopAndFree) {
    // Sound needs the started platform first. The test is skipped, not failed, when no device can
    // be opened.
    ASSERT_TRUE(start());
    ASSERT_TRUE(p::init_sound());
    if (!p::sound_available()) GTEST_SKIP() << "no sound device, not even the dummy one";
    // 22050 * 3 samples at 22050 Hz last three seconds, so the sound is still playing when the
    // checks run.
    write_bytes(path("s.wav"), wav_bytes(22050, 22050 * 3));
    write_bytes(path("bad.wav"), "RIFF nonsense");
    EXPECT_FALSE(p::load_sound(40, path("bad.wav")));
    // A data chunk that claims 4 GB in a file of a few bytes is refused before SDL allocates.
    std::string huge = wav_bytes(8000, 64);
    // Overwrites the four-byte data size field at byte 40 while the file stays a few dozen bytes
    // long.
    huge.replace(40, 4, std::string("\x40\x00\x00\xF7", 4));
    write_bytes(path("huge.wav"), huge);
    EXPECT_FALSE(p::load_sound(40, path("huge.wav")));
    EXPECT_FALSE(p::load_sound(40, path("missing.wav")));
    EXPECT_FALSE(p::sound_exists(40));

    ASSERT_TRUE(p::load_sound(3, path("s.wav")));
    EXPECT_TRUE(p::sound_exists(3));
    EXPECT_FALSE(p::sound_playing(3));
    p::sound_volume(3, 150); // above 100 counts as 100
    p::play_sound(3);
    EXPECT_TRUE(p::sound_playing(3));
    p::sound_frequency(3, 50000); // a new pitch keeps it playing
    EXPECT_TRUE(p::sound_playing(3));
    p::sound_frequency(3, 50000);
    p::stop_sound(3);
    EXPECT_FALSE(p::sound_playing(3));
    p::play_sound(3, true);
    EXPECT_TRUE(p::sound_playing(3));
    // Freeing empties the slot, so it neither exists nor plays, and play and stop on it do
    // nothing.
    p::free_sound(3);
    EXPECT_FALSE(p::sound_exists(3));
    EXPECT_FALSE(p::sound_playing(3));
    p::play_sound(3); // an empty slot plays nothing
    p::stop_sound(3);
}

} // namespace
