// Following the way the search found: a turn toward its first field, a run or a short jump.

#include "computer/movement.h"
#include "computer/movement_parts.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "computer/way_search.h"
#include "core/game_state.h"

namespace tk {

using namespace cbewegung;

namespace {

// Bearing of the centre of a field relative to the facing of robot n.
int peilung_feld(int n, int xfeld, int yfeld) {
    return attack_schusswinkel_zu(n, feld_xpixel(xfeld, yfeld), feld_ypixel(yfeld));
}

} // namespace

void cmenu_wegschritt(int n, int ziel_wf, int ziel_sf, int d) {
    such_weg(G.wf[n], G.sf[n], ziel_wf, ziel_sf, "NODRAW", n);
    wegschritt_ausfuehren(n, ziel_wf, ziel_sf, d);
}

void wegschritt_ausfuehren(int n, int ziel_wf, int ziel_sf, int d) {
    std::string& meldung = G.wegmeldung[n];

    if (meldung == "?") {
        const int b = peilung_feld(n, ziel_wf, ziel_sf);
        if (b >= 46) {
            meldung += "L_NoWay";
            cMove(n, Befehl::DrehungLinks);
        } else if (b < -45) {
            meldung += "R_NoWay";
            cMove(n, Befehl::DrehungRechts);
        } else {
            meldung += "Wait_NoWay";
            c_warten(n, 2);
        }
        return;
    }
    if (!im_feld(G.weg_wf[n][0], G.weg_sf[n][0])) {
        // The search left no first field (it failed outright): let the time pass.
        c_warten(n, 2);
        return;
    }

    const int b = peilung_feld(n, G.weg_wf[n][0], G.weg_sf[n][0]);
    if (G.automodus[n] == Automodus::Flucht) {
        if (b >= -134 && b <= 0) {
            meldung += "L_WayFound";
            cMove(n, Befehl::DrehungLinks);
        } else if (b > 0 && b <= 134) {
            meldung += "R_WayFound";
            cMove(n, Befehl::DrehungRechts);
        } else {
            meldung += "Back_WayFound";
            cMove(n, Befehl::Rueckwaerts);
        }
        return;
    }
    if (b >= 46) {
        meldung += "L_WayFound";
        cMove(n, Befehl::DrehungLinks);
        return;
    }
    if (b < -45) {
        meldung += "R_WayFound";
        cMove(n, Befehl::DrehungRechts);
        return;
    }
    meldung += "Run_WayFound";
    bool kurzer_sprung = false;
    if (G.haltung[n] == 2 && G.kurzsprung[n] > 0 && d > 3 * feld_xabstand + 14) {
        const int sx = feld_nachbarfeld(G.wf[n], G.sf[n], G.a[n], "x", 3);
        const int sy = feld_nachbarfeld(G.wf[n], G.sf[n], G.a[n], "y", 3);
        if (sx >= 0 && sy >= 0) {
            const int frei = feld_frei(n, sx, sy);
            kurzer_sprung = frei != kWarnungKlippen && frei < 0;
        }
    }
    cMove(n, kurzer_sprung ? Befehl::Kurzsprung : Befehl::Rennen);
}

} // namespace tk
