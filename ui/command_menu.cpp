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
#include <string>

namespace tk {

namespace menu {

void knopfzeile(int hoechste_spalte, int start, int abstand) {
    G.menuxmax = hoechste_spalte;
    G.menuymax = 0;
    G.menux = start;
    G.menuy = 0;
    G.menu_abstand = abstand;
    G.menu_zeilenhoehe = 0;
}

void zeit(int t) {
    hilf_zeit_add(t);
}

} // namespace menu

bool xmenu_aufbau() {
    const std::string& m = G.meG;
    if (m == "hauptMenu") {
        menu::haupt_aufbau();
    } else if (m == "moveMenu") {
        menu::move_aufbau();
    } else if (m == "waitmoveMenu") {
        menu::waitmove_aufbau();
    } else if (m == "waffenwahlMenu") {
        menu::waffenwahl_aufbau();
    } else if (m == "zielwahlMenu" || m == "zielwahlMenu2" || m == "zielwahlMenu3") {
        menu::zielwahl_aufbau(m == "zielwahlMenu");
    } else if (m == "NextWaffeMenu") {
        return true;
    } else if (m == "attackvorgabeMenu") {
        return menu::attackvorgabe_aufbau();
    } else if (m == "attackmessageMenu") {
        menu::attackmessage_aufbau();
    } else if (m == "extrasMenu") {
        menu::extras_aufbau();
    } else if (m == "warteTasteMenu") {
        menu::warte_taste_aufbau();
    }
    // "statusMenu" and "extras_StatusSpyMenu" are drawn by the status display; any unknown
    // menu waits for one key and then ends the turn.
    return false;
}

void xmenu_neu_aufbauen() {
    const std::string& m = G.meG;
    // Only the menus that print a plain button row; the others act or wait when set up.
    if (m != "hauptMenu" && m != "moveMenu" && m != "waitmoveMenu" && m != "waffenwahlMenu") return;
    const int x = G.menux, y = G.menuy;
    meldung("cls");
    robmeldung("cls");
    G.menu_abstand = 0;
    G.menu_zeilenhoehe = 0;
    xmenu_aufbau();
    G.menux = std::clamp(x, 0, std::max(0, G.menuxmax));
    G.menuy = std::clamp(y, 0, std::max(0, G.menuymax));
    show().frame();
}

std::string xmenu_ausfuehren() {
    const std::string& m = G.meG;
    if (m == "hauptMenu") return menu::haupt_wahl();
    if (m == "moveMenu") return menu::move_wahl();
    if (m == "waitmoveMenu") return menu::waitmove_wahl();
    if (m == "waffenwahlMenu") return menu::waffenwahl_wahl();
    if (m == "zielwahlMenu") return menu::zielwahl_wahl();
    if (m == "zielwahlMenu2") return menu::spy_ziel_wahl();
    if (m == "zielwahlMenu3") return menu::hijack_ziel_wahl();
    if (m == "NextWaffeMenu") return menu::next_waffe_wahl();
    if (m == "attackvorgabeMenu") return menu::attackvorgabe_wahl();
    if (m == "attackmessageMenu") return menu::attackmessage_wahl();
    if (m == "extrasMenu") return menu::extras_wahl();
    if (m == "extras_StatusSpyMenu") return menu::spy_status_wahl();
    if (m == "warteTasteMenu") return "FEHLER";
    if (m != "statusMenu") G.fehlertext = "xmenu: unbekanntes Menue " + m;
    return "ENDE";
}

void xmenu() {
    log("proc xmenu meG$=" + G.meG);
    log("AvailableScreenMemory()=" + std::to_string(platform::available_screen_memory()));
    meldung("cls");
    robmeldung("cls");
    G.menuxmax = G.menuymax = 0;
    G.menux = G.menuy = -1;
    G.menu_abstand = 0;
    G.menu_zeilenhoehe = 0;
    if (!xmenu_aufbau()) xmenu_eingabe();
    const std::string naechstes = xmenu_ausfuehren();
    if (!naechstes.empty()) G.meG = naechstes;
}

} // namespace tk
