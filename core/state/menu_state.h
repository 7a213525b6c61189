#pragma once
// Tables of the command menu, the key reader, the game menu, settings and cheats; part of the
// one GameState.

#include "core/state_core.h"

#include <string>

namespace tk {

struct MenuState {
    int menuxmax = 0, menuymax = 0; // highest cursor column and row of the current menu
    int menu_abstand = 60;          // pixels between button columns (mouse selection)
    int menu_zeilenhoehe = 0;       // pixels between button rows, 0 = one row
    int gruppenfeuer = 0;           // 0 single weapon, 2 group fire (first shot waits), 1 rest
    int zahltaste = 9999;           // 105 digits choose weapons, 107 zones, 9999 none, 1..7 digit
    std::string taste;              // last key word of the command menu
    int zielfeld_wf = -1, zielfeld_sf = -1; // field clicked in the target menu
    std::string mauszeiger;                 // hint drawn at the mouse pointer
    // Per robot: turned toward its target for the shot display, and its real facing, which a
    // scenario saved in the meantime stores.
    PerRobot<bool> zielblick{};
    PerRobot<int> zielblick_a{};
    int schuss_chance = 0;                 // hit chance of the shot being aimed, capped at 95
    std::array<int, kZones> zielchancen{}; // aimed-shot chance per zone of that shot
    std::string schuss_ablehnung;          // why the weapon's check refused the target
    std::string schuss_zeile;              // the aiming line, repeated with the roll
    int taste_ohne_panel = 0;              // 1 = the next key prompt stays out of the robot panel
    std::string mogelwort;                 // cheat word for the next chance roll, used once
    int bildschirmfoto = 0;                // 1 = save a screenshot at the next drawing
};

} // namespace tk
