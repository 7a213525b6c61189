// The weapon list of a robot, shown in the weapon menu and in the status panels.
#include "presentation/weapon_list.h"

#include "combat/firing.h"
#include "core/game_state.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/message_window.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace tk {

namespace {

// Columns: ammunition, name, damage, range, recycle, heat, special feature.
constexpr int kSpalten = 7;
// The column starts relative to x; these are minimums, and a wide column pushes the ones after it
// to the right.
constexpr std::array<int, kSpalten> kSpaltenX{53, 73, 203, 233, 291, 343, 373};
constexpr int kLuecke = 8; // pixels kept free between two columns: a clear gap, more than a blank

// The header's words, one per column; the last column takes the rest ("special feature").
std::array<std::string, kSpalten> kopf_woerter() {
    // The translated header is split at blanks. The first six words take one column each, and
    // every further word is joined with one blank into the last column.
    std::istringstream in(
        translate("(Stk.     Name                           Schaden Reichweite.    Recycle       "
                  "Hitze   Besonderheit|ammo     name                           damage  range     "
                  "      recycle       Heat    special feature)"));
    std::array<std::string, kSpalten> w;
    std::string wort;
    int i = 0;
    while (in >> wort) {
        if (i < kSpalten - 1) {
            w[static_cast<std::size_t>(i++)] = wort;
        } else {
            auto& rest = w[kSpalten - 1];
            rest += (rest.empty() ? "" : " ") + wort;
        }
    }
    return w;
}

// Slots named "cancel" or left empty hold no weapon. They count neither for column widths nor as
// drawn rows.
bool gezeigt(const std::string& name) {
    return !(name == "cancel" || name.empty());
}

// Shown as "min-max", for example "2-8".
std::string reichweite(int r, int w) {
    return std::to_string(G.wafminweite[r][w]) + "-" + std::to_string(G.wafweite[r][w]);
}

// The recycle column is a bar, so its width is in pixels: 20 when ist_derevuzu holds for the
// weapon, otherwise the recycle value itself.
int recycle_breite(int r, int w) {
    return ist_derevuzu(r, w) ? 20 : G.wafrecycle[r][w];
}

} // namespace

// Each step removes the last byte, then any UTF-8 bytes left hanging at the end, and then tries
// the shorter text with "..". If no prefix fits, the result is "".
std::string eingepasst(const std::string& text, int breite) {
    if (platform::text_width(text) <= breite) return text;
    std::string t = text;
    while (!t.empty()) {
        t.pop_back();
        // Never leave half of a UTF-8 character behind.
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
            t.pop_back();
        if (!t.empty() && (static_cast<unsigned char>(t.back()) & 0x80) != 0) t.pop_back();
        if (platform::text_width(t + "..") <= breite) return t + "..";
    }
    return "";
}

void waffenliste(int x, int y, int r, int rechts, int kopf_abstand) {
    if (r < 0 || r >= kRobotSlots) return;
    using platform::rgb;
    const bool wahl = G.meG == Menu::Waffenwahl;
    const bool klein = G.meG == Menu::Status || G.meG == Menu::SpyStatus;
    const int zeilenhoehe = klein ? 12 : 15;
    const Rgb s = text_seitenfarbe(Rgb{240, 126, 15});
    const auto seite = rgb(s.r, s.g, s.b);
    platform::drawing_mode(platform::Mode::Transparent);
    platform::drawing_font(klein ? platform::Font::Small7 : platform::Font::Small9);

    // Each column starts where it should, or further right when the one before it is wider
    // than its room: long names never run into the damage figures.
    const auto kopf = kopf_woerter();
    // Widths start at the header words. The last column gets no width, because no column follows
    // it to be pushed.
    std::array<int, kSpalten> breite{};
    for (int c = 0; c < kSpalten - 1; ++c)
        breite[static_cast<std::size_t>(c)] =
            platform::text_width(kopf[static_cast<std::size_t>(c)]);
    for (int w = 0; w < kWeaponSlots; ++w) {
        if (!gezeigt(G.wafname[r][w])) continue;
        const int anzahl = G.wafanzahl[r][w];
        // The recycle entry is a bar width, not text: the larger of the green bar and the red
        // remaining wait, never below 0.
        const std::array<int, kSpalten - 1> b{
            platform::text_width(anzahl == 99 ? "++" : std::to_string(anzahl)),
            platform::text_width(G.wafname[r][w]),
            platform::text_width(std::to_string(G.wafschaden[r][w])),
            platform::text_width(reichweite(r, w)),
            std::max({recycle_breite(r, w), G.wafbereit[r][w] - G.zeit[r], 0}),
            platform::text_width(std::to_string(G.wafhitze[r][w]))};
        for (int c = 0; c < kSpalten - 1; ++c)
            breite[static_cast<std::size_t>(c)] =
                std::max(breite[static_cast<std::size_t>(c)], b[static_cast<std::size_t>(c)]);
    }
    // Example with x = 0: the name column starts at 73. If the widest name is 150 pixels, the
    // damage column moves from 203 to max(203, 73 + 150 + 8) = 231.
    std::array<int, kSpalten> sx{};
    for (int c = 0; c < kSpalten; ++c) {
        const auto i = static_cast<std::size_t>(c);
        sx[i] = x + kSpaltenX[i];
        if (c > 0) sx[i] = std::max(sx[i], sx[i - 1] + breite[i - 1] + kLuecke);
    }
    // This can be small or negative when earlier columns pushed far right. eingepasst then cuts
    // the text, down to "" if needed.
    const int rest = rechts - sx[kSpalten - 1]; // room of the special feature column

    for (int c = 0; c < kSpalten; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // With a negative kopf_abstand the header stands one text height plus one pixel above the
        // first row.
        platform::draw_text(sx[i],
                            y - (kopf_abstand < 0 ? platform::text_height() + 1 : kopf_abstand),
                            c == kSpalten - 1 ? eingepasst(kopf[i], rest) : kopf[i], seite);
    }
    bool cancel_gezeigt = false;
    for (int w = 0; w < kWeaponSlots; ++w) {
        // The row position comes from the slot index, so a skipped slot leaves its row empty. In
        // the weapon menu the first skipped slot shows "cancel" instead.
        const int zy = y + zeilenhoehe * w;
        const std::string& name = G.wafname[r][w];
        if (!gezeigt(name)) {
            if (wahl && !cancel_gezeigt) {
                platform::draw_text(x + 23, zy, "cancel", seite);
                cancel_gezeigt = true;
            }
            continue;
        }
        if (wahl) {
            const bool gewaehlt = G.wafwahl[w] == 1;
            // Weapons marked in G.wafwahl get their number in orange, the others in grey.
            platform::draw_text(x + 23, zy, std::to_string(w + 1),
                                gewaehlt ? rgb(243, 174, 0) : rgb(85, 85, 85));
            // If a position is stored for the weapon and retromodus is 0, its number is drawn a
            // second time at that position.
            if (G.wafpos_x[r][w] >= 1 && G.retromodus == 0)
                platform::draw_text(G.wafpos_x[r][w], 668 + G.wafpos_y[r][w], std::to_string(w + 1),
                                    rgb(243, 174, 0));
        }
        const int anzahl = G.wafanzahl[r][w];
        platform::draw_text(sx[0], zy, anzahl == 99 ? "++" : std::to_string(anzahl), seite);
        platform::draw_text(sx[1], zy, name, seite);
        platform::draw_text(sx[2], zy, std::to_string(G.wafschaden[r][w]), seite);
        platform::draw_text(sx[3], zy, reichweite(r, w), seite);
        const int hoehe = klein ? 8 : 11;
        // Bars are drawn in Default mode, and the mode switches back to Transparent for the text
        // that follows.
        platform::drawing_mode(platform::Mode::Default);
        const int balken = recycle_breite(r, w);
        if (balken > 0) platform::box(sx[4], zy + 1, balken, hoehe, rgb(0, 255, 3));
        const int wartet = G.wafbereit[r][w] - G.zeit[r];
        // A red bar for the remaining wait is drawn over the green recycle bar. Example: recycle
        // 30, ready at 115, robot time 100 gives 30 green pixels, of which the first 15 are red.
        if (wartet > 0) platform::box(sx[4], zy + 1, wartet, hoehe, rgb(255, 0, 0));
        platform::drawing_mode(platform::Mode::Transparent);
        platform::draw_text(sx[5], zy, std::to_string(G.wafhitze[r][w]), rgb(181, 181, 181));
        platform::draw_text(sx[6], zy, eingepasst(G.wafinfo[r][w], rest), rgb(181, 181, 181));
    }
    // The menu cursor moves 400 pixels per menu column and 15 per row.
    if (wahl) cursor_senkrecht(x + 400 * G.menux, y + 15 * G.menuy + 2);
}

} // namespace tk
