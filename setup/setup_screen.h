#pragma once
// The setup screen's logic: players one after another choose robots, their control and the
// landscape.

#include <string>

namespace tk {

class NetzAufstellung;

// The control column cycles HUMAN -> CPU -> CPU+ (the veteran computer player) -> HUMAN.
std::string naechste_steuerung(const std::string& steuerung);

// One setup pass. Returns -1 when the landscape creator ran (call again: the setup starts
// afresh and counts the new landscapes), 0 when the battle is set up: robots 0..maxrobG with
// name, spieler and comp, steuerart of each side, zielmenugitter_startG and the landscape
// loaded. Ends the program when the window is closed (or, headless, when no input is left).
// In a network battle (setup/network_setup.h) the lists of players on other machines are chosen
// there, and every change is shown to them.
int init_wahle_Roboter(NetzAufstellung* netz = nullptr);

// The action of the selected item (G.wahl_art, G.wahl_nr) for a left click. Returns 1 for
// "go on", -1 when the landscape creator ran, else 0.
int wahl_aktion();

// Takes the current player's list into robots maxrobG + 1 ...; true when a robot was taken.
bool liste_uebernehmen(int p);

// Every robot into the first free row of its side's column of zielmenugitter_startG.
void startgitter_fuellen();

} // namespace tk
