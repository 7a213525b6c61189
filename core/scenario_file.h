#pragma once
// Saving and loading a battle setup as scenario file "scenario" + N + ".txt".

#include <string>
#include <vector>

namespace tk {

// The scenario folder, scenarios/ in the user folder.
std::string scenarioordner();
std::string scenariodatei(int nr);

// Writes the current setup (landscape, mission, robots, start grid) as scenario G.scenarionr,
// chosen as described in the save rule; reports the result in the message box.
void scenario_speichern();
// The current setup as the lines of a scenario file (what scenario_speichern writes).
std::vector<std::string> scenario_zeilen_jetzt();
// Reads scenario G.scenarionr (or the file datei, as a network game's host sent it) into the
// game state. A missing or refused file is named in a message box (file, line and value) and
// changes nothing; the result is then false.
bool scenario_laden(const std::string& datei = "");

} // namespace tk
