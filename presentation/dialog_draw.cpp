// The message box and the option list as they are drawn over the battlefield.
#include "presentation/dialog_draw.h"

#include "core/game_state.h"
#include "core/translate.h"
#include "platform/platform.h"

#include <algorithm>

namespace tk {

namespace {

using platform::rgb;

// Same three-layer frame as the battle log viewer: white edge, grey band, black inside.
void dialograhmen(int x, int y, int w, int h) {
    platform::drawing_mode(platform::Mode::Default);
    platform::box(x, y, w, h, rgb(255, 255, 255));
    platform::box(x + 1, y + 1, w - 2, h - 2, rgb(48, 48, 48));
    platform::box(x + 4, y + 4, w - 8, h - 8, rgb(0, 0, 0));
}

// Draws an outlined button of height kKnopfHoehe, yellow when chosen and grey otherwise; it leaves
// the mode Transparent and translates the label itself.
void knopf(int x, int y, int w, const std::string& text, bool gewaehlt) {
    platform::drawing_mode(platform::Mode::Outlined);
    const auto farbe = gewaehlt ? rgb(255, 255, 0) : rgb(128, 128, 128);
    platform::box(x, y, w, kKnopfHoehe, farbe);
    platform::drawing_mode(platform::Mode::Transparent);
    platform::draw_text(x + 7, y + 10, translate(text), farbe);
}

} // namespace

// The first character is skipped whatever it is, and each piece ends at the next '/'; text after
// the last slash is dropped. Example: "/Ja/Nein/" gives {"Ja", "Nein"}, "/Ja" gives nothing, and
// an empty string gives nothing.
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

// Centres the list on the screen; a list wider than the screen gets a negative left edge.
int list_left() {
    return (platform::kScreenWidth - G.listenbreite) / 2;
}

void box_malen() {
    if (G.boxtext.empty()) return;
    const auto k = knoepfe(G.boxknoepfe);
    const int anzahl = static_cast<int>(k.size());
    // The box grows by one button gap per button: two buttons give 36 * 2 + 54 = 126 px. Buttons
    // start 5 px inside its left edge.
    dialograhmen(298, 98, 404, kKnopfAbstand * anzahl + 54);
    platform::drawing_font(platform::Font::Small12);
    platform::drawing_mode(platform::Mode::Transparent);
    const std::string text = translate(G.boxtext);
    // The grey copy 2 px down and right is a shadow under the white text.
    platform::draw_text(312, 112, text, rgb(48, 48, 48));
    platform::draw_text(310, 110, text, rgb(255, 255, 255));
    for (int i = 0; i < anzahl; ++i)
        knopf(kBoxKnopfX, kBoxKnopfY + kKnopfAbstand * i, kBoxKnopfBreite, k[i],
              G.box_unter_maus && G.boxzeile == i);
}

void liste_malen() {
    if (G.listenzeilen <= 0) return;
    // Clamped so the loops below reach G.liste only at rows 1..20 and columns 0..20.
    const int zeilen = std::clamp(G.listenzeilen, 1, 20);
    const int spalten = std::clamp(G.listenspalten, 0, 20);
    const int links = list_left();
    dialograhmen(links, 98, G.listenbreite, kKnopfAbstand * zeilen + 54);
    platform::drawing_font(platform::Font::Small12);
    platform::drawing_mode(platform::Mode::Transparent);
    // Row 0, column 0 holds the list's title.
    platform::draw_text(links + 10, 110, translate(G.liste[0][0]), rgb(255, 255, 255));
    platform::drawing_font(platform::Font::Small9);
    for (int i = 1; i <= zeilen; ++i) {
        const int y = 112 + kKnopfAbstand * i;
        // A row with an empty second column is one full-width field. Otherwise it has spalten + 1
        // equal fields; with width 410 and spalten 1 that is two fields of 200 px.
        const bool eine = G.liste[1][i].empty();
        const int felder = eine ? 1 : spalten + 1;
        const int breite = (G.listenbreite - 10) / felder;
        for (int j = 0; j < felder; ++j) {
            const std::string& eintrag = G.liste[j][i];
            const int x = links + 5 + breite * j;
            // An entry starting with '$' is a plain white label without the '$', never a button
            // and never highlighted.
            if (!eintrag.empty() && eintrag[0] == '$') {
                platform::draw_text(x + 7, y + 10, translate(eintrag.substr(1)),
                                    rgb(255, 255, 255));
                continue;
            }
            const bool unter_maus = G.listenmarke_zeile == i && G.listenmarke_spalte == j;
            // An empty entry leaves its field blank.
            if (!eintrag.empty()) knopf(x, y, breite - 2, eintrag, unter_maus);
        }
    }
}

} // namespace tk
