#pragma once
// One pass after the other of the battle's main loop.

namespace tk {

// Runs the main loop until the game ends (through programm_beenden) or "beenden" is asked.
void hauptschleife();
// One pass of the loop; false when the loop ends.
bool hauptschleife_durchlauf();

} // namespace tk
