// The course of a battle does not depend on whether anybody watches, and a recorded battle
// replays to the same end.
#include "tests/e2e_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tk::test {
namespace {

const std::string kMenschen = std::string(TESSAROK_SOURCE_DIR) + "/tests/scripts/human_battle.txt";

// A folder with the scenario of the scripted human battle, or a 6 against 6 of the computer.
std::string schlacht(bool menschen) {
    const std::string d = datenordner_mit_landschaft();
    if (menschen) {
        scenario_schreiben(d, 0, {{"Hammer", 0, 10, 20, 0, 0}, {"Hawk", 180, 14, 20, 0, 1}});
    } else {
        scenario_schreiben(d, 0, sechs_gegen_sechs());
    }
    return d;
}

// Runs the battle and returns its state dump.
std::string spielen(const std::string& d, bool menschen, std::vector<std::string> mehr) {
    // The script was written for the battle of seed 1.
    std::vector<std::string> args{"--headless",   "--fast",    "--seed",     menschen ? "1" : "3",
                                  "--data",       d,           "--scenario", "0",
                                  "--dump-state", d + "s.json"};
    if (menschen) {
        args.push_back("--script");
        args.push_back(kMenschen);
    }
    // The computer battle up to clock 800: long enough for moves, shots and falls, short
    // enough for a drawn run under the sanitizers.
    if (!menschen) {
        args.push_back("--max-clock");
        args.push_back("800");
    }
    args.insert(args.end(), mehr.begin(), mehr.end());
    EXPECT_EQ(spiel_starten(args, 300), 0);
    return datei_lesen(d + "s.json");
}

class Unbeobachtet : public ::testing::TestWithParam<bool> {};

TEST_P(Unbeobachtet, ASilentRunEndsAsADrawnOne) {
    const bool menschen = GetParam();
    const std::string still = spielen(schlacht(menschen), menschen, {});
    const std::string gezeichnet = spielen(schlacht(menschen), menschen, {"--draw-frames"});
    ASSERT_FALSE(still.empty());
    EXPECT_EQ(still, gezeichnet);
}

// A right click gives the robot due an order on every frame, drawn or not: one it takes while
// a robot walks or jumps is measured from the robot's place in the rules, never from where a
// drawn frame shows it on its way. The RoroDore of a person gets an automove by a right click
// in its first menu and then walks and jumps (SpeedJump) toward the far field, while right
// clicks keep coming.
TEST(Unbeobachtet, RightClicksDuringAWalkAndAJumpTakeTheSameCourse) {
    const auto spielen_mit_klicks = [](bool gezeichnet) {
        const std::string d = datenordner_mit_landschaft();
        scenario_schreiben(d, 0, {{"RoroDore", 0, 5, 20, 0, 0}, {"Hawk", 180, 30, 8, -100, 1}});
        {
            std::ofstream s(d + "klicks.txt");
            s << "wait 3000\nclick 726 500 right\nwait 3000\nkey space\n";
            for (int i = 0; i < 25; ++i)
                s << "wait 400\nclick 726 500 right\n";
        }
        std::vector<std::string> args{"--headless",   "--fast",
                                      "--seed",       "1",
                                      "--data",       d,
                                      "--scenario",   "0",
                                      "--script",     d + "klicks.txt",
                                      "--max-clock",  "100",
                                      "--dump-state", d + "s.json"};
        if (gezeichnet) args.push_back("--draw-frames");
        EXPECT_EQ(spiel_starten(args, 600), 0);
        return datei_lesen(d + "s.json");
    };
    const std::string still = spielen_mit_klicks(false);
    ASSERT_FALSE(still.empty());
    EXPECT_EQ(still, spielen_mit_klicks(true));
}

INSTANTIATE_TEST_SUITE_P(HumanAndComputerBattle, Unbeobachtet, ::testing::Values(true, false));

// The game speed paces only the show: drawn without animations, each battle ends as the silent
// run does, and so does the computer battle at speed 4. (Under --fast no wait takes wall time,
// so speeds 1, 2 and 4 differ only on the wall clock.)
TEST(Tempo, EverySpeedTakesTheSameCourse) {
    struct Fall {
        bool menschen;
        const char* tempo;
    };
    for (const Fall& f : {Fall{false, "0"}, Fall{true, "0"}, Fall{false, "4"}}) {
        SCOPED_TRACE(std::string(f.menschen ? "people, speed " : "computer, speed ") + f.tempo);
        const std::string still = spielen(schlacht(f.menschen), f.menschen, {});
        ASSERT_FALSE(still.empty());
        EXPECT_EQ(spielen(schlacht(f.menschen), f.menschen, {"--draw-frames", "--speed", f.tempo}),
                  still);
    }
}

// Without animations and on the wall clock (no --fast), the computer battle still ends alike.
TEST(Tempo, NoAnimationsOnTheWallClock) {
    const std::string d = schlacht(false);
    const std::string still = spielen(d, false, {});
    // clang-format off
    const std::vector<std::string> args{"--headless", "--seed", "3", "--data", d, "--scenario", "0",
                                        "--max-clock", "800", "--dump-state", d + "w.json",
                                        "--draw-frames", "--speed", "0"};
    // clang-format on
    ASSERT_EQ(spiel_starten(args, 300), 0);
    EXPECT_EQ(datei_lesen(d + "w.json"), still);
}

// F1 and F3 open in a computer's turn and change nothing: a click on the fog's row (only shown
// there) and a change of the speed, then the battle log opened and closed.
TEST(Tempo, SettingsAndBattleLogInAComputersTurn) {
    const std::string d = schlacht(false);
    const std::string still = spielen(d, false, {});
    const auto zeile = [](int i) { return "click 512 " + std::to_string(112 + 36 * i + 17); };
    {
        std::ofstream s(d + "f1.txt");
        s << "wait 3000\nkey f1\nwait 500\n"
          << zeile(3) << "\nwait 500\n"
          << zeile(10) << "\nwait 3000\nkey f3\nwait 500\nkey f3\n";
    }
    const std::string mit = spielen(d, false, {"--script", d + "f1.txt", "--record", d + "r.txt"});
    EXPECT_EQ(mit, still);
    const std::string aufnahme = datei_lesen(d + "r.txt");
    EXPECT_NE(aufnahme.find("key f1"), std::string::npos) << aufnahme;
    EXPECT_NE(aufnahme.find(zeile(10)), std::string::npos) << aufnahme;
    EXPECT_NE(aufnahme.find("key f3"), std::string::npos) << aufnahme;
}

TEST(Aufnahme, ARecordedBattleReplaysToTheSameEnd) {
    const std::string d = schlacht(true);
    const std::string aufnahme = d + "aufnahme.txt";
    const std::string gespielt = spielen(d, true, {"--record", aufnahme});
    const std::string skript = datei_lesen(aufnahme);
    EXPECT_NE(skript.find("key space"), std::string::npos);
    EXPECT_NE(skript.find("click "), std::string::npos);

    const std::string d2 = schlacht(true);
    std::vector<std::string> args{"--headless", "--fast", "--seed",       "1",
                                  "--data",     d2,       "--scenario",   "0",
                                  "--script",   aufnahme, "--dump-state", d2 + "s.json"};
    ASSERT_EQ(spiel_starten(args, 300), 0);
    EXPECT_EQ(datei_lesen(d2 + "s.json"), gespielt);
}

} // namespace
} // namespace tk::test
