#pragma once
// Fixtures shared by the test programs: a headless platform, a fresh game, robots on fields.

#include <string>

namespace tk::test {

// Starts the headless platform once per test program (virtual clock, seed 1), with no screen
// open: what is drawn on the battle screen is skipped.
void plattform_headless();
// Opens the headless screen, so that frames are drawn onto the canvas, for tests of pixels.
void bildschirm_oeffnen();
constexpr int kComputer = -100; // `comp` of a computer robot

// A fresh game state with the catalogue read, on the headless platform, the screen closed.
void neue_partie();
// neue_partie() set up for the rules tests: English texts, no pauses between messages, a
// summer landscape, the game clock at zeitnow.
void neue_schlacht(int zeitnow = 100);
// Robot n of type typname for side spieler (comp 0 = human, -100 = computer), filled from its
// type, standing on field (wf, sf) facing east with its time account at 0. Raises maxrobG.
void roboter(int n, const std::string& typname, int spieler, int comp, int wf, int sf);
// Installs the battle screen (drawing, sounds, the players' questions) as the screen the rules
// talk to, for tests of what a player sees; without it the rules run unwatched.
void bildschirm_anschliessen();
// A new empty folder below the system's temporary folder, removed with the rest of the test
// program's folders when it ends; ends with '/'.
std::string temp_ordner();
// A UDP port on 127.0.0.1 that nothing is bound to now, for a network battle of a test.
std::string freier_port();

} // namespace tk::test
