#pragma once
// Writing entries of the particle table (smoke, flashes, sparks). The battlefield drawing
// grows, fades and drifts them from frame to frame.

namespace tk {

struct Partikel {
    long long ende = 0; // platform clock (ms) until which it lives
    int x = 0, y = 0;
    int winkel = 0;
    int groesse = 0;
    int max = 0; // size limit
    int alpha = 0;
    int dx = 0, dy = 0; // drift every third frame
};

void partikel_setzen(int i, const Partikel& p);

// The entry after partikel_nr (entry 99 again once the smoke entries are used up); it becomes
// partikel_nr.
int naechster_rauch();

// Trail smoke at (x, y): the plain trail of a missile, a walking jumper's dust, and the dense
// then thin trail of a swarm, a capsule or an orbital missile (groesse, max as given).
enum class Spur { Rakete, Gehen, Dicht };
void spur_partikel(int i, int x, int y, Spur art, int groesse, int max);

} // namespace tk
