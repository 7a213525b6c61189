// Whether a computer robot can fight a target: its engage distance, lines of sight, weapons
// that fire over hills, and the fields its way search reached.

#include "computer/movement.h"
#include "computer/movement_parts.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "computer/way_search.h"

#include <algorithm>
#include <string>

namespace tk {

namespace cbewegung {

// Each weapon slot is checked, and a launcher of those kinds counts only while it has rounds left,
// so an emptied one no longer lets the robot fight a hidden target.
bool hat_steilfeuer(int n) {
    for (int w = 0; w < kWeaponSlots; ++w) {
        const int art = G.wafanimation[n][w];
        if ((art == 4 || art == 12) && G.wafanzahl[n][w] > 0) return true;
    }
    return false;
}

bool verdeckt(int n, int ziel) {
    return attack_sichtbar(G.xpixel[n], G.ypixel[n], G.xpixel[ziel], G.ypixel[ziel], "nichtsmalen",
                           3, n, ziel) == -2;
}

// The range test comes first and && stops there, so the line is traced only for targets within
// weite; a completely blocked line is still enough when hat_steilfeuer holds.
bool von_hier_bekaempfbar(int n, int ziel, int weite) {
    return rob_entfernung(n, ziel) <= weite && (!verdeckt(n, ziel) || hat_steilfeuer(n));
}

// Squared pixel distances in long long need no square root; e.g. dx 30 and dy 40 give 2500, in
// reach for weite 50 since the bound is inclusive.
bool bekaempfbar_von(int n, int j, int x, int y, int weite) {
    const long long dx = feld_xpixel(x, y) - G.xpixel[j];
    const long long dy = feld_ypixel(y) - G.ypixel[j];
    if (dx * dx + dy * dy > static_cast<long long>(weite) * weite) return false;
    return hat_steilfeuer(n) || attack_sichtbar(feld_xpixel(x, y), feld_ypixel(y), G.xpixel[j],
                                                G.ypixel[j], "nichtsmalen", 3, n, j) != -2;
}

namespace {

bool gueltige_waffe(int n, int w) {
    const std::string& name = G.wafname[n][w];
    return !name.empty() && name != "cancel";
}

// Whether robot n could fight robot j from some field that the last (complete) flood of the
// way search reached.
bool aus_erreichtem_feld_bekaempfbar(int n, int j, int weite) {
    // Reads G.weggitter as the last such_weg left it, where a negative entry is a field not
    // reached; returns at the first reached field that qualifies.
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            if (G.weggitter[x][y] >= 0 && bekaempfbar_von(n, j, x, y, weite)) return true;
    return false;
}

} // namespace

// The d >= beste_d test runs before the reach tests, so a later candidate is tested only when
// nearer than the best so far, and ties keep the lower robot number.
int anderer_gegner(int n, int ziel, int weite) {
    int bester = -1, beste_d = kOutOfGame;
    for (int j = 0; j <= G.maxrobG && j < kRobotSlots; ++j) {
        if (j == ziel || G.zeit[j] >= kOutOfGame || G.spieler[j] == G.spieler[n]) continue;
        if (!im_feld(G.wf[j], G.sf[j])) continue;
        const int d = rob_entfernung(n, j);
        if (d >= beste_d) continue;
        if (von_hier_bekaempfbar(n, j, weite) || aus_erreichtem_feld_bekaempfbar(n, j, weite)) {
            bester = j;
            beste_d = d;
        }
    }
    return bester;
}

} // namespace cbewegung

using namespace cbewegung;

bool kann_bekaempfen(int n, int ziel) {
    // Cheap tests come first. A robot with nothing that can fire ends here, then the current field
    // is tried, and only a robot that can walk and stands on the grid with its target pays for a
    // way search.
    if (!ist_roboter(n) || !ist_roboter(ziel)) return false;
    const int weite = kampfweite(n);
    if (weite <= 0) return false;
    if (von_hier_bekaempfbar(n, ziel, weite)) return true;
    if (G.stationaer[n] == 1 || G.system[n][0] <= 0 || !im_feld(G.wf[n], G.sf[n]) ||
        !im_feld(G.wf[ziel], G.sf[ziel]))
        return false;
    such_weg(G.wf[n], G.sf[n], G.wf[ziel], G.sf[ziel], "NODRAW", n);
    return aus_erreichtem_feld_bekaempfbar(n, ziel, weite);
}

// Example: rounds left in weapons of range 200 and 350, with angriffsweite 300, give 300.
int kampfweite(int n) {
    if (!ist_roboter(n)) return 0;
    int weite = 0;
    for (int w = 0; w < kWeaponSlots; ++w)
        if (gueltige_waffe(n, w) && G.wafanzahl[n][w] > 0)
            weite = std::max(weite, G.wafweite[n][w]);
    return std::min(weite, G.angriffsweite[n]);
}

// The target's type sets a base, which the shooter's type 7 or 8 resets to 0; the largest minimum
// range of any weapon with rounds left then raises it, e.g. base 70 and minimum 90 give 90.
int optimumrange_berechnen(int r, int t) {
    int wert = 0;
    if (ist_roboter(t)) {
        if (G.robart[t] == 3 || G.robart[t] == 6)
            wert = 70;
        else if (G.robart[t] == 8)
            wert = 140;
    }
    if (G.robart[r] == 8 || G.robart[r] == 7) wert = 0;
    for (int w = 0; w < kWeaponSlots; ++w)
        if (G.wafanzahl[r][w] > 0) wert = std::max(wert, G.wafminweite[r][w]);
    return wert;
}

} // namespace tk
