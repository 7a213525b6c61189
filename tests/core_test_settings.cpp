// The settings the game remembers: written whole, read back, and a broken or missing file
// leaving the defaults.
#include "core/game_state.h"
#include "core/settings_file.h"
#include "platform/platform.h"
#include "tests/test_support.h"
#include "ui/game_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tk {
namespace {

class Einstellungsdatei : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_partie();
        ordner = test::temp_ordner() + "tessarok/"; // not there yet: it is created
        einstellungsdatei_festlegen(ordner);
    }
    void TearDown() override { G.einstellungsdatei.clear(); }

    void schreiben(const std::string& text) {
        platform::make_directory(ordner);
        std::ofstream(G.einstellungsdatei, std::ios::binary) << text;
    }

    std::string ordner;
};

TEST_F(Einstellungsdatei, WrittenAndReadBack) {
    G.englisch = -1;
    G.hgvolume = 25;
    G.lesehilfe = 0;
    G.maus_spieler2 = 1;
    G.spieltempo = 4;
    ASSERT_TRUE(einstellungen_speichern());
    EXPECT_FALSE(platform::file_exists(G.einstellungsdatei + ".tmp"));

    const std::string datei = G.einstellungsdatei;
    test::neue_partie(); // the defaults again
    G.einstellungsdatei = datei;
    const auto gelesen = einstellungen_laden();
    ASSERT_TRUE(gelesen.has_value());
    einstellungen_setzen(*gelesen);
    EXPECT_EQ(G.englisch, -1);
    EXPECT_EQ(G.hgvolume, 25);
    EXPECT_EQ(G.lesehilfe, 0);
    EXPECT_EQ(G.spieltempo, 4);
    EXPECT_EQ(G.steuerart[1], 0); // player 2's mouse waits for the battle's start
    einstellungen_steuerung_anwenden();
    EXPECT_EQ(G.steuerart[1], 2);

    // Every value each setting can take comes back as it was written.
    for (int tempo : {0, 1, 2, 4})
        for (int volume : {0, 50, 100}) {
            Einstellungen e;
            e.tempo = tempo;
            e.hgvolume = volume;
            EXPECT_EQ(einstellungen_aus_zeilen(einstellungen_zeilen(e)), e);
        }
}

TEST_F(Einstellungsdatei, BrokenOrMissingMeansTheDefaults) {
    const std::string gut = "language=en\nmusic_volume=50\nreadable_text=0\nplayer2_mouse=1\n"
                            "speed=2\n";
    schreiben(gut);
    ASSERT_TRUE(einstellungen_laden().has_value()); // good, with lone LFs too
    EXPECT_EQ(einstellungen_laden()->tempo, 2);

    const std::vector<std::string> kaputt = {
        "",                                               // empty
        "language=en\nmusic_volume=50\n",                 // cut short
        gut + "speed=4\n",                                // twice
        gut + "colour=red\n",                             // unknown
        "language=fr\n" + gut.substr(gut.find('\n') + 1), // a language the game lacks
        "language=en\nmusic_volume=60\nreadable_text=0\nplayer2_mouse=1\nspeed=2\n",
        "language=en\nmusic_volume=50\nreadable_text=0\nplayer2_mouse=1\nspeed=3\n",
        "language=en\nmusic_volume=50\nreadable_text=01x\nplayer2_mouse=1\nspeed=2\n",
        "language=en\nmusic_volume=50\nreadable_text\nplayer2_mouse=1\nspeed=2\n",
        std::string("\0\xff\xfe garbage", 12),
    };
    for (const std::string& text : kaputt) {
        SCOPED_TRACE(text);
        test::neue_partie();
        einstellungsdatei_festlegen(ordner);
        schreiben(text);
        EXPECT_FALSE(einstellungen_laden().has_value());
    }

    test::neue_partie();
    einstellungsdatei_festlegen(test::temp_ordner());
    EXPECT_FALSE(einstellungen_laden().has_value()); // missing
}

// The game's own defaults and the file's are the same.
TEST(Einstellungen, DefaultsAreTheGames) {
    test::neue_partie();
    EXPECT_EQ(einstellungen_jetzt(), Einstellungen{});
}

// Without a file (headless runs) nothing is read or written.
TEST(Einstellungen, NoFileNoWrite) {
    test::neue_partie();
    G.einstellungsdatei.clear();
    G.spieltempo = 4;
    EXPECT_TRUE(einstellungen_speichern());
    EXPECT_FALSE(einstellungen_laden().has_value());
}

} // namespace
} // namespace tk
