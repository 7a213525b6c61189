// The line of sight between two points over the terrain heights.
#include "battlefield/sight.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"

#include <cmath>
#include <string>

namespace tk {

namespace {

// Hidden means a valid robot slot whose sichtbar is -99 or lower; for such a target a blocked line
// keeps its blocking point at -1.
bool verborgen(int r) {
    return robot_index(r) && G.sichtbar[r] <= -99;
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

int gerundeter_abstand(long long dx, long long dy) {
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
}

// Posture 3 raises the eye by 198, any posture above 3 by 396; n = -1 or another invalid slot adds
// nothing.
int hoehenbonus(int r) {
    if (!robot_index(r)) return 0;
    if (G.haltung[r] == 3) return 198;
    if (G.haltung[r] > 3) return 396;
    return 0;
}

std::string robotname(int r) {
    return robot_index(r) ? G.name[r] : std::string();
}

} // namespace

Sichtlinie sichtlinie(int x1, int y1, int x2, int y2, const std::string& modus, int schritt, int n1,
                      int n2, SichtZeichner* zeichner) {
    Sichtlinie s;
    // A target robot given by number needs a valid slot and non-negative field coordinates, or the
    // answer is -3 before any walk.
    if (n2 >= 0 && (!robot_index(n2) || G.wf[n2] < 0 || G.sf[n2] < 0)) {
        s.ergebnis = -3;
        return s;
    }
    // For the same point the result is the default, JA with nothing found.
    if (x1 == x2 && y1 == y2) return s;

    const int hb1 = hoehenbonus(n1);
    const int hb2 = hoehenbonus(n2);
    if (x1 == 0 || y1 == 0)
        log("=>>>>>> x1=" + std::to_string(x1) + "y1=" + std::to_string(y1) +
            "  attack_sichtbar()");
    if (x2 == 0 || y2 == 0)
        log("=>>>>>> x2=" + std::to_string(x2) + "y2=" + std::to_string(y2) +
            "  attack_sichtbar()");

    const Feld f1 = hilf_xfeld_yfeld(x1, y1);
    int m = 0, g1 = 0;
    if (f1.auf_dem_gitter()) {
        g1 = hilf_feldinfo(f1.x, f1.y, n1).hoehe;
        // Eye height is ground height plus 99 plus the posture bonus; off the grid it stays 0.
        m = g1 + 99 + hb1;
    } else {
        const std::string text = "evtl unwichtig:TkTessarok Angreifer " + robotname(n1) +
                                 " attack_sichtbar x1,y1 nicht im Feld:" + std::to_string(x1) +
                                 "/" + std::to_string(y1);
        tk_OK_Info(text);
        log(text);
    }
    const Feld f2 = hilf_xfeld_yfeld(x2, y2);
    int t = 0, g2 = 0;
    if (f2.auf_dem_gitter()) {
        g2 = hilf_feldinfo(f2.x, f2.y, n2).hoehe;
        t = g2 + 99 + hb2;
    } else {
        const std::string text =
            "evtl. unwichtig:TkTessarok Verteidiger " + robotname(n2) +
            " attack_sichtbar xfeld2,yfeld2 nicht im Feld:" + std::to_string(f2.x) + "/" +
            std::to_string(f2.y);
        tk_OK_Info(text);
        log(text);
    }

    const bool malen = zeichner != nullptr && modus != "nichtsmalen";
    const int dx = x2 - x1, dy = y2 - y1;
    const int laenge = gerundeter_abstand(dx, dy);
    // The walk steps one pixel along the longer axis and derives the other by truncating integer
    // division: with dx = 10 and dy = 3, bx = 7 gives by = 21 / 10 = 2.
    const bool entlang_x = dx * dx > dy * dy;
    const int sx = sign(dx), sy = sign(dy);
    // Forest only counts for a level line whose two end fields both have ground height 0.
    const bool wald_zaehlt = t == m && g1 == 0 && g2 == 0;

    // The terrain of the field last looked at: a line crosses a field in about nine points, so
    // each field is looked up once.
    Feld info_feld;
    int info_hoehe = 0, info_wald = 0;

    int bx = 0, by = 0, c = 1, schritte = 0;
    bool fertig = false;
    while (!fertig) {
        if (entlang_x) {
            bx += sx;
            by = dy == 0 ? 0 : dy * bx / dx;
            fertig = bx == dx;
        } else {
            by += sy;
            bx = dx == 0 ? 0 : dx * by / dy;
            fertig = by == dy;
        }
        if (++schritte > 2000) {
            G.fehlertext = "Fehler!!!  überlauf Attack Sichtbar";
        }
        ++c;
        // With schritt 3, c reaches 4 only on every third step, so two of three points are
        // skipped; the end point is always checked, and schritt 0 or 1 checks every point.
        if (c <= schritt && !fertig) continue;
        c = 1;

        const int px = x1 + bx, py = y1 + by;
        const Feld f = hilf_xfeld_yfeld(px, py);
        // Points off the grid neither block nor reach the zeichner.
        if (!f.auf_dem_gitter()) continue;
        if (!(f == info_feld)) {
            const int klasse = feld_klasse(f.x, f.y);
            info_feld = f;
            info_hoehe = klasse_hoehe(klasse);
            info_wald = klasse_wald(klasse);
        }
        const int j = info_hoehe;
        if (wald_zaehlt) s.wald += info_wald;
        // Smoke on any field other than the two end fields sets rauch but does not stop the walk.
        if (G.rauch_bis[f.x][f.y] > G.zeitnowG && !(f == f1) && !(f == f2)) s.rauch = 70;
        // A level line needs no distance along it.
        const int hoehe = t == m ? m : m + gerundeter_abstand(bx, by) * (t - m) / laenge;
        // The line height runs linearly from m to t over the distance covered: with m = 99, t =
        // 399 and laenge 100, the point 50 pixels along lies at 99 + 50 * 300 / 100 = 249. Ground
        // only blocks when it is strictly higher; laenge is nonzero because equal points returned
        // earlier.
        const bool blockiert = hoehe < j;
        if (malen) zeichner->punkt(px, py, hoehe, j, blockiert, f.x, f.y);
        if (blockiert) {
            s.ergebnis = -2;
            if (n2 == -1 || !verborgen(n2)) {
                s.sperre_x = px;
                s.sperre_y = py;
            }
            if (malen) zeichner->ende(x2, y2, laenge);
            return s;
        }
    }
    if (malen) zeichner->ende(x2, y2, laenge);
    return s;
}

// The forest, smoke and blocking point that sichtlinie finds are dropped here.
int attack_sichtbar(int x1, int y1, int x2, int y2, const std::string& modus, int schritt, int n1,
                    int n2, SichtZeichner* zeichner) {
    return sichtlinie(x1, y1, x2, y2, modus, schritt, n1, n2, zeichner).ergebnis;
}

} // namespace tk
