// The status panel under the battlefield, damage marks painted into robot pictures, and the
// winner box.
#include "presentation/status.h"

#include "battlefield/grid.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/translate.h"
#include "presentation/draw_util.h"
#include "presentation/field_info.h"
#include "presentation/robot_images.h"
#include "presentation/weapon_list.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tk {

using namespace zeichnen;
namespace pf = platform;

namespace {

// Four status colours from good to bad; kSpion is the muted set used by the spy view.
struct Farbsatz {
    pf::Color gut, mittel, warnung, schlecht;
};
constexpr Farbsatz kNormal{pf::rgb(0, 166, 0), pf::rgb(54, 166, 241), pf::rgb(253, 255, 2),
                           pf::rgb(220, 4, 0)};
constexpr Farbsatz kSpion{pf::rgb(136, 161, 95), pf::rgb(12, 105, 167), pf::rgb(192, 194, 2),
                          pf::rgb(144, 55, 55)};
constexpr pf::Color kTitelGrau = pf::rgb(119, 119, 119);
constexpr pf::Color kOrange = pf::rgb(255, 126, 0);

// Every text and bar of a hot robot's panel is drawn with its own offset of 0..l pixels.
struct Zittern {
    // malen_status sets l from the heat, and adds one in the spy view.
    int l = 0;
    int operator()(int v) const { return v + zufall(l); }
};

void text(int x, int y, const std::string& t, pf::Color vorn, pf::Color hinten) {
    // The back colour is set before every text, so each text gets its own background.
    pf::back_color(hinten);
    pf::draw_text(x, y, t, vorn);
}

pf::Color temp_farbe(int t, const Farbsatz& f) {
    // Up to 750 is good, below 1500 middle, below 2000 warning, and from 2000 bad; 1500 is already
    // a warning.
    if (t <= 750) return f.gut;
    if (t < 1500) return f.mittel;
    if (t < 2000) return f.warnung;
    return f.schlecht;
}

pf::Color schaden_farbe(int s, const Farbsatz& f) {
    // 0 or less is good, 1..70 middle, 71..99 warning, and 100 or more bad.
    if (s <= 0) return f.gut;
    if (s <= 70) return f.mittel;
    if (s <= 99) return f.warnung;
    return f.schlecht;
}

// The boxes of the panel. They keep their places while their texts fit; a wider text moves
// an inner edge (the general box grows to the left, the systems box into the free right part of
// the zone box), so that no label or value leaves its box in either language.
struct Zeile {
    std::string label, wert;
    pf::Color farbe;
};

struct Allgemein {
    int links = 0, vx = 0;
    std::vector<Zeile> zeilen;
};

// These edges and columns are offsets from the panel's x.
constexpr int kAllgemeinRechts = 210; // right edge of the general box, from x
constexpr int kWertSpalte = 180;      // the value column, from x
constexpr int kSystemeRechts = 498;
constexpr int kSystemWerte = 468;
constexpr int kRand = 2;

// The rows are built and measured before any drawing, so the box edges are known first. Cover and
// cloak rows appear only when they apply.
Allgemein allgemein_zeilen(int x, int r, const Farbsatz& f, int l) {
    Allgemein a;
    a.zeilen.push_back(
        {translate("Temp") + ":", std::to_string(G.temp[r]) + " C°", temp_farbe(G.temp[r], f)});
    a.zeilen.push_back(
        {translate(G.schwarm[r] == 1 ? "(Verlust|Lost)" : "(InnenSchaden|internal Damage)") + ":",
         std::to_string(G.innenschaden[r]) + " %", schaden_farbe(G.innenschaden[r], f)});
    a.zeilen.push_back({translate("(ZorozEvizuen|ZorozEvizus)") + ":",
                        std::to_string(G.system[r][6]), G.system[r][6] > 1 ? f.gut : f.schlecht});
    // deckung -1 means the robot has no cover row.
    if (G.deckung[r] != -1) {
        const Deckungswert d = deckung_anzeige(r);
        a.zeilen.push_back({translate("(Deckung|Entrench)") + ":", std::to_string(d.wert),
                            d.begrenzt ? f.gut : kWeiss});
    }
    // The cloak time left, shown only while it is positive.
    const int tarn = G.tarnschirm[r] - G.zeitnowG;
    if (tarn > 0) a.zeilen.push_back({"Tarnschirm:", std::to_string(tarn), f.gut});
    int label_b = 0, wert_b = 0;
    for (const Zeile& z : a.zeilen) {
        label_b = std::max(label_b, pf::text_width(z.label));
        wert_b = std::max(wert_b, pf::text_width(z.wert));
    }
    // The value column stays at x + 180 unless the widest value would pass the right edge: with l
    // = 0 and a 40-pixel value it moves to x + 210 - 2 - 40 = x + 168.
    a.vx = std::min(x + kWertSpalte, x + kAllgemeinRechts - kRand - l - wert_b);
    // The left edge is at most x + 100, and it moves further left when the widest label needs room
    // before the 2-pixel gap.
    a.links = std::min(x + 100, a.vx - 2 - label_b - kRand);
    return a;
}

void allgemein(int x, int y, const Allgemein& a, const Zittern& z) {
    pf::drawing_mode(pf::Mode::Default);
    // A black box 105 high, from y - 6 to the fixed right edge.
    pf::box(a.links, y - 6, x + kAllgemeinRechts - a.links, 105, kSchwarz);
    text(z(a.links + 1), z(y - 5), translate(" (allgemein|general) "), kWeiss, kTitelGrau);
    // The rows start at y + 9 and are 11 pixels apart.
    int ry = y + 9;
    for (const Zeile& zl : a.zeilen) {
        // The label right-aligned 2 pixels left of the value column.
        text(z(a.vx - 2 - pf::text_width(zl.label)), z(ry), zl.label, kWeiss, kSchwarz);
        text(z(a.vx), z(ry), zl.wert, zl.farbe, kSchwarz);
        ry += 11;
    }
}

struct Systemkasten {
    int links = 0, werte = 0; // left edge, and the value column where the labels end
};

Systemkasten systemkasten(int x, int r, int l) {
    int label_b = 0, wert_b = 0;
    // Systems 0..5 are listed here; system 6 appears in the general box.
    for (int s = 0; s <= 5; ++s) {
        label_b = std::max(label_b, pf::text_width(translate(G.systemname[s]) + ":"));
        wert_b = std::max(wert_b, pf::text_width(std::to_string(G.system[r][s]) + " %"));
    }
    Systemkasten k;
    // The same fitting as the general box: the value column stays at x + 468 unless a value would
    // pass x + 498, and the left edge is at most x + 398.
    k.werte = std::min(x + kSystemWerte, x + kSystemeRechts - kRand - l - wert_b);
    k.links = std::min(x + 398, k.werte - label_b - kRand);
    return k;
}

void systeme(int x, int y, int r, const Systemkasten& k, const Zittern& z, const Farbsatz& f) {
    const int links = k.links;
    pf::drawing_mode(pf::Mode::Default);
    pf::box(links, y - 6, x + kSystemeRechts - links, 105, kSchwarz);
    text(z(links + 1), z(y - 5), translate(" (Systeme|Systems) "), kWeiss, kTitelGrau);
    for (int s = 0; s <= 5; ++s) {
        const int ry = y + 9 + 11 * s;
        const int wert = G.system[r][s];
        // Only 100 or more is good; any loss shows the bad colour.
        text(z(k.werte), z(ry), std::to_string(wert) + " %", wert >= 100 ? f.gut : f.schlecht,
             kSchwarz);
        const std::string l = translate(G.systemname[s]) + ":";
        // The label ends right at the value column, with no 2-pixel gap as in the general box.
        text(z(k.werte - pf::text_width(l)), z(ry), l, kWeiss, kSchwarz);
    }
}

void zonen(int zx, int rechts, int y, int r, const Zittern& z, const Farbsatz& f) {
    pf::drawing_mode(pf::Mode::Default);
    // The zone box starts 40 pixels left of zx and reaches rechts.
    pf::box(zx - 40, y - 6, rechts - (zx - 40), 105, kSchwarz);
    for (int zone = 0; zone < kZones; ++zone) {
        const int ry = y - 2 + 11 * zone;
        // The blanks keep the place right of zx free for the aiming figures.
        text(z(zx), z(ry), "            " + translate(G.zonenname[zone]), kWeiss, kSchwarz);
        if (G.zonemax[r][zone] > 0) {
            pf::drawing_mode(pf::Mode::Outlined);
            // A negative width draws the bars to the left of zx: an outline for the zone's
            // maximum, then a filled bar for its current value over it.
            pf::box(z(zx), z(ry + 3), -G.zonemax[r][zone], 6, f.schlecht);
            pf::drawing_mode(pf::Mode::Default);
        }
        if (G.zone[r][zone] > 0) pf::box(z(zx), z(ry + 3), -G.zone[r][zone], 6, f.gut);
    }
}

// Noise over the panel below the battlefield. The spy view draws 21 pairs of black and grey-green
// lines; a hot panel with l above 1 draws 501 grey dots; otherwise nothing.
void stoerung(int l) {
    const int unten = spielfeld_unten;
    const auto punkt_x = [] { return zufall(1022); };
    const auto punkt_y = [unten] { return unten + zufall(768 - unten - 4); };
    if (G.meG == Menu::SpyStatus) {
        for (int i = 0; i <= 20; ++i) {
            for (pf::Color c : {kSchwarz, pf::rgb(130, 176, 167)}) {
                const int px = punkt_x();
                const int py = punkt_y();
                pf::line(px, py, zufall(100), zufall(2) - 1, c);
            }
        }
    } else if (l > 1) {
        for (int i = 0; i <= 500; ++i) {
            const int px = punkt_x();
            pf::plot(px, punkt_y(), pf::rgb(80, 80, 80));
        }
    }
}

} // namespace

void malen_status(int x, int y, int r, const std::string& modus, int r2) {
    if (!robot_index(r)) return;
    // zielen draws the aim view with zones and hit chances, but no header, general box, systems or
    // weapons; statusspy uses the spy colours and one more pixel of shaking.
    const bool zielen = modus == "zielen";
    const bool spion = modus == "statusspy";
    // In the aim view the shaking follows r2's heat when r2 is a robot. Above 1500 gives q = 3,
    // above 1200 gives 1, and anything else 0, so 1300 gives 1.
    const int h = (zielen && robot_index(r2)) ? G.temp[r2] : G.temp[r];
    const int q = h > 1500 ? 3 : (h > 1200 ? 1 : 0);

    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small9);
    const pf::Color seite = seitenfarbe(r);
    Zittern z;
    const Farbsatz* f = &kNormal;
    if (spion) {
        z.l = q + 1;
        f = &kSpion;
    } else {
        z.l = q;
    }
    if (!zielen) {
        // The header keeps left of the general box; a long one takes the smaller font.
        pf::drawing_font(pf::Font::Small7);
        // The general rows are built here only to find the box's left edge, so the header fits the
        // space before it, less q for shaking. The font is set to Small7 first so the widths match
        // those used when the box is drawn.
        const int raum = allgemein_zeilen(x, r, *f, z.l).links - 3 - x - q;
        const auto kopf = [raum, seite](int px, int py, const std::string& t) {
            pf::drawing_font(pf::Font::Small9);
            // Each header line tries Small9, falls back to Small7 when it is too wide, and is
            // fitted to raum by eingepasst.
            if (pf::text_width(t) > raum) pf::drawing_font(pf::Font::Small7);
            pf::draw_text(px, py, eingepasst(t, raum), seite);
        };
        if (spion) {
            kopf(x, y, "StatusSpy " + translate("(von:|of:) "));
            kopf(x, y + 15, G.name[r]);
        } else {
            kopf(x + zufall(q), y + zufall(q), G.name[r]);
        }
    }

    pf::drawing_font(pf::Font::Small7);
    pf::drawing_mode(pf::Mode::Default);
    // Swarms have no systems box; its place then counts as x + 398.
    const bool mit_systemen = !zielen && G.schwarm[r] != 1;
    const Systemkasten sys = systemkasten(x, r, z.l);
    const int sys_links = mit_systemen ? sys.links : x + 398;
    if (!zielen) allgemein(x, y, allgemein_zeilen(x, r, *f, z.l), z);
    if (mit_systemen) systeme(x, y, r, sys, z, *f);

    // The zones sit at x + 760 in the aim view and for swarms, otherwise at x + 254.
    const int zx = (zielen || G.schwarm[r] == 1) ? x + 760 : x + 254;
    // With systems shown, the zone box ends at zx + 140 or 4 pixels short of the systems box,
    // whichever is further left.
    zonen(zx, mit_systemen ? std::min(zx + 140, sys_links - 4) : zx + 140, y, r, z, *f);

    if (zielen) {
        const pf::Color taste = seitenfarbe(G.n);
        for (int j = 0; j < kZones; ++j) {
            // Zones with chance 0 get no number. The others show a 1-based number on G.n's side
            // colour and the chance in orange.
            if (G.zielchancen[j] == 0) continue;
            const int ry = y - 2 + 11 * j;
            text(z(zx + 15), z(ry), std::to_string(G.zielchancen[j]) + "%", kOrange, kSchwarz);
            text(z(zx + 3), z(ry), std::to_string(j + 1) + ".", kWeiss, taste);
        }
    } else {
        pf::drawing_mode(pf::Mode::Default);
        // The black weapon area starts at x + 502 and is 402 wide; the list's limit shrinks by l
        // to leave room for the shaking.
        pf::box(x + 502, y - 5, 402, 100, kSchwarz);
        waffenliste(z(x + 460), z(y + 5), r, x + 904 - 1 - z.l);
    }

    // The noise comes last, so it lies over everything in the panel.
    stoerung(z.l);
    // The back colour, mode and font are set back to black, Default and Small9.
    pf::back_color(kSchwarz);
    pf::drawing_mode(pf::Mode::Default);
    pf::drawing_font(pf::Font::Small9);
}

void malen_schaden(const std::string& modus) {
    // The marks are painted into the robot's sprites, which needs an active screen.
    if (!pf::is_screen_active()) return;
    log("proc malen_schaden");
    const int r = G.zielG;
    if (!robot_index(r)) return;
    // anzahl + 1 random points are tried: 41 by default, 5 * damage + 41 for explosiondirekt
    // (damage 4 gives 61), and 6 for Hijack.
    int anzahl = 40;
    if (modus == "explosiondirekt") {
        anzahl = G.explosionschaden[r] * 5 + 40;
    } else if (modus == "Hijack") {
        anzahl = 5;
    }
    const bool schwarm = G.schwarm[r] == 1;
    // The lying picture keeps greys for 2..19, the standing one only for 2..18.
    for (const auto& [slot, grau_bis] : {std::pair{r + kLiegendSprite, 19}, std::pair{r, 18}}) {
        auto ziel = pf::DrawingScope::sprite(slot);
        // A sprite that cannot become the drawing target is skipped.
        if (!ziel.ok()) continue;
        if (schwarm) {
            // The swarm visibly thins out.
            for (int i = 0; i <= 300; ++i)
                pf::plot(zufall(31), zufall(31), kSchwarz);
        } else {
            for (int i = 0; i <= anzahl; ++i) {
                const int px = zufall(31);
                const int py = zufall(31);
                const pf::Color alt = pf::point(px, py);
                if (alt.r == 0 && alt.g == 0 && alt.b == 0) continue; // marks only the body
                // zufall(20) chooses the mark: 0 dark red, 1 yellow, up to grau_bis a grey between
                // 20 and about 100, and anything above it black.
                const int d = zufall(20);
                pf::Color c = kSchwarz; // punches a hole
                if (d == 0) {
                    c = pf::rgb(129, 21, 14);
                } else if (d == 1) {
                    c = pf::rgb(222, 199, 16);
                } else if (d <= grau_bis) {
                    const int g = zufall(80) + 20;
                    c = pf::rgb(g, g, g);
                }
                pf::plot(px, py, c);
            }
        }
        // Hijack also paints a mark in G.n's side colour at the centre of each picture.
        if (modus == "Hijack") {
            pf::drawing_mode(pf::Mode::Default);
            pf::circle(16, 16, 3, pf::rgb(17, 0, 0));
            pf::circle(16, 16, 2, seitenfarbe(G.n));
        }
    }
}

void malen_gewinner() {
    log("proc malen_gewinner");
    // The height gives one 12-pixel row per robot from 0 to maxrobG, plus the title and hint:
    // maxrobG 3 gives 107.
    const int hoehe = G.maxrobG * 12 + 71;
    int bx = pf::kScreenWidth - 310;
    // The box jumps left so that it never hides the pointer.
    if (pf::mouse_x() > pf::kScreenWidth - 300 && pf::mouse_y() < G.maxrobG * 12 + 81) bx = 10;

    pf::drawing_font(pf::Font::Small9);
    pf::drawing_mode(pf::Mode::Default);
    pf::box(bx, 10, 300, hoehe, kSchwarz);
    const pf::Color sieger =
        (G.gewinner >= 0 && G.gewinner < kPlayers) ? farbe(G.spielerfarbe[G.gewinner]) : kSchwarz;
    text(bx + 5, 15,
         translate("  (Spieler|Player) ") + std::to_string(G.gewinner + 1) +
             translate(" (hat gewonnen|is the winner) !  "),
         kWeiss, sieger);

    pf::drawing_font(pf::Font::Small7);
    // Lists robots 0..maxrobG, never past the slot count, each in its side colour.
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        text(bx + 10, 35 + 12 * i, G.name[i], seitenfarbe(i), kSchwarz);

    const std::string hinweis =
        translate("  (linke Maustaste für WEITER / rechte Maustaste für ENDE|left Mousebutton to "
                  "CONTINUE / right Mousebutton to END)  ");
    // The hint is centred in the 300-pixel box, one row below the last name.
    text(bx + (300 - pf::text_width(hinweis)) / 2, 47 + 12 * (G.maxrobG + 1), hinweis, kSchwarz,
         kWeiss);
    pf::back_color(kSchwarz);
    pf::drawing_font(pf::Font::Small9);
}

} // namespace tk
