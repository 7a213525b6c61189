#pragma once
// Ending the program from anywhere.

#include <string>

namespace tk {

// Thrown to end the program from anywhere; the main program catches it, frees every resource
// and shows the counts box. code is the process exit code.
struct ProgrammEnde {
    int code = 0;
    std::string grund;
    bool schlacht_vorbei = false; // the battle ended with a winner or a draw
};
// Ends the program (throws ProgrammEnde); the main program frees the resources.
[[noreturn]] void programm_beenden(int code = 0, const std::string& grund = "");
// The battle is over (G.gewinner, or a draw): ends the program with 0, "winner" or "draw".
[[noreturn]] void schlacht_beenden();
// The window was closed (or a stop signal came): ends the program with 0, or with 128 + the
// signal's number.
[[noreturn]] void fenster_geschlossen(const std::string& grund);
// Ends the program when a stop signal (Ctrl+C, SIGTERM, SIGHUP) has come; called by every
// frame and input poll.
void stopsignal_pruefen();

} // namespace tk
