#pragma once
// Tables owned by the combat folder; part of the one GameState.

#include "core/state_core.h"

#include <array>
#include <string>

namespace tk {

struct CombatState {
    // The person's attack target in the command menu.
    int n2 = -1; // robot number, or maxrobG + 1 for the coordinate point

    // Direction of the flying shot or robot being drawn (0 = east, counter-clockwise).
    int schusswinkel_abs = 0;

    // One attack action.
    std::array<int, kWeaponSlots> wafwahl{};
    int seitenwinkel = 0;
    int trefferzone = -1;
    int zielzone = -1;
    int trefferzahl = 0;

    // Shot display, read by the battlefield drawing.
    int strahl_x1 = 0, strahl_y1 = 0, strahl_x2 = 0, strahl_y2 = 0;
    int strahl_farbe = -1; // packed 0xRRGGBB, -1 = no beam
    int strahl_breite = 10;
    int explosion_x = -1, explosion_y = -1;
    int explosion_phase = 0;
    int explosion_art = 1;

    // The damage run.
    int trefferzahlmaxG = 0;
    int treffernr = 0;
    std::string schwanktext;
    int schwankchance = 0;
    std::string schadenausfallG;
    int ausfallchance = 0;

    // Damage points of every hit that landed, per robot: dealt with its weapons and their blasts,
    // and taken from weapons, explosions and falls. Only counted, never read by the rules.
    std::array<int, kRobotSlots> schaden_ausgeteilt{};
    std::array<int, kRobotSlots> schaden_erlitten{};
    // Who set off the explosion a robot is about to take (-1: a generator, no one's weapon).
    std::array<int, kRobotSlots> explosion_von = niemand();

    static std::array<int, kRobotSlots> niemand() {
        std::array<int, kRobotSlots> a{};
        a.fill(-1);
        return a;
    }
};

} // namespace tk
