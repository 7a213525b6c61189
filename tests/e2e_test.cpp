// The real program, headless with the virtual clock, from start to end.
#include "combat/destruction.h"
#include "core/game_state.h"
#include "core/scenario_file.h"
#include "tests/e2e_support.h"
#include "tests/test_support.h"
#include "ui/command_menu.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace tk::test {
namespace {

using nlohmann::json;

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> aus;
    std::istringstream s(text);
    for (std::string z; std::getline(s, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        aus.push_back(z);
    }
    return aus;
}

json zustand(const std::string& pfad) {
    return json::parse(datei_lesen(pfad));
}

TEST(EndToEnd, StartsAScenarioAndStopsAtTheClockLimit) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0,
                       {{"Hawk", 0, 3, 4, -100, 0},
                        {"GUN 016", 60, 30, 20, -100, 1},
                        {"DozoVir", 180, 4, 22, -100, 0}});
    const std::string dump = d + "s.json";
    ASSERT_EQ(spiel_starten({"--headless", "--fast", "--seed", "1", "--data", d, "--scenario", "0",
                             "--max-clock", "30", "--dump-state", dump}),
              0);
    const json s = zustand(dump);
    EXPECT_EQ(s["zeitnowG"], 30);
    EXPECT_EQ(s["maxrobG"], 2);
    const json& hawk = s["robots"][0];
    EXPECT_EQ(hawk["name"], "Hawk");
    EXPECT_EQ(hawk["zone"], json({10, 2, 20, 20, 20, 2, 2}));
    EXPECT_EQ(hawk["system"], json({100, 100, 100, 100, 100, 100, 2}));
    EXPECT_EQ(hawk["waffen"][0]["wafname"], "L.R.Laser");
    const json& gun = s["robots"][1];
    EXPECT_EQ(gun["kein_wasser"], 1);
    // Pixel position from the grid rule: odd rows are shifted by half a field.
    for (const json& r : s["robots"]) {
        const int wf = r["wf"], sf = r["sf"];
        EXPECT_EQ(r["xpixel"], 26 + wf * 28 + (sf % 2 ? 14 : 0)) << r["name"];
        EXPECT_EQ(r["ypixel"], 20 + sf * 24) << r["name"];
    }

    // The log starts with the start-up lines in their order.
    const auto log = zeilen(datei_lesen(d + "TkTessarok_LOG.txt"));
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "---es folgt das Intro mit OpenScreen---");
    EXPECT_EQ(log[1].rfind("CurrentDir=", 0), 0u);
    EXPECT_EQ(log[2], "mainpfadG$=" + d);
    std::size_t haupt = 0, schleife = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] == "---es folgt das Hauptprogramm mit OpenScreen---" && !haupt) haupt = i;
        if (log[i] == "mainloop-start" && !schleife) schleife = i;
    }
    EXPECT_GT(haupt, 2u);
    EXPECT_GT(schleife, haupt);
}

struct Schlacht {
    const char* name;
    std::vector<RoboterZeile> robs;
};

std::vector<Schlacht> schlachten() {
    return {
        {"one_against_one", {{"Hawk", 0, 4, 8, -100, 0}, {"BlackBird", 180, 30, 16, -100, 1}}},
        {"three_against_three",
         {{"Hawk", 0, 2, 4, -100, 0},
          {"Hammer", 0, 3, 12, -100, 0},
          {"DozoVir", 0, 2, 20, -100, 0},
          {"BlackBird", 180, 32, 5, -100, 1},
          {"RoroDore", 180, 31, 13, -100, 1},
          {"Tubs", 180, 32, 21, -100, 1}}},
        {"six_against_six", sechs_gegen_sechs()},
    };
}

class ComputerBattle : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The living robots that still have rounds and could use them: any that can move, and a
// stationary one with an enemy within the reach of its loaded weapons.
std::string noch_kampffaehig(const json& z) {
    std::string namen;
    for (const json& r : z["robots"]) {
        if (r["zeit"] >= 99999) continue;
        int weite = 0;
        for (const json& w : r["waffen"])
            if (w["wafanzahl"] > 0 && w["wafname"] != "" && w["wafname"] != "cancel")
                weite = std::max(weite, w["wafweite"].get<int>());
        weite = std::min(weite, r["angriffsweite"].get<int>());
        if (weite <= 0) continue;
        bool kann = r["stationaer"] != 1;
        for (const json& o : z["robots"]) {
            if (o["zeit"] >= 99999 || o["spieler"] == r["spieler"]) continue;
            const double d = std::hypot(o["xpixel"].get<double>() - r["xpixel"].get<double>(),
                                        o["ypixel"].get<double>() - r["ypixel"].get<double>());
            kann |= d <= weite;
        }
        if (kann) namen += r["name"].get<std::string>() + " ";
    }
    return namen;
}

// Armed computer sides fight it out: the stalemate rule is only a safeguard. It ends a
// battle only when no robot left can fire at or reach an enemy (all rounds spent, or only
// stationary robots with their enemies out of reach).
TEST_P(ComputerBattle, EndsWithAWinnerUnlessNobodyCanFightAnyMore) {
    const auto [nr, seed] = GetParam();
    const Schlacht s = schlachten()[nr];
    SCOPED_TRACE(s.name);
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0, s.robs);
    const std::string dump = d + "s.json";
    ASSERT_EQ(spiel_starten({"--headless", "--fast", "--seed", std::to_string(seed), "--data", d,
                             "--scenario", "0", "--dump-state", dump}),
              0);
    const json z = zustand(dump);
    const int gewinner = z["gewinner"];
    const std::string log = datei_lesen(d + "TkTessarok_LOG.txt");
    if (gewinner < 0) {
        EXPECT_NE(log.find("patt_pruefen:"), std::string::npos) << "neither winner nor draw";
        EXPECT_EQ(noch_kampffaehig(z), "") << "a draw while these could still fight";
        return;
    }
    EXPECT_NE(log.find("Gewinner: Spieler " + std::to_string(gewinner + 1)), std::string::npos);
    for (const json& r : z["robots"]) {
        if (r["zeit"] < 99999) {
            EXPECT_EQ(r["spieler"], gewinner);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ComputerBattle,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(1, 2, 3)));

// Two people at one keyboard play a battle to its end from tests/scripts/human_battle.txt.
// The script only fits the battle it was written for, so a battle that goes another way shows
// up as a menu that nobody answered.
TEST(EndToEnd, HumanBattleFromAScript) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 2, {{"Hammer", 0, 10, 20, 0, 0}, {"Hawk", 180, 14, 20, 0, 1}});
    const std::string dump = d + "s.json";
    // A few seconds normally; a script that lost its step leaves the menus to the headless
    // timeout, which takes minutes, so the run is cut short.
    const int ende = spiel_starten(
        {"--headless", "--fast", "--seed", "1", "--data", d, "--scenario", "2", "--script",
         std::string(TESSAROK_SOURCE_DIR) + "/tests/scripts/human_battle.txt", "--dump-state",
         dump},
        180);
    const auto log = zeilen(datei_lesen(d + "TkTessarok_LOG.txt"));
    const auto steht_im_log = [&log](const std::string& zeile) {
        return std::find(log.begin(), log.end(), zeile) != log.end();
    };
    for (const std::string& l : log) {
        ASSERT_EQ(l.rfind("xmenu: keine Eingabe", 0), std::string::npos)
            << "the script lost its step: " << l;
    }
    ASSERT_EQ(ende, 0);

    // The Hawk (side 2) wins; the Hammer is scrap and back in its player's hands.
    const json z = zustand(dump);
    EXPECT_EQ(z["gewinner"], 1);
    EXPECT_TRUE(steht_im_log("Gewinner: Spieler 2"));
    EXPECT_EQ(z["robots"][0]["zeit"], 99999);
    EXPECT_GE(z["robots"][0]["innenschaden"], 100);
    EXPECT_EQ(z["robots"][0]["comp"], 0);
    EXPECT_LT(z["robots"][1]["zeit"], 99999);

    // Every kind of order was given that comes before the Hammer's escape. On its escape the
    // badly damaged Hammer, with the Hawk close by, ejects its ZorozEvizu and blows up, so the
    // orders after it in the script (turning left, walking) are never played.
    for (const char* befehl : {"running", "turning right", "standing up"})
        EXPECT_TRUE(steht_im_log(std::string("hilf_movezeit_add ") + befehl)) << befehl;
    EXPECT_TRUE(steht_im_log("proc cExtrasEject"));
    EXPECT_TRUE(steht_im_log("proc xmenu meG$=statusMenu"));
    EXPECT_TRUE(steht_im_log("Cmenustart")) << "the damaged Hammer never escaped on automove";
    bool gezielt = false;
    for (const std::string& l : log)
        gezielt = gezielt || (l.rfind("Schuss ", 0) == 0 && l.ends_with("gezielt auf Zone 3"));
    EXPECT_TRUE(gezielt) << "no aimed shot";

    // Group fire: two weapons fired in one turn. Cancel: the weapon list back to the main menu.
    bool gruppenfeuer = false, abgebrochen = false;
    int schuesse = 0;
    std::string letztes_menu;
    for (const std::string& l : log) {
        if (l.rfind("NextWaffemenu ", 0) == 0) {
            schuesse = l == "NextWaffemenu -1" ? 0 : schuesse + 1;
            gruppenfeuer = gruppenfeuer || schuesse >= 2;
        }
        if (l.rfind("proc xmenu meG$=", 0) == 0) {
            const std::string menu = l.substr(16);
            abgebrochen = abgebrochen || (letztes_menu == "waffenwahlMenu" && menu == "hauptMenu");
            letztes_menu = menu;
        }
    }
    EXPECT_TRUE(gruppenfeuer);
    EXPECT_TRUE(abgebrochen);

    // The scenario saved from the game menu: 6 + 7 per robot + 1 + 24 lines.
    EXPECT_TRUE(steht_im_log("Info: Scenario gespeichert"));
    const auto gespeichert = zeilen(datei_lesen(d + "scenarios/scenario0.txt"));
    ASSERT_EQ(gespeichert.size(), 45u);
    EXPECT_EQ(gespeichert[7], "Hammer");
    EXPECT_EQ(gespeichert[14], "Hawk");

    // The battle log beside the screenshot: every shot the trace counted, each saying in words
    // whether it hit, as its chance and roll say; the fall, shutdown, eject, destruction and
    // winner lines of the battle are there too.
    const auto kampflog = zeilen(datei_lesen(d + "tktessarok_kampflog.txt"));
    int schuss_zeilen = 0;
    for (const std::string& l : kampflog) {
        const auto p = l.find("warscheinlichkeit ");
        if (p == std::string::npos) continue;
        ++schuss_zeilen;
        const int chance = std::stoi(l.substr(p + 18));
        const auto pfeil = l.rfind("> ");
        ASSERT_NE(pfeil, std::string::npos) << l;
        const int wurf = std::stoi(l.substr(pfeil + 2));
        EXPECT_TRUE(l.ends_with(wurf <= chance ? "  Treffer" : "  daneben")) << l;
    }
    const auto gezaehlt = std::count_if(
        log.begin(), log.end(), [](const std::string& l) { return l.starts_with("Schuss p="); });
    EXPECT_EQ(schuss_zeilen, gezaehlt);
    const auto im_kampflog = [&kampflog](const std::string& teil) {
        return std::any_of(kampflog.begin(), kampflog.end(), [&teil](const std::string& l) {
            return l.find(teil) != std::string::npos;
        });
    };
    for (const char* teil : {"Sturz droht", ">>> Betriebsausfall !", "ZorozEvizu verlässt Cocpit",
                             "Hammer-Schrott ist zerstört", "Spieler 2 hat gewonnen !"})
        EXPECT_TRUE(im_kampflog(teil)) << teil;

    // The screenshot: the whole 1024 x 768 screen as a 24-bit BMP.
    const std::string foto = datei_lesen(d + "tktessarokscreenshot.bmp");
    EXPECT_EQ(foto.size(), 54u + 1024u * 768u * 3u);
    EXPECT_EQ(foto.substr(0, 2), "BM");
}

TEST(EndToEnd, BadStartsEndWithAMessageAndAnErrorCode) {
    const std::string d = datenordner_mit_landschaft();
    // No scenario file at all.
    EXPECT_NE(spiel_starten({"--headless", "--fast", "--data", d, "--scenario", "4"}), 0);
    // A data folder that does not exist: the log cannot be created.
    EXPECT_NE(spiel_starten({"--headless", "--fast", "--data", d + "missing/", "--scenario", "0"}),
              0);
    // A scenario with a field off the grid: refused, naming the file, the line and the value.
    scenario_schreiben(d, 1, {{"Hawk", 0, 4, 8, -100, 0}, {"BlackBird", 180, 40, 16, -100, 1}});
    EXPECT_EQ(
        spiel_starten({"--headless", "--fast", "--lang", "en", "--data", d, "--scenario", "1"}), 4);
    const auto log = zeilen(datei_lesen(d + "TkTessarok_LOG.txt"));
    EXPECT_NE(std::find(log.begin(), log.end(),
                        d + "scenarios/scenario1.txt, line 17: wf = \"40\" is not valid"),
              log.end());
}

TEST(EndToEnd, AnUnknownTypeStaysOutOfTheGameAndTheOtherSideWins) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 1, {{"Hawk", 0, 4, 8, -100, 0}, {"Tin Can", 180, 30, 16, -100, 1}});
    const std::string dump = d + "s.json";
    ASSERT_EQ(spiel_starten({"--headless", "--fast", "--seed", "1", "--data", d, "--scenario", "1",
                             "--dump-state", dump}),
              0);
    const json z = zustand(dump);
    EXPECT_EQ(z["gewinner"], 0);
    EXPECT_EQ(z["robots"][1]["zeit"], 99999);
    EXPECT_EQ(z["robots"][1]["wf"], -2) << "nothing to show, so off the grid";
    EXPECT_EQ(z["robots"][0]["zeit"], 0) << "decided before the first turn";
}

// A battle saved while a robot was turned toward its target for an aimed shot, and after
// robots were destroyed, starts again from the file and plays on.
TEST(EndToEnd, ASavedBattleWithAnAimAndWrecksLoadsAndPlaysOn) {
    const std::string d = datenordner_mit_landschaft();
    neue_schlacht();
    G.mainpfadG = d;
    roboter(0, "Hawk", 0, kComputer, 3, 4);
    roboter(1, "BlackBird", 1, kComputer, 30, 16);
    roboter(2, "Tubs", 0, kComputer, 5, 20);
    roboter(3, "DozoVir", 1, kComputer, 28, 8);
    G.a[0] = 300;
    G.innenschaden[2] = 100;
    G.system[3][6] = 0;
    for (int r : {2, 3}) {
        G.zielG = r;
        attack_totalschaden();
    }
    zielausrichtung(0, 1);
    ASSERT_NE(G.a[0] % 60, 0) << "the aim turns the Hawk by an odd angle";
    scenario_speichern();
    ASSERT_TRUE(std::filesystem::exists(d + "scenarios/scenario0.txt"));

    const std::string dump = d + "s.json";
    ASSERT_EQ(spiel_starten({"--headless", "--fast", "--seed", "1", "--data", d, "--scenario", "0",
                             "--max-clock", "30", "--dump-state", dump}),
              0);
    const json z = zustand(dump);
    EXPECT_EQ(z["zeitnowG"], 30);
    EXPECT_EQ(z["gewinner"], -1) << "both sides still have a robot";
    for (int i : {0, 1}) {
        const json& r = z["robots"][i];
        EXPECT_LT(r["zeit"], 99999) << i;
        EXPECT_GT(r["zeit"], 0) << i << " never acted";
        EXPECT_EQ(r["a"].get<int>() % 60, 0) << i;
    }
    const json& tubs = z["robots"][2];
    EXPECT_EQ(tubs["name"], "Tubs-Schrott ");
    EXPECT_EQ(tubs["zeit"], 99999);
    EXPECT_EQ(tubs["haltung"], 0);
    EXPECT_EQ(tubs["wf"], 5);
    EXPECT_EQ(tubs["sf"], 20);
    EXPECT_GE(tubs["innenschaden"], 100);
    const json& dozo = z["robots"][3];
    EXPECT_EQ(dozo["name"], "DozoVir-kein ZorozEvizu ");
    EXPECT_EQ(dozo["zeit"], 99999);
    EXPECT_EQ(dozo["system"][6], 0);
}

} // namespace
} // namespace tk::test
