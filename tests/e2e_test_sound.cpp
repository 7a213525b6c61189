// What a player hears in a whole scripted battle, as the game records it with --sound-log.
#include "tests/e2e_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tk::test {
namespace {

namespace fs = std::filesystem;

struct Klang {
    long long ms;
    int slot, volume, frequency, loop;
};

std::vector<Klang> klaenge(const std::string& text) {
    std::vector<Klang> r;
    std::istringstream in(text);
    Klang k{};
    while (in >> k.ms >> k.slot >> k.volume >> k.frequency >> k.loop)
        r.push_back(k);
    return r;
}

// The scripted battle of Hammer against Hawk, drawn, with the generated sounds.
std::string schlacht_hoeren() {
    const std::string d = datenordner_mit_landschaft();
    const fs::path quelle = TESSAROK_TEST_DATA;
    fs::copy(quelle / "wav", d + "wav");
    fs::copy(quelle / "hgs", d + "hgs", fs::copy_options::recursive);
    scenario_schreiben(d, 0, {{"Hammer", 0, 10, 20, 0, 0}, {"Hawk", 180, 14, 20, 0, 1}});
    const std::string skript = std::string(TESSAROK_SOURCE_DIR) + "/tests/scripts/human_battle.txt";
    EXPECT_EQ(spiel_starten({"--headless", "--fast", "--seed", "1", "--data", d, "--scenario", "0",
                             "--script", skript, "--draw-frames", "--sound-log", d + "klang.txt"},
                            300),
              0);
    return datei_lesen(d + "klang.txt");
}

TEST(Klangspur, AScriptedBattleSoundsTheSameEveryTime) {
    if (!fs::exists(fs::path(TESSAROK_TEST_DATA) / "wav")) GTEST_SKIP() << "no generated data";
    const std::string text = schlacht_hoeren();
    const auto k = klaenge(text);
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(schlacht_hoeren(), text); // the same seed and script sound the same

    std::set<int> slots;
    for (const Klang& s : k) {
        slots.insert(s.slot);
        if (s.slot == 40) {
            // A random background piece loops at its base volume (60, 50 or 70) x 75 / 100.
            if (s.loop) {
                EXPECT_TRUE(s.volume == 45 || s.volume == 37 || s.volume == 52) << s.volume;
            }
            continue;
        }
        EXPECT_FALSE(s.loop) << s.slot;
        if (s.slot >= 33 && s.slot <= 35) {
            EXPECT_LE(s.volume, 24) << s.slot; // pebbles
        } else {
            EXPECT_EQ(s.volume, s.slot == 41 ? 60 : 30) << s.slot;
        }
        // Only the gun and mechanics sounds play at another pitch (GUN 016, Elefant, ...).
        if (s.slot != 21 && s.slot != 28) {
            EXPECT_EQ(s.frequency, 0) << s.slot;
        }
    }
    EXPECT_EQ(k.front().slot, 40); // the music starts with the first frame
    EXPECT_TRUE(k.front().loop);
    EXPECT_TRUE(slots.count(5)) << "the Hawk's laser";
    EXPECT_TRUE(slots.count(8)) << "hits";
    EXPECT_TRUE(slots.count(24) || slots.count(26) || slots.count(27)) << "the Hammer's steps";
    for (std::size_t i = 1; i < k.size(); ++i)
        EXPECT_LE(k[i - 1].ms, k[i].ms);
}

} // namespace
} // namespace tk::test
