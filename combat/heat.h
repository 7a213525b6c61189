#pragma once
// Heat: restart of a shut-down robot, the overheating and explosion tests, and the explosion.

#include "battlefield/grid.h"

namespace tk {

// Restart attempt of robot n when it is shut down.
void neustart(int n);
// Explosion and overheating tests of robot n.
void main_hitze_und_exp_testen(int n);
// Robot n explodes: damages and knocks down robots nearby, marks the landscape and is
// destroyed.
void roboter_explosion(int n);

// How far the blast of an exploding robot reaches, in pixels (not as far), and what it deals
// to a robot d pixels away with a free line of sight.
inline constexpr int kExplosionsweite = 3 * feld_xabstand + 2;
inline int explosionsschaden_bei(int d) {
    return d < kExplosionsweite ? 120 - d : 0;
}

} // namespace tk
