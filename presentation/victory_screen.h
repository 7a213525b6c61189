#pragma once

#include <string>

namespace tk {

// Announces side G.gewinner (a draw when it is -1), reveals every robot, lets the player browse
// the statuses and ends the program.
[[noreturn]] void gewinner();

// The line the winner's box shows (still to be translated): the winning side, or a draw
// either because no robot is left or because the sides left could not make progress.
std::string gewinner_text();

} // namespace tk
