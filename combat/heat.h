#pragma once
// Heat: restart of a shut-down robot, the overheating and explosion tests, and the explosion.

namespace tk {

// Restart attempt of robot n when it is shut down.
void neustart(int n);
// Explosion and overheating tests of robot n.
void main_hitze_und_exp_testen(int n);
// Robot n explodes: damages and knocks down robots nearby, marks the landscape and is
// destroyed.
void roboter_explosion(int n);

} // namespace tk
