#pragma once
// Tables owned by the extras folder; part of the one GameState.

#include "core/state_core.h"

#include <array>
#include <string>

namespace tk {

inline constexpr int kEventSlots = 101; // event list slots 0..100

struct ExtrasState {
    // Delayed events. A free slot has time 99999, parameters -1 and an empty name.
    std::array<int, kEventSlots> ev_zeit = [] {
        std::array<int, kEventSlots> z{};
        z.fill(kOutOfGame);
        return z;
    }();
    std::array<std::array<int, 6>, kEventSlots> ev_wert = [] {
        std::array<std::array<int, 6>, kEventSlots> w{};
        for (auto& zeile : w)
            zeile.fill(-1);
        return w;
    }(); // ev_wert[i][1..5]; index 0 unused
    std::array<std::string, kEventSlots> ev_name{};
    std::array<std::string, kEventSlots> ev_text{};
    int ev_anzahl = 0;
    int ev_max = 100;

    // The extra being carried out: its slot in the robot's list (-1 = none), the target field
    // chosen by the computer player, and the distance limit of a person's field pick (0 = none).
    int extra_nr = -1;
    int extra_wf = -1, extra_sf = -1;
    int extra_reichweite = 0;
    int tarnzeit = 40;     // time units a cloak lasts
    int tarnladezeit = 20; // time units before a cloak can come on again

    // Clock value until which smoke lies on a field; -99 = never.
    PerField<int> rauch_bis = [] {
        PerField<int> r{};
        for (auto& spalte : r)
            spalte.fill(-99);
        return r;
    }();
};

} // namespace tk
