#include "app/network_game.h"

#include "battlefield/terrain.h"
#include "core/catalogue.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/scenario_file.h"
#include "core/scenario_format.h"
#include "core/translate.h"
#include "net/checksum.h"
#include "platform/platform.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace tk {

namespace {

NetzStart fehlschlag(const std::string& fehler) {
    NetzStart start;
    start.fehler = fehler;
    return start;
}

// The landscape number a scenario file names; -1 when the file is refused.
int landnr_von(std::span<const std::uint8_t> scenario) {
    const ScenarioErgebnis e = scenario_lesen(zeilen_aus_bytes(scenario));
    return e.ok ? e.scenario.landnr : -1;
}

long long jetzt_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The host answers a guest that lacks the battle's landscape pair with the pair.
void landschaft_anbieten(net::Lockstep& ls, std::shared_ptr<const net::Landscape> paar,
                         std::uint64_t pruefsumme) {
    ls.set_other_messages([&ls, paar, pruefsumme](int seat, const net::Message& m) {
        const auto* w = std::get_if<net::LandscapeWanted>(&m);
        if (!w) return false;
        log("Netzwerk: Landschaft an Spieler " + std::to_string(seat + 1));
        if (w->landscape == pruefsumme)
            ls.send_to_seat(seat, *paar);
        else
            ls.send_to_seat(seat, net::Refusal{net::RefusalReason::BadMessage,
                                               "no landscape with that checksum"});
        return true;
    });
}

// A guest: the pair with the setup's checksum from this machine, else from the host. *fehler
// says why there is none.
std::optional<net::Landpaar> landschaft_holen(net::Lockstep& ls, const net::BattleSetup& setup,
                                              int timeout_ms, std::string* fehler) {
    const int nr = landnr_von(setup.scenario);
    if (auto hier = net::landpaar_suchen(setup.landscape, nr)) return hier;
    std::optional<net::Landscape> paar;
    ls.set_other_messages([&paar](int, const net::Message& m) {
        const auto* l = std::get_if<net::Landscape>(&m);
        if (l) paar = *l;
        return l != nullptr;
    });
    log("Netzwerk: Landschaft vom Gastgeber erbeten");
    ls.send_to_seat(0, net::LandscapeWanted{setup.landscape});
    // A few megabytes: bounded by the time-out a few times over.
    const long long ende = jetzt_ms() + 4LL * timeout_ms;
    while (!paar && jetzt_ms() < ende)
        ls.pump(20);
    ls.set_other_messages(nullptr);
    if (!paar) {
        *fehler = translate("(keine Landschaft vom Gastgeber|no landscape from the host)");
        return std::nullopt;
    }
    const net::Empfang e = net::landpaar_speichern(*paar, setup.landscape);
    if (!e.dateien) {
        *fehler = e.fehler;
        return std::nullopt;
    }
    log("Netzwerk: Landschaft empfangen: " + e.dateien->bild);
    return e.dateien;
}

} // namespace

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
    katalog_lesen();
    lo.versions.catalogue = net::catalogue_checksum();

    if (!o.netz_host.empty()) {
        const auto adresse = platform::host_address(o.netz_host);
        if (!adresse) return fehlschlag("--host " + o.netz_host + ": [ADDRESS:]PORT");
        if (o.scenario < 0) return fehlschlag("--host: a network battle starts from --scenario N");
        lo.address = *adresse;
        const auto bytes = platform::read_file(scenariodatei(o.scenario));
        if (!bytes) return fehlschlag("cannot read " + scenariodatei(o.scenario));
        const int landnr = landnr_von(*bytes);
        auto paar = landnr < 0 ? std::nullopt : net::landpaar_lesen(net::landpaar_von(landnr));
        if (!paar) return fehlschlag("cannot read landscape " + std::to_string(landnr));
        // Test switch: the pair goes out damaged (its checksum is the damaged one's).
        if (std::getenv("TESSAROK_NET_DAMAGE_LANDSCAPE") && paar->picture.size() > 2)
            paar->picture[0] = paar->picture[1] = 'X';
        net::BattleSetup setup;
        setup.seed = o.seed ? *o.seed : std::random_device{}();
        setup.scenario = *bytes;
        setup.machines = static_cast<std::uint8_t>(o.netz_spieler);
        setup.landscape = net::landscape_checksum(paar->picture, paar->terrain);
        start.lockstep = net::Lockstep::host(lo, setup, &start.fehler);
        if (!start.lockstep) return start;
        landschaft_anbieten(*start.lockstep,
                            std::make_shared<const net::Landscape>(std::move(*paar)),
                            setup.landscape);
        platform::seed_random(setup.seed);
        log("Netzwerk: Gastgeber, Seed " + std::to_string(setup.seed));
    } else {
        const auto adresse = platform::join_address(o.netz_join);
        if (!adresse) return fehlschlag("--join " + o.netz_join + ": ADDRESS:PORT");
        lo.address = *adresse;
        net::BattleSetup setup;
        start.lockstep = net::Lockstep::join(lo, &setup, &start.fehler);
        if (!start.lockstep) return start;
        if (setup.scenario.empty()) return fehlschlag("the host sent no scenario");
        start.scenario_datei = benutzerordner() + "network_scenario.txt";
        if (!platform::write_lines(start.scenario_datei,
                                   platform::lines_from_bytes(setup.scenario)))
            return fehlschlag("cannot write " + start.scenario_datei);
        start.landpaar = landschaft_holen(*start.lockstep, setup, lo.timeout_ms, &start.fehler);
        if (!start.landpaar) {
            start.lockstep.reset();
            return start;
        }
        // land/ under the scenario's number is what the battle loads anyway.
        if (*start.landpaar == net::landpaar_von(landnr_von(setup.scenario)))
            start.landpaar.reset();
        platform::seed_random(setup.seed);
        log("Netzwerk: Spieler " + std::to_string(start.lockstep->seat() + 1) + ", Seed " +
            std::to_string(setup.seed));
    }
    platform::set_input_hook(start.lockstep.get());
    return start;
}

void netz_landschaft_laden(const NetzStart& netz) {
    if (netz.landpaar)
        landschaft_laden_aus(netz.landpaar->bild, netz.landpaar->daten);
    else
        landschaft_laden(G.landnr);
}

} // namespace tk
