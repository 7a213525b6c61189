// The saved game's file: what is written is read back field for field with the dice, and a file
// of another version, cut short or damaged is refused with its reason.

#include "core/game_state.h"
#include "core/saved_game.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace tk {
namespace {

class SavedGame : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht(250);
        test::roboter(0, "Hammer", 0, 0, 10, 20);
        test::roboter(1, "Hawk", 1, test::kComputer, 14, 20);
        // Texts a line-and-word format could trip over: spaces, the escape and empty-text
        // marks, bytes that are not ASCII, an empty text.
        G.name[0] = "Ham mer %41 ~ \xC3\xA4\t";
        G.cinfo[1] = "~";
        G.wegmeldung[1].clear();
        G.zone[0][2] = 3;
        G.temp[1] = 1234;
        G.befehlmove[0] = Befehl::Landen;
        G.automodus[1] = Automodus::VollgasAngriff;
        G.mission = Mission::GebietVerteidigen;
        G.ev_zeit[7] = 300;
        G.ev_name[7] = "smoke";
        G.rauch_bis[3][4] = 320;
        G.weggitter[5][6] = 17;
        G.patt_spur = 1LL << 40;
        G.zielblick[1] = true;
        G.landnr = 3;
    }
    static std::vector<std::string> datei(const std::string& version = spielversion()) {
        return spielstand_datei_zeilen(G, spielstand_aufnehmen(G), version);
    }
};

TEST_F(SavedGame, ReadsBackEveryFieldAndTheDice) {
    const std::vector<std::string> zeilen = datei();
    const int wurf = platform::random(1000000); // the dice move on after the save
    std::string grund;
    const auto stand = spielstand_pruefen(zeilen, grund);
    ASSERT_TRUE(stand) << grund;
    EXPECT_EQ(stand->landnr, 3);
    EXPECT_EQ(stand->pruefsumme, katalog_land_pruefsumme(G));

    auto neu = std::make_unique<GameState>();
    ASSERT_TRUE(spielstand_anwenden(*stand, *neu));
    EXPECT_EQ(neu->name[0], G.name[0]);
    EXPECT_EQ(neu->cinfo[1], "~");
    EXPECT_EQ(neu->befehlmove[0], Befehl::Landen);
    EXPECT_EQ(neu->automodus[1], Automodus::VollgasAngriff);
    EXPECT_EQ(neu->patt_spur, 1LL << 40);
    EXPECT_TRUE(neu->zielblick[1]);
    EXPECT_EQ(neu->zeitnowG, 250);
    // Written again, the state gives the same body: no field is lost or read into another.
    EXPECT_EQ(spielstand_aufnehmen(*neu), spielstand_aufnehmen(G));
    EXPECT_EQ(platform::random(1000000), wurf) << "the dice stand where they stood at the save";
}

TEST_F(SavedGame, RefusesAnotherVersionAFileCutShortAndADamagedOne) {
    const std::vector<std::string> gut = datei();
    const auto geaendert = [&gut](auto f) {
        std::vector<std::string> z = gut;
        f(z);
        return z;
    };
    const struct {
        const char* name;
        std::vector<std::string> zeilen;
        const char* grund;
    } faelle[] = {
        {"other version", datei("0.0-alt"), "other version"},
        {"other format number", geaendert([](auto& z) {
             const std::size_t a = z[0].find(' ') + 1;
             z[0].replace(a, z[0].find(' ', a) - a, "1");
         }),
         "other version"},
        {"empty", {}, "cut short"},
        {"last lines missing", geaendert([](auto& z) { z.resize(z.size() - 3); }), "cut short"},
        {"header only", {gut[0]}, "cut short"},
        {"a value changed", geaendert([](auto& z) { z[5] += "1"; }), "damaged"},
        {"a line too many", geaendert([](auto& z) { z.push_back("n 1"); }), "damaged"},
        {"no header", geaendert([](auto& z) { z.erase(z.begin()); }), "damaged"},
        {"broken header", geaendert([](auto& z) { z[0] += " x"; }), "damaged"},
    };
    for (const auto& f : faelle) {
        std::string grund;
        EXPECT_FALSE(spielstand_pruefen(f.zeilen, grund)) << f.name;
        EXPECT_EQ(grund, f.grund) << f.name;
    }
}

// A body that passes the checksum but holds a broken field (written by hand, or by a faulty
// writer) is refused by the field reader, and so are indices the main loop would run off with.
TEST_F(SavedGame, RefusesBrokenFieldsAndIndicesOutOfRange) {
    const auto mit = [](const std::string& feld, const std::string& zeile) {
        std::vector<std::string> rumpf = spielstand_aufnehmen(G);
        for (std::string& z : rumpf)
            if (z.starts_with(feld + " ")) z = zeile;
        return Spielstand{3, 0, rumpf};
    };
    const struct {
        const char* feld;
        const char* zeile;
    } faelle[] = {
        {"n", "n x"},
        {"n", "n 1 2"},
        {"n", "zeitnowG 1"},
        {"maxrobG", "maxrobG 24"},
        {"ev_nrG", "ev_nrG 101"},
        {"meG", "meG nichts"},
        {"name", "name %4"},
        {"wuerfel", "wuerfel 1"},
        {"n", "n  1"},
    };
    for (const auto& f : faelle) {
        auto neu = std::make_unique<GameState>();
        EXPECT_FALSE(spielstand_anwenden(mit(f.feld, f.zeile), *neu)) << f.zeile;
    }
}

// Each body line read on its own lands in the same field as the whole reader puts it; a line no
// field names, or one that does not read, is refused.
TEST_F(SavedGame, ReadsOneLineIntoTheFieldItNames) {
    const std::vector<std::string> rumpf = spielstand_aufnehmen(G);
    auto neu = std::make_unique<GameState>();
    for (const std::string& z : rumpf) {
        if (z.starts_with("wuerfel ")) continue; // the dice are the platform's
        EXPECT_TRUE(spielstand_feld_lesen(z, *neu)) << z;
    }
    EXPECT_EQ(spielstand_aufnehmen(*neu), rumpf);
    for (const char* z : {"", "kein_feld 1", "n", "n x", "n 1 2", "name %4", "meG nichts"})
        EXPECT_FALSE(spielstand_feld_lesen(z, *neu)) << z;
}

TEST_F(SavedGame, WrittenWholeIntoTheUserFolder) {
    G.benutzerpfad = test::temp_ordner();
    G.spielstand_anfang = std::make_shared<const std::vector<std::string>>(spielstand_aufnehmen(G));
    spielstand_speichern();
    std::string meldung;
    const auto stand = spielstand_lesen(spielstand_pfad(), meldung);
    ASSERT_TRUE(stand) << meldung;
    EXPECT_EQ(stand->rumpf, *G.spielstand_anfang);
    EXPECT_FALSE(platform::file_exists(spielstand_pfad() + ".tmp"));

    EXPECT_FALSE(spielstand_lesen(G.benutzerpfad + "fehlt.txt", meldung));
    EXPECT_EQ(meldung, G.benutzerpfad + "fehlt.txt: cannot be read");
    G.benutzerpfad.clear();
    G.spielstand_anfang.reset();
}

} // namespace
} // namespace tk
