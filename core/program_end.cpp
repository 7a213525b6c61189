/*
 * Ends the program by throwing ProgrammEnde to the main program; a closed window first checks for
 * a stop signal, so SIGTERM (15) leaves with 143 rather than 0.
 */
#include "core/program_end.h"

#include "core/game_state.h"
#include "platform/platform.h"

namespace tk {

void programm_beenden(int code, const std::string& grund) {
    throw ProgrammEnde{code, grund};
}

void schlacht_beenden() {
    throw ProgrammEnde{0, G.gewinner >= 0 ? "winner" : "draw", true};
}

void fenster_geschlossen(const std::string& grund) {
    stopsignal_pruefen();
    programm_beenden(0, grund);
}

void stopsignal_pruefen() {
    if (const int sig = platform::stop_signal(); sig != 0)
        programm_beenden(128 + sig, "Signal " + std::to_string(sig));
}

} // namespace tk
