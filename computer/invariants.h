#pragma once
// Rules of the game state that must hold after every turn. The main loop calls the check
// after each turn in debug builds (NDEBUG not defined).

#include <string>

namespace tk {

// Returns the broken rules, one per line; empty when everything holds.
std::string invarianten_finden();
// Fails loudly (message to stderr and the log, then abort) when a rule is broken.
void invarianten_pruefen();

} // namespace tk
