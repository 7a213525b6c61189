// The catalogue, robot records, the turn cycle and the time charge.
#include "app/dump_state.h"
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/battle_log.h"
#include "core/catalogue.h"
#include "core/events.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/number.h"
#include "movement/turn.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace tk {
namespace {

class Core : public ::testing::Test {
  protected:
    // A fresh game before each test.
    void SetUp() override { test::neue_partie(); }
};

TEST(Zahl, ReadsLikeTheGameFiles) {
    struct Fall {
        const char* text;
        int wert;
    };
    for (const Fall& f : {Fall{"08", 8},
                          {"  -1", -1},
                          {"", 0},
                          {"abc", 0},
                          {"12abc", 12},
                          {"+5", 5},
                          {"99999999999999", 2147483647}}) {
        // Expected: leading zeros and spaces and a sign are read, empty or non-numeric text gives
        // 0, trailing letters are ignored, and a value too large for int gives 2147483647.
        EXPECT_EQ(zahl(f.text), f.wert) << f.text;
    }
}

TEST_F(Core, TheStateDumpHoldsEventsSmokeAndPendingShots) {
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    // One event at time 140 with five values; the dump must show it with its name, time, values
    // and text.
    ev_main(140, "ADD", "E_Angriff", "//Derevuzu", 1, 2, 3, 4, 5);
    G.rauch_bis[7][9] = 230;
    G.schaden_tab[2] = {1, 20, 3, -1, 300, 200, 40};
    G.schadenart[2] = "explosion_klein";
    const auto j = nlohmann::json::parse(zustand_json());
    ASSERT_EQ(j["events"].size(), 1u);
    const auto& e = j["events"][0];
    EXPECT_EQ(e["name"], "E_Angriff");
    EXPECT_EQ(e["zeit"], 140);
    EXPECT_EQ(e["wert"], nlohmann::json({1, 2, 3, 4, 5}));
    EXPECT_EQ(e["text"], "//Derevuzu");
    // The smoke grid is dumped as 35 columns of 27 fields. A field never set reads -99.
    ASSERT_EQ(j["rauch_bis"].size(), 35u);
    EXPECT_EQ(j["rauch_bis"][7].size(), 27u);
    EXPECT_EQ(j["rauch_bis"][7][9], 230);
    EXPECT_EQ(j["rauch_bis"][0][0], -99);
    ASSERT_EQ(j["schaden_tab"].size(), 6u);
    EXPECT_EQ(j["schaden_tab"][2], nlohmann::json({1, 20, 3, -1, 300, 200, 40}));
    EXPECT_EQ(j["schadenart"][2], "explosion_klein");
}

TEST_F(Core, CatalogueReadsEveryTypeInOrder) {
    // Types are expected at the catalogue index they were read at.
    EXPECT_EQ(G.typname[0], "DozoVir");
    EXPECT_EQ(G.typname[12], "Hammer");
    EXPECT_EQ(G.typname[10], "Defence Bug");
    EXPECT_EQ(G.typwert[11][5], "05");
    EXPECT_EQ(G.typwaffe[8][1], "cancel");
    // The slot after a "cancel" entry stays empty.
    EXPECT_EQ(G.typwaffe[8][2], "");
    EXPECT_EQ(G.typextras[6][0], "Eject");
    EXPECT_EQ(G.typextras[6][1], "cancel");
    EXPECT_EQ(G.typextras[7][1], "OrbitStrike");
    EXPECT_EQ(G.zonencode[6], "012345");
    EXPECT_EQ(G.zonenkurz[3], "Fm"); // German at start
    EXPECT_EQ(G.systemname[3], "(Kühlsystem|CoolingSystem)");
    // Robot slots 0..12 hold their type's weapons for the info card.
    EXPECT_EQ(G.wafname[3][2], "Right Leg");
    EXPECT_EQ(G.wafname[11][1], "cancel");
}

TEST_F(Core, WeaponLinesParse) {
    // Hawk: leading zeros, no ninth field.
    EXPECT_EQ(G.wafanzahl[1][0], 6);
    EXPECT_EQ(G.wafweite[1][0], 600);
    EXPECT_EQ(G.wafhitze[1][0], 1000);
    EXPECT_EQ(G.wafinfo[1][0], "");
    // DozoVir: translated feature text.
    EXPECT_EQ(G.wafinfo[0][0], "hohe Flugbahn");
    EXPECT_EQ(G.wafanimation[0][0], 4);
    // A short line leaves the missing fields empty.
    G.waffe[20][0] = "/07/Stub/";
    G.waffe[20][1] = "cancel";
    // Parses the stub in slot 20: "07" gives 7, and the range, which has no field in this line,
    // gives 0.
    waffen_parsen(20);
    EXPECT_EQ(G.wafanzahl[20][0], 7);
    EXPECT_EQ(G.wafname[20][0], "Stub");
    EXPECT_EQ(G.wafweite[20][0], 0);
    EXPECT_EQ(G.wafname[20][1], "cancel");
}

TEST_F(Core, RecordsFilledFromTheirTypes) {
    struct Fall {
        const char* typ;
        int cockpit, seite, front;
        int deckung, tarnschirm;
        int stationaer, schwarm, kein_wasser;
        const char* folge;
    };
    const Fall faelle[] = {
        {"DozoVir", 2, 0, 5, -1, 0, 0, 0, 0, "0123"},
        {"AirViper", 7, 0, 15, -1, 0, 0, 0, 0, "01"},
        {"Hawk", 10, 2, 20, -1, 0, 0, 0, 0, "3210"},
        {"ZividUdozoz", 0, 0, 0, 0, 0, 0, 1, 0, "0123"},
        {"Defence Bug", 25, 0, 50, -1, 500, 1, 0, 0, "201"},
        {"GUN 016", 17, 0, 35, -1, 0, 0, 0, 1, "0"},
        {"Elefant", 2, 0, 5, -1, 0, 0, 0, 1, "0"},
    };
    for (const Fall& f : faelle) {
        // The state is reset and the catalogue reread for each type, so one type's record cannot
        // leak into the next.
        reset_game_state();
        katalog_lesen();
        test::roboter(0, f.typ, 0, 0, 3, 3);
        SCOPED_TRACE(f.typ);
        EXPECT_EQ(G.zone[0][0], f.cockpit);
        // Zones 1, 5 and 6 take the side value, and zones 2 to 4 take the front value.
        for (int z : {1, 5, 6})
            EXPECT_EQ(G.zone[0][z], f.seite);
        for (int z : {2, 3, 4})
            EXPECT_EQ(G.zone[0][z], f.front);
        EXPECT_EQ(G.zonemax[0][3], f.front);
        EXPECT_EQ(G.deckung[0], f.deckung);
        EXPECT_EQ(G.tarnschirm[0], f.tarnschirm);
        EXPECT_EQ(G.stationaer[0], f.stationaer);
        EXPECT_EQ(G.schwarm[0], f.schwarm);
        EXPECT_EQ(G.kein_wasser[0], f.kein_wasser);
        EXPECT_EQ(G.waffenfolge[0], f.folge);
        // Every type is expected to start with system 0 at 100, system 6 at 2 and haltung 2.
        EXPECT_EQ(G.system[0][0], 100);
        EXPECT_EQ(G.system[0][6], 2);
        EXPECT_EQ(G.haltung[0], 2);
    }
    reset_game_state();
    katalog_lesen();
    test::roboter(0, "Hammer", 0, 0, 1, 1);
    // Two further types checked for their jump and speed values.
    EXPECT_EQ(G.kurzsprung[0], 84);
    EXPECT_EQ(G.sprungzeit[0], -1);
    test::roboter(1, "AirViper", 0, 0, 2, 2);
    EXPECT_EQ(G.sprungzeit[1], 500);
    EXPECT_EQ(G.tempo[1], 70);
}

TEST_F(Core, FogOfWarOffWhenSideOneIsHuman) {
    // The two robots are set up by hand, without the test helper, so that roboter_fuellen alone
    // decides fow_aus. With comp 0 on side 1 it is expected to become -1; with -100 it stays 0.
    for (int comp1 : {0, -100}) {
        reset_game_state();
        katalog_lesen();
        G.fow_aus = 0;
        G.maxrobG = 1;
        G.name[0] = "Hawk";
        G.name[1] = "Hawk";
        G.spieler[1] = 1;
        G.comp[1] = comp1;
        roboter_fuellen();
        EXPECT_EQ(G.fow_aus, comp1 == 0 ? -1 : 0);
    }
}

TEST_F(Core, HighestIndexFirstAmongEqualsAndClockAdvancesOneUnitPerSearch) {
    for (int i = 0; i < 3; ++i)
        test::roboter(i, "Hawk", i % 2, -100, 2 + 2 * i, 5);
    G.zeitnowG = -10;
    // From clock -10 the clock moves to 0, and robot 2 is chosen as the highest index among the
    // equally due robots.
    main_werdran();
    EXPECT_EQ(G.zeitnowG, 0); // ten clock steps before anyone is due
    EXPECT_EQ(G.n, 2);
    G.zeit[2] = 5;
    // With robot 2 moved to 5, robot 1 is due at the same clock, 0.
    main_werdran();
    EXPECT_EQ(G.n, 1); // still due at the same clock, before the clock moves
    G.zeit[1] = 3;
    G.zeit[0] = 3;
    // With robots 0 and 1 at 3 and robot 2 at 5, the clock moves to 3 and the higher of the two,
    // robot 1, is chosen.
    main_werdran();
    EXPECT_EQ(G.zeitnowG, 3);
    EXPECT_EQ(G.n, 1);
}

TEST_F(Core, DueEventComesBeforeAnyRobot) {
    test::roboter(0, "Hawk", 0, -100, 2, 2);
    test::roboter(1, "Hawk", 1, -100, 9, 9);
    G.zeitnowG = 0;
    G.n = 1;
    // An event due at the current clock must be chosen over robot 0, which is also due at 0.
    ASSERT_GE(ev_main(0, "ADD", "Derevuzu", "test"), 0);
    main_werdran();
    EXPECT_GE(G.ev_nrG, 0);
    EXPECT_EQ(G.n, 1); // keeps its previous value
}

TEST_F(Core, OutOfGameRobotsNeverDue) {
    test::roboter(0, "Hawk", 0, -100, 2, 2);
    test::roboter(1, "Hawk", 1, -100, 9, 9);
    // Robot 1 never becomes due, so the clock jumps to robot 0's time 4.
    G.zeit[1] = kOutOfGame;
    G.zeit[0] = 4;
    G.zeitnowG = 0;
    main_werdran();
    EXPECT_EQ(G.n, 0);
    EXPECT_EQ(G.zeitnowG, 4);
}

TEST_F(Core, TimeChargeCoolsAndTicks) {
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    G.n = 0;
    G.temp[0] = 1000;
    // Worked numbers: 10 units remove 250 from a temperature of 1000, 25 per unit.
    hilf_zeit_add(G.n, 10);
    EXPECT_EQ(G.zeit[0], 10);
    EXPECT_EQ(G.zeitmove[0], 10);
    EXPECT_EQ(G.temp[0], 1000 - 10 * 25);
    G.system[0][3] = 0; // a destroyed cooling system still removes 5 per unit
    hilf_zeit_add(G.n, 10);
    EXPECT_EQ(G.temp[0], 750 - 50);
    // A very large charge stops the temperature at 0, not below it.
    hilf_zeit_add(G.n, 1000);
    EXPECT_EQ(G.temp[0], 0);

    // zeitmove is expected to stay at 5000 after another unit.
    G.zeitmove[0] = 5000;
    hilf_zeit_add(G.n, 1);
    EXPECT_EQ(G.zeitmove[0], 5000);

    G.haltung[0] = 3;
    G.sprungzeit[0] = 15;
    // With haltung 3, sprungzeit falls by the charge: 15 goes to 5, then to 0 rather than -5.
    hilf_zeit_add(G.n, 10);
    EXPECT_EQ(G.sprungzeit[0], 5);
    hilf_zeit_add(G.n, 10);
    EXPECT_EQ(G.sprungzeit[0], 0);

    G.zeitnowG = 100;
    G.tarnschirm[0] = 99;
    // A tarnschirm value of 99 at clock 100 is expected to drop to 0 after one unit, with
    // tarnbereit set to 120.
    hilf_zeit_add(G.n, 1);
    EXPECT_EQ(G.tarnschirm[0], 0);
    EXPECT_EQ(G.tarnbereit[0], 120);

    G.zeit[0] = kOutOfGame;
    // A robot out of the game keeps its zeit.
    hilf_zeit_add(G.n, 5);
    EXPECT_EQ(G.zeit[0], kOutOfGame);
}

TEST_F(Core, HeavyRobotInWaterHeatsUp) {
    test::roboter(0, "GUN 016", 0, 0, 5, 5);
    test::roboter(1, "Hawk", 0, 0, 6, 5);
    // Both robots stand on fields of type 1. After one unit each from temperature 0, only GUN 016
    // heats, to 2435.
    G.feld_typ[5][5] = 1;
    G.feld_typ[6][5] = 1;
    for (int r : {0, 1}) {
        G.n = r;
        G.temp[r] = 0;
        hilf_zeit_add(G.n, 1);
    }
    EXPECT_EQ(G.temp[0], 2435);
    EXPECT_EQ(G.temp[1], 0);
}

// The data folder, the user folder and the first start of an installed game.
class Ordner : public ::testing::Test {
  protected:
    // Each land file holds its own index and extension, so copies can be told apart. Both folders
    // come from test::temp_ordner and end with a separator, as the concatenations require.
    void SetUp() override {
        test::neue_partie();
        // What an installation ships: three landscapes and a scenario.
        daten_ = test::temp_ordner();
        std::filesystem::create_directories(daten_ + "land");
        std::filesystem::create_directories(daten_ + "scenarios");
        for (int n = 0; n < 3; ++n)
            for (const char* endung : {".bmp", ".dat"})
                std::ofstream(daten_ + "land/land" + std::to_string(n) + endung) << n << endung;
        std::ofstream(daten_ + "scenarios/scenario0.txt") << "0\r\n";
        heim_ = test::temp_ordner();
        // The old values are kept so TearDown can restore them.
        umgebung_merken("XDG_DATA_HOME");
        umgebung_merken("HOME");
        setenv("XDG_DATA_HOME", heim_.c_str(), 1);
        // Started outside any data folder.
        arbeitsordner_ = std::filesystem::current_path();
        // The working directory is switched to the user side so that it is not a data folder.
        std::filesystem::current_path(heim_);
    }
    void TearDown() override {
        // The working directory is restored first, then each remembered variable is set back or
        // unset. The log and the path globals are then cleared for the next test.
        std::filesystem::current_path(arbeitsordner_);
        for (const auto& [name, wert] : umgebung_) {
            if (wert)
                setenv(name.c_str(), wert->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        log_schliessen();
        G.mainpfadG.clear();
        G.benutzerpfad.clear();
        G.speichern_aus = false;
    }
    void umgebung_merken(const std::string& name) {
        const char* wert = std::getenv(name.c_str());
        // std::optional tells a variable that was unset apart from one set to empty text, so
        // TearDown can restore it exactly.
        umgebung_.emplace_back(name, wert ? std::optional<std::string>(wert) : std::nullopt);
    }
    // Sorted lines of path and size, with "/" for folders. Two calls compare equal only if the
    // tree is unchanged.
    static std::vector<std::string> inhalt(const std::string& ordner) {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
            namen.push_back(e.path().string() + " " +
                            (e.is_regular_file() ? std::to_string(e.file_size()) : "/"));
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    // daten_ is the shipped data folder, heim_ the folder XDG_DATA_HOME points to.
    std::string daten_, heim_;
    std::filesystem::path arbeitsordner_;
    // The environment variables as they were before SetUp.
    std::vector<std::pair<std::string, std::optional<std::string>>> umgebung_;
};

// --data, or a working directory that is a data folder: one folder for everything.
TEST_F(Ordner, AGivenDataFolderIsAlsoTheUserFolder) {
    // Cases: the folder given with and without its trailing separator, and no folder with the
    // working directory in the data folder or in a subfolder of it.
    const std::string ohne_schraegstrich = daten_.substr(0, daten_.size() - 1);
    std::filesystem::create_directories(daten_ + "ENTWICKLUNG");
    struct Fall {
        std::string gewuenscht, arbeitsordner;
    };
    for (const Fall& f : {Fall{daten_, heim_}, Fall{ohne_schraegstrich, heim_}, Fall{"", daten_},
                          Fall{"", daten_ + "ENTWICKLUNG"}}) {
        SCOPED_TRACE(f.gewuenscht + " in " + f.arbeitsordner);
        std::filesystem::current_path(f.arbeitsordner);
        // The second argument names a folder that does not exist, so the result can come only from
        // the first argument or the working directory.
        ordner_festlegen(f.gewuenscht, "/gibt-es-nicht/");
        EXPECT_EQ(G.mainpfadG, daten_);
        EXPECT_EQ(benutzerordner(), daten_);
        ASSERT_TRUE(ordner_einrichten());
        EXPECT_TRUE(platform::file_exists(daten_ + "TkTessarok_LOG.txt"));
        log_schliessen();
    }
    // Nothing was written to the user side in any case.
    EXPECT_TRUE(std::filesystem::is_empty(heim_));
    // A given folder where no log can be made stops the start, as before.
    ordner_festlegen(daten_ + "gibt-es-nicht", "/gibt-es-nicht/");
    EXPECT_FALSE(ordner_einrichten());
}

TEST_F(Ordner, InstalledGameCopiesTheShippedFilesOnceAndWritesOnlyToTheUserFolder) {
    const auto geliefert = inhalt(daten_);
    // With no folder given, the data folder comes from the second argument and the user folder
    // becomes tessarok/ under XDG_DATA_HOME.
    ordner_festlegen("", daten_);
    const std::string benutzer = heim_ + "tessarok/";
    EXPECT_EQ(G.mainpfadG, daten_);
    EXPECT_EQ(benutzerordner(), benutzer);
    ASSERT_TRUE(ordner_einrichten());
    EXPECT_FALSE(G.speichern_aus);
    log("eintrag");
    log_flush();
    EXPECT_EQ(platform::read_lines(benutzer + "TkTessarok_LOG.txt"),
              std::vector<std::string>{"eintrag"});
    EXPECT_EQ(landordner(), benutzer + "land/");
    // The copies must match the shipped files byte for byte.
    for (const char* datei : {"land/land0.bmp", "land/land2.dat", "scenarios/scenario0.txt"})
        EXPECT_EQ(platform::read_file(benutzer + datei), platform::read_file(daten_ + datei))
            << datei;

    // The next start keeps what the player did: a deleted landscape stays deleted, a saved
    // scenario stays saved.
    log_schliessen();
    platform::delete_file(benutzer + "land/land2.bmp");
    platform::delete_file(benutzer + "land/land2.dat");
    ASSERT_TRUE(platform::write_lines(benutzer + "scenarios/scenario0.txt", {"5"}));
    // A second start over the same folders.
    ordner_festlegen("", daten_);
    ASSERT_TRUE(ordner_einrichten());
    EXPECT_FALSE(platform::file_exists(benutzer + "land/land2.bmp"));
    EXPECT_EQ(platform::read_lines(benutzer + "scenarios/scenario0.txt"),
              std::vector<std::string>{"5"});
    // The data folder is never written in either start.
    EXPECT_EQ(inhalt(daten_), geliefert);
}

// A user folder that cannot be made: the game plays from the data folder and saves nothing.
TEST_F(Ordner, UnusableUserFolderIsReportedAndNothingIsWritten) {
    // A plain file where a folder would be needed, so a user folder beneath it cannot be made.
    std::ofstream(heim_ + "eine-datei") << "x";
    const auto geliefert = inhalt(daten_);
    // Two cases: XDG_DATA_HOME points beneath that file, or both XDG_DATA_HOME and HOME are unset.
    for (const char* xdg : {"eine-datei/daten", ""}) {
        SCOPED_TRACE(xdg);
        if (*xdg) {
            setenv("XDG_DATA_HOME", (heim_ + xdg).c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
            unsetenv("HOME");
        }
        ordner_festlegen("", daten_);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(ordner_einrichten());
        const std::string gesagt = testing::internal::GetCapturedStderr();
        EXPECT_NE(gesagt.find("cannot be written"), std::string::npos) << gesagt;
        EXPECT_TRUE(G.speichern_aus);
        EXPECT_EQ(benutzerordner(), daten_);
        EXPECT_EQ(landordner(), daten_ + "land/");
        // Logging with saving off must write nothing and set no error text.
        log("verloren");
        EXPECT_EQ(G.fehlertext, "");
    }
    EXPECT_EQ(inhalt(daten_), geliefert);
}

} // namespace
} // namespace tk

// ---------------------------------------------------------------- battle log

namespace tk {
namespace {

std::vector<std::string> datei_zeilen(const std::string& pfad) {
    // Read in binary with one trailing CR stripped per line, so CRLF and LF files compare alike. A
    // missing file gives an empty list.
    std::ifstream in(pfad, std::ios::binary);
    std::vector<std::string> z;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        z.push_back(l);
    }
    return z;
}

// A battle line stands in the message window and in the log alike, translated; a chance line
// printed again with its roll replaces itself; key prompts and empty lines stay out; the file
// beside the screenshot holds what the viewer holds.
TEST_F(Core, BattleLinesGoToTheMessageWindowAndTheLog) {
    // -1 selects the English half of each (German|English) pair.
    G.englisch = -1;
    G.mainpfadG = test::temp_ordner();
    kampflog_beginnen();
    const std::string chance =
        "Hammer (schwankt|staggers)!  [(Warscheinlichkeit|Probability):70%] >";
    kampfmeldung(chance);
    // The same chance line with its roll appended replaces the earlier one, so it appears once.
    kampfmeldung(chance + "12");
    // A key prompt and an empty line must stay out of both.
    kampfmeldung("$Taste  (warte|wait)... ");
    kampfmeldung("");
    kampfmeldung("Hawk  (zielt mit|aims with) MG" + treffer_wort(false));
    kampfmeldung("Hawk  (zielt mit|aims with) MG" + treffer_wort(true));
    const std::vector<std::string> erwartet{"Hammer staggers!  [Probability:70%] >12",
                                            "Hawk  aims with MG  miss", "Hawk  aims with MG  hit"};
    EXPECT_EQ(G.kampflog, erwartet);
    EXPECT_EQ(G.meldung[1], "Hammer staggers!  [Probability:70%] >12");
    EXPECT_EQ(G.meldung[5], "Hawk  aims with MG  hit");
    kampflog_schliessen();
    // After closing, the file beside the log holds the same lines.
    EXPECT_EQ(datei_zeilen(G.mainpfadG + std::string(kKampflogDatei)), erwartet);

    // A new battle starts an empty log and file; without a writable user folder only the
    // viewer keeps the lines.
    kampflog_beginnen();
    EXPECT_TRUE(G.kampflog.empty());
    // With saving off, the new battle's line is kept only in memory and the file stays empty.
    G.speichern_aus = true;
    kampflog_beginnen();
    kampfmeldung("Tubs -Schrott ");
    kampflog_schliessen();
    EXPECT_EQ(G.kampflog.size(), 1u);
    EXPECT_TRUE(datei_zeilen(G.mainpfadG + std::string(kKampflogDatei)).empty());
}

} // namespace
} // namespace tk

namespace tk {

// The modes' words are what the dump, the log and the scenario files hold: each reads back as
// the mode it was written from, and a word that names no mode reads as nothing.
TEST(Modi, WordsReadBackAsTheirModes) {
    // Each enum is walked from 0 to its last value, so every value in that range must have a word
    // that reads back.
    for (int i = 0; i <= static_cast<int>(Menu::Keins); ++i)
        EXPECT_EQ(menu_aus_wort(wort(static_cast<Menu>(i))), static_cast<Menu>(i)) << i;
    for (int i = 0; i <= static_cast<int>(Befehl::Schupsen); ++i)
        EXPECT_EQ(befehl_aus_wort(wort(static_cast<Befehl>(i))), static_cast<Befehl>(i)) << i;
    for (int i = 0; i <= static_cast<int>(Automodus::Missionziel); ++i)
        EXPECT_EQ(automodus_aus_wort(wort(static_cast<Automodus>(i))), static_cast<Automodus>(i));
    for (int i = 0; i <= static_cast<int>(Mission::RoboterSchuetzen); ++i)
        EXPECT_EQ(mission_aus_wort(wort(static_cast<Mission>(i))), static_cast<Mission>(i));
    EXPECT_STREQ(wort(Menu::Ende), "ENDE");
    EXPECT_STREQ(wort(Befehl::Rueckwaerts), "walking backward");
    EXPECT_STREQ(wort(Automodus::VollgasAngriff), "fullspeed_+A");
    EXPECT_STREQ(wort(Mission::GebietVerteidigen), "DEFEND AREA");
    // Words close to a mode's word but not equal to it give no mode.
    EXPECT_EQ(menu_aus_wort("hauptmenu"), std::nullopt);
    EXPECT_EQ(befehl_aus_wort("run"), std::nullopt);
    EXPECT_EQ(mission_aus_wort("DEFEND"), std::nullopt);
}

} // namespace tk
