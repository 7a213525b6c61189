#pragma once
// Floating texts rising from a robot.

#include <string_view>

namespace tk {

// Starts a floating text at robot G.zielG; modus "speed" or anything else.
void flugtext(std::string_view modus, std::string_view text);
// Moves and draws the living floating texts (one battlefield frame).
void flugtexte_malen();

} // namespace tk
