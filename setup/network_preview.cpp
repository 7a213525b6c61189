/*
 * Drives a network guest's setup-screen preview of the host's landscape, found by checksum. zeigen
 * records the landscape number and checksum, and refreshes only when they change. zeigen_jetzt
 * shows a local pair with that checksum, or asks the host (seat 0) once and shows "being sent".
 * nehmen only stores an arriving pair, and weiter, called on every loop pass, saves a requested
 * pair, shows it again, and gives up once warten_ms has passed.
 */
#include "setup/network_preview.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/translate.h"
#include "net/checksum.h"
#include "net/landscape_transfer.h"
#include "platform/platform.h"
#include "setup/robot_selection.h"

namespace tk {

namespace {

// Bound on the pairs one setup asks for: a host that flips through its landscapes sends each once.
constexpr std::size_t kHoechstensErbeten = 32;

// Shows no files, with only the "unreadable" text.
void unlesbar() {
    vorschau_aus("", "", translate("(nicht lesbar|unreadable)"));
}

} // namespace

NetzVorschau::NetzVorschau(net::Lockstep& ls, int warten_ms) : ls_(ls), warten_ms_(warten_ms) {}

// Calls with the same number and checksum do not refresh again, so one landscape is not asked for
// on every frame.
void NetzVorschau::zeigen(int landnr, std::uint64_t pruefsumme) {
    const std::pair<int, std::uint64_t> jetzt{landnr, pruefsumme};
    if (gezeigt_ != jetzt) {
        gezeigt_ = jetzt;
        zeigen_jetzt();
    }
    // The screen's own preview of G.landnr stays off.
    G.vorschau_landnr = G.landnr;
}

void NetzVorschau::zeigen_jetzt() {
    wartet_ = false;
    const auto [landnr, pruefsumme] = *gezeigt_;
    // Checksum 0 means the host could not read its own pair, so nothing is asked for.
    if (pruefsumme == 0) return unlesbar();
    if (const auto paar = net::landpaar_suchen(pruefsumme, landnr)) {
        log("Netzwerk: Vorschau " + net::pruefsumme_hex(pruefsumme) + " " + paar->bild);
        return vorschau_aus(paar->bild, paar->daten, "");
    }
    const auto erbeten = erbeten_.find(pruefsumme);
    if (erbeten == erbeten_.end()) {
        // At most 32 different checksums are asked for; the 33rd new one is shown as unreadable
        // without a request.
        if (erbeten_.size() >= kHoechstensErbeten) return unlesbar();
        log("Netzwerk: Landschaft " + net::pruefsumme_hex(pruefsumme) +
            " fuer die Vorschau erbeten");
        erbeten_[pruefsumme] = platform::wall_ms();
        ls_.send_to_seat(0, net::LandscapeWanted{pruefsumme});
    } else if (platform::wall_ms() - erbeten->second > warten_ms_) {
        return unlesbar();
    }
    wartet_ = true;
    vorschau_aus("", "", translate("(wird übertragen|being sent)"));
}

// Keeps only the latest pair; one that weiter has not handled yet is overwritten.
bool NetzVorschau::nehmen(const net::Message& m) {
    const auto* paar = std::get_if<net::Landscape>(&m);
    if (!paar) return false;
    angekommen_ = *paar;
    return true;
}

void NetzVorschau::weiter() {
    if (angekommen_) {
        const net::Landscape paar = std::move(*angekommen_);
        angekommen_.reset();
        // The checksum is computed from the received content, so a pair is matched by what it
        // holds.
        const std::uint64_t pruefsumme = net::landscape_checksum(paar.picture, paar.terrain);
        // Only a pair asked for is kept; the host's answer names no checksum of its own.
        if (erbeten_.contains(pruefsumme)) {
            const net::Empfang e = net::landpaar_speichern(paar, pruefsumme);
            if (e.dateien)
                log("Netzwerk: Landschaft empfangen: " + e.dateien->bild);
            else
                log("Netzwerk: Landschaft abgelehnt: " + e.fehler);
            // Shown again only if it is still the landscape on screen. zeigen_jetzt finds the pair
            // if it was saved; if it still waits, saving failed.
            if (gezeigt_ && gezeigt_->second == pruefsumme) {
                zeigen_jetzt();
                // Refused: the preview does not wait on for it.
                if (wartet_) unlesbar();
                wartet_ = false;
            }
        }
    }
    // Checked on every call, so a pair that never arrives ends as unreadable after warten_ms.
    if (wartet_ && gezeigt_) {
        const auto erbeten = erbeten_.find(gezeigt_->second);
        if (erbeten != erbeten_.end() && platform::wall_ms() - erbeten->second > warten_ms_) {
            wartet_ = false;
            unlesbar();
        }
    }
}

} // namespace tk
