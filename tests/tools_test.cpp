// Tests of the landscape creator, the data generator and the data folder they fill.
#include "tools/art/icon.h"
#include "tools/art/robot_art.h"
#include "tools/art/weapon_sprites.h"
#include "tools/common/hex_grid.h"
#include "tools/common/image_io.h"
#include "tools/datagen/data_files.h"
#include "tools/land/land_files.h"
#include "tools/land/land_painter.h"
#include "tools/land/land_palette.h"
#include "tools/land/land_presets.h"
#include "tools/sound/effects.h"
#include "tools/sound/synth.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The data folder the build wrote, named by the build; the DataFolder tests read the game's files
// from here.
const fs::path kData = TESSAROK_DATA_DIR;

// Reads a little-endian 32-bit integer at byte at: bytes 02 00 00 00 give 2. There is no bounds
// check, so callers make sure four bytes exist first, as the .dat tests do with their size
// assertions.
std::int32_t read_i32(const tk::Bytes& b, std::size_t at) {
    return std::int32_t(std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
                        std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24);
}

// Splits the bytes from offset from into lines at each '\n', dropping one '\r' before it so CR LF
// files give the same lines; empty lines inside are kept, a final piece without '\n' only when
// non-empty.
std::vector<std::string> text_lines(const tk::Bytes& b, std::size_t from) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = from; i < b.size(); ++i) {
        if (b[i] == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(char(b[i]));
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

// channels, rate and bits come from the fmt chunk; samples holds the data chunk, each 16-bit value
// divided by 32768.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<float> samples;
};

// Checks the RIFF/WAVE header, then walks the chunks from byte 12, each a four-byte id and a
// little-endian size before its body. A chunk running past the end throws, as does a fmt chunk
// whose format is not 1 (PCM); data is always read as 16-bit samples, so the tests check bits on
// their own.
Wav decode_wav(const tk::Bytes& b) {
    Wav w;
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        throw std::runtime_error("not a wav file");
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const auto size = std::size_t(read_i32(b, at + 4));
        if (at + 8 + size > b.size()) throw std::runtime_error("wav chunk truncated");
        if (id == "fmt ") {
            if (b[at + 8] != 1) throw std::runtime_error("not PCM");
            w.channels = b[at + 10];
            w.rate = read_i32(b, at + 12);
            w.bits = b[at + 22];
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(float(std::int16_t(b[at + 8 + i] | b[at + 9 + i] << 8)) /
                                    32768.0f);
        }
        // An odd-sized chunk is followed by one pad byte: a size of 5 moves at on by 8 + 5 + 1 =
        // 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

// Picks the decoder by extension; anything other than exactly ".png" or ".jpg" is read as BMP,
// which covers every .bmp in the picture list.
tk::Pixmap decode_picture(const fs::path& p) {
    const tk::Bytes b = tk::read_file(p.string());
    const std::string ext = p.extension().string();
    if (ext == ".png") return tk::decode_png(b);
    if (ext == ".jpg") return tk::decode_jpeg(b);
    return tk::decode_bmp(b);
}

// A folder named from name, the run's gtest random seed and the hash of name, emptied and made
// afresh; one name gives one folder within a run, so each test uses its own name and removes the
// folder at its end.
fs::path temp_folder(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() /
        (name + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         std::to_string(std::hash<std::string>{}(name)));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// --- Landscapes ---------------------------------------------------------------------------

struct LandCase {
    // seed drives both generate_terrain and paint_landscape, while retro goes to paint_landscape
    // only.
    std::uint64_t seed;
    tk::LandKind kind;
    bool retro;
};

class LandscapePicture : public ::testing::TestWithParam<LandCase> {};

// Each field centre's pixel, classified for the land kind, must give back that field's terrain
// code, so the painting keeps every hex's class readable.
TEST_P(LandscapePicture, EveryFieldCentreShowsTheColourOfItsClass) {
    const LandCase c = GetParam();
    const tk::Terrain terrain = tk::generate_terrain(c.seed, c.kind);
    const tk::Pixmap picture = tk::paint_landscape(terrain, c.seed, c.retro);
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    for (int col = 0; col < tk::hex::kCols; ++col) {
        for (int row = 0; row < tk::hex::kRows; ++row) {
            const tk::Rgb px = picture.at(tk::hex::centre_x(col, row), tk::hex::centre_y(row));
            EXPECT_EQ(tk::classify_colour(c.kind, px), terrain.at(col, row))
                << "field (" << col << ", " << row << ") rgb " << int(px.r) << " " << int(px.g)
                << " " << int(px.b);
        }
    }
}

// Winter appears twice, with retro off and on, so both retro settings of one kind are checked.
INSTANTIATE_TEST_SUITE_P(Kinds, LandscapePicture,
                         ::testing::Values(LandCase{101, tk::LandKind::Summer, false},
                                           LandCase{202, tk::LandKind::Desert, false},
                                           LandCase{303, tk::LandKind::Winter, false},
                                           LandCase{404, tk::LandKind::Winter, true}));

// Each preset must hold water, forest and all three hill heights, with every code in 0 to
// kTerrainClasses - 1; the union over the presets must then hold every class.
TEST(LandscapeTerrain, ShippedLandscapesHaveEveryKindOfGround) {
    std::set<int> classes;
    for (const tk::LandOptions& o : tk::land_presets()) {
        const tk::Terrain t = tk::generate_terrain(o.seed, o.kind);
        std::set<int> here(t.code.begin(), t.code.end());
        EXPECT_TRUE(here.count(tk::kWater)) << "seed " << o.seed;
        EXPECT_TRUE(here.count(tk::kForest)) << "seed " << o.seed;
        EXPECT_TRUE(here.count(tk::kHillLow) && here.count(tk::kHillMid) &&
                    here.count(tk::kHillHigh))
            << "seed " << o.seed;
        for (int code : t.code) {
            EXPECT_GE(code, 0);
            EXPECT_LT(code, tk::kTerrainClasses);
        }
        classes.insert(here.begin(), here.end());
    }
    EXPECT_EQ(classes.size(), std::size_t(tk::kTerrainClasses));
}

TEST(LandscapeTerrain, HillsRiseOneHeightAtATime) {
    // A plain field never borders a middle or high hill directly: there is always a low
    // hill (or a cliff) in between.
    for (const tk::LandOptions& o : tk::land_presets()) {
        const tk::Terrain t = tk::generate_terrain(o.seed, o.kind);
        for (int c = 0; c < tk::hex::kCols; ++c) {
            for (int r = 0; r < tk::hex::kRows; ++r) {
                if (t.at(c, r) != tk::kHillHigh) continue;
                // k runs over the six hex neighbours; neighbour can give coordinates off the grid,
                // which inside filters out before the lookup.
                for (int k = 0; k < 6; ++k) {
                    int nc = 0, nr = 0;
                    tk::hex::neighbour(c, r, k, nc, nr);
                    if (tk::hex::inside(nc, nr)) {
                        EXPECT_NE(t.at(nc, nr), tk::kPlain) << "seed " << o.seed;
                    }
                }
            }
        }
    }
}

// The .dat holds a 32-bit kind value (2 for this winter land), then one 32-bit code per field in
// column order, then text lines. With 27 rows a column, field (1, 0) is index 27 at byte 4 + 4·27,
// and field (34, 26) is index 34·27 + 26 = 944 at byte 3780; the codes end at 3784, where the
// lines begin.
TEST(LandscapeFiles, DatHoldsKindCodesInColumnOrderAndRetroLine) {
    tk::Terrain t = tk::generate_terrain(7, tk::LandKind::Winter);
    // Two fields are set by hand so their byte positions can be checked against known values.
    t.at(34, 26) = tk::kCliffs;
    t.at(1, 0) = tk::kForest;
    for (bool retro : {false, true}) {
        const tk::Bytes dat = tk::encode_land_dat(t, {7, tk::LandKind::Winter, retro});
        ASSERT_GE(dat.size(), 3784u);
        EXPECT_EQ(read_i32(dat, 0), 2);
        EXPECT_EQ(read_i32(dat, 3780), tk::kCliffs);       // field (34, 26)
        EXPECT_EQ(read_i32(dat, 4 + 4 * 27), tk::kForest); // field (1, 0)
        for (int i = 0; i < tk::hex::kFields; ++i)
            EXPECT_EQ(read_i32(dat, 4 + 4 * std::size_t(i)), t.code[std::size_t(i)]);
        const auto lines = text_lines(dat, 3784);
        const bool has_on = std::count(lines.begin(), lines.end(), "RETRO ON") > 0;
        const bool has_off = std::count(lines.begin(), lines.end(), "RETRO OFF") > 0;
        EXPECT_EQ(has_on, retro);
        EXPECT_EQ(has_off, !retro);
    }
}

// Either file of a pair takes a number: land0 has both, land1 only .dat and land3 only .bmp, so 2
// is the first number with neither file; an empty folder gives 0.
TEST(LandscapeFiles, NextFreeNumberFillsTheFirstGap) {
    const fs::path dir = temp_folder("tk_land_numbers");
    EXPECT_EQ(tk::next_free_land_number(dir), 0);
    tk::write_file((dir / "land0.bmp").string(), {1});
    tk::write_file((dir / "land0.dat").string(), {1});
    tk::write_file((dir / "land1.dat").string(), {1}); // half a pair still takes the number
    tk::write_file((dir / "land3.bmp").string(), {1});
    EXPECT_EQ(tk::next_free_land_number(dir), 2);
    fs::remove_all(dir);
}

// --- The data folder the build produced ---------------------------------------------------

struct Expected {
    // A width or height of 0 leaves that side unchecked, as for the intro JPEG, whose width must
    // be 652 and whose height is free.
    std::string path;
    int width;  // 0 = any
    int height; // 0 = any
};

// Every picture the game loads by name, with the size it expects.
std::vector<Expected> game_pictures() {
    std::vector<Expected> list;
    for (int t = 0; t <= 12; ++t) {
        list.push_back({"bmp/rob" + std::to_string(t) + ".bmp", 32, 32});
        list.push_back({"bmp/rob" + std::to_string(t) + "L.bmp", 32, 32});
        list.push_back({"bmp/rob" + std::to_string(t) + "_3D.bmp", 200, 240});
    }
    for (int k = 0; k <= 13; ++k) {
        list.push_back({"bmp/waf" + std::to_string(k) + ".bmp", 32, 32});
        list.push_back({"bmp/RETROwaf" + std::to_string(k) + ".bmp", 32, 32});
    }
    list.push_back({"bmp/image2.png", 0, 0});
    list.push_back({"bmp/RETROimage2.png", 0, 0});
    list.push_back({"bmp/TessarokIntroPart1.bmp", 1024, 768});
    list.push_back({"bmp/TessarokIntroPart2.bmp", 0, 0});
    list.push_back({"bmp/schwarzgelbrostLand.bmp", 1024, 768});
    list.push_back({"bmp/TessarokIntro.jpg", 652, 0});
    return list;
}

// Most names end in upper-case .WAV and three in lower-case .wav; the files are opened by these
// exact names, so on a case-sensitive file system the case must match.
std::vector<std::string> game_sounds() {
    std::vector<std::string> list;
    for (const char* name :
         {"rocket",    "mg",         "laser",      "lasergun",     "gun",           "treffer",
          "explosion", "metalhit",   "neustart",   "ausfall",      "alarm",         "fliegt",
          "Rlong",     "Rhawk",      "Rblack",     "Rfist",        "Rairv",         "Rtubs",
          "Rgun16",    "Rdruids",    "Rrabb",      "Rhamm",        "wasserfall",    "wassermove",
          "waldmove",  "mechanik",   "luke",       "wurf",         "explosionkurz", "fall",
          "steinchen", "steinchen1", "steinchen2", "acknowledged", "denied"})
        list.push_back(std::string("wav/tks_") + name + ".WAV");
    for (const char* name : {"rocketorbit", "beep", "landing"})
        list.push_back(std::string("wav/tks_") + name + ".wav");
    list.push_back("wav/robintro.wav");
    list.push_back("hgs/Spannung/HGSound2_LAUT99_SpannungExplosion.WAV");
    list.push_back("hgs/Spannung/HGSound2_LAUT99_SpannungAusfall.WAV");
    return list;
}

// Each listed picture must exist, decode without throwing and, where Expected gives a size, have
// exactly that size.
TEST(DataFolder, EveryPictureExistsAndDecodesAtItsSize) {
    for (const Expected& e : game_pictures()) {
        SCOPED_TRACE(e.path);
        ASSERT_TRUE(fs::exists(kData / e.path));
        tk::Pixmap pm;
        ASSERT_NO_THROW(pm = decode_picture(kData / e.path));
        EXPECT_GT(pm.width, 0);
        EXPECT_GT(pm.height, 0);
        if (e.width) {
            EXPECT_EQ(pm.width, e.width);
        }
        if (e.height) {
            EXPECT_EQ(pm.height, e.height);
        }
    }
}

// Every regular file in hgs joins the list, must contain "_LAUT" and end in ".WAV", and there must
// be at least two. Every sound must be 16-bit mono, hold more than rate / 20 samples (2205 at
// 44100 Hz), peak between 0.1 and 0.99 and average within 0.01 of zero.
TEST(DataFolder, EverySoundExistsAndIsCleanPcm) {
    std::vector<std::string> sounds = game_sounds();
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(kData / "hgs")) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.find("_LAUT"), std::string::npos) << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".WAV") << name;
        sounds.push_back("hgs/" + name);
        ++pieces;
    }
    EXPECT_GE(pieces, 2);
    for (const std::string& path : sounds) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::exists(kData / path));
        const Wav w = decode_wav(tk::read_file((kData / path).string()));
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.channels, 1);
        ASSERT_GT(w.samples.size(), std::size_t(w.rate / 20));
        double sum = 0, peak = 0;
        for (float s : w.samples) {
            sum += s;
            peak = std::max(peak, double(std::fabs(s)));
        }
        EXPECT_LT(peak, 0.99) << "clipping";
        EXPECT_GT(peak, 0.1) << "nearly silent";
        EXPECT_LT(std::fabs(sum / double(w.samples.size())), 0.01) << "DC offset";
    }
}

// A looped piece jumps from its last sample back to its first; that jump must be no larger than
// the largest step between neighbouring samples inside the piece, so the join adds no step the
// sound itself lacks.
TEST(DataFolder, LoopedPiecesJoinWithoutAClick) {
    std::vector<fs::path> loops{kData / "wav/robintro.wav"};
    for (const auto& entry : fs::directory_iterator(kData / "hgs"))
        if (entry.is_regular_file()) loops.push_back(entry.path());
    for (const fs::path& p : loops) {
        SCOPED_TRACE(p.string());
        const Wav w = decode_wav(tk::read_file(p.string()));
        ASSERT_GT(w.samples.size(), 2u);
        float largest_step = 0;
        for (std::size_t i = 1; i < w.samples.size(); ++i)
            largest_step = std::max(largest_step, std::fabs(w.samples[i] - w.samples[i - 1]));
        // The jump from the last sample back to the first is no bigger than the music's own.
        EXPECT_LE(std::fabs(w.samples.front() - w.samples.back()), largest_step);
    }
}

// Each preset number from 0 up needs a 1024×768 picture and a .dat of at least 3784 bytes; the
// kind values together must be exactly 0, 1 and 2, at least one landscape must be retro, and no
// picture may carry the number TESSAROK_LAND_PRESETS, so the folder holds the presets and no more.
TEST(DataFolder, LandscapesArePairsOfPictureAndTerrain) {
    std::set<std::int32_t> kinds;
    bool retro = false;
    for (int n = 0; n < TESSAROK_LAND_PRESETS; ++n) {
        SCOPED_TRACE(n);
        const fs::path stem = kData / "land" / ("land" + std::to_string(n));
        const tk::Pixmap pm = tk::decode_bmp(tk::read_file(stem.string() + ".bmp"));
        EXPECT_EQ(pm.width, 1024);
        EXPECT_EQ(pm.height, 768);
        const tk::Bytes dat = tk::read_file(stem.string() + ".dat");
        ASSERT_GE(dat.size(), 3784u);
        kinds.insert(read_i32(dat, 0));
        const auto lines = text_lines(dat, 3784);
        retro = retro || std::count(lines.begin(), lines.end(), "RETRO ON") > 0;
    }
    EXPECT_GE(TESSAROK_LAND_PRESETS, 8);
    EXPECT_EQ(kinds, (std::set<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(retro);
    EXPECT_FALSE(
        fs::exists(kData / "land" / ("land" + std::to_string(TESSAROK_LAND_PRESETS) + ".bmp")));
}

TEST(DataFolder, DefaultScenarioIsAHumanAgainstComputerBattleOnLandscapeZero) {
    const tk::Bytes raw = tk::read_file((kData / "scenarios/scenario0.txt").string());
    const std::string text(raw.begin(), raw.end());
    // Every line ends with CR LF.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "at byte " << i;
        }
    }
    const auto lines = text_lines(raw, 0);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "hier steht der ScenarioName");
    const int maxrob = std::stoi(lines[5]);
    ASSERT_EQ(lines.size(), std::size_t(6 + 7 * (maxrob + 1) + 1 + 24));

    const std::set<std::string> types{
        "DozoVir",     "Hawk",    "BlackBird", "RoroDore",    "AirViper", "M.R.M.Launcher", "Tubs",
        "ZividUdozoz", "GUN 016", "Rabbit",    "Defence Bug", "Elefant",  "Hammer"};
    const tk::LandOptions land0 = tk::land_presets().front();
    const tk::Terrain terrain = tk::generate_terrain(land0.seed, land0.kind);
    std::set<int> comps, sides;
    std::set<std::pair<int, int>> fields;
    for (int i = 0; i <= maxrob; ++i) {
        const std::size_t at = 6 + 7 * std::size_t(i);
        EXPECT_TRUE(types.count(lines[at + 1])) << lines[at + 1];
        EXPECT_EQ(std::stoi(lines[at + 2]) % 60, 0);
        const int wf = std::stoi(lines[at + 3]), sf = std::stoi(lines[at + 4]);
        ASSERT_TRUE(tk::hex::inside(wf, sf));
        // Landscape 0's terrain is generated anew from its preset, and each robot must stand on
        // plain ground, on a field no other robot holds.
        EXPECT_EQ(terrain.at(wf, sf), tk::kPlain) << lines[at + 1];
        EXPECT_TRUE(fields.insert({wf, sf}).second) << "two robots on one field";
        comps.insert(std::stoi(lines[at + 5]));
        sides.insert(std::stoi(lines[at + 6]));
    }
    // comp must take exactly the values 0 and -100, a human and a computer, and the sides exactly
    // 0 and 1.
    EXPECT_EQ(comps, (std::set<int>{0, -100}));
    EXPECT_EQ(sides, (std::set<int>{0, 1}));
    EXPECT_EQ(lines[6 + 7 * std::size_t(maxrob + 1)], "--- StartZielgitter ---");
}

// --- Sprites ------------------------------------------------------------------------------

TEST(RobotSprites, HardEdgesAgainstTheTransparentBlack) {
    // A pixel counts as body when it is not black: more than 60 of them, a black corner at (0, 0),
    // at least one in column 16 and more than 4 in columns 24 to 31.
    for (int t = 0; t < tk::kRobotTypes; ++t) {
        SCOPED_TRACE(t);
        const tk::Pixmap top = tk::robot_top_sprite(t);
        int body = 0;
        for (const tk::Rgb& p : top.pixels)
            body += p == tk::Rgb{0, 0, 0} ? 0 : 1;
        EXPECT_GT(body, 60);
        EXPECT_EQ(top.at(0, 0), (tk::Rgb{0, 0, 0})); // corners stay transparent
        // The game measures the robot's height from column 16.
        bool column = false;
        for (int y = 0; y < 32; ++y)
            column = column || !(top.at(16, y) == tk::Rgb{0, 0, 0});
        EXPECT_TRUE(column);
        // The front (east half) carries more of the robot's detail than nothing at all.
        int east = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 24; x < 32; ++x)
                east += top.at(x, y) == tk::Rgb{0, 0, 0} ? 0 : 1;
        EXPECT_GT(east, 4);
    }
}

// Each top sprite's BMP bytes go into a set; a failed insert names the type whose picture matches
// an earlier type's.
TEST(RobotSprites, TypesLookDifferent) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int t = 0; t < tk::kRobotTypes; ++t)
        EXPECT_TRUE(seen.insert(tk::encode_bmp(tk::robot_top_sprite(t))).second) << t;
}

// Each weapon sprite, normal and retro, needs at least one pixel in its key colour and one not in
// it; the key depends on the sprite number alone.
TEST(WeaponSprites, PartlyTransparentInTheirKeyColour) {
    for (bool retro : {false, true}) {
        for (int k = 0; k < tk::kWeaponSprites; ++k) {
            SCOPED_TRACE(k);
            const tk::Pixmap pm = tk::weapon_sprite(k, retro);
            const tk::Rgb key = tk::weapon_sprite_key(k);
            int opaque = 0;
            for (const tk::Rgb& p : pm.pixels)
                opaque += p == key ? 0 : 1;
            EXPECT_GT(opaque, 0);
            EXPECT_LT(opaque, 32 * 32); // something shows through
        }
    }
}

// --- Synthesizer --------------------------------------------------------------------------

TEST(Synth, FilterStaysStableUpToNyquist) {
    // Each filter mode gets white noise while the second argument to next cycles through seven
    // values from 30000/7 up to 30000; a filter that blew up would pass 100 or stop being finite.
    for (auto mode :
         {tk::synth::Svf::Mode::Low, tk::synth::Svf::Mode::Band, tk::synth::Svf::Mode::High}) {
        tk::synth::Svf f(mode, 20.0);
        tk::synth::WhiteNoise n(1);
        float peak = 0;
        for (int i = 0; i < 20000; ++i)
            peak = std::max(peak, std::fabs(f.next(n.next(), 30000.0 * (i % 7 + 1) / 7)));
        EXPECT_LT(peak, 100.0f);
        EXPECT_TRUE(std::isfinite(peak));
    }
}

// 4410 samples at a constant 0.5 plus a sine of height 0.3: finish must remove the 0.5 offset,
// leaving a mean below 0.01, and scale the largest magnitude to 0.7.
TEST(Synth, FinishRemovesOffsetAndScalesToThePeak) {
    tk::synth::Buffer b(4410, 0.5f);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] += 0.3f * float(std::sin(i * 0.05));
    tk::synth::finish(b, 0.7f);
    double sum = 0;
    float peak = 0;
    for (float s : b) {
        sum += s;
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_NEAR(peak, 0.7f, 1e-4);
    EXPECT_LT(std::fabs(sum / double(b.size())), 0.01);
    EXPECT_EQ(b.front(), 0.0f); // fades in from silence
}

// --- Desktop icons -------------------------------------------------------------------------

TEST(Icons, EverySizeIsAHexOnTransparencyAndTheSameEveryRun) {
    // make() must give the same bytes twice; libpng's simplified API decodes the PNG as RGBA with
    // rows packed. The path must name the pixel size, the image must be square, its corners
    // transparent and its centre opaque.
    for (const tk::DataFile& f : tk::icon_files()) {
        SCOPED_TRACE(f.path);
        const tk::Bytes bytes = f.make();
        EXPECT_EQ(bytes, f.make());
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()));
        img.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> px(PNG_IMAGE_SIZE(img));
        ASSERT_TRUE(png_image_finish_read(&img, nullptr, px.data(), 0, nullptr));
        const int n = int(img.width);
        EXPECT_EQ(f.path,
                  "hicolor/" + std::to_string(n) + "x" + std::to_string(n) + "/apps/tessarok.png");
        EXPECT_EQ(int(img.height), n);
        // Pixel (x, y) starts at byte (y·n + x)·4 and alpha is its fourth byte: in a 16-wide icon
        // pixel (8, 8) has alpha at byte 547.
        const auto alpha = [&](int x, int y) { return px[(std::size_t(y) * n + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0);         // outside the hexagon
        EXPECT_EQ(alpha(n - 1, n - 1), 0); // outside the hexagon
        EXPECT_EQ(alpha(n / 2, n / 2), 255);
    }
}

// --- Builds are reproducible --------------------------------------------------------------

TEST(Reproducible, TwoRunsWriteIdenticalBytes) {
    // A robot and a weapon BMP, a 3D view, a PNG, a JPEG, a sound and the scenario text; the size
    // assertion below makes sure each is among data_files.
    const std::set<std::string> sample{"bmp/rob8.bmp",           "bmp/rob4_3D.bmp",
                                       "bmp/waf4.bmp",           "bmp/image2.png",
                                       "bmp/TessarokIntro.jpg",  "wav/tks_explosion.WAV",
                                       "scenarios/scenario0.txt"};
    std::vector<tk::DataFile> files;
    for (const tk::DataFile& f : tk::data_files())
        if (sample.count(f.path)) files.push_back(f);
    ASSERT_EQ(files.size(), sample.size());
    const fs::path a = temp_folder("tk_repro_a"), b = temp_folder("tk_repro_b");
    // The two writes differ only in their last argument, 2 and 1, and must still give
    // byte-identical files.
    tk::write_data_files(a.string(), files, 2);
    tk::write_data_files(b.string(), files, 1);
    for (const std::string& p : sample)
        EXPECT_EQ(tk::read_file((a / p).string()), tk::read_file((b / p).string())) << p;
    // The same number and options in both folders must give identical picture and .dat, while
    // another seed written as land1 must give a different .dat.
    tk::write_landscape(a, 0, {99, tk::LandKind::Desert, false});
    tk::write_landscape(b, 0, {99, tk::LandKind::Desert, false});
    for (const char* p : {"land0.bmp", "land0.dat"})
        EXPECT_EQ(tk::read_file((a / p).string()), tk::read_file((b / p).string())) << p;
    tk::write_landscape(b, 1, {100, tk::LandKind::Desert, false});
    EXPECT_NE(tk::read_file((a / "land0.dat").string()), tk::read_file((b / "land1.dat").string()));
    fs::remove_all(a);
    fs::remove_all(b);
}

} // namespace
