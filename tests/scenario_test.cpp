// Scenario files, starting a battle from one, and deployment of a loaded scenario.

#include "battlefield/grid.h"
#include "combat/destruction.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/scenario_file.h"
#include "core/scenario_format.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "setup/deployment.h"
#include "tests/test_support.h"
#include "ui/command_menu.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tk {
namespace {

// Each test starts from a fresh game with a temporary main folder, a scenarios folder inside it
// and a log there. TearDown clears the user folder and the save ban because some tests set them on
// the global G.
class ScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_partie();
        G.mainpfadG = test::temp_ordner();
        platform::make_directory(G.mainpfadG + "scenarios");
        // The log lives in the main folder so that im_log can read it back after a flush.
        log_erstellen(G.mainpfadG + "log.txt");
    }
    void TearDown() override {
        log_schliessen();
        G.benutzerpfad.clear();
        G.speichern_aus = false;
    }
    bool im_log(const std::string& text) {
        log_flush();
        // When a test has appended "gibt-es-nicht/" to the main folder, the substr cuts it off so
        // the log is still read from the real folder. find gives npos otherwise, and substr then
        // keeps the whole path. A match must equal a whole log line.
        const auto z = platform::read_lines(
            G.mainpfadG.substr(0, G.mainpfadG.find("gibt-es-nicht")) + "log.txt");
        return z && std::find(z->begin(), z->end(), text) != z->end();
    }
    // A small battle: three robots, one of them blown up.
    void drei_roboter() {
        // Arguments as the saved file shows them: index, name, side, comp, field column wf and row
        // sf. The field -2/-2 is where a blown-up robot is kept.
        test::roboter(0, "DozoVir", 0, 0, 12, 7);
        test::roboter(1, "GUN 016", 1, -100, 20, 3);
        test::roboter(2, "AirViper", 1, -101, -2, -2);
        // Facings are multiples of 60.
        G.a[0] = 240;
        G.a[1] = 180;
        G.landnr = 3;
        G.mission = Mission::Keine;
        // Start grid rows belong to players and hold robot indices: player 0 gets robot 0, player
        // 1 gets robots 1 and 2.
        G.zielmenugitter_startG[0][0] = 0;
        G.zielmenugitter_startG[1][0] = 1;
        G.zielmenugitter_startG[1][1] = 2;
    }
    std::vector<std::string> datei_zeilen(int nr) {
        // A missing or unreadable file gives an empty list, so comparisons fail instead of
        // throwing.
        return platform::read_lines(scenariodatei(nr)).value_or(std::vector<std::string>{});
    }
    ScenarioErgebnis lesen(const std::vector<std::string>& zeilen) {
        return scenario_lesen(zeilen);
    }
};

// Layout is 6 header lines, then per robot one separator plus six values, then one grid separator
// and 24 grid values. With maxrobG 2 that is 6 + 3 * 7 + 1 + 24 = 52.
TEST_F(ScenarioTest, SavedFileHasOneValuePerCrLfLine) {
    drei_roboter();
    scenario_speichern();
    EXPECT_EQ(G.scenarionr, 0);
    EXPECT_TRUE(im_log("Info: Scenario gespeichert"));

    const auto bytes = platform::read_file(scenariodatei(0));
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    const auto z = datei_zeilen(0);
    ASSERT_EQ(z.size(), 52u); // 6 + 3 * 7 + 1 + 24
    // Every line ends in CR LF, so both counts equal the line count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 52);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 52);
    // Header order is landnr, scenario name, mission text (empty for Mission::Keine), mission_wf,
    // mission_sf and maxrobG, the highest robot index. Robot 0's block follows as name, a, wf, sf,
    // comp, spieler.
    const std::vector<std::string> kopf = {"3",
                                           "hier steht der ScenarioName",
                                           "",
                                           "-1",
                                           "-1",
                                           "2",
                                           "--- name$ a wf sf comp spieler ---",
                                           "DozoVir",
                                           "240",
                                           "12",
                                           "7",
                                           "0",
                                           "0"};
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 13), kopf);
    // Robot 2's separator is at index 20, so its name is at 21, wf at 23 and comp at 25.
    EXPECT_EQ(z[21], "AirViper");
    EXPECT_EQ(z[23], "-2");
    EXPECT_EQ(z[25], "-101");
    EXPECT_EQ(z[27], "--- StartZielgitter ---");
    // Grid values start at index 28 row by row, six per player: player 0 slot 0 is at 28, player 1
    // slots 0 and 1 are at 34 and 35, and the last cell at 51 is empty (-1).
    EXPECT_EQ(z[28], "0");
    EXPECT_EQ(z[34], "1");
    EXPECT_EQ(z[35], "2");
    EXPECT_EQ(z[51], "-1");

    // Saving again replaces the file.
    G.a[0] = 60;
    // An existing scenario0.txt does not push the save on to number 1; the same file is rewritten.
    scenario_speichern();
    EXPECT_EQ(datei_zeilen(0)[8], "60");
}

TEST_F(ScenarioTest, SaveSkipsNumbersTakenByDatFilesAndReportsFailure) {
    drei_roboter();
    // .dat files of numbers 0 and 1 take those numbers, so the next free number is 2.
    for (int k : {0, 1})
        std::ofstream(scenarioordner() + "scenario" + std::to_string(k) + ".dat") << "x";
    scenario_speichern();
    EXPECT_EQ(G.scenarionr, 2);
    EXPECT_FALSE(datei_zeilen(2).empty());

    // The scenarios folder now lies under a folder that does not exist, so writing fails and is
    // logged.
    G.mainpfadG += "gibt-es-nicht/";
    scenario_speichern();
    EXPECT_TRUE(im_log("Fehler: Scenario NICHT speicherbar"));
}

// A save that fails, or that may not be made, leaves the good scenario as it was.
TEST_F(ScenarioTest, FailedSaveKeepsTheScenarioThatWasThere) {
    drei_roboter();
    scenario_speichern();
    const auto gut = datei_zeilen(0);
    ASSERT_FALSE(gut.empty());
    G.a[0] = 60;

    // The file is written beside the real one first; here that cannot be created.
    ASSERT_TRUE(platform::make_directory(scenariodatei(0) + ".tmp"));
    scenario_speichern();
    EXPECT_EQ(datei_zeilen(0), gut);
    EXPECT_TRUE(im_log("Fehler: Scenario NICHT speicherbar"));
    // Removed so that the next step is not stopped by the same directory.
    std::filesystem::remove(scenariodatei(0) + ".tmp");

    // A user folder that cannot be written: nothing is saved.
    G.speichern_aus = true;
    scenario_speichern();
    EXPECT_EQ(datei_zeilen(0), gut);
}

// Scenarios live in the user folder; under --data that is the data folder itself.
TEST_F(ScenarioTest, SavedAndLoadedInTheUserFolder) {
    drei_roboter();
    const std::string benutzer = test::temp_ordner();
    ASSERT_TRUE(platform::make_directory(benutzer + "scenarios"));
    // With a user folder set, scenarios go under it and the main folder stays untouched.
    G.benutzerpfad = benutzer;
    scenario_speichern();
    EXPECT_TRUE(platform::file_exists(benutzer + "scenarios/scenario0.txt"));
    EXPECT_FALSE(platform::file_exists(G.mainpfadG + "scenarios/scenario0.txt"));

    // Changing the name first shows that the value seen afterwards came from the file.
    G.name[0] = "Hawk";
    G.scenarionr = 0;
    scenario_laden();
    EXPECT_EQ(G.name[0], "DozoVir");
}

TEST_F(ScenarioTest, RoundTrip) {
    drei_roboter();
    G.mission = Mission::GebietVerteidigen;
    G.mission_wf = 30;
    G.mission_sf = 4;
    scenario_speichern();
    // Snapshot of the saved values, taken before neue_partie resets G.
    const struct {
        PerRobot<std::string> name = G.name;
        PerRobot<int> a = G.a, wf = G.wf, sf = G.sf, comp = G.comp, spieler = G.spieler;
        std::array<std::array<int, 6>, kPlayers> zielmenugitter_startG = G.zielmenugitter_startG;
    } vorher;
    const std::string ordner = G.mainpfadG;

    // A fresh game loses the folder, so it is set back to find the saved file.
    test::neue_partie();
    G.mainpfadG = ordner;
    G.scenarionr = 0;
    scenario_laden();
    EXPECT_EQ(G.landnr, 3);
    EXPECT_EQ(G.mission, Mission::GebietVerteidigen);
    EXPECT_EQ(G.mission_wf, 30);
    EXPECT_EQ(G.mission_sf, 4);
    // maxrobG is the highest index, so three robots load as 2.
    EXPECT_EQ(G.maxrobG, 2);
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(G.name[i], vorher.name[i]);
        EXPECT_EQ(G.a[i], vorher.a[i]);
        EXPECT_EQ(G.wf[i], vorher.wf[i]);
        EXPECT_EQ(G.sf[i], vorher.sf[i]);
        EXPECT_EQ(G.comp[i], vorher.comp[i]);
        EXPECT_EQ(G.spieler[i], vorher.spieler[i]);
    }
    EXPECT_EQ(G.zielmenugitter_startG, vorher.zielmenugitter_startG);
}

// A scenario holds positions only: a robot saved on automove (comp -1) comes back as its
// person's, since its order is not in the file, and the message window says once, in the
// language of the game, that heat and damage start afresh.
TEST_F(ScenarioTest, AutomoveRobotLoadsAsAPersonsAndTheWindowSaysPositionsOnly) {
    // englisch -1 selects English, 0 German.
    const struct {
        int englisch;
        const char* zeile;
    } faelle[] = {{-1, "scenario: positions only, heat and damage start afresh"},
                  {0, "Szenario: nur Positionen, Hitze und Schaden beginnen neu"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        drei_roboter();
        G.comp[0] = -1; // on automove when saved
        scenario_speichern();
        const std::string ordner = G.mainpfadG;
        test::neue_partie();
        G.mainpfadG = ordner;
        G.englisch = f.englisch;
        G.scenarionr = 0;
        ASSERT_TRUE(scenario_laden());
        EXPECT_EQ(G.comp[0], 0);
        // comp -100 and -101 are written and read back unchanged; only -1 is turned into 0.
        EXPECT_EQ(G.comp[1], -100) << "a computer's robot stays the computer's";
        EXPECT_EQ(G.comp[2], -101);
        // The notice must appear exactly once in the message list.
        EXPECT_EQ(std::count(G.meldung.begin(), G.meldung.end(), f.zeile), 1);
        // Removed so the second language case saves and loads its own file.
        platform::delete_file(scenariodatei(0));
    }
}

TEST_F(ScenarioTest, ProtectRobotMissionProtectsRobotZero) {
    drei_roboter();
    G.mission = Mission::RoboterSchuetzen;
    scenario_speichern();
    const std::string ordner = G.mainpfadG;
    test::neue_partie();
    G.mainpfadG = ordner;
    G.scenarionr = 0;
    scenario_laden();
    // After loading, the robot to protect is index 0.
    EXPECT_EQ(G.missionrob, 0);
}

// Reading stops where the lines end and takes defaults for the rest. A missing maxrobG line reads
// as 0, and text that is not a number reads as 0. With maxrobG -1 the missing grid still names
// robot 0, which is outside the file, so that case fails.
TEST_F(ScenarioTest, ShortFilesReadAsFarAsTheyGo) {
    struct Fall {
        const char* was;
        std::vector<std::string> zeilen;
        bool ok;
        int landnr;
    } faelle[] = {
        // Robot 0 is announced by the missing line 6; its empty name keeps it out of the game.
        {"one line", {"5"}, true, 5},
        // The missing grid reads as robot 0, which does not exist.
        {"no robots, no grid", {"7", "x", "", "", "", "-1"}, false, 0},
        {"one robot, no grid",
         {"7", "x", "", "", "", "0", "---", "DozoVir", "60", "1", "2", "-100", "1"},
         true,
         7},
        {"lines without numbers",
         {"abc", "x", "PROTECT ROBOT", "zz", "", "0", "", "Tubs"},
         true,
         0},
    };
    for (const auto& f : faelle) {
        const auto e = lesen(f.zeilen);
        SCOPED_TRACE(f.was);
        // On failure the result carries the line and field it stopped at, shown here to help
        // diagnosis.
        ASSERT_EQ(e.ok, f.ok) << "line " << e.zeile << " " << e.feld;
        if (!f.ok) continue;
        EXPECT_EQ(e.scenario.landnr, f.landnr);
        // Each accepted case holds at most robot 0.
        EXPECT_EQ(e.scenario.maxrob, 0);
        // The last grid cell, never reached in these files, reads 0.
        EXPECT_EQ(e.scenario.startgitter[3][5], 0);
    }
    // The fourth case is read again to check its text fields: the mission text is kept as written,
    // and a non-number mission_wf gives 0.
    const auto e = lesen(faelle[3].zeilen);
    EXPECT_EQ(e.scenario.mission, "PROTECT ROBOT");
    EXPECT_EQ(e.scenario.mission_wf, 0);
    EXPECT_EQ(e.scenario.roboter[0].name, "Tubs");
    EXPECT_EQ(e.scenario.roboter[0].wf, 0);
    EXPECT_EQ(e.scenario.roboter[0].spieler, 0);
}

// A valid two-robot file; each case spoils one line.
std::vector<std::string> gute_datei() {
    // maxrobG is 1: two robots, at indices 7 to 12 and 14 to 19 with separators before them, then
    // the grid separator at 20 and the grid at 21 to 44.
    std::vector<std::string> z = {"0", "hier steht der ScenarioName", "", "-1", "-1", "1"};
    for (const auto& r : {std::vector<std::string>{"DozoVir", "0", "3", "4", "0", "0"},
                          std::vector<std::string>{"Hawk", "180", "30", "4", "-100", "1"}}) {
        z.push_back("--- name$ a wf sf comp spieler ---");
        z.insert(z.end(), r.begin(), r.end());
    }
    z.push_back("--- StartZielgitter ---");
    for (int k = 0; k < 24; ++k)
        z.push_back(k == 0 ? "0" : k == 6 ? "1" : "-1");
    return z;
}

TEST_F(ScenarioTest, RefusesValuesThatIndexNoTable) {
    ASSERT_TRUE(lesen(gute_datei()).ok);
    struct Fall {
        int zeile; // 1-based
        std::string wert, feld;
    } faelle[] = {
        {6, "24", "maxrobG"},
        {6, "-2", "maxrobG"},
        {6, "99999999999", "maxrobG"},
        {10, "35", "wf"},
        {10, "-3", "wf"},
        {11, "27", "sf"},
        {11, "-1", "sf"},
        {11, "-2", "sf"},
        {13, "4", "spieler"},
        {13, "-1", "spieler"},
        {22, "-2", "zielmenugitter_startG"},
        {44, "2", "zielmenugitter_startG"},
    };
    for (const auto& f : faelle) {
        auto z = gute_datei();
        // Case lines count from 1, the vector from 0.
        z[f.zeile - 1] = f.wert;
        const auto e = lesen(z);
        SCOPED_TRACE("line " + std::to_string(f.zeile) + " = " + f.wert);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.zeile, f.zeile);
        EXPECT_EQ(e.feld, f.feld);
        // The refused value is reported as its raw text.
        EXPECT_EQ(e.wert, f.wert);
    }
    // Stored -1/-1 and -2/-2 are fields, and so are numbers with trailing text.
    for (auto [wf, sf] : {std::pair{"-1", "-1"}, {"-2", "-2"}, {"34 ", "26abc"}}) {
        auto z = gute_datei();
        z[9] = wf;
        z[10] = sf;
        EXPECT_TRUE(lesen(z).ok) << wf << "/" << sf;
    }
}

TEST_F(ScenarioTest, MissingOrRefusedFileIsNamedAndChangesNothing) {
    G.englisch = -1;
    G.scenarionr = 4;
    EXPECT_FALSE(scenario_laden());
    // The log line names the full path of the missing file.
    EXPECT_TRUE(im_log("kann " + scenariodatei(4) + " nicht laden"));

    auto z = gute_datei();
    // Index 5 is the maxrobG line, and 40 is out of range.
    z[5] = "40";
    ASSERT_TRUE(platform::write_lines(scenariodatei(4), z));
    const int vorher = G.maxrobG;
    EXPECT_FALSE(scenario_laden());
    // The whole file is checked before anything is copied into G.
    EXPECT_EQ(G.maxrobG, vorher); // nothing taken over
    // The message names the file, the line and the value.
    EXPECT_TRUE(im_log(scenariodatei(4) + ", line 6: maxrobG = \"40\" is not valid"));
}

// Names are taken as written, with wreck suffixes and unknown types; roboter_fuellen sorts them
// out later.
TEST_F(ScenarioTest, NamesLoadAsTheyAreAndFacingsTurnToTheNearestSixty) {
    // Wrecks and unknown types load (and stay out of the game when the records are filled);
    // a facing saved in the middle of a turn loads as the nearest one a robot can have.
    for (const char* name : {"Hawk-Schrott ", "DozoVir-kein ZorozEvizu ", "Tin Can", ""}) {
        auto z = gute_datei();
        // Index 7 is robot 0's name, index 8 its facing.
        z[7] = name;
        const auto e = lesen(z);
        ASSERT_TRUE(e.ok) << name;
        EXPECT_EQ(e.scenario.roboter[0].name, name);
    }
    // A facing rounds to the nearest multiple of 60 after wrapping into 0..359, with halves going
    // up: 30 gives 60 and 29 gives 0. 330 rounds to 360 and wraps to 0, and -400 wraps to 320,
    // which is nearest 300. Text that is not a number gives 0.
    const std::pair<const char*, int> faelle[] = {
        {"0", 0},   {"60", 60},  {"300", 300}, {"29", 0},     {"30", 60},
        {"45", 60}, {"90", 120}, {"330", 0},   {"359", 0},    {"-60", 300},
        {"-1", 0},  {"720", 0},  {"405", 60},  {"-400", 300}, {"abc", 0},
    };
    for (const auto& [text, a] : faelle) {
        auto z = gute_datei();
        z[8] = text;
        const auto e = lesen(z);
        ASSERT_TRUE(e.ok) << text;
        EXPECT_EQ(e.scenario.roboter[0].a, a) << text;
    }
}

// A "-Schrott" suffix, with or without a trailing space, marks a wreck: damage 100 and a crew of 2
// kept. "-kein ZorozEvizu " gives crew 0, and an unknown or empty name gets neither damage nor
// crew.
TEST_F(ScenarioTest, WrecksAndUnknownTypesStayOutOfTheGame) {
    struct Fall {
        const char* name;
        bool im_spiel;
        int innenschaden, crew; // as filled
    } faelle[] = {
        {"Hawk", true, 0, 2},
        {"Hawk-Schrott ", false, 100, 2},
        {"Hawk-Schrott", false, 100, 2},
        {"Hawk-kein ZorozEvizu ", false, 0, 0},
        {"Tin Can", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::neue_partie();
        G.name[0] = f.name;
        // Only robot 0 exists, so roboter_fuellen sees nothing else.
        G.maxrobG = 0;
        roboter_fuellen(0);
        // A zeit below kOutOfGame means the robot takes part.
        EXPECT_EQ(G.zeit[0] < kOutOfGame, f.im_spiel);
        EXPECT_EQ(G.innenschaden[0], f.innenschaden);
        EXPECT_EQ(G.system[0][6], f.crew);
        if (!f.im_spiel) {
            EXPECT_EQ(G.haltung[0], 0);
        }
        // A wreck keeps the armour of its type for the status display.
        const bool hawk = std::string(f.name).rfind("Hawk", 0) == 0;
        EXPECT_EQ(G.zonemax[0][3] > 0, hawk);
    }
}

TEST_F(ScenarioTest, ASavedBattleWithWrecksLoadsThemWhereTheyLay) {
    const std::string ordner = G.mainpfadG;
    // Six robots on two sides. Robots 2 and 3 are destroyed by damage and by losing their crew,
    // robot 4 is taken off the board by hand, and robot 5 is never placed.
    test::roboter(0, "DozoVir", 0, test::kComputer, 12, 7);
    test::roboter(1, "Hawk", 1, test::kComputer, 13, 8);
    test::roboter(2, "Tubs", 0, test::kComputer, 3, 3);        // scrapped
    test::roboter(3, "Hammer", 1, test::kComputer, 20, 20);    // no crew left
    test::roboter(4, "AirViper", 1, test::kComputer, -2, -2);  // blown up
    test::roboter(5, "BlackBird", 1, test::kComputer, -1, -1); // never placed
    G.innenschaden[2] = 100;
    G.system[3][6] = 0;
    for (int r : {2, 3}) {
        G.zielG = r;
        // attack_totalschaden works on the robot in G.zielG, so the target is set before each
        // call.
        attack_totalschaden();
    }
    G.name[4] += "-Schrott ";
    G.zeit[4] = kOutOfGame;
    G.innenschaden[4] = 1000;
    G.zeit[5] = kOutOfGame;
    // The wrecks must leave gewinner at -2 before the save.
    ASSERT_EQ(G.gewinner, -2);
    scenario_speichern();
    const auto z = datei_zeilen(0);
    // Six robots: 6 + 7 * 6 + 1 + 24 = 73 lines.
    ASSERT_EQ(z.size(), 6u + 7 * 6 + 1 + 24);
    // On save each robot out of the game gets a suffix: "-kein ZorozEvizu " for the one without
    // crew, "-Schrott " for the rest, including the one never placed.
    const char* namen[] = {"DozoVir",           "Hawk",
                           "Tubs-Schrott ",     "Hammer-kein ZorozEvizu ",
                           "AirViper-Schrott ", "BlackBird-Schrott "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(z[7 + 7 * i], namen[i]) << i;

    test::neue_partie();
    G.mainpfadG = ordner;
    G.scenarionr = 0;
    ASSERT_TRUE(scenario_laden());
    // Records are filled from the loaded names before deployment, so the suffixes turn into
    // wrecks.
    roboter_fuellen();
    aufstellung();
    for (int i : {0, 1}) {
        EXPECT_LT(G.zeit[i], kOutOfGame) << i;
        // Robots in the game stand ready after deployment (haltung 2).
        EXPECT_EQ(G.haltung[i], 2) << i;
    }
    // The wrecks lie on their fields, and those fields stay taken.
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(G.zeit[i], kOutOfGame);
        EXPECT_EQ(G.haltung[i], 0);
        EXPECT_EQ(G.xpixel[i], feld_xpixel(G.wf[i], G.sf[i]));
        // With -1 as the asking robot, feld_frei reports who stands on the field, so wrecks keep
        // blocking it.
        EXPECT_EQ(feld_frei(-1, G.wf[i], G.sf[i]), i);
    }
    EXPECT_EQ(std::make_pair(G.wf[2], G.sf[2]), std::make_pair(3, 3));
    EXPECT_EQ(G.innenschaden[2], 100);
    EXPECT_EQ(G.system[3][6], 0);
    for (int i : {4, 5}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(G.zeit[i], kOutOfGame);
        // wf -2 and xpixel -20 keep these robots off the board.
        EXPECT_EQ(G.wf[i], -2);
        EXPECT_EQ(G.xpixel[i], -20);
    }
    EXPECT_EQ(G.innenschaden[4], 1000);
}

TEST_F(ScenarioTest, ASavedAimedShotKeepsTheRealFacing) {
    test::roboter(0, "Hawk", 0, test::kComputer, 10, 10);
    test::roboter(1, "Hammer", 1, test::kComputer, 12, 8);
    test::roboter(2, "Elefant", 1, test::kComputer, 10, 14);
    G.a[0] = 0;
    G.a[2] = 60;
    // Both aim, turned toward their targets only for the shot display.
    zielausrichtung(0, 1);
    zielausrichtung(2, 0);
    ASSERT_NE(G.a[0], 0);
    ASSERT_NE(G.a[2], 60);
    scenario_speichern();
    const auto z = datei_zeilen(0);
    // Robot 2's block starts 14 lines after robot 0's, so its facing is at index 22.
    EXPECT_EQ(z[8], "0");
    EXPECT_EQ(z[8 + 14], "60");
    // The shot ends: the robots face where they did.
    zielausrichtung_ende(0);
    zielausrichtung_ende(2);
    EXPECT_EQ(G.a[0], 0);
    EXPECT_EQ(G.a[2], 60);
    // A jolt of a bump is not a facing either.
    G.a[0] = 60 + 14;
    scenario_speichern();
    EXPECT_EQ(datei_zeilen(0)[8], "60");
}

TEST_F(ScenarioTest, AScenarioWithOneSideLeftIsDecidedBeforeTheFirstTurn) {
    test::roboter(0, "Hawk", 0, test::kComputer, 10, 10);
    test::roboter(1, "Hawk", 1, test::kComputer, 12, 10);
    // Tin Can is no known type, so after filling, side 1 has no robot left in the game.
    G.name[1] = "Tin Can";
    roboter_fuellen();
    G.scenarionr = 0;
    try {
        // Deployment of a loaded scenario (scenarionr 0) finds a single side left and ends the
        // program with ProgrammEnde code 0.
        aufstellung();
        FAIL() << "side 0 alone must win at once";
    } catch (const ProgrammEnde& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(G.gewinner, 0);
    // The log numbers players from 1, so side 0 appears as Spieler 1.
    EXPECT_TRUE(im_log("Gewinner: Spieler 1"));
}

// Lines split at LF; a CR is dropped only at a line's end, so the inner CR of "a\rb" stays. A last
// line without LF still counts, a final LF adds no empty line, and NUL bytes are kept.
TEST(ScenarioZeilen, SplitsAtLfAndDropsCr) {
    struct Fall {
        std::string bytes;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r", {"a\rb"}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const auto& f : faelle) {
        const std::vector<std::uint8_t> b(f.bytes.begin(), f.bytes.end());
        EXPECT_EQ(zeilen_aus_bytes(b), f.zeilen);
    }
}

// ---------------------------------------------------------------- deployment

TEST_F(ScenarioTest, LoadedScenarioRobotsStandOnTheirStoredFields) {
    test::roboter(0, "DozoVir", 0, 0, 12, 7);
    test::roboter(1, "Hawk", 1, -100, 13, 8);
    test::roboter(2, "AirViper", 1, -100, -2, -2);
    test::roboter(3, "Tubs", 0, 0, -1, -1);
    for (int i = 0; i <= 3; ++i)
        G.haltung[i] = 0, G.xpixel[i] = G.ypixel[i] = 0;
    G.scenarionr = 0;
    aufstellung();

    EXPECT_EQ(G.xpixel[0], feld_xpixel(12, 7));
    EXPECT_EQ(G.ypixel[0], feld_ypixel(7));
    // For field 13/8 that is 26 + 13 * 28 = 390 across and 20 + 8 * 24 = 212 down.
    EXPECT_EQ(G.xpixel[1], 26 + 13 * 28);
    EXPECT_EQ(G.ypixel[1], 20 + 8 * 24);
    EXPECT_EQ(G.haltung[0], 2);
    EXPECT_EQ(G.haltung[1], 2);
    // Blown up before the save: out of the game again.
    EXPECT_EQ(G.zeit[2], kOutOfGame);
    // A robot out of the game is parked at -20/-50, off the drawn field.
    EXPECT_EQ(G.xpixel[2], -20);
    EXPECT_EQ(G.ypixel[2], -50);
    // Never placed: now on a free field.
    EXPECT_TRUE(im_feld(G.wf[3], G.sf[3]));
    EXPECT_EQ(feld_frei(3, G.wf[3], G.sf[3]), kFeldFrei);
    EXPECT_EQ(G.xpixel[3], feld_xpixel(G.wf[3], G.sf[3]));
    // Fog on: everything is hidden until the first fog computation.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(G.sichtbar[i], -99);
}

TEST_F(ScenarioTest, NewGamePlacesEveryRobotOnAFreeFieldItMayEnter) {
    for (auto& spalte : G.feld_typ)
        spalte.fill(2);                      // forest everywhere ...
    G.feld_typ[0][0] = G.feld_typ[5][5] = 0; // ... but two plain fields
    test::roboter(0, "GUN 016", 0, 0, -1, -1);
    test::roboter(1, "Elefant", 1, 0, -1, -1);
    test::roboter(2, "DozoVir", 1, 0, -1, -1);
    // With fog off, deployment marks every robot as seen (-1) instead of hidden.
    G.fow_aus = -1;
    // scenarionr -1 means a new game: no stored positions, every robot gets a free field.
    G.scenarionr = -1;
    aufstellung();
    for (int i = 0; i <= 2; ++i) {
        ASSERT_TRUE(im_feld(G.wf[i], G.sf[i])) << i;
        EXPECT_EQ(feld_frei(i, G.wf[i], G.sf[i]), kFeldFrei) << i;
        EXPECT_EQ(G.sichtbar[i], -1) << i;
    }
    // GUN 016 and Elefant end on the two plain fields, so forest is closed to them; DozoVir takes
    // a forest field.
    EXPECT_EQ(G.feld_typ[G.wf[0]][G.sf[0]], 0);
    EXPECT_EQ(G.feld_typ[G.wf[1]][G.sf[1]], 0);
}

// ---------------------------------------------------------------- the real program

void schreibe(const std::string& pfad, const std::vector<std::uint8_t>& b) {
    // Written in binary so the bytes reach the file unchanged.
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A 4x4 24-bit BMP: a 14-byte file header and a 40-byte info header (54), then 16 pixels of 3
// bytes each, all set to 0x50. Offsets 18 and 22 hold width and height, 28 holds 24 bits per
// pixel, and 34 holds the 48 bytes of pixel data.
std::vector<std::uint8_t> kleines_bmp() {
    std::vector<std::uint8_t> b(54 + 16 * 3, 0x50);
    auto u32 = [&](int off, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            b[off + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    b[0] = 'B', b[1] = 'M';
    u32(2, static_cast<std::uint32_t>(b.size()));
    u32(6, 0), u32(10, 54), u32(14, 40), u32(18, 4), u32(22, 4);
    b[26] = 1, b[27] = 0, b[28] = 24, b[29] = 0;
    u32(30, 0), u32(34, 48), u32(38, 0), u32(42, 0), u32(46, 0), u32(50, 0);
    return b;
}

TEST(ScenarioProgramm, StartsTheBattleOfAScenario) {
    const std::string ordner = test::temp_ordner();
    for (const char* sub : {"land", "scenarios", "bmp", "wav", "hgs"})
        std::filesystem::create_directories(ordner + sub);
    schreibe(ordner + "land/land0.bmp", kleines_bmp());
    // After 4 leading bytes, 945 four-byte field values: 35 columns of 27, matching wf 0..34 and
    // sf 0..26 that the reader accepts.
    std::vector<std::uint8_t> dat(4 + 945 * 4, 0);
    // Only the field at index 20 * 27 + 20 is forest.
    dat[4 + 4 * (20 * 27 + 20)] = 2; // one forest field
    schreibe(ordner + "land/land0.dat", dat);

    const std::vector<std::string> zeilen = {"0",
                                             "hier steht der ScenarioName",
                                             "",
                                             "-1",
                                             "-1",
                                             "2",
                                             "--- name$ a wf sf comp spieler ---",
                                             "M.R.M.Launcher",
                                             "0",
                                             "0",
                                             "1",
                                             "-100",
                                             "0",
                                             "--- name$ a wf sf comp spieler ---",
                                             "Defence Bug",
                                             "180",
                                             "34",
                                             "25",
                                             "-100",
                                             "1",
                                             "--- name$ a wf sf comp spieler ---",
                                             "DozoVir",
                                             "240",
                                             "3",
                                             "20",
                                             "-100",
                                             "0",
                                             "--- StartZielgitter ---",
                                             "0",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "1",
                                             "2",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1",
                                             "-1"};
    // Lines end in CR LF, as scenario_speichern writes them.
    std::ofstream f(ordner + "scenarios/scenario0.txt", std::ios::binary);
    for (const auto& z : zeilen)
        f << z << "\r\n";
    f.close();

    const std::string dump = ordner + "s.json";
    // Runs the real program on dummy SDL drivers with a fixed seed, loads scenario 0, stops at
    // clock 30 and dumps its state as JSON. Output goes to out.txt so a failure can print it.
    const std::string cmd =
        std::string("cd ") + ordner + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
        TESSAROK_BINARY + " --data " + ordner +
        " --headless --fast --seed 1 --skip-intro --scenario 0 --max-clock 30 --dump-state " +
        dump + " > " + ordner + "out.txt 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream aus(ordner + "out.txt");
    std::stringstream ss;
    ss << aus.rdbuf();
    // On a non-zero exit the program's output is shown.
    ASSERT_EQ(rc, 0) << ss.str();

    std::ifstream d(dump);
    const auto j = nlohmann::json::parse(d);
    // The clock stops exactly at the --max-clock value.
    EXPECT_EQ(j.at("zeitnowG").get<int>(), 30);
    const auto& robots = j.at("robots");
    ASSERT_EQ(robots.size(), 3u);
    const struct {
        const char* name;
        int wf, sf; // -1: a walker, free to have moved
    } erwartet[] = {{"M.R.M.Launcher", 0, 1}, {"Defence Bug", 34, 25}, {"DozoVir", -1, -1}};
    for (int i = 0; i < 3; ++i) {
        const auto& r = robots[i];
        SCOPED_TRACE(erwartet[i].name);
        EXPECT_EQ(r.at("name").get<std::string>(), erwartet[i].name);
        // The walker may have moved in 30 time units; pixels always follow the field.
        const int wf = r.at("wf").get<int>(), sf = r.at("sf").get<int>();
        if (erwartet[i].wf >= 0) {
            EXPECT_EQ(wf, erwartet[i].wf);
            EXPECT_EQ(sf, erwartet[i].sf);
        }
        // Pixel positions must follow the field in the dump, whether the robot moved or not.
        EXPECT_EQ(r.at("xpixel").get<int>(), feld_xpixel(wf, sf));
        EXPECT_EQ(r.at("ypixel").get<int>(), feld_ypixel(sf));
        // Records were filled on loading: seven systems, six weapons and armour in zone 3.
        EXPECT_EQ(r.at("system").size(), 7u);
        EXPECT_EQ(r.at("waffen").size(), 6u);
        EXPECT_GT(r.at("zonemax")[3].get<int>(), 0);
    }
}

} // namespace
} // namespace tk
