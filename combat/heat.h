#pragma once
// Heat: restart of a shut-down robot, the overheating and explosion tests, and the explosion.

namespace tk {

// Restart attempt of robot G.n when it is shut down.
void neustart();
// Explosion and overheating tests of robot G.n.
void main_hitze_und_exp_testen();
// Robot G.n explodes: damages and knocks down robots nearby, marks the landscape and is
// destroyed.
void roboter_explosion();

} // namespace tk
