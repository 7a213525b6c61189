#pragma once
// May robot n attack a target with a weapon, and if not, why: readiness, posture, range,
// firing arc and line of sight.

#include "battlefield/sight.h"

#include <string>

namespace tk {

// -1 when weapon slot wafnr of robot n has rounds left and has recycled against the robot's
// own time account; 0 otherwise.
int attack_check_waffe(int n, int wafnr);

// The line of sight of an attack by robot n on n2 with weapon slot w. Ballistic missiles,
// crackers and Derevuzus fly over hills and forest: free and without forest, smoke still counts.
Sichtlinie attack_sichtlinie(int n, int n2, int w);

// Whether robot n may attack n2 with weapon slot w now, and the refusal text when not. Refused
// for cover, it sets the map marker to the blocking point.
struct Angriffspruefung {
    bool erlaubt = false;
    std::string meldung; // "" when allowed
};
Angriffspruefung attack_checken(int n, int n2, int w);

// How many weapons of robot n's firing order could attack n2 now.
int attack_angreifbar(int n, int n2);

// Direction from n1 to n2: relative to the facing of n1 in whole degrees -180..180 (positive =
// left), and absolute (0 = east, counter-clockwise, 0..359). n2 = -1 uses G.zielpunkt_x/y,
// n1 = n2 = -1 starts at G.startpunkt_x/y.
struct Schusswinkel {
    int relativ = 0;
    int absolut = 0;
};
Schusswinkel schusswinkel(int n1, int n2);
int attack_schusswinkel(int n1, int n2);

} // namespace tk
