#pragma once
// One pass after the other of the battle's main loop.

namespace tk {

// Runs the main loop until the game ends through programm_beenden (a winner, the clock limit,
// leaving from the game menu, a closed window).
[[noreturn]] void hauptschleife();
// One pass of the loop.
void hauptschleife_durchlauf();

} // namespace tk
