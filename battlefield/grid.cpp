/*
 * Handles hex-grid geometry, with odd rows shifted right by half a column: it converts fields to
 * screen pixels and back, finds neighbours, checks whether a robot may occupy a field, searches
 * for free fields and measures distances. Field searches hand back a Feld, whose default (-1, -1)
 * is the "none" result. feld_frei checks the ground first and then asks feld_roboter whether the
 * field is occupied. The free-field searches climb from the field itself to a neighbour, then to
 * random squares that widen, and finally to a full scan.
 */
#include "battlefield/grid.h"

#include "battlefield/grid_tables.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/messages.h"
#include "core/translate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tk {

namespace {

// Rounds the Euclidean length. The squares are taken in long long so that large offsets cannot
// overflow int.
int runde_abstand(long long dx, long long dy) {
    return static_cast<int>(std::llround(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
}

// Enough tries for feld_egal_radius to find a field from any point of the screen it is
// sensibly asked about; beyond that the point lies far off the grid.
constexpr int kEgalRadiusVersuche = 100;
// Widest square of the random search; it then covers the grid from any field on it.
constexpr int kSuchRadiusMax = xfeldmax + 1;

} // namespace

int gerade(int zahl) {
    return zahl % 2 == 0 ? JA : NEIN;
}

bool im_feld(int xfeld, int yfeld) {
    return xfeld >= 0 && yfeld >= 0 && xfeld <= xfeldmax && yfeld <= yfeldmax;
}

// For example, (0, 1) gives 26 + 0 + 14 = 40, and (2, 0) gives 26 + 56 = 82.
int feld_xpixel(int xfeld, int yfeld) {
    return feld_xstart + xfeld * feld_xabstand + (gerade(yfeld) ? 0 : feld_xabstand / 2);
}

int feld_ypixel(int yfeld) {
    return feld_ystart + yfeld * feld_yabstand;
}

void rob_pixel_setzen(int r) {
    if (!robot_index(r)) return;
    G.xpixel[r] = feld_xpixel(G.wf[r], G.sf[r]);
    G.ypixel[r] = feld_ypixel(G.sf[r]);
}

int feld_nachbarfeld(int xfeld, int yfeld, int winkel, std::string_view modus, int schritte) {
    // Only one wrap is made in each direction, so 360 becomes 0 and -60 becomes 300. Any other
    // non-multiple of 60 reaches the default branch, which leaves the field itself as the result.
    if (winkel > 300) winkel -= 360;
    if (winkel < 0) winkel += 360;
    int s = gerade(yfeld) ? 0 : 1;
    // Three steps cross an odd number of rows, so they pick up one more half-column shift. For
    // example, 60 degrees from (5, 4) gives (6, 1), which matches three single steps through rows
    // 3 and 2.
    if (schritte == 3) s += 1;

    int x = xfeld, y = yfeld;
    switch (winkel) {
    case 0:
        x = xfeld + schritte;
        break;
    case 60:
        x = xfeld + s, y = yfeld - schritte;
        break;
    case 120:
        x = xfeld - schritte + s, y = yfeld - schritte;
        break;
    case 180:
        x = xfeld - schritte;
        break;
    case 240:
        x = xfeld - schritte + s, y = yfeld + schritte;
        break;
    case 300:
        x = xfeld + s, y = yfeld + schritte;
        break;
    default:
        platform::message_box("feld_nachbarfeld  FEHLER",
                              "Winkel:" + std::to_string(winkel) + " ist falsch!");
        break;
    }
    if (!im_feld(x, y)) return -1;

    // The mode must be exactly one letter. Anything else shows a message and returns 0, which is a
    // valid coordinate.
    const char m = modus.size() == 1 ? modus[0] : '\0';
    if (m == 'x' || m == 'X') return x;
    if (m == 'y' || m == 'Y') return y;
    platform::message_box("feld_nachbarfeld  FEHLER", "kein Modus angegeben z.B. X oder Y");
    return 0;
}

int feld_frei(int n, int xfeld, int yfeld) {
    if (!im_feld(xfeld, yfeld)) {
        G.hinweistext = "bewegung Ausserhalb Spielfeld";
        return kAusserhalb;
    }
    // The ground is judged only for a valid robot number. It is checked before occupancy, so an
    // occupied field that is barred for n reports the ground code and not the robot. Cliffs give
    // their warning to every robot.
    if (n != -1 && robot_index(n)) {
        // The ground alone decides; the shared terrain record is left as the caller had it.
        const Feldinfo f = feldinfo_von(G.feld_typ[xfeld][yfeld], G.landart, false);
        const int klasse = G.feld_typ[xfeld][yfeld];
        if (f.hoehe > 0 && G.kein_berg[n] == 1) return kVerbotenBerg;
        if (klasse == kKlippen) return kWarnungKlippen;
        if (klasse == kWasser && G.kein_wasser[n] == 1) return kWarnungWasser;
        if (klasse == kWald && G.kein_wald[n] == 1) return kVerbotenWald;
    }
    // n itself is skipped, so the field n stands on counts as free for n.
    const int r = feld_roboter(n, xfeld, yfeld);
    return r >= 0 ? r : kFeldFrei;
}

int feld_roboter(int n, int xfeld, int yfeld) {
    const int letzter = std::min(G.maxrobG, kRobotSlots - 1);
    // The lowest-numbered match wins when several robots share a field.
    for (int i = 0; i <= letzter; ++i)
        if (i != n && G.wf[i] == xfeld && G.sf[i] == yfeld) return i;
    return -1;
}

Feld feld_nachbar_frei(int n, int xfeld, int yfeld) {
    // Starts at a random multiple of 60 and steps round all six directions, wrapping 300 back to
    // 0, so each direction is tried at most once.
    int w = platform::random(5) * 60;
    for (int k = 0; k < 6; ++k) {
        const int x = feld_nachbarfeld(xfeld, yfeld, w, "x", 1);
        const int y = feld_nachbarfeld(xfeld, yfeld, w, "y", 1);
        if (x != -1 && y != -1 && feld_frei(n, x, y) == kFeldFrei) return {x, y};
        w = w >= 300 ? 0 : w + 60;
    }
    return {};
}

Feld feld_frei_suchen(int n, int xfeld, int yfeld) {
    if (feld_frei(n, xfeld, yfeld) == kFeldFrei) return {xfeld, yfeld};
    if (const Feld f = feld_nachbar_frei(n, xfeld, yfeld); f.x != -1) return f;

    // Widening random search: 31 candidates per radius, until the square covers the grid.
    const long long deckend = std::max({static_cast<long long>(xfeld), xfeldmax - 1LL * xfeld,
                                        static_cast<long long>(yfeld), yfeldmax - 1LL * yfeld});
    // deckend is the largest distance in fields to any edge. For example, (3, 20) gives max(3, 31,
    // 20, 6) = 31, which is clamped into 2..kSuchRadiusMax. Candidates off the grid are rejected
    // by feld_frei as kAusserhalb.
    const int rmax = static_cast<int>(std::clamp<long long>(deckend, 2, kSuchRadiusMax));
    for (int r = 2; r <= rmax; ++r) {
        for (int t = 0; t <= 30; ++t) {
            const int cx = xfeld + platform::random(2 * r) - r;
            const int cy = yfeld + platform::random(2 * r) - r;
            if (feld_frei(n, cx, cy) == kFeldFrei) return {cx, cy};
        }
    }
    // Chance missed a field: take the nearest one that is free, if the grid has any.
    const int px = feld_xpixel(std::clamp(xfeld, -1, xfeldmax + 1), yfeld);
    const int py = feld_ypixel(std::clamp(yfeld, -1, yfeldmax + 1));
    int beste = std::numeric_limits<int>::max();
    Feld naechstes;
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y) {
            if (feld_frei(n, x, y) != kFeldFrei) continue;
            const int d = runde_abstand(feld_xpixel(x, y) - px, feld_ypixel(y) - py);
            if (d < beste) {
                beste = d;
                naechstes = {x, y};
            }
        }
    return naechstes;
}

Feld hilf_xfeld_yfeld(int x, int y) {
    // Rounds y to the nearest row centre and then x to the nearest centre in that row, allowing
    // for the odd-row shift. For example, (26, 20) gives field (0, 0), and the mask position lx =
    // ly = 15 is its centre.
    int yf = (y + feld_yabstand / 2 - feld_ystart - 1) / feld_yabstand;
    const int e = gerade(yf) ? 0 : feld_xabstand / 2;
    int xf = (x + feld_xabstand / 2 - feld_xstart - e - 1) / feld_xabstand;
    const int mitte = feld_maskengroesse / 2;
    const int lx = x + mitte - feld_xstart - e - xf * feld_xabstand;
    const int ly = y + mitte - feld_ystart - yf * feld_yabstand;
    if (lx < 0 || ly < 0 || lx >= kMaskenSeite || ly >= kMaskenSeite) return {};
    // A zero in the mask means the point lies in a corner that belongs to a neighbour. The
    // quadrant picks which one: upper left is 120, upper right 60, lower left 240 and lower right
    // 300. An off-grid neighbour comes back as -1 and fails the im_feld check below.
    if (G.feld_maske[lx][ly] == 0) {
        int winkel = 300;
        if (ly < mitte && lx < mitte)
            winkel = 120;
        else if (ly < mitte)
            winkel = 60;
        else if (lx < mitte)
            winkel = 240;
        const int nx = feld_nachbarfeld(xf, yf, winkel, "x", 1);
        const int ny = feld_nachbarfeld(xf, yf, winkel, "y", 1);
        xf = nx;
        yf = ny;
    }
    if (im_feld(xf, yf)) return {xf, yf};
    return {};
}

Feld feld_zwischenfeld(int n1, int xfeld, int yfeld, int zentf) {
    if (zentf == 0)
        platform::message_box("feld_zwischenfeld(n1,xfeld,yfeld,zentf) FEHLER", "zentf=0");
    if (!robot_index(n1)) return {};
    const int dx = feld_xpixel(xfeld, yfeld) - G.xpixel[n1];
    const int dy = feld_ypixel(yfeld) - G.ypixel[n1];
    const int d = runde_abstand(dx, dy);
    int px = G.xpixel[n1], py = G.ypixel[n1];
    // With no distance or no step the point stays on the robot (instead of dividing by zero).
    if (d != 0 && zentf != 0) {
        // Scales the offset by zentf / d. For example, d = 100, zentf = 40, dx = 60 and dy = 80
        // move the point by (24, 32). A zentf larger than d overshoots past the target.
        const float u = static_cast<float>(d) / static_cast<float>(zentf);
        px += static_cast<int>(std::lround(static_cast<float>(dx) / u));
        py += static_cast<int>(std::lround(static_cast<float>(dy) / u));
    }
    return hilf_xfeld_yfeld(px, py);
}

Feld feld_egal_radius(int x, int y, int rmin, int rmax) {
    const int spanne = std::max(0, rmax - rmin);
    for (int i = 1; i <= kEgalRadiusVersuche; ++i) {
        int ox = rmin + platform::random(spanne);
        if (platform::random(1) == 0) ox = -ox;
        int oy = rmin + platform::random(spanne);
        if (platform::random(1) == 0) oy = -oy;
        // From the eleventh try on, each further try also shows an info message before it is made.
        if (i > 10) tk_OK_Info("Fehler: feld_egal_radius (Überlauf>10)");
        if (const Feld f = hilf_xfeld_yfeld(x + ox, y + oy); f.x != -1) return f;
    }
    return {};
}

int rob_entfernung(int i, int j) {
    // A robot number outside the tables is infinitely far away.
    if (!robot_index(i) || !robot_index(j)) return kOutOfGame;
    // Measures between robot centres, whatever fields they stand on.
    return runde_abstand(G.xpixel[i] - G.xpixel[j], G.ypixel[i] - G.ypixel[j]);
}

int feld_entfernung(int x1, int y1, int x2, int y2) {
    const long long dx = 1LL * feld_xpixel(x1, y1) - feld_xpixel(x2, y2);
    const long long dy = 1LL * feld_ypixel(y1) - feld_ypixel(y2);
    // Centres lie apart by multiples of half a column across and of a row down.
    const long long a = (dx < 0 ? -dx : dx) / (feld_xabstand / 2);
    const long long b = (dy < 0 ? -dy : dy) / feld_yabstand;
    if (a < kAbstandSpalten && b < kAbstandZeilen) return kAbstaende[a][b];
    return runde_abstand(dx, dy);
}

} // namespace tk
