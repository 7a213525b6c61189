// The modal message box and option list. Both are drawn by the battlefield drawing while their
// text is set, and wait here, redrawing, until a button is clicked.
#include "core/game_state.h"
#include "core/turn.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "ui/texts.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {

using platform::rgb;

// Without a player at the screen (headless), a box takes the script's next `button` answer,
// or its first button after this long, so a scripted game can never hang in a box.
constexpr long long kHeadlessAntwortMs = 60000;

std::vector<std::string> knoepfe(const std::string& liste) {
    std::vector<std::string> aus;
    std::size_t start = 1;
    while (start <= liste.size()) {
        const std::size_t ende = liste.find('/', start);
        if (ende == std::string::npos) break;
        aus.push_back(liste.substr(start, ende - start));
        start = ende + 1;
    }
    return aus;
}

void rahmen(int x, int y, int w, int h) {
    platform::drawing_mode(platform::Mode::Default);
    platform::box(x, y, w, h, rgb(255, 255, 255));
    platform::box(x + 1, y + 1, w - 2, h - 2, rgb(48, 48, 48));
    platform::box(x + 4, y + 4, w - 8, h - 8, rgb(0, 0, 0));
}

void knopf(int x, int y, int w, const std::string& text, bool gewaehlt) {
    platform::drawing_mode(platform::Mode::Outlined);
    const auto farbe = gewaehlt ? rgb(255, 255, 0) : rgb(128, 128, 128);
    platform::box(x, y, w, 34, farbe);
    platform::drawing_mode(platform::Mode::Transparent);
    platform::draw_text(x + 7, y + 10, translate(text), farbe);
}

void eingaben_lesen() {
    platform::examine_keyboard();
    platform::examine_mouse();
    G.mausx = platform::mouse_x();
    G.mausy = platform::mouse_y();
    G.mausl = platform::mouse_button(1) ? 1 : 0;
    G.mausr = platform::mouse_button(2) ? 1 : 0;
    if (platform::quit_requested()) programm_beenden(0, "window closed");
    if (platform::key_pushed(platform::Key::LeftAlt) && platform::key_pushed(platform::Key::F4))
        programm_beenden(0, "Alt+F4");
}

void warten_bis_losgelassen() {
    while (G.mausl) {
        malen_spielfeld();
        platform::delay(20);
        eingaben_lesen();
    }
}

int list_left() {
    return (platform::kScreenWidth - G.listenbreite) / 2;
}

} // namespace

void box_malen() {
    if (G.boxtext.empty()) return;
    const auto k = knoepfe(G.boxknoepfe);
    const int anzahl = static_cast<int>(k.size());
    rahmen(298, 98, 404, 36 * anzahl + 54);
    platform::drawing_font(platform::Font::Small12);
    platform::drawing_mode(platform::Mode::Transparent);
    const std::string text = translate(G.boxtext);
    platform::draw_text(312, 112, text, rgb(48, 48, 48));
    platform::draw_text(310, 110, text, rgb(255, 255, 255));
    G.boxzeile = (G.mausy - 148) / 36;
    if (G.mausy < 148) G.boxzeile = -1;
    const bool auf_knopf = G.boxzeile >= 0 && G.boxzeile < anzahl && G.mausx >= 303 &&
                           G.mausx < 303 + 394 && (G.mausy - 148) % 36 < 34;
    if (auf_knopf) G.boxwahl = G.boxzeile;
    for (int i = 0; i < anzahl; ++i)
        knopf(303, 148 + 36 * i, 394, k[i], auf_knopf && G.boxzeile == i);
}

void box_warten() {
    const long long start = platform::elapsed_ms();
    G.boxwahl = -1;
    for (;;) {
        eingaben_lesen();
        malen_spielfeld();
        const int anzahl = static_cast<int>(knoepfe(G.boxknoepfe).size());
        const bool auf_knopf = G.boxzeile >= 0 && G.boxzeile < anzahl && G.boxwahl == G.boxzeile;
        if (G.mausl && auf_knopf) break;
        if (const int antwort = platform::scripted_answer(); antwort > 0) {
            G.boxwahl = std::min(antwort, std::max(anzahl, 1)) - 1;
            break;
        }
        if (platform::config().headless && platform::elapsed_ms() - start > kHeadlessAntwortMs) {
            G.boxwahl = 0;
            break;
        }
        platform::delay(20);
    }
    G.boxtext.clear();
    G.boxknoepfe.clear();
    warten_bis_losgelassen();
}

int box_fragen(const std::string& text, const std::string& knoepfe_text) {
    G.boxtext = text;
    G.boxknoepfe = knoepfe_text;
    box_warten();
    return G.boxwahl;
}

void tk_OK_Info(std::string_view text) {
    G.boxtext = "tk_OK_Info:" + std::string(text);
    G.boxknoepfe = "/lösche mich mit F2/";
}

void liste_malen() {
    if (G.listenzeilen <= 0) return;
    const int zeilen = std::clamp(G.listenzeilen, 1, 20);
    const int spalten = std::clamp(G.listenspalten, 0, 20);
    const int links = list_left();
    rahmen(links, 98, G.listenbreite, 36 * zeilen + 54);
    platform::drawing_font(platform::Font::Small12);
    platform::drawing_mode(platform::Mode::Transparent);
    platform::draw_text(links + 10, 110, translate(G.liste[0][0]), rgb(255, 255, 255));
    platform::drawing_font(platform::Font::Small9);
    G.listenwahl = 0;
    G.listenspalte = 0;
    for (int i = 1; i <= zeilen; ++i) {
        const int y = 112 + 36 * i;
        const bool eine = G.liste[1][i].empty();
        const int felder = eine ? 1 : spalten + 1;
        const int breite = (G.listenbreite - 10) / felder;
        for (int j = 0; j < felder; ++j) {
            const std::string& eintrag = G.liste[j][i];
            const int x = links + 5 + breite * j;
            if (!eintrag.empty() && eintrag[0] == '$') {
                platform::draw_text(x + 7, y + 10, translate(eintrag.substr(1)),
                                    rgb(255, 255, 255));
                continue;
            }
            const bool unter_maus =
                G.mausx >= x && G.mausx < x + breite - 2 && G.mausy >= y && G.mausy < y + 34;
            if (unter_maus && !eintrag.empty()) {
                G.listenwahl = i;
                G.listenspalte = j;
            }
            if (!eintrag.empty()) knopf(x, y, breite - 2, eintrag, unter_maus);
        }
    }
}

void liste_warten() {
    const long long start = platform::elapsed_ms();
    for (;;) {
        eingaben_lesen();
        malen_spielfeld();
        if (G.mausl && G.listenwahl > 0) break;
        if (platform::config().headless && platform::elapsed_ms() - start > kHeadlessAntwortMs) {
            // Nobody answers: take the first option there is.
            G.listenwahl = 0;
            for (int i = 1; i <= G.listenzeilen && i < 21 && G.listenwahl == 0; ++i)
                if (!G.liste[0][i].empty() && G.liste[0][i][0] != '$') G.listenwahl = i;
            G.listenspalte = 0;
            break;
        }
        platform::delay(20);
    }
    const int wahl = G.listenwahl, spalte = G.listenspalte;
    for (auto& spalte_ : G.liste)
        spalte_.fill("");
    G.listenzeilen = 0;
    G.boxtext.clear();
    G.boxknoepfe.clear();
    warten_bis_losgelassen();
    G.listenwahl = wahl;
    G.listenspalte = spalte;
}

} // namespace tk
