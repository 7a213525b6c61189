// A stop signal ends the real program like a closed window: quickly, with its log and its
// state dump written, and with the exit code 128 + the signal.
#include "tests/e2e_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tk::test {
namespace {

struct Fall {
    const char* name;
    int signal;
    int comp; // -100: the computer fights on; 0: the program waits for a human player
};

class StopSignal : public ::testing::TestWithParam<Fall> {};

TEST_P(StopSignal, EndsWithinASecondWithItsLogAndDump) {
    const Fall& f = GetParam();
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0, {{"Hawk", 0, 4, 8, f.comp, 0}, {"BlackBird", 180, 30, 16, f.comp, 1}});
    const std::string dump = d + "s.json";
    // Real time (no --fast), so the battle is still running when the signal comes.
    const pid_t pid = spiel_im_hintergrund(
        {"--headless", "--seed", "1", "--data", d, "--scenario", "0", "--dump-state", dump});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_EQ(kill(pid, f.signal), 0);
    EXPECT_EQ(ende_abwarten(pid, std::chrono::milliseconds(1000)), 128 + f.signal);
    const std::string zustand = datei_lesen(dump);
    EXPECT_NE(zustand.find("\"zeitnowG\""), std::string::npos) << "no state dump";
    const std::string log = datei_lesen(d + "TkTessarok_LOG.txt");
    EXPECT_NE(log.find("mainloop-start"), std::string::npos);
    EXPECT_NE(log.find("Programmende: Signal " + std::to_string(f.signal)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Runs, StopSignal,
                         ::testing::Values(Fall{"interrupt_computer_battle", SIGINT, -100},
                                           Fall{"terminate_computer_battle", SIGTERM, -100},
                                           Fall{"interrupt_waiting_menu", SIGINT, 0},
                                           Fall{"terminate_waiting_menu", SIGTERM, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tk::test
