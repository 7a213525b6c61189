#pragma once
// Tables owned by the setup folder; part of the one GameState.

#include "core/state_core.h"

#include <array>
#include <string>

namespace tk {

struct SetupState {
    // Scenario and landscape choice.
    int scenarionr = -1;      // -1 = new battle; 0 or more = the scenario file loaded or saved
    int landnr = 0;           // landscape of the battle
    int landmax = 0;          // landscapes 0..landmax exist
    int vorschau_landnr = -1; // landscape loaded for the setup preview, -1 = none yet

    // Title menu and setup screen.
    int hilfeseite = 0;
    std::array<std::array<std::string, 2>, 6> spielerliste{}; // [row][0 type, 1 "HUMAN"/"CPU"]
    int steuerwahl = 0;
    int wahlspieler = 0; // the player whose turn it is at the setup screen (0..3)
    int wahl_art = 0, wahl_nr = 0;
    int wahl_art_alt = -1, wahl_nr_alt = -1;
    std::string tooltip;
    int tooltip_x = 0, tooltip_y = 0, tooltip_breite = 0;
    long long tooltip_ab = 0;
    int gamepads = 0;
    int maus_x_alt = -1, maus_y_alt = -1; // mouse position at the setup screen's previous pass
    bool vorschau_lesbar = true;          // the landscape of the preview could be read

    // Deployment.
    std::array<std::array<int, 6>, kPlayers> aufstellgitter{};  // [side][place], -1 = empty
    int area_x1 = -1, area_y1 = -1, area_x2 = -1, area_y2 = -1; // area_x1 = -1: no area
    int area_modus = 0;  // 0 secret, 1 shown, 2 drawn by the player
    int klickgrenze = 0; // feld_anklicken: maximal distance in pixels, 0 = none
};

} // namespace tk
