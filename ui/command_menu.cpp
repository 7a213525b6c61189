// One pass of the command menu: set up the menu named by G.meG, wait for a choice, carry it
// out and name the next menu.

#include "ui/command_menu.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "ui/menu_parts.h"
#include "ui/texts.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tk {

namespace menu {

// Lays out a single row of buttons: columns 0 to hoechste_spalte, no further rows, cursor on
// column start.
void knopfzeile(int hoechste_spalte, int start, int abstand) {
    G.menuxmax = hoechste_spalte;
    G.menuymax = 0;
    G.menux = start;
    G.menuy = 0;
    G.menu_abstand = abstand;
    G.menu_zeilenhoehe = 0;
}

void zeit(int t) {
    // Charges t to the robot whose turn it is, G.n.
    hilf_zeit_add(G.n, t);
}

} // namespace menu

// Sets up the menu named by G.meG; true means no input wait is needed, so xmenu skips
// xmenu_eingabe. That holds for NextWaffe every time, and for Attackvorgabe when its setup says
// so.
bool xmenu_aufbau() {
    switch (G.meG) {
    case Menu::Haupt:
        menu::haupt_aufbau();
        break;
    case Menu::Move:
        menu::move_aufbau();
        break;
    case Menu::Waitmove:
        menu::waitmove_aufbau();
        break;
    case Menu::Waffenwahl:
        menu::waffenwahl_aufbau();
        break;
    case Menu::Zielwahl:
    case Menu::SpyZielwahl:
    case Menu::HijackZielwahl:
        menu::zielwahl_aufbau(G.meG == Menu::Zielwahl);
        break;
    case Menu::NextWaffe:
        return true;
    case Menu::Attackvorgabe:
        return menu::attackvorgabe_aufbau();
    case Menu::Attackmessage:
        menu::attackmessage_aufbau();
        break;
    case Menu::Extras:
        menu::extras_aufbau();
        break;
    case Menu::WarteTaste:
        menu::warte_taste_aufbau();
        break;
    default:
        // The status menus are drawn by the status display; any other menu waits for one
        // key and then ends the turn.
        break;
    }
    return false;
}

void xmenu_neu_aufbauen() {
    const Menu m = G.meG;
    // Only the menus that print a plain button row; the others act or wait when set up.
    if (m != Menu::Haupt && m != Menu::Move && m != Menu::Waitmove && m != Menu::Waffenwahl) return;
    // Saved first because setup resets menux and menuy.
    const int x = G.menux, y = G.menuy;
    meldung("cls");
    robmeldung("cls");
    G.menu_abstand = 0;
    G.menu_zeilenhoehe = 0;
    xmenu_aufbau();
    // The old cursor is clamped into the new layout: column 5 in a row of columns 0 to 3 becomes
    // 3.
    G.menux = std::clamp(x, 0, std::max(0, G.menuxmax));
    G.menuy = std::clamp(y, 0, std::max(0, G.menuymax));
    show().frame();
}

// Carries out the choice and returns the next menu; an empty result leaves G.meG as it is.
// WarteTaste leads to Fehler, Status to Ende, and an unknown menu records an error text and ends.
std::optional<Menu> xmenu_ausfuehren() {
    switch (G.meG) {
    case Menu::Haupt:
        return menu::haupt_wahl();
    case Menu::Move:
        return menu::move_wahl();
    case Menu::Waitmove:
        return menu::waitmove_wahl();
    case Menu::Waffenwahl:
        return menu::waffenwahl_wahl();
    case Menu::Zielwahl:
        return menu::zielwahl_wahl();
    case Menu::SpyZielwahl:
        return menu::spy_ziel_wahl();
    case Menu::HijackZielwahl:
        return menu::hijack_ziel_wahl();
    case Menu::NextWaffe:
        return menu::next_waffe_wahl();
    case Menu::Attackvorgabe:
        return menu::attackvorgabe_wahl();
    case Menu::Attackmessage:
        return menu::attackmessage_wahl();
    case Menu::Extras:
        return menu::extras_wahl();
    case Menu::SpyStatus:
        return menu::spy_status_wahl();
    case Menu::WarteTaste:
        return Menu::Fehler;
    case Menu::Status:
        return Menu::Ende;
    default:
        G.fehlertext = std::string("xmenu: unbekanntes Menue ") + wort(G.meG);
        return Menu::Ende;
    }
}

void xmenu(int r) {
    log(std::string("proc xmenu meG$=") + wort(G.meG));
    log("AvailableScreenMemory()=" + std::to_string(platform::available_screen_memory()));
    meldung("cls");
    robmeldung("cls");
    G.menuxmax = G.menuymax = 0;
    // The cursor is set to -1 before setup; setup routines such as knopfzeile place it.
    G.menux = G.menuy = -1;
    G.menu_abstand = 0;
    G.menu_zeilenhoehe = 0;
    if (!xmenu_aufbau()) xmenu_eingabe(r);
    if (const std::optional<Menu> naechstes = xmenu_ausfuehren()) G.meG = *naechstes;
}

void xmenu() {
    // Uses the robot whose turn it is.
    xmenu(G.n);
}

} // namespace tk
