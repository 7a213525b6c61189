#pragma once
// Starting a network battle from the command line (--host, --join).

#include "app/main_program.h"
#include "net/landscape_transfer.h"
#include "net/lockstep.h"

#include <memory>
#include <optional>
#include <string>

namespace tk {

struct NetzStart {
    std::unique_ptr<net::Lockstep> lockstep;
    std::string scenario_datei; // the scenario to load ("" = G.scenarionr's own)
    std::string fehler;         // why it could not start ("" = it did)
    // Joining: the landscape pair to play when it is not land/ under the scenario's number.
    std::optional<net::Landpaar> landpaar;
};

bool netzspiel(const StartOptionen& o);
// Host: waits for the other machines and sends them the seed and the scenario. Joining: takes
// them from the host; the scenario is stored in the user folder under a name of our own, and
// the landscape pair is looked for by checksum or else sent by the host (net/landscape_transfer.h).
// Both seed the random number generators with the battle's seed and install the lockstep as the
// input hook. Call it with the folders set up and before the battle's first input.
NetzStart netz_starten(const StartOptionen& o);
// Loads the battle's landscape: the pair found or received when joining, else G.landnr's.
void netz_landschaft_laden(const NetzStart& netz);

} // namespace tk
