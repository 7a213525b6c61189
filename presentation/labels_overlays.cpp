// Second 2D pass of a battlefield frame: robot labels, markers, the beam, the menu overlays,
// message window, cursor, ticker and the background sound schedule.
#include "battlefield/grid.h"
#include "presentation/battlefield_draw.h"
#include "presentation/beam.h"
#include "presentation/dialog_draw.h"
#include "presentation/draw_util.h"
#include "presentation/event_markers.h"
#include "presentation/field_info.h"
#include "presentation/floating_texts.h"
#include "presentation/frame_parts.h"
#include "presentation/markers.h"
#include "presentation/message_window.h"
#include "presentation/robot_images.h"
#include "presentation/sound.h"
#include "presentation/status.h"

#include <string>

namespace tk::rahmen {

using namespace zeichnen;
namespace pf = platform;

namespace {

// White text over a black copy one pixel right and down.
void schatten_text(int x, int y, const std::string& t, pf::Color vorn = kWeiss) {
    // The black copy is drawn first so that the second pass covers all of it except the one-pixel
    // shadow edge; vorn replaces the white, as the cover value in spuren_und_deckung does with a
    // light grey.
    pf::draw_text(x + 1, y + 1, t, kSchwarz);
    pf::draw_text(x, y, t, vorn);
}

// Maps the robot's automove mode to the short code drawn beside it. Any other mode gives an empty
// string, which roboter_beschriften takes as "draw nothing".
std::string automove_kuerzel(Automodus modus) {
    switch (modus) {
    case Automodus::Vollgas:
        return "fsNa";
    case Automodus::VollgasAngriff:
        return "fs+a";
    case Automodus::Flucht:
        return "escNa";
    case Automodus::Missionziel:
        return "MZ";
    default:
        return "";
    }
}

// Placement phase only: each robot that is visible and placed gets a ring in its side colour of
// radius 5 inside a black ring of radius 6. The mode is set once before the loop because circle
// draws in the current mode.
void aufstellmarken() {
    pf::drawing_mode(pf::Mode::Default);
    for (int i = 0; i <= letzter_robot(); ++i) {
        if (!sichtbar(i) || !platziert(i)) continue;
        pf::circle(G.xpixel[i], G.ypixel[i], 6, kSchwarz);
        pf::circle(G.xpixel[i], G.ypixel[i], 5, seitenfarbe(i));
    }
}

void roboter_beschriften() {
    for (int i = 0; i <= letzter_robot(); ++i) {
        if (!sichtbar(i)) continue;
        const int x = G.xpixel[i], y = G.ypixel[i];
        int automove_y = y;
        // A robot marked as out of action shows "zzz" at its position. The automove code then
        // moves 14 pixels lower so the two texts do not overlap.
        if (G.ausfall[i] == JA) {
            schatten_text(x, y, "zzz");
            automove_y += 14;
        }
        // The damage bar is 10 pixels wide and d pixels of it turn red. For example, innenschaden
        // 47 gives d = 4. From innenschaden 110 on (d = 11), no bar is drawn, and it is skipped in
        // retro mode and for robots out of the game.
        if (!retro() && G.zeit[i] < kOutOfGame) {
            const int d = G.innenschaden[i] / 10;
            if (d < 11) {
                pf::drawing_mode(pf::Mode::Default);
                pf::box(x, y - 12, 10, 2, pf::rgb(0, 255, 0));
                if (d > 0) pf::box(x, y - 12, d, 2, pf::rgb(218, 0, 0));
                // The calling pass draws all text in Transparent mode, so the mode is put back
                // after the boxes.
                pf::drawing_mode(pf::Mode::Transparent);
            }
        }
        if (const std::string k = automove_kuerzel(G.automodus[i]); !k.empty())
            schatten_text(x, automove_y, k);
        // Move info only when the setting is exactly 1. The optimum range goes 25 pixels below the
        // robot, and the route message goes above-right at the height of the damage bar.
        if (G.moveinfotexte == 1) {
            if (G.optimumrange[i] > 0)
                schatten_text(x, y + 25, "s" + std::to_string(G.optimumrange[i]));
            if (!G.wegmeldung[i].empty()) schatten_text(x + 10, y - 12, G.wegmeldung[i]);
        }
        // Robot info texts are plain black, without the shadow, and include the robot index as
        // "n=".
        if (G.robinfotexte == 1) {
            pf::draw_text(x - 50, y - 30, G.cinfo[i], kSchwarz);
            pf::draw_text(x, y - 40, "n=" + std::to_string(i), kSchwarz);
        }
    }
}

// A hidden robot leaves a "?" at its last known spot in its side colour over a black copy. A
// visible robot in the game with cover not equal to -1 shows its cover value, but only when that
// value is positive.
void spuren_und_deckung() {
    for (int i = 0; i <= letzter_robot(); ++i) {
        if (!sichtbar(i)) {
            // A trace counts as present only when both coordinates are non-zero.
            if (G.spur_x[i] != 0 && G.spur_y[i] != 0) {
                pf::draw_text(G.spur_x[i], G.spur_y[i] - 6, "?", kSchwarz);
                pf::draw_text(G.spur_x[i] - 1, G.spur_y[i] - 7, "?", seitenfarbe(i));
            }
            continue;
        }
        if (G.zeit[i] >= kOutOfGame || G.deckung[i] == -1) continue;
        const Deckungswert d = deckung_anzeige(i);
        // begrenzt picks pure white and otherwise a light grey, so the two kinds of cover value
        // can be told apart.
        if (d.wert > 0)
            schatten_text(G.xpixel[i], G.ypixel[i], "e" + std::to_string(d.wert),
                          d.begrenzt ? kWeiss : pf::rgb(238, 238, 238));
    }
}

void strahl() {
    strahl_malen();
}

// Large robot picture for the menus. Nothing is drawn in retro mode or for an invalid index. An
// owner outside 0..kPlayers-1 falls back to a default-constructed Rgb.
void grosse_zeichnung(int r, int x, int y, int hoehe) {
    if (retro() || !robot_index(r)) return;
    const int p = G.spieler[r];
    malen_robzeichnung(r, x, y, hoehe, p >= 0 && p < kPlayers ? G.spielerfarbe[p] : Rgb{});
}

void menue_overlays() {
    const Menu me = G.meG;
    const int n = G.n;
    const int unten = spielfeld_unten;
    // halb is half the height of the strip below the battlefield. The pictures at the right edge
    // are drawn in that upper half.
    const int halb = (pf::kScreenHeight - unten) / 2;
    if (me == Menu::Zielwahl || me == Menu::SpyZielwahl || me == Menu::HijackZielwahl) {
        const int sx = G.menux, sy = G.menuy;
        // menux/menuy select a cell of the kPlayers by 6 target grid. They are range-checked here
        // because the grid is indexed directly.
        if (sx >= 0 && sx < kPlayers && sy >= 0 && sy < 6) {
            const int r = G.zielmenugitter[sx][sy];
            if (robot_index(r)) {
                malen_zielmarke(r);
                grosse_zeichnung(r, pf::kScreenWidth - 250, unten, halb);
            }
        }
    } else if (me == Menu::Waffenwahl) {
        grosse_zeichnung(n, 10, unten - 3, pf::kScreenHeight - unten);
    } else if (me == Menu::Attackvorgabe) {
        // The aiming status is shown only when zahltaste equals 107 and n2 is a valid robot index.
        if (G.zahltaste == 107 && robot_index(G.n2)) malen_status(1, unten, G.n2, "zielen", n);
    } else if (me == Menu::Attackmessage || G.movemarke == 1) {
        if (G.ziel_xpixel >= 0) {
            pf::drawing_mode(pf::Mode::Outlined);
            pf::circle(G.ziel_xpixel, G.ziel_ypixel, 20, pf::rgb(255, 0, 0));
            pf::drawing_mode(pf::Mode::Default);
            grosse_zeichnung(n, pf::kScreenWidth - 100, unten, halb);
        }
    } else if (me == Menu::Status) {
        if (robot_index(n)) malen_status(1, unten, n, "status", -1);
        grosse_zeichnung(n, pf::kScreenWidth - 100, unten, halb);
    } else if (me == Menu::SpyStatus) {
        if (robot_index(G.n2)) malen_status(1, unten, G.n2, "statusspy", -1);
        grosse_zeichnung(G.n2, pf::kScreenWidth - 100, unten, halb);
    } else if (n >= 0) {
        grosse_zeichnung(n, pf::kScreenWidth - 100, unten, halb);
    }
}

// True only for a valid robot whose owner is in range and has steuerart 2. It decides the cursor
// box fill and which of the two message-window calls in beschriftung_malen runs.
bool maus_steuert(int r) {
    if (!robot_index(r)) return false;
    const int p = G.spieler[r];
    return p >= 0 && p < kPlayers && G.steuerart[p] == 2;
}

// Crosshair spanning -10..+9 pixels around the mouse: a black copy shifted 2 pixels right and
// down, then the white lines on top.
void kreuz_cursor() {
    const int x = G.mausx, y = G.mausy;
    pf::line_xy(x + 2 - 10, y + 2, x + 2 + 9, y + 2, kSchwarz);
    pf::line_xy(x + 2, y + 2 - 10, x + 2, y + 2 + 9, kSchwarz);
    pf::line_xy(x - 10, y, x + 9, y, kWeiss);
    pf::line_xy(x, y - 10, x, y + 9, kWeiss);
}

// Over a field, the cursor shows a small cross, a ring around the field centre with radius
// feld_yabstand / 2 + 4 and the mauszeiger text. Off the field, it is a 7x7 black square that is
// filled only for mouse control. Either way the mode ends as Transparent.
void feld_cursor() {
    const int mx = G.mausx, my = G.mausy;
    const auto [xf, yf] = hilf_xfeld_yfeld(mx, my);
    if (xf >= 0 && yf >= 0) {
        pf::line_xy(mx - 7, my, mx + 7, my, kWeiss);
        pf::line_xy(mx, my - 7, mx, my + 7, kWeiss);
        const int cx = feld_xpixel(xf, yf), cy = feld_ypixel(yf);
        const int radius = feld_yabstand / 2 + 4;
        pf::drawing_mode(pf::Mode::Outlined);
        pf::circle(cx + 1, cy + 1, radius, kSchwarz);
        pf::circle(cx, cy, radius, kWeiss);
        pf::drawing_mode(pf::Mode::Transparent);
        pf::draw_text(cx + 20, cy + 20, G.mauszeiger, kWeiss);
    } else {
        pf::drawing_mode(maus_steuert(G.n) ? pf::Mode::Default : pf::Mode::Outlined);
        pf::box(mx, my, 7, 7, kSchwarz);
    }
    pf::drawing_mode(pf::Mode::Transparent);
}

// Only the first matching case draws, in this order: box text, list, winner, attack preset, field
// cursor. For example, an open box hides the winner screen's ENDE label.
void cursor_und_boxen() {
    if (!G.boxtext.empty()) {
        box_malen();
        kreuz_cursor();
    } else if (!G.liste[0][0].empty()) {
        liste_malen();
        kreuz_cursor();
    } else if (G.gewinner >= 0) {
        malen_gewinner();
        kreuz_cursor();
        pf::drawing_mode(pf::Mode::Transparent);
        pf::drawing_font(pf::Font::Small9);
        schatten_text(G.mausx + 10, G.mausy + 10, " ENDE ");
        // The winner screen marks robot n with the target marker. beschriftung_malen skips the
        // robot marker while a winner is set.
        malen_zielmarke(G.n);
    } else if (G.meG == Menu::Attackvorgabe) {
        kreuz_cursor();
    } else {
        feld_cursor();
    }
}

// Nothing happens before the scheduled time or while the volume is 0 or less. Otherwise the next
// start is the frame start plus the length times 100 ms; for example, a length of 45 gives 4500
// ms. A sound number outside 0..kHgSounds-1 counts as length 0.
void hintergrund_planen() {
    if (pf::elapsed_ms() < G.hgsoundzeit || G.hgvolume <= 0) return;
    hintergrundsound("");
    const int nr = G.hgsoundnrG;
    const int laenge = (nr >= 0 && nr < kHgSounds) ? G.hgsoundlaenge[nr] : 0;
    G.hgsoundzeit = G.frame_start + static_cast<long long>(laenge) * 100;
}

} // namespace

// Draw order is layer order: later calls paint over earlier ones. The placement menu shows the
// placement rings instead of the robot labels.
void beschriftung_malen() {
    const bool aufstellung = G.meG == Menu::Aufstellung;
    if (aufstellung) aufstellmarken();

    pf::drawing_font(pf::Font::Small7);
    pf::drawing_mode(pf::Mode::Transparent);
    flugtexte_malen();
    if (!aufstellung) {
        // Font and mode are set again so the labels start from a known state whatever
        // flugtexte_malen left.
        pf::drawing_font(pf::Font::Small7);
        pf::drawing_mode(pf::Mode::Transparent);
        roboter_beschriften();
    }

    pf::drawing_font(pf::Font::Small9);
    pf::drawing_mode(pf::Mode::Transparent);
    spuren_und_deckung();
    // During the winner screen, cursor_und_boxen draws the target marker on n instead.
    if (G.gewinner < 0) malen_robotmarke();
    strahl();
    menue_overlays();
    ereignisziele_malen();

    // With mouse control the message window goes under the cursor; otherwise it goes over it and
    // only when n >= 0. At most one of the two calls draws in a frame.
    if (maus_steuert(G.n)) meldungsfenster_malen();
    cursor_und_boxen();
    if (G.n >= 0 && !maus_steuert(G.n)) meldungsfenster_malen();
    robpanel_malen();

    pf::drawing_mode(pf::Mode::Default);
    // A one-pixel ticker at the bottom edge moves right by one pixel per frame and wraps to 1
    // after passing kScreenWidth - 10.
    pf::box(G.ticker_x, pf::kScreenHeight - 2, 1, 2, kSchwarz);
    if (++G.ticker_x > pf::kScreenWidth - 10) G.ticker_x = 1;

    hintergrund_planen();
}

} // namespace tk::rahmen
