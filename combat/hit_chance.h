#pragma once
// The chance that a shot hits, from a base of 90 and the compounded modifiers.

#include "battlefield/sight.h"
#include "core/limits.h"

#include <array>
#include <string>
#include <vector>

namespace tk {

// One named modifier of the hit chance, in percent; the label is in the two-language form.
struct Trefferbonus {
    int wert = 0;
    std::string text;
};

// The hit chance and how it came about: the modifiers sorted largest first (the distance is
// always among them) and the explanation the aiming line shows.
struct Trefferrechnung {
    int p = 0; // percent, uncapped
    std::vector<Trefferbonus> boni;
    std::string info;
};

// Hit chance of robot n against n2 (a robot or the coordinate point maxrobG + 1), with the
// forest and smoke of the line of sight between them.
Trefferrechnung attack_trefferchance(int n, int n2, const Sichtlinie& sicht);

// Aimed-shot chances from the side table weights for the uncapped chance p, each at most 91.
std::array<int, kZones> attack_zielchancen(const std::array<int, kZones>& gewichte, int p);

} // namespace tk
