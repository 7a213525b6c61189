// The modal message box and option list: they wait here, redrawing, until a button is clicked.
// The frame draws them while their text is set; which button lies under the mouse is found
// here, so a box can be answered whether or not anybody draws it.
#include "core/game_state.h"
#include "core/program_end.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/dialog_draw.h"
#include "presentation/mouse_state.h"
#include "ui/game_menu.h"
#include "ui/texts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tk {

namespace {

// Without a player at the screen (headless), a box takes the script's next `button` answer,
// or its first button after this long, so a scripted game can never hang in a box.
constexpr long long kHeadlessAntwortMs = 60000;

void eingaben_lesen() {
    platform::examine_keyboard();
    if (maus_stand_lesen()) fenster_geschlossen("window closed");
    if (platform::key_pushed(platform::Key::LeftAlt) && platform::key_pushed(platform::Key::F4))
        programm_beenden(0, "Alt+F4");
}

void warten_bis_losgelassen() {
    while (G.mausl) {
        show().frame();
        platform::delay(20);
        eingaben_lesen();
    }
}

} // namespace

bool box_treffer() {
    const int anzahl = static_cast<int>(knoepfe(G.boxknoepfe).size());
    G.boxzeile = G.mausy < kBoxKnopfY ? -1 : (G.mausy - kBoxKnopfY) / kKnopfAbstand;
    G.box_unter_maus = G.boxzeile >= 0 && G.boxzeile < anzahl && G.mausx >= kBoxKnopfX &&
                       G.mausx < kBoxKnopfX + kBoxKnopfBreite &&
                       (G.mausy - kBoxKnopfY) % kKnopfAbstand < kKnopfHoehe;
    return G.box_unter_maus;
}

Listenwahl liste_treffer() {
    Listenwahl treffer;
    if (G.listenzeilen <= 0) return treffer;
    const int zeilen = std::clamp(G.listenzeilen, 1, 20);
    const int spalten = std::clamp(G.listenspalten, 0, 20);
    const int links = list_left();
    for (int i = 1; i <= zeilen; ++i) {
        const int y = 112 + kKnopfAbstand * i;
        const int felder = G.liste[1][i].empty() ? 1 : spalten + 1;
        const int breite = (G.listenbreite - 10) / felder;
        for (int j = 0; j < felder; ++j) {
            const std::string& eintrag = G.liste[j][i];
            if (eintrag.empty() || eintrag[0] == '$') continue;
            const int x = links + 5 + breite * j;
            if (G.mausx >= x && G.mausx < x + breite - 2 && G.mausy >= y &&
                G.mausy < y + kKnopfHoehe)
                treffer = {i, j};
        }
    }
    return treffer;
}

int umlaufend(int wert, int hoechster) {
    if (wert < 0) return hoechster;
    if (wert > hoechster) return 0;
    return wert;
}

// The player's keys in a dialog: a key counts when it goes down, so the key that opened the
// dialog, still held, chooses nothing. Returns "w", "s", "space" or "".
struct TastenFlanke {
    std::string vorher;
    explicit TastenFlanke() : vorher(richtung_lesen(G.n)) {}
    std::string lesen() {
        const std::string jetzt = richtung_lesen(G.n);
        const std::string neu = jetzt != vorher ? jetzt : std::string();
        vorher = jetzt;
        return neu;
    }
};

// The mouse chooses again once it moves or clicks; resting on a button it leaves the keys be.
struct MausBewegung {
    int x = G.mausx, y = G.mausy;
    bool bewegt() {
        const bool ja = G.mausx != x || G.mausy != y || G.mausl;
        x = G.mausx;
        y = G.mausy;
        return ja;
    }
};

int box_warten() {
    const long long start = platform::elapsed_ms();
    int wahl = -1; // the button touched last, by the mouse or the keys
    TastenFlanke tasten;
    MausBewegung maus;
    bool mit_tasten = false;
    for (;;) {
        eingaben_lesen();
        if (box_treffer()) wahl = G.boxzeile;
        const bool maus_bewegt = maus.bewegt();
        const int anzahl = static_cast<int>(knoepfe(G.boxknoepfe).size());
        const std::string t = tasten.lesen();
        if (G.box_unter_maus && maus_bewegt) mit_tasten = false;
        if ((t == "w" || t == "s") && anzahl > 0) {
            const int von = wahl < 0 ? (t == "w" ? 0 : -1) : wahl;
            wahl = umlaufend(von + (t == "w" ? -1 : 1), anzahl - 1);
            mit_tasten = true;
        }
        if (mit_tasten) {
            // The keyboard's choice is lit as the mouse's would be.
            G.boxzeile = wahl;
            G.box_unter_maus = true;
        }
        show().frame();
        if (t == "space" && wahl >= 0 && wahl < anzahl) break;
        const bool auf_knopf = G.boxzeile >= 0 && G.boxzeile < anzahl && wahl == G.boxzeile;
        if (G.mausl && auf_knopf) break;
        if (const int antwort = platform::scripted_answer(); antwort > 0) {
            wahl = std::min(antwort, std::max(anzahl, 1)) - 1;
            break;
        }
        if (platform::config().headless && platform::elapsed_ms() - start > kHeadlessAntwortMs) {
            wahl = 0;
            break;
        }
        platform::delay(20);
    }
    G.boxtext.clear();
    G.boxknoepfe.clear();
    G.box_unter_maus = false;
    warten_bis_losgelassen();
    G.mausr = 0; // a right click in the box was the box's
    return wahl;
}

int box_fragen(const std::string& text, const std::string& knoepfe_text) {
    G.boxtext = text;
    G.boxknoepfe = knoepfe_text;
    return box_warten();
}

Listenwahl liste_warten() {
    const long long start = platform::elapsed_ms();
    // The options the keys step through: the first column's entries that can be chosen.
    std::vector<int> zeilen;
    for (int i = 1; i <= G.listenzeilen && i < 21; ++i)
        if (!G.liste[0][i].empty() && G.liste[0][i][0] != '$') zeilen.push_back(i);
    int tastenwahl = -1; // index into zeilen, -1 while the mouse chooses
    TastenFlanke tasten;
    MausBewegung maus;
    Listenwahl wahl;
    for (;;) {
        eingaben_lesen();
        wahl = liste_treffer();
        const bool maus_bewegt = maus.bewegt();
        const std::string t = tasten.lesen();
        if (wahl.zeile > 0 && maus_bewegt) tastenwahl = -1;
        const int anzahl = static_cast<int>(zeilen.size());
        if ((t == "w" || t == "s") && anzahl > 0) {
            const int von = tastenwahl < 0 ? (t == "w" ? 0 : -1) : tastenwahl;
            tastenwahl = umlaufend(von + (t == "w" ? -1 : 1), anzahl - 1);
        }
        if (tastenwahl >= 0) wahl = {zeilen[static_cast<std::size_t>(tastenwahl)], 0};
        G.listenmarke_zeile = wahl.zeile;
        G.listenmarke_spalte = wahl.spalte;
        show().frame();
        if (t == "space" && tastenwahl >= 0) break;
        if (G.mausl && wahl.zeile > 0) break;
        if (platform::config().headless && platform::elapsed_ms() - start > kHeadlessAntwortMs) {
            // Nobody answers: take the first option there is.
            wahl = {zeilen.empty() ? 0 : zeilen.front(), 0};
            break;
        }
        platform::delay(20);
    }
    for (auto& spalte : G.liste)
        spalte.fill("");
    G.listenzeilen = 0;
    G.listenmarke_zeile = G.listenmarke_spalte = 0;
    G.boxtext.clear();
    G.boxknoepfe.clear();
    warten_bis_losgelassen();
    G.mausr = 0;
    return wahl;
}

} // namespace tk
