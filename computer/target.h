#pragma once
// Which enemy a computer-steered robot deals with.

#include <string_view>

namespace tk {

struct Gegnerwahl {
    int ziel = -1;                // robot number, or -1 = none
    bool prio_abweichung = false; // a priority target was looked for but does not qualify
};

// The nearest living enemy of robot n that satisfies modus ("all", "Betriebsausfall",
// "range", "angreifbar"), or the priority target when prio is "prio_destroy" and it
// qualifies. Sets G.cinfo[n].
Gegnerwahl gegner_waehlen(int n, std::string_view modus, std::string_view prio);
// The same, only the robot number (or -1).
int cNearestEnemy(int n, std::string_view modus, std::string_view prio);

} // namespace tk
