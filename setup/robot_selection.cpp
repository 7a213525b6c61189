// The setup screen's pictures. The fixed parts are drawn once into the background picture; a
// pass puts it back only when the selection changed, so highlights, the card and the tooltip
// stay until then.
#include "setup/robot_selection.h"

#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/intro.h"
#include "presentation/robot_images.h"
#include "presentation/weapon_list.h"
#include "setup/landscape_choice.h"
#include "ui/gamepad_hint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tk {

namespace pf = platform;

namespace {

// Grey for labels at rest, yellow for the item under the mouse and for the chosen control method,
// near-black for the panel boxes, and white for the card and preview texts.
constexpr pf::Color kLabel = pf::rgb(157, 157, 157);
constexpr pf::Color kGewaehlt = pf::rgb(254, 197, 1);
constexpr pf::Color kKasten = pf::rgb(17, 17, 17);
constexpr pf::Color kWeiss = pf::rgb(255, 255, 255);

// A column of equal rows. x1 and x2 bound it exclusively on the left and right, y0 is the top of
// row 0, hoehe is the row height and zeilen is the row count.
struct Region {
    int x1, x2, y0, hoehe, zeilen;
};
// Rows 0..12 are the robot types, row 13 is random and row 14 is secret. The labels that
// wahlbild_aufbauen draws at 100 + 32 * row sit in these rows: 516 for random and 548 for secret.
constexpr Region kTypen{40, 140, 100, 32, 15};
// The six rows of the current player's list. kNamen is the name column and kSteuerSpalte the
// column beside it with each row's control.
constexpr Region kNamen{200, 290, 500, 22, 6};
constexpr Region kSteuerSpalte{300, 345, 500, 22, 6};
// Four rows, but the last one counts only when a gamepad is present.
constexpr Region kSteuerarten{430, 540, 485, 22, 4};
// x2 is only a minimum: wahl_zeichnen widens it to the measured box of the label.
constexpr Region kWeiter{200, 270, 650, 26, 1};
// The card's texts end left of the plate that holds the robot's picture.
constexpr int kKarteRechts = 676;
// Previous, next, create and delete, in the order of kLandLabels and of case 6 in wahl_aktion.
constexpr Region kLandKnoepfe{930, 1000, 485, 26, 4};

// The row of the region under (mx, my), or -1.
int zeile(const Region& r, int mx, int my, int zeilen) {
    // zeilen may be smaller than r.zeilen, which switches off trailing rows. Example: kTypen with
    // my = 165 gives (165 - 100) / 32 = 2; my = 580 gives 15, which is past the last row, so -1.
    if (!(r.x1 < mx && mx < r.x2) || my < r.y0) return -1;
    const int z = (my - r.y0) / r.hoehe;
    return z < zeilen ? z : -1;
}

// The box of "go on" holds its label in either language; the click region grows with it.
int weiter_breite() {
    // The label is measured in Small12, its own font, and Small9 is left current afterwards. The
    // result is at least 70 pixels, or the text width plus a 9-pixel margin.
    pf::drawing_font(pf::Font::Small12);
    const int breite = std::max(70, pf::text_width(translate("(- weiter -|- go on -)")) + 9);
    pf::drawing_font(pf::Font::Small9);
    return breite;
}

std::string steuerlabel(int k) {
    // Row 3 is the gamepad row; with no gamepad it shows kKeinGamepad instead of the stored name.
    if (k == 3 && G.gamepads == 0) return kKeinGamepad;
    return G.steuerung[static_cast<std::size_t>(k)];
}

// Indexed by the row of kLandKnoepfe, both for the fixed labels and for the highlight.
const std::array<const char*, 4> kLandLabels{"    << ", "    >>  ", "(erstellen|create)",
                                             "(löschen|delete)"};

pf::Color farbe(Rgb c) {
    return pf::rgb(c.r, c.g, c.b);
}

int spieler() {
    // Any G.wahlspieler outside 0..kPlayers-1 falls back to player 0, so the result can always
    // index spielerfarbe.
    return G.wahlspieler >= 0 && G.wahlspieler < kPlayers ? G.wahlspieler : 0;
}

void tooltip_setzen(int x, int y, int breite, const char* text) {
    // A '$' in text splits the tip into two lines when tooltip_zeichnen draws it; breite is the
    // least box width.
    G.tooltip_x = x;
    G.tooltip_y = y;
    G.tooltip_breite = breite;
    G.tooltip = text;
}

// Loads the preview with laden when G.vorschau_lesbar, else marks it with grund instead of
// ending the game.
void vorschau_zeichnen(const std::function<void()>& laden, const std::string& name,
                       const std::string& grund) {
    // The small preview goes into the background picture, not onto the screen, so every restore of
    // the background keeps it. When that picture cannot be drawn on, nothing is drawn and
    // G.vorschau_lesbar keeps the value the caller set.
    auto bild = pf::DrawingScope::picture(kTitelBild);
    if (!bild.ok()) return;
    pf::drawing_mode(pf::Mode::Default);
    if (G.vorschau_lesbar) {
        laden();
        pf::draw_picture_scaled(kLandschaftBild, 790, 481, 122, 80);
    } else {
        log("wahl_zeichnen: " + name + " nicht lesbar");
        pf::box(790, 481, 122, 80, pf::rgb(60, 0, 0));
        pf::drawing_mode(pf::Mode::Transparent);
        pf::drawing_font(pf::Font::Small9);
        pf::draw_text(796, 512, grund, kWeiss);
    }
}

// The preview of landscape landnr, loaded when it changed.
void vorschau_laden() {
    // vorschau_aus also sets vorschau_landnr, so a preview shown from another pair stays until
    // G.landnr itself moves.
    if (G.landnr == G.vorschau_landnr) return;
    G.vorschau_landnr = G.landnr;
    G.vorschau_lesbar = landschaft_lesbar(G.landnr);
    vorschau_zeichnen([] { landschaft_laden(G.landnr); }, "land" + std::to_string(G.landnr),
                      translate("(nicht lesbar|unreadable)"));
}

// The text in lines of at most breite pixels in the current font, broken at blanks (a single
// word wider than that keeps its own line).
std::vector<std::string> umgebrochen(const std::string& text, int breite) {
    // Each piece after the first keeps its leading blank, because the search for the next blank
    // starts one past ab. Example: for "ab cd ef" where only "ab cd" fits, the pieces "ab", " cd"
    // and " ef" give the lines "ab cd" and "ef", with the blank at the break stripped. A piece
    // joining an empty line is never measured, and empty text returns one empty line.
    std::vector<std::string> zeilen{""};
    std::size_t ab = 0;
    while (ab < text.size()) {
        std::size_t ende = text.find(' ', ab + 1);
        if (ende == std::string::npos) ende = text.size();
        const std::string wort = text.substr(ab, ende - ab);
        if (!zeilen.back().empty() && pf::text_width(zeilen.back() + wort) > breite) {
            // A piece made only of blanks, as between two blanks in a row, starts its new line
            // empty.
            zeilen.push_back(wort.substr(wort.find_first_not_of(' ') == std::string::npos
                                             ? wort.size()
                                             : wort.find_first_not_of(' ')));
        } else {
            zeilen.back() += wort;
        }
        ab = ende;
    }
    return zeilen;
}

} // namespace

std::string gezeigter_name(const std::string& name) {
    // roboter_hinzufuegen marks a secret robot with the prefix $G; rfind at position 0 tests only
    // for that prefix.
    if (name.rfind("$G", 0) == 0) return translate("(GEHEIM|SECRET)");
    return name;
}

void vorschau_aus(const std::string& bild, const std::string& daten, const std::string& grund) {
    // Setting vorschau_landnr first keeps vorschau_laden from replacing this preview on the next
    // pass. An empty bild is never readable and shows grund; a pair that exists but cannot be read
    // shows the usual unreadable note.
    G.vorschau_landnr = G.landnr;
    G.vorschau_lesbar = !bild.empty() && landpaar_lesbar(bild, daten);
    vorschau_zeichnen([&] { landschaft_laden_aus(bild, daten); }, bild.empty() ? "-" : bild,
                      bild.empty() ? grund : translate("(nicht lesbar|unreadable)"));
}

void wahlbild_aufbauen() {
    log("wahlbild_aufbauen");
    if (!pf::screen_open() && !pf::open_screen("TK Tessarok")) {
        pf::message_box("TkTessarok", "Can not open a 1024*768 screen");
        programm_beenden(1, "kein Fenster fuer die Aufstellung");
    }
    for (auto& zeile : G.spielerliste)
        zeile = {"", ""};
    // Only slots 0..maxrobG hold an earlier setup's robots; kRobotSlots also bounds the loop so it
    // stays inside the arrays.
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        G.name[i] = "";
        G.spieler[i] = 0;
    }
    G.steuerart = {};
    // This screen is worked with the ordinary mouse pointer.
    pf::show_cursor(true);
    G.wahl_art = 0;
    G.wahl_nr = 0;
    // The old values of -1 make the first wahl_zeichnen pass count as a change and paint the full
    // screen. A vorschau_landnr of -1 makes that pass load the preview of G.landnr.
    G.wahl_nr_alt = -1;
    G.wahl_art_alt = -1;
    G.vorschau_landnr = -1;
    G.tooltip.clear();
    for (int t = 0; t < kRobotTypes; ++t)
        pf::load_picture(kTypBild + t, G.mainpfadG + "bmp/rob" + std::to_string(t) + ".bmp");

    // The slot is freed before loading so that the picture of an earlier visit is not kept.
    pf::free_picture(kTitelBild);
    if (!pf::load_picture(kTitelBild, G.mainpfadG + "bmp/schwarzgelbrostLand.bmp")) {
        // Without its picture the screen is plain black, but complete.
        log("wahlbild_aufbauen: schwarzgelbrostLand.bmp fehlt");
        pf::create_picture(kTitelBild, pf::kScreenWidth, pf::kScreenHeight);
    }
    {
        // Everything fixed is drawn once into kTitelBild. wahl_zeichnen restores this picture on
        // every change of selection, which erases the highlights drawn over these labels.
        auto bild = pf::DrawingScope::picture(kTitelBild);
        pf::drawing_font(pf::Font::Small9);
        for (int t = 0; t < kRobotTypes; ++t) {
            pf::drawing_mode(pf::Mode::Transparent);
            pf::draw_text(40, 100 + 32 * t, G.typname[static_cast<std::size_t>(t)], kLabel);
            // Type t's label sits in row t of kTypen, with its picture 8 pixels higher at the left
            // edge; a missing picture leaves only the label.
            if (pf::picture_exists(kTypBild + t)) pf::draw_picture(kTypBild + t, 2, 92 + 32 * t);
        }
        pf::drawing_mode(pf::Mode::Transparent);
        pf::draw_text(40, 516, translate("(Zufall|random)"), kLabel);
        pf::draw_text(40, 548, translate("(Geheim|sectet)"), kLabel);
        pf::draw_text(430, 450, translate("(Steuerung|Control Keys)"), kLabel);
        pf::drawing_mode(pf::Mode::Default);
        // wahl_zeichnen paints these same three boxes again on every pass, erasing the list, its
        // controls and the control methods before redrawing them.
        pf::box(200, 500, 90, 132, kKasten);
        pf::box(300, 500, 45, 132, kKasten);
        pf::box(427, 481, 110, 88, kKasten);
        pf::drawing_mode(pf::Mode::Transparent);
        for (int k = 0; k < 4; ++k)
            pf::draw_text(430, 485 + 22 * k, steuerlabel(k), kLabel);
        const int weiter = weiter_breite();
        pf::drawing_font(pf::Font::Small12);
        pf::drawing_mode(pf::Mode::Default);
        // The box starts 3 pixels left of the label and is as wide as weiter_breite measures,
        // which is also how far the click region reaches.
        pf::box(197, 646, weiter, 26, kKasten);
        pf::drawing_mode(pf::Mode::Transparent);
        pf::draw_text(200, 650, translate("(- weiter -|- go on -)"), kLabel);
        pf::drawing_mode(pf::Mode::Default);
        // A box 70 by 104 pixels holds the four land rows of 26 pixels each.
        pf::box(927, 481, 70, 104, kKasten);
        pf::drawing_font(pf::Font::Small9);
        pf::drawing_mode(pf::Mode::Transparent);
        pf::draw_text(930, 450, translate("(Landschaft|landscape)"), kLabel);
        for (int j = 0; j < 4; ++j)
            pf::draw_text(930, 485 + 26 * j, translate(kLandLabels[static_cast<std::size_t>(j)]),
                          kLabel);
    }
    {
        auto schirm = pf::DrawingScope::screen();
        pf::clear(pf::rgb(0, 0, 0));
        pf::draw_picture(kTitelBild, 1, 1);
    }
    pf::flip();
    landschaften_zaehlen();
}

void infokarte_zeichnen(int t) {
    // A t outside 0..kRobotTypes-1 draws nothing, and neither do the random and secret rows. The
    // picture is drawn in the current player's colour after G.robart[t] is set to t.
    if (t < 0 || t >= kRobotTypes) return;
    const auto ti = static_cast<std::size_t>(t);
    const int p = spieler();
    G.robart[t] = t;
    malen_robzeichnung(t, -1, 60, 240, G.spielerfarbe[static_cast<std::size_t>(p)]);
    // A long description goes on in further lines, and the weapon list moves down with them.
    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small9);
    // The header starts at x 230 and may use kKarteRechts - 230 = 446 pixels. The weapon list
    // starts at y 100 and moves down one line height for each extra header line. Example: three
    // lines at a text height of 12 put it at 100 + 14 * 2 = 128.
    const auto kopf = umgebrochen(G.typname[ti] + " (" + G.typinfo[ti] + ")", kKarteRechts - 230);
    const int zeile_h = pf::text_height() + 2;
    for (std::size_t i = 0; i < kopf.size(); ++i)
        pf::draw_text(230, 60 + zeile_h * static_cast<int>(i), kopf[i], kWeiss);
    // The weapon list takes its colour from the robot in charge; on this screen nobody is.
    const int n = G.n, farbrob = G.farbrob, ziel = G.zielG;
    // The three values are saved before the call and restored after it, so drawing the card leaves
    // the game state as it was.
    G.n = G.farbrob = G.zielG = -1;
    waffenliste(150, 100 + zeile_h * (static_cast<int>(kopf.size()) - 1), t, kKarteRechts, -1);
    G.n = n;
    G.farbrob = farbrob;
    G.zielG = ziel;

    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small9);
    // Front and back armour are typwert fields 5 and 6, speed is field 1, weight is field 2 and
    // jump time is field 7.
    pf::draw_text(200, 250,
                  translate("(Rüstung ( vorn / hinten )|Armor ( font / back ) :   ( " +
                            G.typwert[ti][5] + "  /  " + G.typwert[ti][6] + " )"),
                  kWeiss);
    // Types 5 and 10 only rotate; types 8 and 11 show their speed with a red warning about water,
    // forest and mountains.
    if (t == 5 || t == 10)
        pf::draw_text(200, 266, translate("(Geschwindigkeit : nur rotation|Speed : only rotation)"),
                      kWeiss);
    else if (t == 8 || t == 11)
        pf::draw_text(200, 266,
                      "Kein Wasser,Wald,Berg !!! " +
                          translate("(Geschwindigkeit|Speed) : " + G.typwert[ti][1]),
                      pf::rgb(255, 0, 0));
    else
        pf::draw_text(200, 266, translate("(Geschwindigkeit|Speed) : " + G.typwert[ti][1]), kWeiss);
    pf::draw_text(200, 282, translate("(Gewicht|Weight) : " + G.typwert[ti][2]), kWeiss);
    // The extras stop at the first "cancel" or empty entry, each 16 pixels below the one before; k
    // counts them.
    int k = 0;
    while (k < kExtraSlots && G.typextras[ti][static_cast<std::size_t>(k)] != "cancel" &&
           !G.typextras[ti][static_cast<std::size_t>(k)].empty()) {
        pf::draw_text(200, 310 + 16 * k, "Extras : " + G.typextras[ti][static_cast<std::size_t>(k)],
                      kWeiss);
        ++k;
    }
    // The jump time line follows the extras at 326 + 16 * k. A value that atoi reads as zero or
    // less, including text that is not a number, shows no line.
    if (std::atoi(G.typwert[ti][7].c_str()) > 0)
        pf::draw_text(200, 326 + 16 * k,
                      translate("(max Sprungzeit|max Jumptime) : " + G.typwert[ti][7]), kWeiss);
}

void tooltip_zeichnen() {
    pf::drawing_font(pf::Font::Small9);
    // The part before the first '$' is line one, at the top of the box; the rest is line two, 15
    // pixels lower. The box is 32 pixels high and sits 20 pixels right of and 50 below the stored
    // point. Its width is the widest of the stored width and each line's width plus 10.
    const auto teil = G.tooltip.find('$');
    // The box grows to the text when the font is wider than the stored width allows.
    int breite = G.tooltip_breite;
    if (teil == std::string::npos) {
        breite = std::max(breite, pf::text_width(G.tooltip) + 10);
    } else {
        breite = std::max({breite, pf::text_width(G.tooltip.substr(0, teil)) + 10,
                           pf::text_width(G.tooltip.substr(teil + 1)) + 10});
    }
    pf::drawing_mode(pf::Mode::Default);
    pf::box(G.tooltip_x + 20, G.tooltip_y + 50, breite, 32, pf::rgb(251, 254, 217));
    pf::drawing_mode(pf::Mode::Transparent);
    if (teil == std::string::npos) {
        pf::draw_text(G.tooltip_x + 25, G.tooltip_y + 50, G.tooltip, pf::rgb(0, 0, 0));
    } else {
        pf::draw_text(G.tooltip_x + 25, G.tooltip_y + 50, G.tooltip.substr(0, teil),
                      pf::rgb(0, 0, 0));
        pf::draw_text(G.tooltip_x + 25, G.tooltip_y + 65, G.tooltip.substr(teil + 1),
                      pf::rgb(0, 0, 0));
    }
}

void wahl_zeichnen(const std::string& modus) {
    // The preview loads first, so a change of G.landnr reaches the background before it is
    // restored below.
    vorschau_laden();
    const int p = spieler();
    const int mx = pf::mouse_x(), my = pf::mouse_y();
    // Any move of the mouse restarts the tooltip's 500 ms delay.
    if (mx != G.maus_x_alt || my != G.maus_y_alt) {
        G.tooltip_ab = pf::elapsed_ms() + 500;
        G.maus_x_alt = mx;
        G.maus_y_alt = my;
    }

    // The item under the mouse becomes the selection; off every item the last one stays.
    G.tooltip.clear();
    // The regions are checked in this order, and a later hit overwrites an earlier one.
    if (const int i = zeile(kTypen, mx, my, kTypen.zeilen); i >= 0) {
        tooltip_setzen(62, 120 + 32 * i, 115,
                       i <= 12   ? "diesen$Roboter hinzufügen"
                       : i == 13 ? "irgendeinen$Roboter hinzufügen"
                                 : "einen geheimen$Roboter hinzufügen");
        G.wahl_art = 1;
        G.wahl_nr = i;
    }
    // A row is selected even when it is empty; only the tooltip needs a name in the row.
    if (const int r = zeile(kNamen, mx, my, kNamen.zeilen); r >= 0) {
        if (!G.spielerliste[static_cast<std::size_t>(r)][0].empty())
            tooltip_setzen(200, 500 + 22 * r, 120, "entfernt den Roboter$aus deiner Gruppe");
        G.wahl_art = 2;
        G.wahl_nr = r;
    }
    // Unlike a name cell, the control cell of an empty row cannot be selected.
    if (const int r = zeile(kSteuerSpalte, mx, my, kSteuerSpalte.zeilen);
        r >= 0 && !G.spielerliste[static_cast<std::size_t>(r)][0].empty()) {
        tooltip_setzen(300, 500 + 22 * r, 150,
                       translate("(Steuerung: Mensch, PC$oder PC+ der Veteran|control: human, "
                                 "CPU$or CPU+ the veteran)")
                           .c_str());
        G.wahl_art = 3;
        G.wahl_nr = r;
    }
    // Without a gamepad only three method rows count, the same limit that wahl_aktion checks.
    if (const int k = zeile(kSteuerarten, mx, my, G.gamepads > 0 ? 4 : 3); k >= 0) {
        G.wahl_art = 4;
        G.wahl_nr = k;
    }
    // The region reaches from x 200 to 197 plus the measured box width, and never ends before
    // kWeiter's 270.
    if (zeile(Region{kWeiter.x1, std::max(kWeiter.x2, 197 + weiter_breite()), kWeiter.y0,
                     kWeiter.hoehe, kWeiter.zeilen},
              mx, my, kWeiter.zeilen) == 0) {
        tooltip_setzen(200, 650, 120, "nächster Spieler$oder starten");
        G.wahl_art = 5;
        G.wahl_nr = 0;
    }
    if (const int j = zeile(kLandKnoepfe, mx, my, kLandKnoepfe.zeilen); j >= 0) {
        G.wahl_art = 6;
        G.wahl_nr = j;
    }

    {
        auto schirm = pf::DrawingScope::screen();
        // A held mouse button, which the setup loop passes as modus "c", repaints on every pass
        // even when nothing changed.
        const bool neu = G.wahl_nr != G.wahl_nr_alt || G.wahl_art != G.wahl_art_alt || modus == "c";
        G.wahl_nr_alt = G.wahl_nr;
        G.wahl_art_alt = G.wahl_art;
        const int w = G.wahl_nr;
        if (neu) {
            // Restoring the background wipes the card, the old highlights and the tooltip. Without
            // a change none of this runs, so they stay on screen.
            pf::draw_picture(kTitelBild, 0, 0);
            // Rows 13 and 14 stand for no single type, so they show no card.
            if (G.wahl_art == 1 && w <= 12) infokarte_zeichnen(w);
            // Highlights on the fixed labels: drawn once, they stay until the next change.
            pf::drawing_mode(pf::Mode::Transparent);
            pf::drawing_font(pf::Font::Small9);
            if (G.wahl_art == 1) {
                const std::string text =
                    w <= 12 ? G.typname[static_cast<std::size_t>(w)]
                            : translate(w == 13 ? "(Zufall|random)" : "(Geheim|secret)");
                pf::draw_text(40, 100 + 32 * w, text, kGewaehlt);
            } else if (G.wahl_art == 5) {
                pf::drawing_font(pf::Font::Small12);
                pf::draw_text(200, 650, translate("(- weiter -|- go on -)"), kGewaehlt);
            } else if (G.wahl_art == 6) {
                // While a land button is under the mouse, the large preview appears in the card's
                // place, with the landscape's number out of G.landmax and its kind.
                pf::draw_text(930, 485 + 26 * w,
                              translate(kLandLabels[static_cast<std::size_t>(w)]), kGewaehlt);
                if (G.vorschau_lesbar && pf::picture_exists(kLandschaftBild)) {
                    pf::draw_picture_scaled(kLandschaftBild, 687, 60, 320, 210);
                } else {
                    pf::drawing_mode(pf::Mode::Default);
                    pf::box(687, 60, 320, 210, pf::rgb(60, 0, 0));
                    pf::drawing_mode(pf::Mode::Transparent);
                }
                pf::draw_text(688, 275,
                              "land" + std::to_string(G.landnr) + ".bmp  von " +
                                  std::to_string(G.landmax),
                              kWeiss);
                pf::draw_text(688, 305,
                              !G.vorschau_lesbar   ? translate("(nicht lesbar|unreadable)")
                              : G.retromodus == JA ? "RetroLandschaft"
                                                   : "normale Landschaft",
                              kWeiss);
            }
        }

        // The player's bar, the list and the control methods change without a change of the
        // selection, so their panels are painted afresh every pass.
        pf::drawing_font(pf::Font::Small9);
        pf::drawing_mode(pf::Mode::Default);
        // Default mode fills the space behind the text with the player's colour, and the 31
        // trailing blanks stretch that bar.
        pf::back_color(farbe(G.spielerfarbe[static_cast<std::size_t>(p)]));
        pf::draw_text(202, 480,
                      translate("(Spieler|Player) ") + std::to_string(p + 1) + std::string(31, ' '),
                      kWeiss);
        // Painting the boxes first erases the earlier list and controls, which are then drawn
        // transparently over them.
        pf::box(200, 500, 90, 132, kKasten);
        pf::box(300, 500, 45, 132, kKasten);
        pf::box(427, 481, 110, 88, kKasten);
        pf::drawing_mode(pf::Mode::Transparent);
        // Secret names are shown through gezeigter_name. A row is yellow in whichever column, name
        // or control, is selected.
        for (int r = 0; r < 6; ++r) {
            const auto& zeile_r = G.spielerliste[static_cast<std::size_t>(r)];
            pf::draw_text(200, 500 + 22 * r, gezeigter_name(zeile_r[0]),
                          G.wahl_art == 2 && w == r ? kGewaehlt : kLabel);
            pf::draw_text(300, 500 + 22 * r, zeile_r[1],
                          G.wahl_art == 3 && w == r ? kGewaehlt : kLabel);
        }
        for (int k = 0; k < 4; ++k)
            pf::draw_text(430, 485 + 22 * k, steuerlabel(k),
                          G.wahl_art == 4 && w == k ? kGewaehlt : kLabel);
        pf::drawing_mode(pf::Mode::Outlined);
        // An outline rather than a fill marks the chosen method, around its row at 481 + 22 *
        // steuerwahl.
        pf::box(427, 481 + 22 * G.steuerwahl, 110, 22, kGewaehlt);

        // The tooltip is drawn only once the delay since the last mouse move has passed. It stays
        // until the next change restores the background.
        if (!G.tooltip.empty() && pf::elapsed_ms() >= G.tooltip_ab) tooltip_zeichnen();
    }
    pf::flip();
}

void wahlbild_freigeben() {
    // This hides the cursor that wahlbild_aufbauen showed; the log line appears only when a large
    // robot picture was actually freed.
    pf::show_cursor(false);
    if (robzeichnung_freigeben()) log("init_wahle Roboter: robimageG freigeben");
    for (int t = 0; t < kRobotTypes; ++t)
        pf::free_picture(kTypBild + t);
    pf::free_picture(kTitelBild);
}

} // namespace tk
