#pragma once

namespace tk {

// Announces side G.gewinner (a draw when it is -1), reveals every robot, lets the player browse
// the statuses and ends the program.
[[noreturn]] void gewinner();

} // namespace tk
