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
    bool gesprungen = false;
    for (const json& e : s["robots"][0]["extras"])
        gesprungen = gesprungen || e.get<std::string>().rfind("SpeedJump200 (4)", 0) == 0 ||
                     e.get<std::string>().rfind("SpeedJump200 (3)", 0) == 0 ||
                     e.get<std::string>().rfind("SpeedJump200 (2)", 0) == 0;
    EXPECT_TRUE(gesprungen) << s["robots"][0]["extras"];
}

TEST(EndToEndExtras, APersonSwitchesOnTheCloakFromTheExtrasMenu) {
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0, {{"Rabbit", 0, 5, 10, 0, 0}, {"BlackBird", 180, 30, 20, -100, 1}});
    const std::string dump = d + "s.json";
    ASSERT_EQ(spiel_starten({"--headless", "--fast", "--seed", "1", "--data", d, "--scenario", "0",
                             "--script",
                             std::string(TESSAROK_SOURCE_DIR) + "/tests/scripts/human_cloak.txt",
                             "--max-clock", "5", "--dump-state", dump},
                            300),
              0);
    const json s = json::parse(datei_lesen(dump));
    EXPECT_GT(s["robots"][0]["tarnschirm"], 0);
}

} // namespace
} // namespace tk::test
