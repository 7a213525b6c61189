#pragma once
// Carrying out extras and due events.

#include <cstddef>
#include <string>

namespace tk {

// The uses left, the digit before the closing bracket ("Smoke100 (2)" gives 2); -1 without.
int extra_anzahl(const std::string& eintrag);
// The range written after the word of laenge characters, read up to the first non-digit
// ("SpeedJump90 (1)" gives 90).
int extra_weite(const std::string& eintrag, std::size_t laenge);

// Robot n carries out G.extra (a hijack on robot n2; G.ev_nrG for a due event) and empties
// G.extra.
void Extras_ausfuhren(int n, int n2);

struct Hijackpruefung {
    int ergebnis = 0;  // 1 yes; 0 no Hijack extra or too few ZorozEvizus; -1 not next to it;
                       // -2 not shut down
    std::string grund; // why not, for the message
};
// Whether robot n may hijack robot n2.
Hijackpruefung hijack_pruefen(int n, int n2);

} // namespace tk
