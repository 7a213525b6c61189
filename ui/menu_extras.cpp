// The extras menu, its target menus, the status displays and the key prompt.

#include "core/game_state.h"
#include "ui/menu_parts.h"
#include "ui/texts.h"

#include <optional>
#include <string>

namespace tk::menu {

namespace {

// True when s starts with anfang, because rfind from position 0 can only match there.
bool beginnt_mit(const std::string& s, std::string_view anfang) {
    return s.rfind(anfang, 0) == 0;
}

// Shows the seconds until an extra is ready; ready at 130 with zeitnowG 100 gives "n.a. (30 s)".
std::string nicht_bereit(int bereit) {
    return "n.a. (" + std::to_string(bereit - G.zeitnowG) + " s)";
}

// SpeedJump and Smoke carry their remaining uses as the digit before the closing bracket.
bool verbraucht(const std::string& eintrag) {
    // "Smoke (0)" counts as used up; "Smoke (2)" does not.
    const auto klammer = eintrag.rfind(')');
    return klammer != std::string::npos && klammer > 0 && eintrag[klammer - 1] == '0';
}

} // namespace

void extras_aufbau() {
    const int r = G.n;
    meldung("print", G.name[r]);
    meldung("print", "");
    // The entries are joined into one button line, up to and including "cancel". letzte is the
    // index of the last button shown.
    std::string zeile = "$ButtonX090/";
    int letzte = 0;
    for (int e = 0; e < kExtraSlots; ++e) {
        const std::string& eintrag = G.extras[r][e];
        std::string text = eintrag;
        // An entry that is still cooling down shows its remaining time instead of its name.
        // TarnSchirm is timed per robot, OrbitStrike per player.
        if (eintrag == "TarnSchirm" && G.tarnbereit[r] > G.zeitnowG) {
            text = nicht_bereit(G.tarnbereit[r]);
        } else if (beginnt_mit(eintrag, "OrbitStrike")) {
            const int p = G.spieler[r];
            if (p >= 0 && p < kPlayers && G.orbitbereit[p] > G.zeitnowG)
                text = nicht_bereit(G.orbitbereit[p]);
        }
        zeile += text + "/";
        letzte = e;
        if (eintrag == "cancel") break;
    }
    meldung("print", zeile);
    knopfzeile(letzte, 0, 90);
}

std::optional<Menu> extras_wahl() {
    const int r = G.n;
    // The extras lie in one row, so the column chooses the entry. A column past the slots keeps
    // the menu open.
    if (G.menux < 0 || G.menux >= kExtraSlots) return std::nullopt;
    const std::string eintrag = G.extras[r][G.menux];
    G.extra_nr = G.menux;
    if (eintrag == "StatusSpy") return Menu::SpyZielwahl;
    if (eintrag == "Hijack") return Menu::HijackZielwahl;
    if (eintrag == "TarnSchirm" || beginnt_mit(eintrag, "Orbit") || eintrag == "Eject") {
        G.extra = eintrag;
        return Menu::Ende;
    }
    if (beginnt_mit(eintrag, "SpeedJump") || beginnt_mit(eintrag, "Smoke")) {
        // A used-up entry still ends the menu but leaves G.extra empty.
        G.extra = verbraucht(eintrag) ? "" : eintrag;
        return Menu::Ende;
    }
    if (eintrag == "cancel") return Menu::Ende;
    // An unknown entry sets an error text and keeps the menu open.
    G.fehlertext = "EXTRAS " + eintrag + " gibt es nicht";
    return std::nullopt;
}

std::optional<Menu> spy_ziel_wahl() {
    const int ziel = gitter_eintrag();
    // A robot out of the game has no status to spy on: the grid stays open.
    if (ziel < 0 || ziel >= kRobotSlots || G.zeit[ziel] >= kOutOfGame) return std::nullopt;
    G.n2 = ziel;
    return Menu::SpyStatus;
}

std::optional<Menu> spy_status_wahl() {
    zeit(3);
    return Menu::Ende;
}

std::optional<Menu> hijack_ziel_wahl() {
    const int ziel = gitter_eintrag();
    // An empty cell, or a cursor outside the grid, keeps the menu open.
    if (ziel < 0) return std::nullopt;
    G.n2 = ziel;
    G.extra = "Hijack";
    return Menu::Ende;
}

void warte_taste_aufbau() {
    const std::string aufforderung = "$Taste  (drücke Taste|press Key) ";
    meldung("print", aufforderung);
    // The flag is cleared right after this check, so it keeps the prompt off the robot panel for
    // one prompt only.
    if (G.taste_ohne_panel == 0) robmeldung("print", aufforderung);
    G.taste_ohne_panel = 0;
    G.menux = G.menuy = 0;
}

} // namespace tk::menu
