#pragma once
// Running the real program on a data folder made by the test.

#include "tests/test_support.h"

#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tk::test {

struct RoboterZeile {
    std::string typ;
    int a, wf, sf, comp, spieler;
};

// Six computer robots of every kind against six, one side on each edge of the map.
std::vector<RoboterZeile> sechs_gegen_sechs();

// A data folder with landscape 0 (plain, water, forest, hills, cliffs) and no pictures or
// sounds, which the game must survive.
std::string datenordner_mit_landschaft();
// Writes scenarios/scenario<nr>.txt into the data folder.
void scenario_schreiben(const std::string& daten, int nr, const std::vector<RoboterZeile>& robs,
                        const std::string& mission = "", int mission_wf = -1, int mission_sf = -1);
// Runs the game with the arguments; returns its exit code (-1 when it had to be killed).
int spiel_starten(const std::vector<std::string>& args, int timeout_s = 600);
// Starts the game with the arguments and returns at once with its process id.
pid_t spiel_im_hintergrund(const std::vector<std::string>& args);
// Starts the game with its stderr going to a file and extra environment variables for it alone;
// it reads no user folder (XDG_CONFIG_HOME does not exist) unless env names one.
pid_t spiel_mit_fehlerdatei(const std::vector<std::string>& args, const std::string& stderr_datei,
                            const std::map<std::string, std::string>& env = {});
// The exit code of a started game, or -1 when it had not ended within the time and was killed.
int ende_abwarten(pid_t pid, std::chrono::milliseconds frist);
std::string datei_lesen(const std::string& pfad);

} // namespace tk::test
