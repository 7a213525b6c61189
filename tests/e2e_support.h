#pragma once
// Running the real program on a data folder made by the test.

#include <string>
#include <vector>

namespace tk::test {

struct RoboterZeile {
    std::string typ;
    int a, wf, sf, comp, spieler;
};

// A data folder with landscape 0 (plain, water, forest, hills, cliffs) and no pictures or
// sounds, which the game must survive.
std::string datenordner_mit_landschaft();
// Writes scenarios/scenario<nr>.txt into the data folder.
void scenario_schreiben(const std::string& daten, int nr, const std::vector<RoboterZeile>& robs,
                        const std::string& mission = "", int mission_wf = -1, int mission_sf = -1);
// Runs the game with the arguments; returns its exit code (-1 when it had to be killed).
int spiel_starten(const std::vector<std::string>& args, int timeout_s = 600);
std::string datei_lesen(const std::string& pfad);

} // namespace tk::test
