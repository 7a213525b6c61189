#pragma once
// Which enemy a computer-steered robot deals with.

#include <string_view>

namespace tk {

// The nearest living enemy of robot G.n that satisfies modus ("all", "Betriebsausfall",
// "range", "angreifbar"), or the priority target when prio is "prio_destroy" and it
// qualifies. Returns a robot number or -1; sets G.rueckmeldung ("" or "PrioAbweichung")
// and G.cinfo[G.n].
int cNearestEnemy(std::string_view modus, std::string_view prio);

} // namespace tk
