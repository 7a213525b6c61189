#pragma once
// The menus of the command menu, each a set-up and a choice. Used only by ui/command_menu.cpp.

#include "core/modes.h"

#include <optional>

namespace tk::menu {

// Set-ups print the menu and set the cursor limits; they return true when the menu acts at
// once, without waiting for input. Choices carry out the entry under the cursor and return the
// next menu, or none when the menu stays.

void haupt_aufbau();
std::optional<Menu> haupt_wahl();
void move_aufbau();
std::optional<Menu> move_wahl();
void waitmove_aufbau();
std::optional<Menu> waitmove_wahl();

void waffenwahl_aufbau();
std::optional<Menu> waffenwahl_wahl();
void zielwahl_aufbau(bool angriff);
std::optional<Menu> zielwahl_wahl();
std::optional<Menu> next_waffe_wahl();
bool attackvorgabe_aufbau();
std::optional<Menu> attackvorgabe_wahl();
void attackmessage_aufbau();
std::optional<Menu> attackmessage_wahl();

void extras_aufbau();
std::optional<Menu> extras_wahl();
std::optional<Menu> spy_ziel_wahl();
std::optional<Menu> spy_status_wahl();
std::optional<Menu> hijack_ziel_wahl();
void warte_taste_aufbau();

// A button row of one line: spacing in pixels between columns, cursor at `start`.
void knopfzeile(int hoechste_spalte, int start, int abstand = 60);
// The target grid cell under the cursor, -1 = none.
int gitter_eintrag();
// Charges t time units to the acting robot.
void zeit(int t);

} // namespace tk::menu
