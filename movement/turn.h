#pragma once
// Whose turn it is, and charging time.

#include "core/program_end.h"

namespace tk {

// Finds the robot (G.n) or event (G.ev_nrG) that is due; advances the clock while nobody is.
void main_werdran();
// Charges t time units to robot n, cools it, uses up time in the air, ends an expired cloak.
void hilf_zeit_add(int n, int t);

} // namespace tk
