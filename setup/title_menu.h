#pragma once
// The title menu and the game setup.

namespace tk {

// Runs the title menu; returns the number of the scenario to load, or -1 for a new battle
// through the robot selection and the setup screen.
int titelmenu();

// The setup screen; returns non-zero to go back to the robot selection.
int setup_screen();

} // namespace tk
