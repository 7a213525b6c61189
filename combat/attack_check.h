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
// for cover, it names the blocking point (-1, -1 when the target is hidden or none).
struct Angriffspruefung {
    bool erlaubt = false;
    std::string meldung; // "" when allowed
    int sperre_x = -1, sperre_y = -1;
};
Angriffspruefung attack_checken(int n, int n2, int w);

// How many weapons of robot n's firing order could attack n2 now.
int attack_angreifbar(int n, int n2);

// Direction from n1 to n2: relative to the facing of n1 in whole degrees -180..180 (positive =
// left), and absolute (0 = east, counter-clockwise, 0..359).
struct Schusswinkel {
    int relativ = 0;
    int absolut = 0;
};
Schusswinkel schusswinkel(int n1, int n2);
int attack_schusswinkel(int n1, int n2);
// Direction from robot n1 to the screen point (x, y), relative to its facing.
int attack_schusswinkel_zu(int n1, int x, int y);

} // namespace tk
