#pragma once
// The menus of the command menu, each a set-up and a choice. Used only by ui/command_menu.cpp.

#include <string>

namespace tk::menu {

// Set-ups print the menu and set the cursor limits; they return true when the menu acts at
// once, without waiting for input. Choices carry out the entry under the cursor and return the
// next menu, or "" when the menu stays.

void haupt_aufbau();
std::string haupt_wahl();
void move_aufbau();
std::string move_wahl();
void waitmove_aufbau();
std::string waitmove_wahl();

void waffenwahl_aufbau();
std::string waffenwahl_wahl();
void zielwahl_aufbau(bool angriff);
std::string zielwahl_wahl();
std::string next_waffe_wahl();
bool attackvorgabe_aufbau();
std::string attackvorgabe_wahl();
void attackmessage_aufbau();
std::string attackmessage_wahl();

void extras_aufbau();
std::string extras_wahl();
std::string spy_ziel_wahl();
std::string spy_status_wahl();
std::string hijack_ziel_wahl();
void warte_taste_aufbau();

// A button row of one line: spacing in pixels between columns, cursor at `start`.
void knopfzeile(int hoechste_spalte, int start, int abstand = 60);
// Charges t time units to the acting robot.
void zeit(int t);

} // namespace tk::menu
