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
#include "presentation/battlefield_draw.h"
#include "presentation/robot_images.h"
#include "setup/deployment_modes.h"
#include "setup/network_deployment.h"
#include "setup/network_setup.h"
#include "setup/setup_screen.h"
#include "ui/texts.h"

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

// The landscape pair the scenario names, as the host sends it.
std::optional<net::Landscape> land_des_scenarios(std::span<const std::uint8_t> scenario) {
    const int landnr = landnr_von(scenario);
    auto paar = landnr < 0 ? std::nullopt : net::landpaar_lesen(net::landpaar_von(landnr));
    // Test switch: the pair goes out damaged (its checksum is the damaged one's).
    if (paar && std::getenv("TESSAROK_NET_DAMAGE_LANDSCAPE") && paar->picture.size() > 2)
        paar->picture[0] = paar->picture[1] = 'X';
    return paar;
}

// What a network setup screen leaves in G besides its choice differs between machines (the
// info card, for one, writes the types it shows into robart): the battle starts from the state
// before it, with the control methods chosen there.
class ZustandBewahren {
  public:
    ZustandBewahren() : vorher_(std::make_unique<GameState>(G)) {}
    ~ZustandBewahren() {
        const auto steuerart = G.steuerart;
        G = *vorher_;
        G.steuerart = steuerart;
    }
    ZustandBewahren(const ZustandBewahren&) = delete;
    ZustandBewahren& operator=(const ZustandBewahren&) = delete;

  private:
    std::unique_ptr<GameState> vorher_;
};

// The host deploys the chosen robots before it sends the battle, on the battlefield as a battle
// on one machine does: it chooses the way from the deployment list, and a robot a person places
// is placed on its player's machine. A headless host with nobody left to choose takes fixed
// halves at once.
void netz_aufstellen(net::Lockstep& ls, int maschinen) {
    roboter_fuellen();
    if (platform::config().headless && !platform::script_input_left()) {
        aufstellen(1, 0);
        return;
    }
    if (G.vorschau_landnr != G.landnr) landschaft_laden(G.landnr);
    malen_spielfeld("init");
    sprites_laden();
    for (int j = 0; j <= letzter_robot(); ++j) {
        robbild_vorbereiten(j);
        // Off the grid until placed, so no chosen field is taken by a robot not yet placed.
        G.wf[j] = G.sf[j] = -1;
        G.xpixel[j] = -20;
        G.ypixel[j] = -50;
        G.haltung[j] = 2;
        G.sichtbar[j] = -1;
    }
    const NetzImTakt im_takt(ls);
    const NetzPlatzieren anderswo(ls, maschinen);
    aufstellung_liste_fuellen();
    const Listenwahl wahl = liste_warten();
    aufstellen(wahl.zeile, wahl.spalte);
    for (int j = 0; j <= letzter_robot(); ++j)
        log("aufstellung: Roboter " + std::to_string(j) + " Feld " + std::to_string(G.wf[j]) + "/" +
            std::to_string(G.sf[j]) + " Richtung " + std::to_string(G.a[j]));
}

// The setup screen draws on the screen the title menu left open, or on a new one.
bool bildschirm() {
    return platform::screen_open() || platform::open_screen("TK Tessarok");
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
    const long long ende = platform::wall_ms() + 4LL * timeout_ms;
    while (!paar && platform::wall_ms() < ende)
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
    if (const char* p = std::getenv("TESSAROK_NET_HOLD")) lo.hold_ms = std::atoi(p);
    katalog_lesen();
    lo.versions.catalogue = net::catalogue_checksum();

    if (!o.netz_host.empty()) {
        const auto adresse = platform::host_address(o.netz_host);
        if (!adresse) return fehlschlag("--host " + o.netz_host + ": [ADDRESS:]PORT");
        lo.address = *adresse;
        net::BattleSetup setup;
        setup.seed = o.seed ? *o.seed : std::random_device{}();
        setup.machines = static_cast<std::uint8_t>(o.netz_spieler);
        // Without a scenario the machines meet first and choose the battle on the setup
        // screen; their setup's empty scenario says so.
        if (o.scenario >= 0) {
            const auto bytes = platform::read_file(scenariodatei(o.scenario));
            if (!bytes) return fehlschlag("cannot read " + scenariodatei(o.scenario));
            setup.scenario = *bytes;
        }
        std::optional<net::Landscape> paar;
        const auto land_nehmen = [&] {
            paar = land_des_scenarios(setup.scenario);
            if (paar) setup.landscape = net::landscape_checksum(paar->picture, paar->terrain);
            return paar.has_value();
        };
        if (o.scenario >= 0 && !land_nehmen())
            return fehlschlag("cannot read the scenario's landscape");
        start.lockstep = net::Lockstep::host(lo, setup, &start.fehler);
        if (!start.lockstep) return start;
        if (o.scenario < 0) {
            if (!bildschirm()) return fehlschlag("cannot open the screen");
            std::vector<std::string> zeilen;
            {
                const ZustandBewahren bewahrt;
                NetzAufstellung aufstellung(*start.lockstep, o.netz_spieler);
                while (init_wahle_Roboter(&aufstellung) != 0) {
                }
                // The chosen robots have no fields yet. The host deploys them and sends the
                // battle with its fields: a deployment on every machine would ask each
                // machine's own screen whether anybody is there to place robots.
                netz_aufstellen(*start.lockstep, o.netz_spieler);
                zeilen = scenario_zeilen_jetzt();
            }
            start.scenario_datei = benutzerordner() + "network_scenario.txt";
            if (!platform::write_lines(start.scenario_datei, zeilen))
                return fehlschlag("cannot write " + start.scenario_datei);
            setup.scenario = *platform::read_file(start.scenario_datei);
        }
        if (o.scenario < 0 && !land_nehmen())
            return fehlschlag("cannot read the scenario's landscape");
        // Before the battle goes out: a guest may ask for the landscape at once.
        landschaft_anbieten(*start.lockstep,
                            std::make_shared<const net::Landscape>(std::move(*paar)),
                            setup.landscape);
        if (o.scenario < 0) {
            for (int seat = 1; seat < o.netz_spieler; ++seat)
                start.lockstep->send_to_seat(seat, setup);
            start.lockstep->pump(0);
        }
        platform::seed_random(setup.seed);
        log("Netzwerk: Gastgeber, Seed " + std::to_string(setup.seed));
    } else {
        const auto adresse = platform::join_address(o.netz_join);
        if (!adresse) return fehlschlag("--join " + o.netz_join + ": ADDRESS:PORT");
        lo.address = *adresse;
        if (!o.netz_marke.empty()) {
            const auto marke = net::parse_token(o.netz_marke);
            if (!marke)
                return NetzStart{nullptr, "", "--rejoin " + o.netz_marke + ": TOKEN", std::nullopt};
            lo.rejoin_token = *marke;
        }
        net::BattleSetup setup;
        start.lockstep = net::Lockstep::join(lo, &setup, &start.fehler);
        if (!start.lockstep) return start;
        if (setup.scenario.empty()) {
            // The host's setup screen comes first; the battle's setup follows it.
            if (!bildschirm()) return fehlschlag("cannot open the screen");
            std::optional<net::BattleSetup> gewaehlt;
            {
                const ZustandBewahren bewahrt;
                gewaehlt = netz_zuschauen(*start.lockstep, 6 * lo.timeout_ms);
            }
            if (!gewaehlt || gewaehlt->scenario.empty())
                return fehlschlag(translate("(der Gastgeber hat keine Schlacht gesendet|the host "
                                            "sent no battle)"));
            setup = std::move(*gewaehlt);
        }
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
    platform::restart_poll_count();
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
