// The whole way in, headless and scripted: intro, title menu, setup screen, deployment, battle.

#include "tests/e2e_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tk {
namespace {

namespace fs = std::filesystem;

std::string vorbereiten() {
    const std::string d = test::datenordner_mit_landschaft();
    fs::copy_file(std::string(TESSAROK_TEST_DATA) + "/bmp/TessarokIntroPart1.bmp",
                  d + "bmp/TessarokIntroPart1.bmp");
    for (const char* e : {".bmp", ".dat"})
        fs::copy_file(d + "land/land0" + e, d + "land/land1" + e);
    return d;
}

std::string skript(const std::string& d, const std::vector<std::string>& zeilen) {
    const std::string pfad = d + "eingabe.txt";
    std::ofstream f(pfad);
    for (const auto& z : zeilen)
        f << z << "\r\n";
    return pfad;
}

nlohmann::json zustand(const std::string& pfad) {
    return nlohmann::json::parse(test::datei_lesen(pfad));
}

TEST(Vordertuer, TitelUndAufstellungBisZurSchlacht) {
    const std::string d = vorbereiten();
    test::scenario_schreiben(d, 0, {{"Hawk", 0, 4, 8, -100, 0}, {"Hawk", 180, 30, 16, -100, 1}});
    const std::string dump = d + "zustand.json";
    // A key skips the intro; then: language, fight; player 1 takes type 0, the Defence Bug and
    // a secret robot, all steered by the computer (nobody plays the battle), and chooses the
    // mouse; player 2 takes type 2 as CPU and landscape 1; player 3 goes on with an empty list,
    // which starts the battle.
    const std::string s =
        skript(d, {"key space", "wait 200", "click 60 690", "wait 100", "click 960 690", "wait 300",
                   "click 60 110", "click 60 430", "click 60 558", "click 320 505", "click 320 549",
                   "click 480 533", "click 220 655", "click 60 174", "click 320 505",
                   "click 960 515", "click 220 655", "click 220 655"});
    ASSERT_EQ(test::spiel_starten({"--headless", "--fast", "--seed", "1", "--data", d, "--script",
                                   s, "--max-clock", "1", "--dump-state", dump},
                                  120),
              0);
    const auto z = zustand(dump);
    EXPECT_EQ(z["scenarionr"], -1);
    EXPECT_EQ(z["englisch"], -1);
    EXPECT_EQ(z["landnr"], 1);
    ASSERT_EQ(z["maxrobG"], 3);
    const auto& r = z["robots"];
    EXPECT_EQ(r[0]["name"], "DozoVir");
    EXPECT_EQ(r[1]["name"], "Defence Bug");
    const std::string geheim = r[2]["name"];
    EXPECT_FALSE(geheim.empty());
    EXPECT_NE(geheim.rfind("$G", 0), 0u);
    EXPECT_EQ(r[3]["name"], "BlackBird");
    const int seite[] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i]["spieler"], seite[i]) << i;
        EXPECT_EQ(r[i]["comp"], -100) << i;
    }
    EXPECT_EQ(z["steuerart"][0], 2);
    EXPECT_EQ(z["steuerart"][1], 2);
}

TEST(Vordertuer, ScenarioLadenUndOhneEingabe) {
    const std::string d = vorbereiten();
    test::scenario_schreiben(d, 0, {{"Hawk", 0, 4, 8, -100, 0}, {"Tubs", 180, 30, 16, -100, 1}});
    const std::string dump = d + "zustand.json";
    // "load scenario" skips the setup.
    const std::string s = skript(d, {"wait 21000", "click 960 725"});
    ASSERT_EQ(test::spiel_starten({"--headless", "--fast", "--data", d, "--script", s,
                                   "--max-clock", "1", "--dump-state", dump}),
              0);
    auto z = zustand(dump);
    EXPECT_EQ(z["scenarionr"], 0);
    EXPECT_EQ(z["robots"][1]["name"], "Tubs");
    // Nobody clicks: the intro runs out and the title menu loads scenario 0, as before.
    fs::remove(dump);
    ASSERT_EQ(test::spiel_starten(
                  {"--headless", "--fast", "--data", d, "--max-clock", "1", "--dump-state", dump}),
              0);
    EXPECT_EQ(zustand(dump)["scenarionr"], 0);
    // Fight, and then nobody clicks on the setup screen: it ends like a closed window.
    const std::string s2 = skript(d, {"key space", "wait 200", "click 960 690"});
    EXPECT_EQ(test::spiel_starten({"--headless", "--fast", "--data", d, "--script", s2}), 0);
    EXPECT_NE(test::datei_lesen(d + "TkTessarok_LOG.txt").find("init_wahle_Roboter"),
              std::string::npos);
}

TEST(Vordertuer, EinScenarioDasNichtLaedtFuehrtZurueckZumTitel) {
    const std::string d = vorbereiten();
    fs::remove(d + "scenarios/scenario0.txt");
    // "load scenario", the refusal is confirmed, and the title menu offers "fight" again; the
    // setup screen then ends for want of input, like a closed window.
    const std::string s = skript(
        d, {"key space", "wait 200", "click 960 725", "button 1", "wait 300", "click 960 690"});
    EXPECT_EQ(test::spiel_starten({"--headless", "--fast", "--data", d, "--script", s}), 0);
    const std::string log = test::datei_lesen(d + "TkTessarok_LOG.txt");
    EXPECT_NE(log.find("init_wahle_Roboter"), std::string::npos) << log.substr(0, 3000);
    // Without anybody to choose again, the refusal ends the run with its own exit code.
    EXPECT_EQ(test::spiel_starten({"--headless", "--fast", "--skip-intro", "--data", d}), 4);
    EXPECT_EQ(test::spiel_starten({"--headless", "--fast", "--data", d, "--scenario", "0"}), 4);
}

// "continue" in the title menu goes on with the last saved game of the user folder, as
// --continue does; a saved game it refuses is said, and the title menu still loads a scenario.
TEST(Vordertuer, WeiterspielenImTitel) {
    const std::string d = vorbereiten();
    test::scenario_schreiben(d, 0, {{"Hawk", 0, 4, 8, -100, 0}, {"Tubs", 180, 30, 16, -100, 1}});
    const std::string stand = d + "spielstand.txt"; // the user folder's saved game
    ASSERT_EQ(test::spiel_starten({"--headless", "--fast", "--seed", "2", "--data", d, "--scenario",
                                   "0", "--max-clock", "100", "--save-game", stand}),
              0);
    ASSERT_EQ(test::spiel_starten({"--headless", "--fast", "--data", d, "--continue", stand,
                                   "--max-clock", "400", "--dump-state", d + "a.json"}),
              0);
    const std::string s = skript(d, {"key space", "wait 200", "click 960 655"});
    ASSERT_EQ(test::spiel_starten({"--headless", "--fast", "--data", d, "--script", s,
                                   "--max-clock", "400", "--dump-state", d + "b.json"}),
              0);
    EXPECT_EQ(test::datei_lesen(d + "b.json"), test::datei_lesen(d + "a.json"));

    std::ofstream(stand, std::ios::trunc) << "TESSAROK-SAVED-GAME 1 0.0.1 0 00000000 0 00000000\n";
    const std::string s2 = skript(
        d, {"key space", "wait 200", "click 960 655", "button 1", "wait 300", "click 960 725"});
    ASSERT_EQ(test::spiel_starten({"--headless", "--fast", "--data", d, "--script", s2,
                                   "--max-clock", "1", "--dump-state", d + "c.json"}),
              0);
    EXPECT_NE(test::datei_lesen(d + "TkTessarok_LOG.txt")
                  .find("Spielstand nicht ladbar: " + stand + ": other version"),
              std::string::npos);
    EXPECT_EQ(zustand(d + "c.json")["scenarionr"], 0);
}

// Keys at the title menu and the setup screen: the cursor keys and Enter press a title button,
// and a key line that no screen wants never holds a headless run up.
TEST(Vordertuer, TastenImTitelUndAufDemAufstellungsbild) {
    const std::string d = vorbereiten();
    test::scenario_schreiben(d, 0, {{"Hawk", 0, 4, 8, -100, 0}, {"Tubs", 180, 30, 16, -100, 1}});
    struct Fall {
        std::vector<std::string> zeilen;
        int scenarionr; // -1: the setup screen was reached
    };
    const Fall faelle[] = {
        // Down twice is "load scenario"; Enter presses it.
        {{"key down", "key down", "key return"}, 0},
        // Up from nothing is "network", then "continue", the language button, "more info",
        // "load scenario", "fight".
        {{"key up", "key up", "key up", "key up", "key up", "key up", "key space", "key a",
          "key return"},
         -1},
        // A lone key presses nothing: the script ends and the saved battle is loaded.
        {{"key space"}, 0},
    };
    for (const Fall& f : faelle) {
        const std::string dump = d + "zustand.json";
        fs::remove(dump);
        fs::remove(d + "TkTessarok_LOG.txt");
        const std::string s = skript(d, f.zeilen);
        EXPECT_EQ(test::spiel_starten({"--headless", "--fast", "--skip-intro", "--data", d,
                                       "--script", s, "--max-clock", "1", "--dump-state", dump},
                                      60),
                  0)
            << f.zeilen.front();
        const std::string log = test::datei_lesen(d + "TkTessarok_LOG.txt");
        EXPECT_EQ(log.find("init_wahle_Roboter") != std::string::npos, f.scenarionr == -1)
            << f.zeilen.front();
        if (f.scenarionr == 0) {
            EXPECT_EQ(zustand(dump)["scenarionr"], 0);
        }
    }
}

TEST(Vordertuer, OhneTitelbildEndetDasProgramm) {
    const std::string d = test::datenordner_mit_landschaft();
    EXPECT_EQ(test::spiel_starten({"--headless", "--fast", "--skip-intro", "--data", d}), 1);
    EXPECT_NE(test::datei_lesen(d + "TkTessarok_LOG.txt").find("TessarokIntroPart1.bmp"),
              std::string::npos);
}

} // namespace
} // namespace tk
