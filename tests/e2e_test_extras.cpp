// Computer battles through the real program in which the robots use their extras; the state
// dump shows the marks the extras leave.
#include "tests/e2e_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tk::test {
namespace {

using nlohmann::json;

json schlacht(const std::vector<RoboterZeile>& robs, int seed, int max_clock) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0, robs);
    const std::string dump = d + "s.json";
    EXPECT_EQ(spiel_starten({"--headless", "--fast", "--seed", std::to_string(seed), "--data", d,
                             "--scenario", "0", "--max-clock", std::to_string(max_clock),
                             "--dump-state", dump}),
              0);
    return json::parse(datei_lesen(dump));
}

// A battle played by a person with the script tests/scripts/<skript>; the dump, and the log
// when asked for.
json skript_schlacht(const std::vector<RoboterZeile>& robs, const std::string& skript, int seed,
                     int max_clock, std::string* log = nullptr) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0, robs);
    const std::string dump = d + "s.json";
    EXPECT_EQ(spiel_starten({"--headless", "--fast", "--seed", std::to_string(seed), "--data", d,
                             "--scenario", "0", "--script",
                             std::string(TESSAROK_SOURCE_DIR) + "/tests/scripts/" + skript,
                             "--max-clock", std::to_string(max_clock), "--dump-state", dump},
                            300),
              0);
    if (log != nullptr) *log = datei_lesen(d + "TkTessarok_LOG.txt");
    return json::parse(datei_lesen(dump));
}

TEST(EndToEndExtras, ComputerCloaksCallsAnOrbitStrikeAndSmokes) {
    const json s = schlacht({{"ZividUdozoz", 0, 5, 10, -100, 0},
                             {"Rabbit", 0, 5, 12, -100, 0},
                             {"DozoVir", 180, 8, 10, -100, 1}},
                            1, 20);
    // The orbit strike is booked for 30 units after the call and the side waits 40.
    EXPECT_GT(s["orbitbereit"][0], 0);
    bool gebucht = false;
    for (const json& e : s["events"])
        gebucht = gebucht || e["name"] == "E_OrbitStrike";
    EXPECT_TRUE(gebucht) << s["events"];
    EXPECT_GT(s["robots"][1]["tarnschirm"], 0);
    // The DozoVir smoked the robot next to it.
    EXPECT_EQ(s["robots"][2]["extras"][0], "Smoke100 (1)") << s["robots"][2]["extras"];
    bool rauch = false;
    for (const json& spalte : s["rauch_bis"])
        for (const json& feld : spalte)
            rauch = rauch || feld.get<int>() > 10;
    EXPECT_TRUE(rauch);
}

TEST(EndToEndExtras, TheOrbitStrikeFallsAndTheEventIsGone) {
    const json s =
        schlacht({{"ZividUdozoz", 0, 5, 10, -100, 0}, {"BlackBird", 180, 25, 15, -100, 1}}, 2, 45);
    EXPECT_GT(s["orbitbereit"][0], 0);
    for (const json& e : s["events"])
        EXPECT_GT(e["zeit"].get<int>(), 45) << "a strike due before the end is still booked";
}

TEST(EndToEndExtras, ComputerRocketJumpsTowardsAFarTarget) {
    const json s =
        schlacht({{"RoroDore", 0, 3, 4, -100, 0}, {"BlackBird", 180, 30, 20, -100, 1}}, 1, 60);
    // It starts with five jumps and uses at least one on the long way.
    const std::string sprung = s["robots"][0]["extras"][0];
    ASSERT_EQ(sprung.rfind("SpeedJump200 (", 0), 0u) << sprung;
    EXPECT_LT(sprung[14], '5') << sprung;
    EXPECT_NE(s["robots"][0]["wf"], 3);
}

TEST(EndToEndExtras, APersonSwitchesOnTheCloakFromTheExtrasMenu) {
    const json s = skript_schlacht(
        {{"Rabbit", 0, 5, 10, 0, 0}, {"BlackBird", 180, 30, 20, -100, 1}}, "human_cloak.txt", 1, 5);
    EXPECT_GT(s["robots"][0]["tarnschirm"], 0);
}

// A person against a computer robot far away chooses an extra; without a click in the
// script the field pick takes the field nearest to the enemy.
json menschen_extra(const std::string& typ, int slot) {
    return skript_schlacht({{typ, 0, 10, 10, 0, 0}, {"BlackBird", 180, 30, 20, -100, 1}},
                           "human_extra_slot" + std::to_string(slot) + ".txt", 1, 20);
}

TEST(EndToEndExtras, APersonRocketJumps) {
    const json s = menschen_extra("Hawk", 0);
    EXPECT_EQ(s["robots"][0]["extras"][0], "SpeedJump90 (0)");
    EXPECT_NE(s["robots"][0]["wf"], 10);
}

TEST(EndToEndExtras, APersonFiresSmoke) {
    const json s = menschen_extra("DozoVir", 0);
    EXPECT_EQ(s["robots"][0]["extras"][0], "Smoke100 (1)");
}

TEST(EndToEndExtras, APersonCallsAnOrbitStrike) {
    const json s = menschen_extra("ZividUdozoz", 1);
    EXPECT_GT(s["orbitbereit"][0], 0);
}

TEST(EndToEndExtras, APersonEjectsAndTheRobotBlowsUp) {
    const json s = menschen_extra("Tubs", 0);
    EXPECT_EQ(s["robots"][0]["zeit"], 99999);
    EXPECT_EQ(s["gewinner"], 1);
}

// A DozoVir of side 1 next to a Hawk of side 2 whose player shuts it down with F9 at once.
json uebernahme(int comp_dozovir, const std::string& skript, int seed) {
    return skript_schlacht({{"DozoVir", 0, 10, 10, comp_dozovir, 0}, {"Hawk", 180, 11, 10, 0, 1}},
                           skript, seed, 60);
}

TEST(EndToEndExtras, HijackingTheLastEnemyWinsAtOnce) {
    // A person's robot becomes the person's; a computer's robot becomes the computer's.
    for (const int comp : {0, -100}) {
        SCOPED_TRACE(comp);
        const json s = uebernahme(comp, comp == 0 ? "human_hijack.txt" : "human_shuts_down.txt", 1);
        EXPECT_EQ(s["robots"][1]["ausfall"], -1) << "the cheat shut the Hawk down";
        EXPECT_EQ(s["robots"][1]["spieler"], 0);
        EXPECT_EQ(s["robots"][1]["comp"], comp);
        EXPECT_EQ(s["gewinner"], 0);
    }
}

TEST(EndToEndExtras, APersonSpiesOnAnEnemysStatusForThreeUnits) {
    std::string log;
    const json s = skript_schlacht({{"DozoVir", 0, 10, 10, 0, 0}, {"Hawk", 180, 14, 10, 0, 1}},
                                   "human_statusspy.txt", 1, 2, &log);
    EXPECT_EQ(s["robots"][0]["zeit"], 3);
    EXPECT_EQ(s["robots"][1]["zeit"], 10);
    EXPECT_NE(log.find("meG$=extras_StatusSpyMenu"), std::string::npos);
}

} // namespace
} // namespace tk::test
