#pragma once
// The chance that a shot hits, from a base of 90 and the compounded modifiers.

#include "battlefield/sight.h"

namespace tk {

// Hit chance in percent of robot n against n2 (a robot or the coordinate point maxrobG + 1),
// uncapped, with the forest and smoke of the line of sight between them; fills G.trefferbonus,
// G.trefferbonustext and G.trefferinfo.
int attack_trefferchance(int n, int n2, const Sichtlinie& sicht);

// Turns the side table weights left in G.zonentreffer into aimed-shot chances for the uncapped
// chance p (each at most 91) and returns p capped at 95.
int attack_zielchancen(int p);

} // namespace tk
