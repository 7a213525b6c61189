// First 2D pass of a battlefield frame: the landscape and everything drawn onto the map.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "combat/attack_check.h"
#include "presentation/animations.h"
#include "presentation/draw_util.h"
#include "presentation/field_info.h"
#include "presentation/frame_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tk::rahmen {

using namespace zeichnen;
namespace pf = platform;

namespace {

// Degrees-to-radians factor: schusswinkel and the arrow offsets are in degrees, while std::cos and
// std::sin take radians.
constexpr double kGrad = std::numbers::pi / 180.0;

// Nearest integer, with halves rounded away from zero, as std::lround does.
int rund(double v) {
    return static_cast<int>(std::lround(v));
}

// Guards plot calls for the random jet points and ripples, which can fall outside the screen.
bool im_schirm(int x, int y) {
    return x >= 0 && y >= 0 && x < pf::kScreenWidth && y < pf::kScreenHeight;
}

// The cyan line to the automove target field is drawn before the visibility test. The black arrow
// to auto_rob is drawn only for visible robots with a target index in range.
void automove_linien() {
    for (int i = 0; i <= letzter_robot(); ++i) {
        const int x = G.xpixel[i], y = G.ypixel[i];
        const Automodus modus = G.automodus[i];
        if (G.auto_wf[i] >= 0 && G.auto_sf[i] >= 0 &&
            (modus == Automodus::Vollgas || modus == Automodus::VollgasAngriff)) {
            pf::line_xy(x, y, feld_xpixel(G.auto_wf[i], G.auto_sf[i]), feld_ypixel(G.auto_sf[i]),
                        pf::rgb(0, 255, 255));
        }
        const int ziel = G.auto_rob[i];
        if (!sichtbar(i) || ziel < 0 || ziel > letzter_robot()) continue;
        const double t = schusswinkel(i, ziel).absolut * kGrad;
        // The shaft stops 15 pixels short of the target. For example, at angle 0 and distance 115,
        // the tip lands at (x + 100, y); y is subtracted because screen y grows downward.
        const int laenge = rob_entfernung(i, ziel) - 15;
        const int sx = x + rund(laenge * std::cos(t));
        const int sy = y - rund(laenge * std::sin(t));
        pf::line_xy(x, y, sx, sy, kSchwarz);
        // The arrowhead has two 10-pixel strokes pointing back from the tip at ±30°. At angle 0
        // they end about 9 pixels left and 5 pixels above and below the tip.
        for (int seite : {-30, 30}) {
            const double k = t + seite * kGrad;
            pf::line_xy(sx, sy, sx - rund(10 * std::cos(k)), sy + rund(10 * std::sin(k)), kSchwarz);
        }
    }
}

// Each robot's planned route is drawn as dots of radius 2 in its side colour. A robot whose first
// step is negative is skipped whole, and later negative steps are skipped singly.
void wegpunkte() {
    pf::drawing_mode(pf::Mode::Default);
    for (int i = 0; i <= letzter_robot(); ++i) {
        if (G.weg_wf[i][0] < 0) continue;
        const pf::Color c = seitenfarbe(i);
        // Routes are offset by 2 pixels per player number: player 3 is shifted 6 pixels right and
        // down, so routes through the same field stay apart.
        const int versatz = 2 * G.spieler[i];
        for (int k = 0; k < kWaySteps; ++k) {
            const int wf = G.weg_wf[i][k], sf = G.weg_sf[i][k];
            if (wf < 0 || sf < 0) continue;
            pf::circle(feld_xpixel(wf, sf) + versatz, feld_ypixel(sf) + versatz, 2, c);
        }
    }
}

// The height profile below the grid and the checked fields of a sight line being inspected.
class ProfilZeichner : public SichtZeichner {
  public:
    explicit ProfilZeichner(bool felder) : felder_(felder) {}

    // Called once for each point along the sight line. Heights are scaled down by 5 and drawn
    // upward from spielfeld_unten; for example, a sight height of 250 lies 50 pixels above that
    // edge. The red line follows the sight height and the black lines show the ground.
    void punkt(int px, int py, int sichthoehe, int bodenhoehe, bool blockiert, int fx,
               int fy) override {
        pf::plot(px, py, kWeiss);
        const int u = spielfeld_unten - sichthoehe / 5;
        const int v = spielfeld_unten - bodenhoehe / 5;
        pf::drawing_mode(pf::Mode::Outlined);
        // Segments need a previous point, so the first call draws only its vertical ground line.
        // The stored point persists, so each sight line needs a fresh ProfilZeichner.
        if (hat_vorigen_) {
            pf::line_xy(vx_, vu_, px, u, pf::rgb(255, 0, 0));
            pf::line_xy(vx_, vv_, px, v, kSchwarz);
        }
        pf::line_xy(px, v, px, spielfeld_unten, kSchwarz);
        hat_vorigen_ = true;
        vx_ = px;
        vu_ = u;
        vv_ = v;
        pf::drawing_mode(pf::Mode::Outlined);
        // A blocked point gets a red ring of radius feld_yabstand. Otherwise, when felder_ is set,
        // the checked field gets a white ring of radius 12.
        if (blockiert)
            pf::circle(px, py, feld_yabstand, pf::rgb(255, 0, 0));
        else if (felder_)
            pf::circle(feld_xpixel(fx, fy), feld_ypixel(fy), 12, kWeiss);
    }

    // Writes the sight line length next to its end point, white on black.
    void ende(int x2, int y2, int laenge) override {
        pf::drawing_mode(pf::Mode::Default);
        pf::front_color(kWeiss);
        pf::back_color(kSchwarz);
        pf::draw_text(x2 + 10, y2 + 10, std::to_string(laenge));
    }

  private:
    bool felder_;
    bool hat_vorigen_ = false;
    int vx_ = 0, vu_ = 0, vv_ = 0;
};

void feldinfo() {
    // Runs only while mausl is non-zero in the main menu, over a field, and when the pointer is
    // not "leftalt".
    if (G.mausl == 0 || G.meG != Menu::Haupt) return;
    const auto [xf, yf] = hilf_xfeld_yfeld(G.mausx, G.mausy);
    if (xf < 0 || yf < 0 || G.mauszeiger == "leftalt") return;
    const int cx = feld_xpixel(xf, yf), cy = feld_ypixel(yf);

    int g = -1;
    // If several robots share the field, the highest index wins.
    for (int i = 0; i <= letzter_robot(); ++i)
        if (G.wf[i] == xf && G.sf[i] == yf) g = i;
    // The sight profile and the attack line both need a valid current robot n.
    const bool n_da = robot_index(G.n);
    if (n_da) {
        ProfilZeichner profil(true);
        attack_sichtbar(G.xpixel[G.n], G.ypixel[G.n], cx, cy, "", 3, G.n, g, &profil);
    }

    const Feldinfo f = feld_boden(xf, yf);
    std::string unten;
    if (g >= 0 && n_da) unten = "mit " + std::to_string(attack_angreifbar(G.n, g)) + " angreifbar";
    // Right of screen centre the text block moves 50 pixels left so it stays on screen.
    const int tx = cx > pf::kScreenWidth / 2 ? cx - 50 : cx;
    const std::string zeilen[] = {f.name, "h=" + std::to_string(f.hoehe / 10),
                                  "vmax=" + std::to_string(f.vmax) + "%",
                                  "AT/VT/EG=" + std::to_string(f.at) + "/" + std::to_string(f.vt) +
                                      "/" + std::to_string(f.eg),
                                  unten};
    const bool winter = G.landart == 2;
    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small9);
    // Pass 0 draws the shadow and pass 1 draws the text one pixel up and left. Winter (landart 2)
    // swaps the colours: pass 0 is normally black and pass 1 white, and in winter pass 0 is white
    // and pass 1 black.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const pf::Color c = (durchgang == 0) != winter ? kSchwarz : kWeiss;
        const int d = durchgang == 0 ? 0 : -1;
        for (int k = 0; k < 5; ++k)
            pf::draw_text(tx + d, cy + 20 + 16 * k + d, zeilen[k], c);
        if (f.wald > 0) pf::draw_text(tx + d, cy + 84 + d, "bewaldung", c);
    }
    // The pointer label is drawn once, after both passes, in the colour that stands out on the
    // season's ground.
    pf::draw_text(tx, cy + 100, G.mauszeiger, winter ? kSchwarz : kWeiss);
}

// Airborne robots drift a little from frame to frame and show their jets.
void flugwackeln() {
    const auto wuerfel = [] { return zufall(2) - 1; };
    for (int i = 0; i <= letzter_robot(); ++i) {
        // Only robots with haltung above 2 drift and show jets.
        if (G.haltung[i] <= 2) continue;
        // Each drift speed is re-rolled on its own, only when zufall(30) or zufall(50) returns 1.
        if (zufall(30) == 1) G.flug_vx[i] = wuerfel();
        if (zufall(30) == 1) G.flug_vy[i] = wuerfel();
        if (zufall(30) == 1) G.flug_vh[i] = wuerfel();
        if (zufall(50) == 1) G.flug_vw[i] = wuerfel();
        // Position and height offsets step every sixth call. flug_dh is clamped to 0..5 and
        // flug_dx/flug_dy to -3..3. At a bound, the speed becomes zufall(1) at the low end or its
        // negation at the high end.
        if (++G.flug_takt[i] > 5) {
            G.flug_takt[i] = 0;
            G.flug_dh[i] = std::clamp(G.flug_dh[i] + G.flug_vh[i], 0, 5);
            for (auto [d, v] : {std::pair{&G.flug_dx[i], &G.flug_vx[i]},
                                std::pair{&G.flug_dy[i], &G.flug_vy[i]}}) {
                *d += *v;
                if (*d < -3) {
                    *d = -3;
                    *v = zufall(1);
                } else if (*d > 3) {
                    *d = 3;
                    *v = -zufall(1);
                }
            }
        }
        // flug_dw changes every frame within -10..10, with the same bound handling as the x and y
        // offsets.
        G.flug_dw[i] += G.flug_vw[i];
        if (G.flug_dw[i] < -10) {
            G.flug_dw[i] = -10;
            G.flug_vw[i] = zufall(1);
        } else if (G.flug_dw[i] > 10) {
            G.flug_dw[i] = 10;
            G.flug_vw[i] = -zufall(1);
        }
        // Eleven jet points (k runs 0..10) are scattered around the robot, cyan for haltung below
        // 5 and dark grey otherwise.
        const pf::Color duese = G.haltung[i] < 5 ? pf::rgb(29, 255, 255) : pf::rgb(34, 34, 34);
        for (int k = 0; k <= 10; ++k) {
            const int px = G.xpixel[i] + zufall(30) - 15;
            const int py = G.ypixel[i] + zufall(30) - 15;
            if (im_schirm(px, py)) pf::plot(px, py, duese);
        }
    }
}

void feindgebiet() {
    // All four corners must be set and area_modus must be positive.
    if (G.area_x1 < 0 || G.area_y1 < 0 || G.area_x2 < 0 || G.area_y2 < 0 || G.area_modus <= 0)
        return;
    const pf::Color orange = pf::rgb(253, 125, 2);
    const int x1 = feld_xpixel(G.area_x1, G.area_y1), y1 = feld_ypixel(G.area_y1);
    const int x2 = feld_xpixel(G.area_x2, G.area_y2), y2 = feld_ypixel(G.area_y2);
    pf::drawing_mode(pf::Mode::Outlined);
    // The size includes the end field's pixel in either direction; for example, x1 100 and x2 140
    // give width 41, and x1 140 and x2 100 give -41.
    pf::box(x1, y1, x2 - x1 + (x2 >= x1 ? 1 : -1), y2 - y1 + (y2 >= y1 ? 1 : -1), orange);
    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small9);
    pf::draw_text(x1 + 6, y1 + 6, "E.E.A expected enemy area", kSchwarz);
    pf::draw_text(x1 + 5, y1 + 5, "E.E.A expected enemy area", orange);
}

// Orange crosshair through the target field: a full-width horizontal line, and a vertical line
// from the top down to the battlefield's bottom edge.
void zielkreuz() {
    if (G.zielfeld_wf < 0 || G.zielfeld_sf < 0) return;
    const pf::Color c = pf::rgb(240, 126, 15);
    const int cx = feld_xpixel(G.zielfeld_wf, G.zielfeld_sf), cy = feld_ypixel(G.zielfeld_sf);
    pf::line_xy(0, cy, pf::kScreenWidth - 1, cy, c);
    pf::line_xy(cx, 0, cx, spielfeld_unten, c);
}

void missionsmarke() {
    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small7);
    if (G.mission == Mission::GebietVerteidigen && G.mission_wf >= 0 && G.mission_sf >= 0) {
        pf::draw_text(feld_xpixel(G.mission_wf, G.mission_sf) - 15, feld_ypixel(G.mission_sf) - 5,
                      "DEFEND", kSchwarz);
    } else if (G.mission == Mission::RoboterSchuetzen && robot_index(G.missionrob)) {
        pf::draw_text(G.xpixel[G.missionrob] - 15, G.ypixel[G.missionrob] + 20, "PROTECT",
                      kSchwarz);
    }
}

// Ripples left by robots in water, until each one's end time: the point, and a ring that
// widens and fades as its time runs out.
void ripples_malen() {
    // rest is the time in ms until the ripple ends. The ring grows as 2 + (500 - rest) / 80 once
    // rest falls below 500, and its alpha is rest * 255 / 500 clamped to 30..255. For example,
    // rest 100 gives radius 7 and alpha 51, and rest 1000 gives radius 2 and alpha 255.
    const long long jetzt = pf::elapsed_ms();
    for (int i = 0; i < kWellen; ++i) {
        const long long rest = G.wellen_bis[i] - jetzt;
        if (rest <= 0 || !im_schirm(G.wellen_x[i], G.wellen_y[i])) continue;
        const int r = 2 + static_cast<int>(std::max(0LL, 500 - rest) / 80);
        const int a = static_cast<int>(std::clamp(rest * 255 / 500, 30LL, 255LL));
        const pf::Color ring{170, 200, 255, static_cast<std::uint8_t>(a)};
        pf::smooth_disc(G.wellen_x[i], G.wellen_y[i], r, pf::Color{170, 200, 255, 0}, ring);
        pf::plot(G.wellen_x[i], G.wellen_y[i], pf::rgb(64, 84, 248));
    }
}

} // namespace

// Radius for the weapon range circle around robot n. It returns 0 when the setting is negative, n
// is invalid or hidden, the slot is outside 0..kWeaponSlots-1, or the range is not positive.
int waffenradius_von_n() {
    // The setting is on at 0 and the weapon menu raises it to 1 while it is open.
    if (G.waffenradius < 0 || !robot_index(G.n) || !sichtbar(G.n)) return 0;
    // The weapon menu is five rows per column, so menux 1 and menuy 2 select slot 7.
    const int w = G.menux * 5 + G.menuy;
    if (w < 0 || w >= kWeaponSlots) return 0;
    return G.wafweite[G.n][w] > 0 ? G.wafweite[G.n][w] : 0;
}

// First pass: background colour, landscape picture, then the overlays in order, each over the
// previous ones.
void karte_malen() {
    pf::clear(farbe(G.hintergrundfarbe));
    pf::draw_picture(kLandschaftBild, 1, 0);

    if (const int r = waffenradius_von_n(); r > 0) {
        pf::drawing_mode(pf::Mode::Outlined);
        pf::circle(G.xpixel[G.n], G.ypixel[G.n], r, kSchwarz);
    }
    automove_linien();
    if (G.wegpunkte == 1) wegpunkte();
    feldinfo();
    malen_explosion();
    flugwackeln();
    feindgebiet();
    zielkreuz();
    ripples_malen();
    missionsmarke();
}

} // namespace tk::rahmen
