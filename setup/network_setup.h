#pragma once
// The setup screen of a network battle. The host's machine runs it and decides: the player whose
// list is chosen clicks on their own machine, which sends each click to the host; the others
// watch the screen as the host shows it. The host alone picks the landscape (the others preview
// its pair, sent when they lack it); creating and deleting landscapes are off. At the end the host
// sends the battle as a scenario.

#include "net/lockstep.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace tk {

class NetzAufstellung {
  public:
    // Seats 0..maschinen-1 are played each on its own machine.
    NetzAufstellung(net::Lockstep& ls, int maschinen);
    ~NetzAufstellung();
    NetzAufstellung(const NetzAufstellung&) = delete;
    NetzAufstellung& operator=(const NetzAufstellung&) = delete;

    // Whether a click of the host on item (art, nr) counts now.
    bool eigene_wahl(int art, int nr) const;
    // The list in turn is chosen on another machine, which is still there.
    bool anderswo() const;
    // The next click of the player in turn from their machine (art, nr), if one came.
    std::optional<std::pair<int, int>> fremde_wahl(int warten_ms);
    // Shows the others the screen as it is now.
    void zeigen();

  private:
    // The checksum of landscape landnr's pair, 0 when unreadable.
    std::uint64_t pruefsumme(int landnr);
    // A guest's preview asks for the pair with that checksum.
    void landschaft_senden(int seat, std::uint64_t wert);

    net::Lockstep& ls_;
    int maschinen_;
    std::deque<net::SetupChoice> wahlen_;
    std::map<int, std::uint64_t> pruefsummen_;         // of the landscapes shown
    std::set<std::pair<int, std::uint64_t>> gesendet_; // seat and checksum
};

// A guest's setup screen: shows what the host shows and sends this player's clicks in their
// turn. Returns the battle the host sends at the end; nullopt when none came (headless, with the
// script used up, within warten_ms of the host's last word).
std::optional<net::BattleSetup> netz_zuschauen(net::Lockstep& ls, int warten_ms);

} // namespace tk
