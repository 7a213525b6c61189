// The setup of a network battle between processes of the real program on 127.0.0.1: the
// landscape pair goes by checksum and is sent to a machine that lacks it. Every wait is bounded.
#include "e2e_support.h"

#include "battlefield/grid.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tk::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::vector<std::string> basis(const std::string& daten, const std::string& dump) {
    return {"--headless",   "--fast", "--lang",        "en",  "--data", daten,
            "--dump-state", dump,     "--net-timeout", "3000"};
}

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Another landscape under the same number: open ground everywhere.
void flaches_land(const std::string& daten, int nr) {
    std::ofstream dat(daten + "land/land" + std::to_string(nr) + ".dat", std::ios::binary);
    const std::string nullen(3784, '\0');
    dat.write(nullen.data(), static_cast<std::streamsize>(nullen.size()));
}

std::vector<std::string> empfangen(const std::string& daten) {
    std::vector<std::string> namen;
    if (fs::is_directory(daten + "network"))
        for (const auto& e : fs::directory_iterator(daten + "network"))
            namen.push_back(e.path().filename().string());
    return namen;
}

// Where two dumps part, instead of both whole.
std::string erster_unterschied(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size()) return "";
    const std::size_t ab = i < 200 ? 0 : i - 200;
    return "at byte " + std::to_string(i) + ":\n" + a.substr(ab, 300) + "\n---\n" +
           b.substr(ab, 300);
}

struct Fall {
    const char* name;
    // Makes the guest's landscapes from a copy of the host's data folder.
    void (*gast_land)(const std::string& daten);
    bool gesendet; // the pair has to come from the host
};

// Two computer robots on landscape 0 of the host, in scenario 0 (a guest given no --scenario
// counts the battle as scenario 0). The guest plays the same battle whatever it
// holds under number 0: the pair found by checksum, or the one the host sends.
TEST(NetLandscape, TheGuestPlaysTheHostsLandscapeFoundByChecksumOrSent) {
    const Fall faelle[] = {
        {"the same pair under the same number", [](const std::string&) {}, false},
        {"another landscape under the number", [](const std::string& g) { flaches_land(g, 0); },
         true},
        {"the pair under another number",
         [](const std::string& g) {
             fs::copy_file(g + "land/land0.bmp", g + "land/land1.bmp");
             fs::copy_file(g + "land/land0.dat", g + "land/land1.dat");
             flaches_land(g, 0);
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string d = datenordner_mit_landschaft();
        scenario_schreiben(d, 0, {{"Hammer", 0, 10, 20, -100, 0}, {"Hawk", 180, 14, 20, -100, 1}});
        const std::string g = datenordner_mit_landschaft();
        f.gast_land(g);
        const std::string land0 = datei_lesen(g + "land/land0.dat");
        const std::string p = freier_port();
        const pid_t host = spiel_mit_fehlerdatei(
            plus(basis(d, d + "host.json"), {"--seed", "5", "--scenario", "0", "--host",
                                             "127.0.0.1:" + p, "--max-clock", "400"}),
            d + "host.err");
        const pid_t gast = spiel_mit_fehlerdatei(
            plus(basis(g, g + "guest.json"), {"--join", "127.0.0.1:" + p}), g + "guest.err");
        EXPECT_EQ(ende_abwarten(host, 120s), 0) << datei_lesen(d + "host.err");
        EXPECT_EQ(ende_abwarten(gast, 120s), 0) << datei_lesen(g + "guest.err");
        const std::string ende = datei_lesen(d + "host.json");
        ASSERT_FALSE(ende.empty());
        EXPECT_EQ(erster_unterschied(datei_lesen(g + "guest.json"), ende), "");
        // A received pair is kept under a name of the guest's own; land/ stays as it was.
        const auto namen = empfangen(g);
        EXPECT_EQ(namen.size(), f.gesendet ? 2u : 0u);
        for (const auto& n : namen)
            EXPECT_EQ(n.rfind("land_", 0), 0u) << n;
        EXPECT_EQ(datei_lesen(g + "land/land0.dat"), land0);
    }
}

// A pair the picture reader refuses (its checksum fits: it is not damaged on the way) is
// refused by the guest with a message and kept nowhere.
TEST(NetLandscape, APairTheReadersRefuseIsRefused) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0, {{"Hammer", 0, 10, 20, -100, 0}, {"Hawk", 180, 14, 20, -100, 1}});
    const std::string g = datenordner_mit_landschaft();
    flaches_land(g, 0);
    const std::string p = freier_port();
    const pid_t host = spiel_mit_fehlerdatei(
        plus(basis(d, d + "host.json"),
             {"--seed", "5", "--scenario", "0", "--host", "127.0.0.1:" + p, "--max-clock", "400"}),
        d + "host.err", {{"TESSAROK_NET_DAMAGE_LANDSCAPE", "1"}});
    const pid_t gast = spiel_mit_fehlerdatei(
        plus(basis(g, g + "guest.json"), {"--join", "127.0.0.1:" + p}), g + "guest.err");
    EXPECT_NE(ende_abwarten(gast, 60s), 0);
    EXPECT_NE(datei_lesen(g + "guest.err").find("landscape picture unreadable"), std::string::npos)
        << datei_lesen(g + "guest.err");
    EXPECT_TRUE(empfangen(g).empty());
    // The host goes on without it: the computer plays the guest's seat.
    EXPECT_EQ(ende_abwarten(host, 120s), 0) << datei_lesen(d + "host.err");
}

// Host (data folder d) and guest (g) play to their ends, each with its own arguments: the
// host's end state, which the guest's equals ("" when the host wrote none).
std::string beide_spielen(const std::string& d, const std::vector<std::string>& host_args,
                          const std::string& g, const std::vector<std::string>& gast_args) {
    const pid_t host =
        spiel_mit_fehlerdatei(plus(basis(d, d + "host.json"), host_args), d + "host.err");
    const pid_t gast =
        spiel_mit_fehlerdatei(plus(basis(g, g + "guest.json"), gast_args), g + "guest.err");
    EXPECT_EQ(ende_abwarten(host, 120s), 0) << datei_lesen(d + "host.err");
    EXPECT_EQ(ende_abwarten(gast, 120s), 0) << datei_lesen(g + "guest.err");
    const std::string ende = datei_lesen(d + "host.json");
    if (!ende.empty()) {
        EXPECT_EQ(erster_unterschied(datei_lesen(g + "guest.json"), ende), "");
    }
    return ende;
}

std::string skript(const std::string& pfad, const std::vector<std::string>& zeilen) {
    std::ofstream f(pfad);
    for (const auto& z : zeilen)
        f << z << "\n";
    return pfad;
}

// The host chooses on the setup screen without a scenario: player 1's list on the host, player
// 2's on the guest, which clicks only in its own turn; player 3 (no machine of its own) ends the
// choice with an empty list at the host. Both play the same battle from the host's choice.
TEST(NetSetupScreen, EachPlayerChoosesTheirOwnListAndBothPlayTheSameBattle) {
    const std::string d = datenordner_mit_landschaft();
    const std::string g = datenordner_mit_landschaft();
    flaches_land(g, 0); // the host's landscape comes over the network
    // Type 0, its control from HUMAN to CPU, done; later player 3's empty list: done.
    const std::string host_skript =
        skript(d + "host.txt", {"click 60 110", "click 320 505", "click 220 655", "click 220 655"});
    // Type 2 as CPU, done.
    const std::string gast_skript =
        skript(g + "guest.txt", {"click 60 174", "click 320 505", "click 220 655"});
    const std::string p = freier_port();
    const std::string ende = beide_spielen(
        d,
        {"--seed", "7", "--host", "127.0.0.1:" + p, "--script", host_skript, "--max-clock", "300"},
        g, {"--join", "127.0.0.1:" + p, "--script", gast_skript});
    ASSERT_FALSE(ende.empty());
    EXPECT_EQ(datei_lesen(d + "host.err").find("is silent"), std::string::npos)
        << "the guest played its seat itself";
    // Each list as its own player chose it (robots change sides in battle: the setup is read
    // from the battle the host sent, "name a wf sf comp spieler" a robot).
    const std::string gewaehlt = datei_lesen(d + "network_scenario.txt");
    EXPECT_EQ(datei_lesen(g + "network_scenario.txt"), gewaehlt);
    // The host deployed both on fields of their own before it sent the battle.
    const auto feld = [&gewaehlt](const std::string& robot, const std::string& spieler) {
        std::smatch m;
        const std::regex zeilen(robot + "\r\n\\d+\r\n(\\d+)\r\n(\\d+)\r\n-100\r\n" + spieler +
                                "\r\n");
        return std::regex_search(gewaehlt, m, zeilen) ? m[1].str() + "/" + m[2].str() : "none";
    };
    EXPECT_NE(feld("DozoVir", "0"), "none") << gewaehlt;
    EXPECT_NE(feld("BlackBird", "1"), "none") << gewaehlt;
    EXPECT_NE(feld("DozoVir", "0"), feld("BlackBird", "1"));
    EXPECT_NE(ende.find("\"maxrobG\": 1,"), std::string::npos);
    // The guest's preview showed the host's landscape 0, not its own: the pair it loaded is the
    // host's, received once while the host chose and found again at the battle's start.
    const auto namen = empfangen(g);
    ASSERT_EQ(namen.size(), 2u);
    const std::string stamm = g + "network/" + fs::path(namen[0]).stem().string();
    EXPECT_EQ(datei_lesen(stamm + ".bmp"), datei_lesen(d + "land/land0.bmp"));
    EXPECT_EQ(datei_lesen(stamm + ".dat"), datei_lesen(d + "land/land0.dat"));
    const std::string gast_log = datei_lesen(g + "TkTessarok_LOG.txt");
    const std::string pruefsumme = fs::path(stamm).filename().string().substr(5);
    EXPECT_NE(gast_log.find("Netzwerk: Vorschau " + pruefsumme), std::string::npos) << gast_log;
    std::istringstream zeilen(gast_log);
    for (std::string z; std::getline(zeilen, z);)
        if (z.find("landschaft_laden ") != std::string::npos) {
            EXPECT_EQ(z.find("land/land"), std::string::npos) << z;
        }
    EXPECT_EQ(gast_log.find("Landschaft vom Gastgeber erbeten"), std::string::npos)
        << "asked again at the battle's start";
}

std::string klick_feld(int x, int y) {
    return "click " + std::to_string(feld_xpixel(x, y)) + " " + std::to_string(feld_ypixel(y));
}

// "x/y" of the robot of that name and side in the battle the host sent, "none" when missing
// ("name a wf sf comp spieler" a robot).
std::string feld_in(const std::string& scenario, const std::string& robot,
                    const std::string& spieler) {
    std::smatch m;
    const std::regex zeilen(robot + "\r\n\\d+\r\n(\\d+)\r\n(\\d+)\r\n-100\r\n" + spieler + "\r\n");
    return std::regex_search(scenario, m, zeilen) ? m[1].str() + "/" + m[2].str() : "none";
}

// Alternating deployment chosen by the host: each side's robot is placed on its own machine.
// The guest's first click is on the field the host's robot took: the host refuses it and asks
// again, and the guest's second click is where its robot stands in the battle both play.
TEST(NetDeployment, AlternatingEachPlayerPlacesTheirRobotOnTheirOwnMachine) {
    const std::string d = datenordner_mit_landschaft();
    const std::string g = datenordner_mit_landschaft();
    // The lists as in the setup test, then the deployment list's "alternating" and robot 0's
    // field.
    const std::string host_skript =
        skript(d + "host.txt", {"click 60 110", "click 320 505", "click 220 655", "click 220 655",
                                "click 511 201", klick_feld(3, 3)});
    const std::string gast_skript =
        skript(g + "guest.txt", {"click 60 174", "click 320 505", "click 220 655", klick_feld(3, 3),
                                 klick_feld(30, 9)});
    const std::string p = freier_port();
    const std::string ende = beide_spielen(
        d,
        {"--seed", "7", "--host", "127.0.0.1:" + p, "--script", host_skript, "--max-clock", "300"},
        g, {"--join", "127.0.0.1:" + p, "--script", gast_skript});
    ASSERT_FALSE(ende.empty());
    const std::string gewaehlt = datei_lesen(d + "network_scenario.txt");
    EXPECT_EQ(datei_lesen(g + "network_scenario.txt"), gewaehlt);
    EXPECT_EQ(feld_in(gewaehlt, "DozoVir", "0"), "3/3") << gewaehlt;
    EXPECT_EQ(feld_in(gewaehlt, "BlackBird", "1"), "30/9") << gewaehlt;
    const std::string host_log = datei_lesen(d + "TkTessarok_LOG.txt");
    EXPECT_NE(host_log.find("aufstellung wahl=2/1"), std::string::npos) << host_log;
    const auto erst = host_log.find("Spieler 2 setzt Roboter 1 auf 3/3");
    const auto dann = host_log.find("Spieler 2 setzt Roboter 1 auf 30/9");
    EXPECT_NE(erst, std::string::npos) << host_log;
    EXPECT_NE(dann, std::string::npos) << host_log;
    EXPECT_LT(erst, dann);
}

// The title menu's network entry: the host types its port, then chooses "load scenario" (its
// scenario 0 goes to the guest) or "fight" (the setup screen, chosen together).
TEST(NetSetupScreen, TheTitleMenusHostLoadsAScenarioOrChoosesOnTheSetupScreen) {
    struct Titelfall {
        const char* name;
        std::vector<std::string> host_wahl, gast_wahl;
    };
    const Titelfall faelle[] = {
        {"load scenario", {"click 960 725"}, {}},
        {"fight",
         {"click 960 690", "click 60 110", "click 320 505", "click 220 655", "click 220 655"},
         {"click 60 174", "click 320 505", "click 220 655"}},
    };
    for (const Titelfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string d = datenordner_mit_landschaft();
        fs::copy_file(std::string(TESSAROK_TEST_DATA) + "/bmp/TessarokIntroPart1.bmp",
                      d + "bmp/TessarokIntroPart1.bmp");
        scenario_schreiben(d, 0, {{"Tubs", 0, 10, 20, -100, 0}, {"Hawk", 180, 14, 20, -100, 1}});
        const std::string g = datenordner_mit_landschaft();
        const std::string p = freier_port();
        std::vector<std::string> zeilen{"click 960 620", "wait 300"};
        for (char c : p)
            zeilen.push_back(std::string("key ") + c);
        zeilen.push_back("key return");
        zeilen.insert(zeilen.end(), f.host_wahl.begin(), f.host_wahl.end());
        const std::string ende = beide_spielen(
            d,
            {"--seed", "9", "--skip-intro", "--script", skript(d + "host.txt", zeilen),
             "--max-clock", "300"},
            g, {"--join", "127.0.0.1:" + p, "--script", skript(g + "guest.txt", f.gast_wahl)});
        ASSERT_FALSE(ende.empty());
        const std::string gespielt = datei_lesen(g + "network_scenario.txt");
        EXPECT_EQ(gespielt.find("Tubs") != std::string::npos, f.gast_wahl.empty()) << gespielt;
    }
}

} // namespace
} // namespace tk::test
