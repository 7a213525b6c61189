#pragma once
// A network guest's landscape preview on the setup screen: the host's landscape, not its own of
// that number. The pair with the checksum the host names is found on this machine as at the
// battle's start, else asked of the host once and kept as a received pair; until it comes the
// preview says it is being sent.

#include "net/lockstep.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace tk {

class NetzVorschau {
  public:
    // A pair asked for and not come within warten_ms is shown as not there.
    NetzVorschau(net::Lockstep& ls, int warten_ms);

    // The host shows landscape landnr, whose pair has that checksum (0: unreadable there).
    void zeigen(int landnr, std::uint64_t pruefsumme);
    // Takes a landscape pair from the host; false for other messages.
    bool nehmen(const net::Message& m);
    // Keeps and shows a pair that came, or gives up on one that has not come in time.
    void weiter();

  private:
    void zeigen_jetzt();

    net::Lockstep& ls_;
    int warten_ms_;
    std::optional<std::pair<int, std::uint64_t>> gezeigt_; // landnr and checksum shown
    bool wartet_ = false;                                  // the preview says "being sent"
    std::map<std::uint64_t, long long> erbeten_;           // when each checksum was asked for
    std::optional<net::Landscape> angekommen_;
};

} // namespace tk
