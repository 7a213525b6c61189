#pragma once
// Running the real program on a data folder made by the test.

#include <chrono>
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
// The exit code of a started game, or -1 when it had not ended within the time and was killed.
int ende_abwarten(pid_t pid, std::chrono::milliseconds frist);
std::string datei_lesen(const std::string& pfad);

} // namespace tk::test
