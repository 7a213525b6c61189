#pragma once
// Tables owned by the computer folder; part of the one GameState.

#include "core/state_core.h"

#include <array>
#include <string>

namespace tk {

struct ComputerState {
    // The way search's grids, shared by all robots; they keep the last search's result.
    // weggitter: -1 not reached, -2 reached but not enterable, k >= 0 steps from the start.
    PerField<int> weggitter = leeres_feldgitter();
    // Column and row of the field from which a field was first reached; -1 = none.
    PerField<int> vorgaenger_wf = leeres_feldgitter();
    PerField<int> vorgaenger_sf = leeres_feldgitter();

    // Clock + 1 at which a robot of the side last looked over each field (0 = never): the
    // veteran searches where its side has not looked for longest.
    std::array<PerField<int>, kPlayers> erkundet_uhr{};

    // The waiting line the tactical position search shows while it runs; empty = none.
    std::string wartetext;

    // Stall watch: the clock of the last action that changed the battle (see stall_check.h).
    int letzte_tat_uhr = -10;
    long long patt_spur = 0; // sum over ammunition, readiness and damage at the last look
    int patt_abstand = -1;   // closest approach of two enemies so far, -1 = none yet
    int patt_uhr = -10;      // clock at the last look, and how many looks in a row saw it
    int patt_uhr_gleich = 0;
    // Why the last stalemate was declared (stall_check.cpp); empty = none.
    std::string patt_grund;
    // Invariant watch: the clock seen by the last check (see invariants.h).
    int invariant_uhr = -10;

    static PerField<int> leeres_feldgitter() {
        PerField<int> g{};
        for (auto& spalte : g)
            spalte.fill(-1);
        return g;
    }
};

} // namespace tk
