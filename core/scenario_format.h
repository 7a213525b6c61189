#pragma once
// Scenario files as lines of text: building them from a setup and reading them back, with
// every value that indexes a table checked.

#include "core/limits.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct ScenarioRoboter {
    std::string name;
    int a = 0, wf = -1, sf = -1, comp = 0, spieler = 0;
};

struct Scenario {
    int landnr = 0;
    std::string mission;
    int mission_wf = -1, mission_sf = -1;
    int maxrob = -1;
    std::vector<ScenarioRoboter> roboter; // maxrob + 1 entries
    std::array<std::array<int, 6>, kPlayers> startgitter{};
};

struct ScenarioErgebnis {
    bool ok = false;
    Scenario scenario;
    int zeile = 0;    // line (from 1) of the refused value
    std::string feld; // which value was refused
    std::string wert; // the text of that line
};

// The lines of a scenario file, without line ends.
std::vector<std::string> scenario_zeilen(const Scenario& s);

// Reads the lines; missing lines give empty texts and 0. Refuses maxrob outside -1..23, type
// names not in typnamen, fields off the grid other than -1/-1 and -2/-2, facings other than
// 0..300 in steps of 60, sides outside 0..3 and start grid entries other than -1..maxrob.
ScenarioErgebnis scenario_lesen(const std::vector<std::string>& zeilen,
                                std::span<const std::string> typnamen);

// Splits bytes into lines at LF, dropping a CR before it.
std::vector<std::string> zeilen_aus_bytes(std::span<const std::uint8_t> bytes);

} // namespace tk
