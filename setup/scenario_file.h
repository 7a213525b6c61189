#pragma once
// Saving and loading a battle setup as scenario file "scenario" + N + ".txt".

#include <string>

namespace tk {

// The scenario folder, scenarios/ in the user folder.
std::string scenarioordner();
std::string scenariodatei(int nr);

// Writes the current setup (landscape, mission, robots, start grid) as scenario G.scenarionr,
// chosen as described in the save rule; reports the result in the message box.
void scenario_speichern();
// Reads scenario G.scenarionr into the game state. A missing or refused file ends the program
// after a message box.
void scenario_laden();

} // namespace tk
