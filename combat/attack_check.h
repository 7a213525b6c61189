#pragma once
// May robot n attack a target with weapon G.wafnr, and if not, why: readiness, posture,
// range, firing arc and line of sight.

#include "battlefield/sight.h"

#include <string>

namespace tk {

// -1 when weapon slot wafnr of robot n has rounds left and has recycled against the robot's
// own time account; 0 otherwise.
int attack_check_waffe(int n, int wafnr);

// The line of sight of an attack by robot n on n2 with weapon slot w. Ballistic missiles,
// crackers and Derevuzus fly over hills and forest: free and without forest, smoke still counts.
Sichtlinie attack_sichtlinie(int n, int n2, int w);

// -1 when robot n may attack n2 with weapon G.wafnr now; 0 with the reason in G.attackmeldung.
// Refused for cover, it sets the map marker to the blocking point.
int attack_checken(int n, int n2);

// How many weapons of robot n could attack n2 now; leaves G.wafnr at the last slot tried.
int attack_angreifbar(int n, int n2);

// Direction of n2 relative to the facing of n1, whole degrees -180..180 (positive = left).
// n2 = -1 uses G.zielpunkt_x/y, n1 = n2 = -1 starts at G.startpunkt_x/y. modus "" sets
// G.schusswinkel_abs, "autotarget" G.autotarget_winkel.
int attack_schusswinkel(const std::string& modus, int n1, int n2);

} // namespace tk
