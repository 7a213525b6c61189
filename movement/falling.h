#pragma once
// The visible chance test shared by staggering, standing up, landing, heat and hijacking, and
// the fall of a robot.

#include <string_view>

namespace tk {

// Rolls whether the event of modus happens to robot n with p percent (p = -1: certainly).
// Modes: "schwankt", "NOMESSAGEschwankt", "aufstehen", "explosiontest", "hitzetest",
// "neustart", "Hijack". text is shown after the robot's name, already translated.
// Returns -1 when the event happens, 0 when it does not.
int test_fallen_usw(int n, std::string_view modus, std::string_view text, int p);

// A robot that fell, and over how many fields (1 for the fall, 1 more per tumble down a slope);
// r = -1: nobody fell. The fall damage is the caller's next step.
struct Sturz {
    int r = -1;
    int felder = 0;
};

// Lets robot n fall: it lies on its field (or a free neighbour when it was airborne) with a
// random facing and may tumble down to lower fields. Returns the number of fields it fell over.
int animation_fallen(int n);

// Lets robot r fall.
Sturz fallen(int r);

} // namespace tk
