/*
 * Shares the setup screen between the host and its guests. On the host, NetzAufstellung sends the
 * screen's state to every guest as SetupView and caches each landscape's checksum. It answers
 * LandscapeWanted with that landscape's pair at most once per seat, and queues guests' SetupChoice
 * clicks for fremde_wahl, which passes on only those of the seat whose turn it is. On a guest,
 * netz_zuschauen applies each SetupView, drives the NetzVorschau, sends this player's clicks, and
 * answers the host's PlaceAsk through platz_waehlen until the BattleSetup arrives.
 */
#include "setup/network_setup.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/translate.h"
#include "net/checksum.h"
#include "net/landscape_transfer.h"
#include "platform/platform.h"
#include "setup/landscape_choice.h"
#include "setup/network_deployment.h"
#include "setup/network_preview.h"
#include "setup/robot_selection.h"
#include "setup/setup_screen.h"

namespace tk {

namespace pf = platform;

namespace {

// Kinds 1..5 may come from a guest; 6 is the landscape choice, which stays with the host.
constexpr int kWahlPlatz = 1, kWahlSteuerwahl = 4, kWahlWeiter = 5, kWahlLand = 6;
const char* const kSteuerungen[] = {"HUMAN", "CPU", "CPU+"};

// A "$G" prefix marks a secret row. The name is matched against typname, with the last match
// winning; a row with no match gives nullopt and is dropped. A control text not among the three
// leaves steuerung at its default.
std::optional<net::SetupRow> zeile_von(const std::array<std::string, 2>& z) {
    std::string name = z[0];
    net::SetupRow row;
    row.geheim = name.rfind("$G", 0) == 0;
    if (row.geheim) name.erase(0, 2);
    int typ = -1;
    for (int t = 0; t <= robtypmaxG; ++t)
        if (G.typname[static_cast<std::size_t>(t)] == name) typ = t;
    if (typ < 0) return std::nullopt;
    row.robart = static_cast<std::uint8_t>(typ);
    for (std::uint8_t s = 0; s < 3; ++s)
        if (z[1] == kSteuerungen[s]) row.steuerung = s;
    return row;
}

// Rebuilds each list row in the form zeile_von reads: "$G" plus the type name, and the control
// text. Rows beyond the view's list are emptied.
void anwenden(const net::SetupView& v) {
    G.wahlspieler = v.wahlspieler;
    G.landnr = v.landnr;
    G.steuerwahl = v.steuerwahl;
    for (std::size_t r = 0; r < G.spielerliste.size(); ++r) {
        auto& z = G.spielerliste[r];
        if (r < v.liste.size()) {
            const net::SetupRow& row = v.liste[r];
            z = {(row.geheim ? "$G" : "") + G.typname[row.robart], kSteuerungen[row.steuerung]};
        } else {
            z = {"", ""};
        }
    }
    for (std::size_t s = 0; s < v.steuerart.size(); ++s)
        G.steuerart[s] = v.steuerart[s];
}

} // namespace

NetzAufstellung::NetzAufstellung(net::Lockstep& ls, int maschinen)
    : ls_(ls), maschinen_(maschinen) {
    // A landscape request is answered at once. A click is kept only if its seat field matches the
    // sending connection, and at most 64 wait; extra clicks are still consumed.
    ls_.set_other_messages([this](int seat, const net::Message& m) {
        if (const auto* l = std::get_if<net::LandscapeWanted>(&m)) {
            landschaft_senden(seat, l->landscape);
            return true;
        }
        const auto* w = std::get_if<net::SetupChoice>(&m);
        if (!w) return false;
        // Only the seat's own clicks; whether it is that seat's turn is asked when it is taken.
        if (w->seat == seat && wahlen_.size() < 64) wahlen_.push_back(*w);
        return true;
    });
}

NetzAufstellung::~NetzAufstellung() {
    ls_.set_other_messages(nullptr);
}

// Cached per landscape number, 0 for an unreadable one included, so a landscape changed after its
// first use keeps its old value.
std::uint64_t NetzAufstellung::pruefsumme(int landnr) {
    if (const auto p = pruefsummen_.find(landnr); p != pruefsummen_.end()) return p->second;
    std::uint64_t wert = 0;
    if (landschaft_lesbar(landnr))
        if (const auto paar = net::landpaar_lesen(net::landpaar_von(landnr)))
            wert = net::landscape_checksum(paar->picture, paar->terrain);
    pruefsummen_[landnr] = wert;
    return wert;
}

// The checksum must be one this screen computed, and 0 is never sent. A second request from the
// same seat for the same checksum gets nothing. A pair that fails to read after being marked sent
// is not retried.
void NetzAufstellung::landschaft_senden(int seat, std::uint64_t wert) {
    // Only a landscape this screen showed, and each once to a machine: asking costs it megabytes.
    for (const auto& [landnr, p] : pruefsummen_) {
        if (p != wert || wert == 0) continue;
        if (!gesendet_.insert({seat, wert}).second) return;
        if (const auto paar = net::landpaar_lesen(net::landpaar_von(landnr))) {
            log("Netzwerk: Landschaft " + std::to_string(landnr) + " an Spieler " +
                std::to_string(seat + 1));
            ls_.send_to_seat(seat, *paar);
        }
        return;
    }
    ls_.send_to_seat(
        seat, net::Refusal{net::RefusalReason::BadMessage, "no landscape with that checksum"});
}

// Of the landscape choices only 0 and 1 are allowed; other kinds are local only while the choosing
// player is not at another connected machine.
bool NetzAufstellung::eigene_wahl(int art, int nr) const {
    if (art == kWahlLand) return nr == 0 || nr == 1; // the arrows; no creating or deleting
    return !anderswo();
}

// Seat 0 is the host; a seat out of range or not connected counts as here.
bool NetzAufstellung::anderswo() const {
    const int s = G.wahlspieler;
    return s > 0 && s < maschinen_ && ls_.seat_connected(s);
}

// Pumps for up to warten_ms, then drops queued clicks from seats whose turn it is not, clicks
// while the turn is local, and kinds outside 1..5. Returns the first click left.
std::optional<std::pair<int, int>> NetzAufstellung::fremde_wahl(int warten_ms) {
    ls_.pump(warten_ms);
    while (!wahlen_.empty()) {
        const net::SetupChoice w = wahlen_.front();
        wahlen_.pop_front();
        if (w.seat == G.wahlspieler && anderswo() && w.art >= kWahlPlatz && w.art <= kWahlWeiter)
            return std::pair<int, int>{w.art, w.nr};
    }
    return std::nullopt;
}

// Rows with an empty name are skipped and rows that do not parse are dropped. The view goes to
// seats 1..maschinen-1, then a pump with no wait sends it.
void NetzAufstellung::zeigen() {
    net::SetupView v;
    v.wahlspieler = static_cast<std::uint8_t>(G.wahlspieler);
    v.landnr = static_cast<std::uint16_t>(G.landnr);
    v.steuerwahl = static_cast<std::uint8_t>(G.steuerwahl);
    for (const auto& z : G.spielerliste) {
        if (z[0].empty()) continue;
        if (const auto row = zeile_von(z)) v.liste.push_back(*row);
    }
    for (std::size_t s = 0; s < v.steuerart.size(); ++s)
        v.steuerart[s] = static_cast<std::uint8_t>(G.steuerart[s]);
    v.landscape = pruefsumme(G.landnr);
    for (int s = 1; s < maschinen_; ++s)
        ls_.send_to_seat(s, v);
    ls_.pump(0);
}

// The handler captures locals by reference, so each return path clears it first. zuletzt marks the
// last sign from the host, and warten_ms of silence ends a headless run.
std::optional<net::BattleSetup> netz_zuschauen(net::Lockstep& ls, int warten_ms) {
    std::optional<net::SetupView> bild;
    std::optional<net::BattleSetup> fertig;
    std::optional<net::PlaceAsk> frage;
    NetzVorschau vorschau(ls, warten_ms);
    ls.set_other_messages([&](int, const net::Message& m) {
        if (vorschau.nehmen(m)) return true;
        if (const auto* v = std::get_if<net::SetupView>(&m)) {
            bild = *v;
            return true;
        }
        if (const auto* s = std::get_if<net::BattleSetup>(&m)) {
            fertig = *s;
            return true;
        }
        if (const auto* f = std::get_if<net::PlaceAsk>(&m)) {
            frage = *f;
            return true;
        }
        return false;
    });
    wahlbild_aufbauen();
    // No player's turn and no robots until the host's first view arrives.
    G.wahlspieler = 0;
    G.maxrobG = -1;
    // Nothing to preview before the host shows its screen.
    vorschau_aus("", "", translate("(wird übertragen|being sent)"));
    long long zuletzt = platform::wall_ms();
    long long gesendet = -1; // when the last click went out, until the host shows its result
    const int seat = ls.seat();
    while (!fertig) {
        // The host's deployment asks this player to place a robot.
        if (frage) {
            const net::PlaceAsk f = *frage;
            frage.reset();
            net::Placement p;
            {
                // Scoped so the network is pumped during placement and the previous Show is back
                // before the answer goes out.
                const NetzImTakt im_takt(ls);
                p = platz_waehlen(f, seat);
            }
            ls.send_to_seat(0, p);
            ls.pump(0);
            zuletzt = platform::wall_ms();
            continue;
        }
        if (bild) {
            anwenden(*bild);
            vorschau.zeigen(bild->landnr, bild->landscape);
            bild.reset();
            zuletzt = platform::wall_ms();
            gesendet = -1;
        }
        vorschau.weiter();
        // The next click is taken on the list as the host has it after this one.
        if (gesendet >= 0 && platform::wall_ms() - gesendet < 2000) {
            ls.pump(20);
            continue;
        }
        wahl_zeichnen("");
        const bool dran = G.wahlspieler == seat;
        // A script plays only this player's turn; a person sees the others' turns go by.
        const bool skript = pf::config().headless;
        // Headless and not this seat's turn: only pumping. After warten_ms without the host, the
        // loop breaks with fertig empty and nullopt is returned.
        if (!dran && skript) {
            ls.pump(20);
            if (platform::wall_ms() - zuletzt > warten_ms) break;
            continue;
        }
        switch (pf::wait_window_event(dran ? 250 : 50)) {
        case pf::WindowEvent::Timer:
            pf::examine_keyboard();
            ls.pump(skript && !pf::script_input_left() ? 20 : 0);
            // A script with no input left on its own turn gives up after warten_ms of silence.
            if (skript && !pf::script_input_left() && platform::wall_ms() - zuletzt > warten_ms) {
                vorschau.weiter();
                ls.set_other_messages(nullptr);
                wahlbild_freigeben();
                return std::nullopt;
            }
            break;
        case pf::WindowEvent::LeftDown:
            pf::examine_mouse_for(1);
            wahl_zeichnen("");
            // Sends only on this seat's turn, for kinds 1..5, a control choice below 4, and a
            // number in 0..robtypmaxG+2.
            if (dran && G.wahl_art >= kWahlPlatz && G.wahl_art <= kWahlWeiter &&
                (G.wahl_art != kWahlSteuerwahl || G.wahl_nr < 4) && G.wahl_nr >= 0 &&
                G.wahl_nr <= robtypmaxG + 2) {
                ls.send_to_seat(0, net::SetupChoice{static_cast<std::uint8_t>(seat),
                                                    static_cast<std::uint8_t>(G.wahl_art),
                                                    static_cast<std::uint8_t>(G.wahl_nr)});
                gesendet = platform::wall_ms();
            }
            ls.pump(0);
            break;
        case pf::WindowEvent::Close:
            fenster_geschlossen("Aufstellungsfenster geschlossen");
        default:
            ls.pump(0);
            break;
        }
    }
    // A view that came together with the BattleSetup is still applied.
    if (bild) anwenden(*bild);
    // A pair that came with the battle is kept: the battle's start finds it.
    vorschau.weiter();
    ls.set_other_messages(nullptr);
    wahlbild_freigeben();
    return fertig;
}

} // namespace tk
