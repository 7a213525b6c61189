#include "app/network_game.h"

#include "core/catalogue.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/scenario_file.h"
#include "net/checksum.h"
#include "platform/platform.h"

#include <cstdlib>
#include <random>

namespace tk {

bool netzspiel(const StartOptionen& o) {
    return !o.netz_host.empty() || !o.netz_join.empty();
}

NetzStart netz_starten(const StartOptionen& o) {
    NetzStart start;
    net::LockstepOptions lo;
    lo.players = o.netz_spieler;
    lo.timeout_ms = o.netz_timeout;
    lo.versions.game = o.version;
    // Test switches: another game version, a state that goes its own way at a poll, and a
    // machine that hangs at a poll.
    if (const char* v = std::getenv("TESSAROK_NET_GAME_VERSION")) lo.versions.game = v;
    if (const char* p = std::getenv("TESSAROK_NET_DESYNC")) lo.desync_at = std::atoll(p);
    if (const char* p = std::getenv("TESSAROK_NET_STALL")) lo.stall_at = std::atoll(p);
    if (const char* p = std::getenv("TESSAROK_NET_HOLD")) lo.hold_ms = std::atoi(p);
    katalog_lesen();
    lo.versions.catalogue = net::catalogue_checksum();

    if (!o.netz_host.empty()) {
        const auto adresse = platform::host_address(o.netz_host);
        if (!adresse) return NetzStart{nullptr, "", "--host " + o.netz_host + ": [ADDRESS:]PORT"};
        if (o.scenario < 0)
            return NetzStart{nullptr, "", "--host: a network battle starts from --scenario N"};
        lo.address = *adresse;
        const auto bytes = platform::read_file(scenariodatei(o.scenario));
        if (!bytes) return NetzStart{nullptr, "", "cannot read " + scenariodatei(o.scenario)};
        net::BattleSetup setup;
        setup.seed = o.seed ? *o.seed : std::random_device{}();
        setup.scenario = *bytes;
        setup.machines = static_cast<std::uint8_t>(o.netz_spieler);
        start.lockstep = net::Lockstep::host(lo, setup, &start.fehler);
        if (!start.lockstep) return start;
        platform::seed_random(setup.seed);
        log("Netzwerk: Gastgeber, Seed " + std::to_string(setup.seed));
    } else {
        const auto adresse = platform::join_address(o.netz_join);
        if (!adresse) return NetzStart{nullptr, "", "--join " + o.netz_join + ": ADDRESS:PORT"};
        lo.address = *adresse;
        if (!o.netz_marke.empty()) {
            const auto marke = net::parse_token(o.netz_marke);
            if (!marke) return NetzStart{nullptr, "", "--rejoin " + o.netz_marke + ": TOKEN"};
            lo.rejoin_token = *marke;
        }
        net::BattleSetup setup;
        start.lockstep = net::Lockstep::join(lo, &setup, &start.fehler);
        if (!start.lockstep) return start;
        if (setup.scenario.empty()) {
            start.lockstep.reset();
            start.fehler = "the host sent no scenario";
            return start;
        }
        start.scenario_datei = benutzerordner() + "network_scenario.txt";
        if (!platform::write_lines(start.scenario_datei,
                                   platform::lines_from_bytes(setup.scenario))) {
            start.lockstep.reset();
            start.fehler = "cannot write " + start.scenario_datei;
            return start;
        }
        platform::seed_random(setup.seed);
        log("Netzwerk: Spieler " + std::to_string(start.lockstep->seat() + 1) + ", Seed " +
            std::to_string(setup.seed));
    }
    platform::set_input_hook(start.lockstep.get());
    return start;
}

} // namespace tk
