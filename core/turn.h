#pragma once
// Whose turn it is, charging time, and the end of the program.

#include <string>

namespace tk {

// Finds the robot (G.n) or event (G.ev_nrG) that is due; advances the clock while nobody is.
void main_werdran();
// Charges t time units to robot G.n, cools it, uses up time in the air, ends an expired cloak.
void hilf_zeit_add(int t);

// Thrown to end the program from anywhere; the main program catches it, frees every resource
// and shows the counts box. code is the process exit code.
struct ProgrammEnde {
    int code = 0;
    std::string grund;
};
// Frees resources and ends the program (throws ProgrammEnde).
[[noreturn]] void programm_beenden(int code = 0, const std::string& grund = "");

} // namespace tk
