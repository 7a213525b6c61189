// The input loop of the command menu: keyboard (both control methods), mouse and gamepad.

#include "battlefield/grid.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "ui/command_menu.h"
#include "ui/game_menu.h"
#include "ui/texts.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

constexpr int kMenuX0 = 31;      // left edge of the message window
constexpr int kMenuY0 = 673;     // its top line
constexpr int kWiederholMs = 60; // a held key repeats its step this often
// A headless run whose script has ended chooses the entry under the cursor after this long
// instead of waiting forever, as the message box does.
constexpr long long kHeadlessWahlMs = 60000;

void neu_malen() {
    show().frame();
}

// An invalid robot or player counts as control method 0, the WASD keyboard.
int steuerart_von(int r) {
    if (r < 0 || r >= kRobotSlots) return 0;
    const int p = G.spieler[r];
    return p >= 0 && p < kPlayers ? G.steuerart[p] : 0;
}

// Wraps one step past either end. With hoechster 3, -1 gives 3 and 4 gives 0.
int umlaufend(int wert, int hoechster) {
    if (wert < 0) return hoechster;
    if (wert > hoechster) return 0;
    return wert;
}

void maus_lesen() {
    platform::examine_mouse();
    G.mausx = platform::mouse_x();
    G.mausy = platform::mouse_y();
    G.mausl = platform::mouse_button(1) ? 1 : 0;
    G.mausr = platform::mouse_button(2) ? 1 : 0;
    // Every loop that reads the mouse therefore also notices a closed window.
    if (platform::quit_requested()) fenster_geschlossen("Fenster geschlossen");
}

void warten_bis_maus_los() {
    for (;;) {
        maus_lesen();
        if (!G.mausl) return;
        neu_malen();
        platform::delay(10);
    }
}

// After a choice by key: nothing happens until the key is let go.
void warten_bis_keine_taste(int r) {
    for (;;) {
        if (tasten_lesen(r).empty()) return;
        if (platform::quit_requested()) fenster_geschlossen("Fenster geschlossen");
        neu_malen();
        platform::delay(10);
    }
}

// A held key repeats every 60 ms.
void warten_auf_wiederholung(int r) {
    // The menu is redrawn once, and the wait ends as soon as no key is read. A tap therefore moves
    // one step, while a held key moves one step per 60 ms.
    neu_malen();
    const long long start = platform::elapsed_ms();
    while (platform::elapsed_ms() - start < kWiederholMs) {
        if (tasten_lesen(r).empty()) return;
        platform::delay(10);
    }
}

bool maus_spieler() {
    // Only the area below the battlefield counts. With menu_abstand 300, mausx 400 gives column
    // (400 - 31) / 300 = 1. With row height 15, mausy 700 gives row (700 - 673) / 15 = 1. Both
    // values are clamped.
    if (G.mausy <= spielfeld_unten) return false;
    const int x = G.menu_abstand > 0 ? (G.mausx - kMenuX0) / G.menu_abstand : 0;
    const int y = G.menu_zeilenhoehe > 0 ? (G.mausy - kMenuY0) / G.menu_zeilenhoehe : 0;
    G.menux = std::clamp(x, 0, std::max(0, G.menuxmax));
    G.menuy = std::clamp(y, 0, std::max(0, G.menuymax));
    // Hovering only moves the cursor. A left click chooses, and waiting for the release keeps one
    // click from choosing twice.
    if (!G.mausl) return false;
    meldung("cls");
    warten_bis_maus_los();
    return true;
}

bool gamepad_spieler() {
    platform::examine_gamepad();
    const int dx = platform::gamepad_axis_x();
    const int dy = platform::gamepad_axis_y();
    // The stick steps with wraparound, then waits up to 60 ms or until it is centred; this sets
    // the repeat rate.
    if (dx != 0 || dy != 0) {
        G.menux = umlaufend(G.menux + dx, G.menuxmax);
        G.menuy = umlaufend(G.menuy + dy, G.menuymax);
        const long long start = platform::elapsed_ms();
        while (platform::elapsed_ms() - start < kWiederholMs) {
            neu_malen();
            platform::examine_gamepad();
            if (platform::gamepad_axis_x() == 0 && platform::gamepad_axis_y() == 0) break;
        }
    }
    if (!platform::gamepad_button(2)) return false;
    meldung("cls");
    neu_malen();
    do {
        neu_malen();
        platform::examine_gamepad();
        if (platform::quit_requested()) fenster_geschlossen("Fenster geschlossen");
    } while (platform::gamepad_button(2));
    return true;
}

// One reading of the keyboard of robot r's player; true when it chose the entry.
bool tastatur(int r) {
    G.taste = tasten_lesen(r);
    const std::string& t = G.taste;
    if (t == "a" || t == "d") {
        G.menux = umlaufend(G.menux + (t == "a" ? -1 : 1), G.menuxmax);
        warten_auf_wiederholung(r);
    } else if (t == "w" || t == "s") {
        G.menuy = umlaufend(G.menuy + (t == "w" ? -1 : 1), G.menuymax);
        warten_auf_wiederholung(r);
    } else if (t == "space" || t == "zahl1-7" || t == "armvou20" || t == "jkjgwj73") {
        meldung("cls");
        neu_malen();
        warten_bis_keine_taste(r);
        return true;
    } else if (t == "esc") {
        spielmenu("xmenu");
        xmenu_neu_aufbauen();
    } else if (t == "f2") {
        meldung("cls");
        G.boxtext.clear();
        G.boxknoepfe.clear();
        neu_malen();
        warten_bis_keine_taste(r);
    } else {
        // An idle reading sleeps 10 ms so the loop does not spin.
        platform::delay(10);
    }
    return false;
}

} // namespace

void xmenu_eingabe(int r) {
    const int art = steuerart_von(r);
    const long long start = platform::elapsed_ms();
    for (;;) {
        // A headless run chooses the entry under the cursor with "space" after 60 s without input.
        if (platform::config().headless && platform::elapsed_ms() - start > kHeadlessWahlMs) {
            log(std::string("xmenu: keine Eingabe, ") + wort(G.meG) + " waehlt selbst");
            G.taste = "space";
            return;
        }
        maus_lesen();
        G.mauszeiger = G.meG == Menu::Zielwahl ? "Zielfeld" : "";
        if (G.taste == "leftalt") G.mauszeiger = "leftalt";
        // Cleared each round, so only a click in this round sends zielwahl_wahl down the field
        // path.
        G.zielfeld_wf = G.zielfeld_sf = -1;

        // In the target menu, a left click on a battlefield field chooses that field for any
        // control method; a click elsewhere only redraws.
        if (G.mausl && G.meG == Menu::Zielwahl) {
            if (const Feld f = hilf_xfeld_yfeld(G.mausx, G.mausy); f.x >= 0 && f.y >= 0) {
                G.zielfeld_wf = f.x;
                G.zielfeld_sf = f.y;
                G.taste.clear();
                neu_malen();
                return;
            }
            neu_malen();
        }
        if (G.mausr) neu_malen(); // the redraw takes the automove order

        if (art == 2 && maus_spieler()) {
            G.taste.clear();
            return;
        }
        if (art == 3 && gamepad_spieler()) {
            G.taste.clear();
            return;
        }
        // The keyboard is read for every control method, so Esc and the function keys work for
        // mouse and gamepad players too; only their direction keys come back empty.
        if (tastatur(r)) return;
        neu_malen();
    }
}

} // namespace tk
