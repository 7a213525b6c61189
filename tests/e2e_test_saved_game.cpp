// A battle saved at any clock and continued ends as the same battle played through; a battle
// killed outright continues from its autosave; a saved game that does not fit is refused.
#include "tests/e2e_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tk::test {
namespace {

const std::string kMenschen = std::string(TESSAROK_SOURCE_DIR) + "/tests/scripts/human_battle.txt";
constexpr const char* kEnde = "1200"; // the clock the computer battle is compared at

std::vector<std::string> grund(const std::string& d, const char* seed) {
    return {"--headless", "--fast", "--seed", seed, "--data", d};
}

std::vector<std::string> mit(std::vector<std::string> a, const std::vector<std::string>& mehr) {
    a.insert(a.end(), mehr.begin(), mehr.end());
    return a;
}

std::string computerschlacht() {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0, sechs_gegen_sechs());
    return d;
}

// The 6 v 6 of the computer, from the start or from a saved game, to kEnde; its end dump.
std::string computer_bis_zum_ende(const std::string& d, const std::string& fortsetzen = "") {
    std::vector<std::string> a =
        mit(grund(d, "3"), {"--max-clock", kEnde, "--dump-state", d + "ende.json"});
    a = mit(a, fortsetzen.empty() ? std::vector<std::string>{"--scenario", "0"}
                                  : std::vector<std::string>{"--continue", fortsetzen});
    EXPECT_EQ(spiel_starten(a, 300), 0);
    return datei_lesen(d + "ende.json");
}

TEST(Spielstand, TheComputerBattleSavedAtAnyClockEndsAsPlayedThrough) {
    const std::string d = computerschlacht();
    const std::string durch = computer_bis_zum_ende(d);
    ASSERT_NE(durch.find("\"zeitnowG\""), std::string::npos);
    for (const char* uhr : {"0", "300", "700", "1000"}) {
        SCOPED_TRACE(uhr);
        const std::string stand = d + "stand" + uhr + ".sav";
        ASSERT_EQ(spiel_starten(mit(grund(d, "3"),
                                    {"--scenario", "0", "--max-clock", uhr, "--save-game", stand}),
                                300),
                  0);
        EXPECT_EQ(computer_bis_zum_ende(d, stand), durch);
    }
}

bool taste_oder_klick(const std::string& z) {
    return z.starts_with("key ") || z.starts_with("click ");
}

// The script without the input a run consumed (its --record): what is left to play. The record
// also holds the mouse moves the game saw, which the script never asked for.
std::string restskript(const std::string& skript, const std::string& aufnahme) {
    int tasten = 0, antworten = 0;
    std::istringstream a(aufnahme);
    for (std::string z; std::getline(a, z);) {
        if (z.starts_with("button ")) ++antworten;
        if (taste_oder_klick(z)) ++tasten;
    }
    std::ostringstream rest;
    std::istringstream s(skript);
    for (std::string z; std::getline(s, z);) {
        if (z.starts_with("button ")) {
            if (antworten-- <= 0) rest << z << "\n";
        } else if (taste_oder_klick(z)) {
            if (tasten-- <= 0) rest << z << "\n";
        } else if (tasten <= 0) {
            rest << z << "\n"; // the waits before the next input, and after
        }
    }
    return rest.str();
}

// The scripted battle of two people: saved at a clock, then continued with the rest of the
// script, it ends with the dump of the battle played through.
TEST(Spielstand, TheScriptedHumanBattleSavedAndContinuedEndsAsPlayedThrough) {
    const auto ordner = [] {
        const std::string d = datenordner_mit_landschaft();
        scenario_schreiben(d, 0, {{"Hammer", 0, 10, 20, 0, 0}, {"Hawk", 180, 14, 20, 0, 1}});
        return d;
    };
    const std::string d = ordner();
    ASSERT_EQ(spiel_starten(mit(grund(d, "1"), {"--scenario", "0", "--script", kMenschen,
                                                "--dump-state", d + "durch.json"})),
              0);
    const std::string durch = datei_lesen(d + "durch.json");
    for (const char* uhr : {"40", "100", "150"}) {
        SCOPED_TRACE(uhr);
        const std::string e = ordner();
        ASSERT_EQ(spiel_starten(mit(grund(e, "1"),
                                    {"--scenario", "0", "--script", kMenschen, "--max-clock", uhr,
                                     "--save-game", e + "stand.sav", "--record", e + "auf.txt"})),
                  0);
        {
            std::ofstream rest(e + "rest.txt");
            rest << restskript(datei_lesen(kMenschen), datei_lesen(e + "auf.txt"));
        }
        ASSERT_EQ(
            spiel_starten(mit(grund(e, "1"), {"--continue", e + "stand.sav", "--script",
                                              e + "rest.txt", "--dump-state", e + "weiter.json"})),
            0);
        EXPECT_EQ(datei_lesen(e + "weiter.json"), durch);
    }
}

// The clock a saved game was taken at; -1000 when there is none.
int uhr_im_stand(const std::string& stand) {
    const auto p = stand.find("\nzeitnowG ");
    return p == std::string::npos ? -1000 : std::atoi(stand.c_str() + p + 10);
}

// The autosave of a battle killed outright (no chance to save at the end) continues to the same
// end as the battle played through.
TEST(Spielstand, ABattleKilledContinuesFromItsAutosave) {
    const std::string d = computerschlacht();
    const std::string stand = d + "auto.sav";
    const pid_t pid = spiel_im_hintergrund({"--headless", "--fast", "--seed", "3", "--data", d,
                                            "--scenario", "0", "--autosave", stand});
    ASSERT_GT(pid, 0);
    // Until the autosave is well past the start of the battle, which goes on far longer.
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < bis && uhr_im_stand(datei_lesen(stand)) < 200)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    EXPECT_EQ(ende_abwarten(pid, std::chrono::milliseconds(5000)), -1) << "killed, not ended";
    const int uhr = uhr_im_stand(datei_lesen(stand));
    ASSERT_GE(uhr, 200) << "no autosave past the start";
    const std::string ende = std::to_string(uhr + 300);
    const std::vector<std::string> a =
        mit(grund(d, "3"), {"--max-clock", ende, "--dump-state", d + "ende.json"});
    ASSERT_EQ(spiel_starten(mit(a, {"--scenario", "0"})), 0);
    const std::string durch = datei_lesen(d + "ende.json");
    ASSERT_EQ(spiel_starten(mit(a, {"--continue", stand})), 0);
    EXPECT_EQ(datei_lesen(d + "ende.json"), durch);
}

// A saved game of another version, cut short or damaged is refused with a message naming the
// file and the reason; the program ends with its own code and no battle.
TEST(Spielstand, AFileThatDoesNotFitIsRefusedByName) {
    const std::string d = computerschlacht();
    const std::string stand = d + "stand.sav";
    ASSERT_EQ(spiel_starten(mit(grund(d, "3"),
                                {"--scenario", "0", "--max-clock", "100", "--save-game", stand})),
              0);
    const std::string gut = datei_lesen(stand);
    ASSERT_FALSE(gut.empty());
    const std::string kopf = gut.substr(0, gut.find('\n'));
    const struct {
        const char* name;
        std::string inhalt;
        const char* grund;
    } faelle[] = {
        {"other_version", "TESSAROK-SAVED-GAME 1 0.0.1" + gut.substr(gut.find(' ', 22)),
         "other version"},
        {"cut_short", gut.substr(0, gut.size() / 2), "cut short"},
        {"damaged", kopf + "\n" + "X" + gut.substr(kopf.size() + 2), "damaged"},
        {"missing", "", "cannot be read"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = d + f.name + ".sav";
        if (!f.inhalt.empty()) std::ofstream(datei, std::ios::binary) << f.inhalt;
        EXPECT_EQ(spiel_starten(mit(grund(d, "3"), {"--continue", datei}), 60), 5);
        const std::string log = datei_lesen(d + "TkTessarok_LOG.txt");
        EXPECT_NE(log.find("Spielstand nicht ladbar: " + datei + ": " + f.grund),
                  std::string::npos);
        EXPECT_EQ(log.find("mainloop-start"), std::string::npos) << "no battle";
    }
}

} // namespace
} // namespace tk::test
