// Drawing the six-line message window below the battlefield and the robot panel beside a robot.
#include "presentation/message_window.h"

#include "core/game_state.h"
#include "core/number.h"
#include "core/translate.h"
#include "presentation/battle_log_view.h"
#include "presentation/robot_images.h"
#include "presentation/weapon_list.h"

#include <algorithm>
#include <cctype>

namespace tk {

namespace {

using platform::Color;
using platform::rgb;

// Left x of the message window text.
constexpr int kMeldungX = 31;
// Bottom edge of the battlefield in pixels. The message window starts 5 pixels below it, and the
// robot panel flips above the robot rather than cross it.
constexpr int kSpielfeldUnten = 668;

// substr clamps to the string's length, so a string shorter than the prefix simply compares
// unequal.
bool beginnt_mit(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

Color zu_farbe(Rgb c) {
    return rgb(c.r, c.g, c.b);
}

// The panel background picture; without it a dark plate keeps the panel readable.
void panel_hintergrund_malen(int x, int y, int w, int h) {
    // The picture is opaque in retro mode and drawn at alpha 210 otherwise. Without it, a dark
    // grey box of the given size is drawn and the mode is left as Transparent.
    if (platform::picture_exists(kPanelBild)) {
        platform::draw_picture_alpha(kPanelBild, x, y, G.retromodus != 0 ? 255 : 210);
        return;
    }
    platform::drawing_mode(platform::Mode::Default);
    platform::box(x, y, w, h, rgb(20, 20, 20));
    platform::drawing_mode(platform::Mode::Transparent);
}

// Readable text: a dark translucent backdrop under the lines, so that grey and coloured
// texts stand out over snow and desert alike.
constexpr platform::Color kLeseGrund{0, 0, 0, 160};

// Drawn only when lesehilfe is 1 and the area is non-empty. Afterwards the mode is always
// Transparent, whatever it was before the call.
void lesegrund(int x, int y, int w, int h) {
    if (G.lesehilfe != 1 || w <= 0 || h <= 0) return;
    const platform::Mode vorher = platform::Mode::Transparent;
    platform::drawing_mode(platform::Mode::Default);
    platform::box(x, y, w, h, kLeseGrund);
    platform::drawing_mode(vorher);
}

// On the dark backdrop the side colours are lightened: dark blue and green would sink into it.
Color lesefarbe(Color c) {
    // Each channel moves two fifths of the way to 255; for example, 0 becomes 102 and 200 becomes
    // 222. With lesehilfe off the colour is returned unchanged.
    if (G.lesehilfe != 1) return c;
    const auto heller = [](std::uint8_t v) {
        return static_cast<std::uint8_t>(v + (255 - v) * 2 / 5);
    };
    return rgb(heller(c.r), heller(c.g), heller(c.b));
}

// Side of the current robot clamped to 0..3, used as an offset into the cursor pictures. It is 0
// when n is out of range.
int cursor_seite() {
    return G.n >= 0 && G.n < kRobotSlots ? std::clamp(G.spieler[G.n], 0, 3) : 0;
}

Color hintergrund() {
    return zu_farbe(G.hintergrundfarbe);
}

} // namespace

// Cursor pictures are drawn with the background colour as the transparent colour.
void cursor_waagrecht(int x, int y) {
    platform::draw_picture_transparent(kCursorBildH + cursor_seite(), x, y, hintergrund());
}

void cursor_senkrecht(int x, int y) {
    platform::draw_picture_transparent(kCursorBildV + cursor_seite(), x, y, hintergrund());
}

namespace {

// Draws the "+12%" / "-5%" figures of a help line again in green or red.
void prozente_faerben(int x, int y, const std::string& text) {
    // A match is '+' or '-', then one or two digits, then '%'. For example, "+12%" redraws "+12"
    // in green at the width of the text before it. "+123%" is skipped because the third digit
    // stands where '%' must be.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '+' && text[i] != '-') continue;
        std::size_t j = i + 1;
        while (j < text.size() && j <= i + 2 && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        if (j == i + 1 || j >= text.size() || text[j] != '%') continue;
        const int vor = platform::text_width(text.substr(0, i));
        platform::draw_text(x + vor, y, text.substr(i, j - i),
                            text[i] == '+' ? rgb(40, 78, 39) : rgb(147, 0, 0));
    }
}

// Draws one line with its markup; returns nothing, the cursor pictures are drawn by the caller.
void zeile_malen(const std::string& z, int x0, int y, int index, Color seite, bool im_fenster) {
    // For "$ButtonX", characters 8..10 give the spacing d, and labels start at index 12, each
    // ending in '/'. Text after the last '/' is not drawn.
    const Color text = lesefarbe(seite); // the key prompt's plate keeps the side's own colour
    if (beginnt_mit(z, "$ButtonX") && z.size() >= 12) {
        const int d = std::clamp(zahl(z.substr(8, 3)), 0, 999);
        int j = 0;
        std::size_t start = 12;
        while (start <= z.size()) {
            const std::size_t ende = z.find('/', start);
            if (ende == std::string::npos) break;
            const std::string knopf = translate(z.substr(start, ende - start));
            const int laenge = static_cast<int>(knopf.size());
            // Label j is placed by its length. For example, with d 80, j 1 and a 4-character
            // label, it is drawn at x0 + 80 - 16 + 36 = x0 + 100, and the cursor for button menux
            // goes 14 pixels below.
            platform::draw_text(x0 + d * j - 4 * laenge + 36, y, knopf, text);
            if (j == G.menux) cursor_waagrecht(x0 + d * j, y + 14);
            ++j;
            start = ende + 1;
        }
    } else if (beginnt_mit(z, "$ButtonY")) {
        // "$ButtonY" indents by d and draws the text from index 11. The vertical cursor sits 22
        // pixels left of line index menuy, so the row is chosen by the line's position in the
        // window.
        const int d = z.size() >= 11 ? std::clamp(zahl(z.substr(8, 3)), 0, 999) : 0;
        platform::draw_text(x0 + d, y, z.size() > 11 ? z.substr(11) : "", text);
        if (index == G.menuy) cursor_senkrecht(x0 + d - 22, y + 2);
    } else if (beginnt_mit(z, "$Hilftext")) {
        const std::string t = z.substr(std::min<std::size_t>(10, z.size()));
        platform::draw_text(x0, y, t, im_fenster ? rgb(165, 165, 165) : rgb(181, 181, 181));
        if (im_fenster) prozente_faerben(x0, y, t);
    } else if (beginnt_mit(z, "$alt")) {
        platform::draw_text(x0, y, z.substr(4), rgb(157, 157, 157));
    } else if (beginnt_mit(z, "$Taste")) {
        // Key prompt: a box in the unlightened side colour, 4 pixels wider than the text, with the
        // text in the background colour.
        const std::string t = z.substr(std::min<std::size_t>(7, z.size()));
        platform::box(x0, y, platform::text_width(t) + 4, 14, seite);
        platform::draw_text(x0 + 2, y, t, hintergrund());
    } else {
        platform::draw_text(x0, y, z, text);
    }
}

// The width a line takes on the screen, without its markup.
int gezeigte_breite(const std::string& z) {
    // Parses each markup the same way as zeile_malen so the backdrop matches what is drawn. For
    // example, "$ButtonX" with d 80 and three '/' gives 80 * 3 + 36 = 276.
    if (beginnt_mit(z, "$ButtonX") && z.size() >= 12) {
        const int d = std::clamp(zahl(z.substr(8, 3)), 0, 999);
        const auto knoepfe = static_cast<int>(std::count(z.begin() + 12, z.end(), '/'));
        return d * knoepfe + 36;
    }
    if (beginnt_mit(z, "$ButtonY"))
        return z.size() > 11
                   ? std::clamp(zahl(z.substr(8, 3)), 0, 999) + platform::text_width(z.substr(11))
                   : 0;
    if (beginnt_mit(z, "$Hilftext"))
        return platform::text_width(z.substr(std::min<std::size_t>(10, z.size())));
    if (beginnt_mit(z, "$alt")) return platform::text_width(z.substr(4));
    if (beginnt_mit(z, "$Taste"))
        return platform::text_width(z.substr(std::min<std::size_t>(7, z.size()))) + 4;
    return platform::text_width(z);
}

void fenster_malen() {
    const int x0 = kMeldungX, y0 = kSpielfeldUnten + 5;
    platform::drawing_font(platform::Font::Small9);
    platform::drawing_mode(platform::Mode::Transparent);
    // The weapon menu shows only the weapon list, 120 pixels right of the message x, with its
    // backdrop.
    if (G.meG == Menu::Waffenwahl) {
        lesegrund(x0 + 120, y0 - 12, platform::kScreenWidth - x0 - 120, 6 * 15 + 12);
        if (G.n >= 0 && G.n < kRobotSlots) waffenliste(x0 + 120, y0, G.n);
        return;
    }
    if (G.meG == Menu::Zielwahl || G.meG == Menu::SpyZielwahl || G.meG == Menu::HijackZielwahl) {
        // The target menu lists robots in columns 150 pixels wide and rows 15 pixels high; its
        // backdrop spans four columns. Destroyed robots (zeit above 99998) are grey and the others
        // are in their lightened side colour.
        lesegrund(x0 - 4, y0 - 2, 4 * 150 + 8, 6 * 15 + 4);
        for (int s = 0; s < kPlayers; ++s) {
            for (int r = 0; r < 6; ++r) {
                const int rob = G.zielmenugitter[s][r];
                if (rob < 0 || rob >= kRobotSlots) continue;
                std::string t = G.name[rob] + " (" + std::to_string(rob) + ")";
                if (G.tarnschirm[rob] > 0) t = "???" + t;
                const Color c =
                    G.zeit[rob] > 99998
                        ? rgb(165, 165, 165)
                        : lesefarbe(zu_farbe(G.spielerfarbe[std::clamp(G.spieler[rob], 0, 3)]));
                platform::draw_text(x0 + 150 * s + 23, y0 + 15 * r, t, c);
            }
        }
        // Beside the list, why the entry under the cursor cannot be attacked; a cloaked
        // robot gives away nothing but that it is cloaked.
        if (G.meG == Menu::Zielwahl && G.menux >= 0 && G.menux < kPlayers && G.menuy >= 0 &&
            G.menuy < 6) {
            const int rob = G.zielmenugitter[G.menux][G.menuy];
            std::string grund;
            if (rob >= 0 && rob < kRobotSlots && G.zeit[rob] > 99998)
                grund = "(Ziel ist zerstört - nicht wählbar|target destroyed - cannot be chosen)";
            else if (rob >= 0 && rob < kRobotSlots && G.tarnschirm[rob] != 0)
                grund = "(Ziel ist getarnt - nicht wählbar|target cloaked - cannot be chosen)";
            // The reason is drawn in white on its own backdrop, right of the four columns, on the
            // cursor's row.
            if (!grund.empty()) {
                const std::string t = translate(grund);
                lesegrund(x0 + 4 * 150 + 19, y0 + 15 * G.menuy - 2, platform::text_width(t) + 8,
                          15 + 4);
                platform::draw_text(x0 + 4 * 150 + 23, y0 + 15 * G.menuy, t, rgb(255, 255, 255));
            }
        }
        cursor_senkrecht(x0 + 150 * G.menux, y0 + 15 * G.menuy + 2);
        return;
    }
    // The side colour is found by text_seitenfarbe, with orange when no robot index is valid.
    const Color seite = zu_farbe(text_seitenfarbe(Rgb{240, 126, 15}));
    if (G.lesehilfe == 1) {
        int breite = 0, zeilen = 0;
        for (int i = 0; i < 6; ++i) {
            if (G.meldung[i].empty()) continue;
            breite = std::max(breite, gezeigte_breite(G.meldung[i]));
            zeilen = i + 1;
        }
        lesegrund(x0 - 4, y0 - 2, breite + 8, 15 * zeilen + 4);
    }
    for (int i = 0; i < 6; ++i)
        if (!G.meldung[i].empty()) zeile_malen(G.meldung[i], x0, y0 + 15 * i, i, seite, true);
}

void panel_malen() {
    const int r = G.meldungrob;
    // No panel for an out-of-range meldungrob or when its sichtbar value is below -98. The panel
    // is also skipped when all six lines are empty.
    if (r < 0 || r >= kRobotSlots || G.sichtbar[r] < -98) return;
    platform::drawing_font(platform::Font::Small7);
    platform::drawing_mode(platform::Mode::Transparent);
    int breite = 0;
    bool leer = true;
    for (const auto& z : G.robmeldung) {
        breite = std::max(breite, gezeigte_breite(z));
        if (!z.empty()) leer = false;
    }
    if (leer) return;
    int x0 = G.xpixel[r] < 0 ? 3 : G.xpixel[r];
    // Right of the robot when it fits, else ending at its x. The clamp keeps it at least 3 pixels
    // from both edges.
    if (x0 + breite > platform::kScreenWidth) x0 = G.xpixel[r] - breite;
    // Beside the robot where it fits, else against the screen edge it would pass.
    x0 = std::clamp(x0, 3, std::max(3, platform::kScreenWidth - 3 - breite));
    // Below the robot, or above it where it would cover the message window.
    constexpr int kHoehe = 6 * 15 + 6;
    int oben = G.ypixel[r] + 47;
    // For example, at ypixel 600 the panel below would end at 743, past 668, so it goes to 600 -
    // 47 - 96 = 457.
    if (oben + kHoehe > kSpielfeldUnten) oben = std::max(0, G.ypixel[r] - 47 - kHoehe);
    const int y0 = oben + 3;
    // A key prompt in the first line goes without the background picture; the reading backdrop
    // still applies.
    if (!beginnt_mit(G.robmeldung[0], "$Taste"))
        panel_hintergrund_malen(x0 - 3, oben, breite + 6, kHoehe);
    lesegrund(x0 - 3, oben, breite + 6, kHoehe);
    const Color seite = zu_farbe(text_seitenfarbe(Rgb{255, 169, 0}));
    for (int i = 0; i < 6; ++i)
        if (!G.robmeldung[i].empty())
            zeile_malen(G.robmeldung[i], x0, y0 + 15 * i, i, seite, false);
}

} // namespace

// Colour of the first valid index among farbrob, zielG and n, in that order, with its side clamped
// to 0..3.
Rgb text_seitenfarbe(Rgb fallback) {
    for (int r : {G.farbrob, G.zielG, G.n})
        if (r >= 0 && r < kRobotSlots) return G.spielerfarbe[std::clamp(G.spieler[r], 0, 3)];
    return fallback;
}

void meldungsfenster_malen() {
    fenster_malen();
}

// The panel is drawn before the battle log so the log covers it.
void robpanel_malen() {
    panel_malen();
    // The battle log viewer lies over everything while it is open.
    if (G.kampflog_offen) kampflog_fenster_malen();
}

} // namespace tk
