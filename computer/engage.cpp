// One decision of a robot that can move: closing in on its target, backing away from one
// that is too close, turning to it, or firing.

#include "computer/movement.h"
#include "computer/movement_parts.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "computer/attack.h"
#include "computer/target.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "core/log.h"

#include <cmath>
#include <string>
#include <utility>

namespace tk {

using namespace cbewegung;

namespace {

// The field one step in direction winkel from robot n, if n may enter it and it is free.
bool feld_in_richtung_frei(int n, int winkel, int& x, int& y) {
    x = feld_nachbarfeld(G.wf[n], G.sf[n], winkel, "x", 1);
    y = feld_nachbarfeld(G.wf[n], G.sf[n], winkel, "y", 1);
    return im_feld(x, y) && feld_frei(n, x, y) == kFeldFrei;
}

bool hinten_frei(int n) {
    int x = -1, y = -1;
    return feld_in_richtung_frei(n, G.a[n] + 180, x, y);
}

bool ist_seitschritt(const std::string& meldung) {
    return meldung == "L_Seitschritt" || meldung == "R_Seitschritt";
}

void im_bereich(int n, int ziel, int e, const std::string& vorher);

// Robot n takes one step along the shortest way to the nearest free field at least abstand
// pixels from ziel, for a target inside its minimum range that it cannot back away from.
// False when no such field can be reached.
bool ausweichen(int n, int ziel, int abstand) {
    // With its own field as the target the search never finds it and floods all it can reach.
    such_weg(G.wf[n], G.sf[n], G.wf[n], G.sf[n], "NODRAW", n);
    int bx = -1, by = -1, beste_schritte = kOutOfGame;
    const long long grenze = static_cast<long long>(abstand) * abstand;
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y) {
            const int schritte = G.weggitter[x][y];
            if (schritte < 1 || schritte >= beste_schritte) continue;
            const long long dx = feld_xpixel(x, y) - G.xpixel[ziel];
            const long long dy = feld_ypixel(y) - G.ypixel[ziel];
            if (dx * dx + dy * dy < grenze || feld_frei(n, x, y) != kFeldFrei) continue;
            bx = x;
            by = y;
            beste_schritte = schritte;
        }
    if (bx < 0) return false;
    cmenu_wegschritt(n, bx, by, feld_entfernung(G.wf[n], G.sf[n], bx, by));
    G.wegmeldung[n] = "Ausweichen";
    return true;
}

// Robot n goes for ziel, which is out of reach or out of sight. When no way leads to the
// target or into reach of it, it takes another enemy it can get at, or else holds its field
// and fires at whatever it can: walking off and back would go on for ever.
void annaehern(int n, int ziel, int e, int weite, const std::string& vorher) {
    const int zx = G.wf[ziel], zy = G.sf[ziel];
    such_weg(G.wf[n], G.sf[n], zx, zy, "NODRAW", n);
    bool erreichbar = im_feld(zx, zy) && G.weggitter[zx][zy] >= 1;
    if (!erreichbar && G.wegmeldung[n] == "w") {
        int letzter = 0;
        while (letzter + 1 < kWaySteps && G.weg_wf[n][letzter + 1] >= 0)
            ++letzter;
        erreichbar = bekaempfbar_von(n, ziel, G.weg_wf[n][letzter], G.weg_sf[n][letzter], weite);
    }
    if (erreichbar) {
        wegschritt_ausfuehren(n, zx, zy, e);
        return;
    }

    const int anderer = anderer_gegner(n, ziel, weite);
    if (anderer >= 0) {
        log("cmenu: kein Weg zu " + std::to_string(ziel) + ", neues Ziel " +
            std::to_string(anderer));
        G.cziel = anderer;
        const int e2 = rob_entfernung(n, anderer);
        if (von_hier_bekaempfbar(n, anderer, weite))
            im_bereich(n, anderer, e2, vorher);
        else
            cmenu_wegschritt(n, G.wf[anderer], G.sf[anderer], e2);
        return;
    }
    log("cmenu: kein Weg, kein erreichbarer Gegner: halten");
    G.wegmeldung[n] = "Hold_NoWay";
    G.cziel = cNearestEnemy(n, "angreifbar", "prio_destroy");
    if (G.cziel < 0)
        c_warten(n, 10);
    else
        cAttack(n, G.cziel, 3, G.chitzelimit);
}

// Robot n has ziel in reach and in sight: it turns to it, backs away from a target that is
// too close, or fires.
void im_bereich(int n, int ziel, int e, const std::string& vorher) {
    G.weg_wf[n][0] = -1;
    const int b = attack_schusswinkel(n, ziel);
    const int optimum = optimumrange_berechnen(n, ziel);
    const bool zu_nah = e < optimum && optimum + 35 < G.angriffsweite[n];
    if (b > 45 || b < -45) {
        // The second half of a side step: backing away at an angle from a target that is
        // too close, before turning to it again.
        if (ist_seitschritt(vorher) && zu_nah && b >= -90 && b <= 90 && hinten_frei(n)) {
            cMove(n, Befehl::Rueckwaerts);
            G.wegmeldung[n] = "Rückzug";
            return;
        }
        // On its way out of the target's minimum range it goes on before turning to it.
        if (vorher == "Ausweichen" && zu_nah && ausweichen(n, ziel, optimum)) return;
        cMove(n, b > 45 ? Befehl::DrehungLinks : Befehl::DrehungRechts);
        G.wegmeldung[n] = b > 45 ? "L_for attack" : "R_for attack";
        return;
    }
    G.optimumrange[n] = optimum;
    if (zu_nah) {
        // Back away only onto a field the robot may enter and that is free.
        if (hinten_frei(n)) {
            cMove(n, Befehl::Rueckwaerts);
            G.wegmeldung[n] = "Rückzug";
            return;
        }
        if (cNearestEnemy(n, "angreifbar", "prio_destroy") < 0) {
            // Nothing can fire from here: turn so that a free field lies behind, farther
            // from the target, and back onto it next.
            int beste = -1;
            Befehl drehung_wahl = Befehl::Keiner;
            for (const auto& [drehung, befehl] :
                 {std::pair{-60, Befehl::DrehungRechts}, std::pair{60, Befehl::DrehungLinks}}) {
                int x = -1, y = -1;
                if (!feld_in_richtung_frei(n, G.a[n] + drehung + 180, x, y)) continue;
                const int d = static_cast<int>(std::lround(std::hypot(
                    feld_xpixel(x, y) - G.xpixel[ziel], feld_ypixel(y) - G.ypixel[ziel])));
                if (d > e && d > beste) {
                    beste = d;
                    drehung_wahl = befehl;
                }
            }
            if (drehung_wahl != Befehl::Keiner) {
                cMove(n, drehung_wahl);
                G.wegmeldung[n] =
                    drehung_wahl == Befehl::DrehungLinks ? "L_Seitschritt" : "R_Seitschritt";
                return;
            }
            if (ausweichen(n, ziel, optimum)) return;
        }
    }
    log("cmenu: ent<optimumrange landingtest");
    if (G.haltung[n] == 3) {
        cMove(n, Befehl::Landen);
        G.wegmeldung[n] = "landing";
        return;
    }
    G.cziel = cNearestEnemy(n, "range", "prio_destroy");
    if (G.cziel < 0)
        c_warten(n, 2);
    else
        cAttack(n, G.cziel, 3, G.chitzelimit);
}

} // namespace

void cmenu_normal_bewegbar(int n) {
    if (laufender_zug(n)) {
        log("cmenu_normal_bewegbar(): zeitmove(n)>zeit(n) ");
        G.cziel = cNearestEnemy(n, "range", "prio_destroy");
        if (G.cziel < 0)
            c_warten(n, 2);
        else
            cAttack(n, G.cziel, 2, G.chitzelimit);
        return;
    }

    const std::string vorher = G.wegmeldung[n];
    G.wegmeldung[n] = "...";
    if (G.haltung[n] == 0) {
        cMove(n, Befehl::Aufstehen);
        G.wegmeldung[n] = "stand_up";
        return;
    }
    G.cziel = cNearestEnemy(n, "all", "prio_destroy");
    const int ziel = G.cziel;
    if (!ist_roboter(ziel)) {
        // No enemy left: the battle is decided; pass the time.
        log("cmenu_normal_bewegbar(): kein Gegner");
        c_warten(n, 5);
        return;
    }
    // Engage distance: the reach of what can still fire, so that a robot whose long-range
    // weapons are spent closes in for its short-range ones.
    const int weite = kampfweite(n);
    if (weite <= 0) {
        // Nothing left that can fire: no aiming, no approach.
        log("cmenu_normal_bewegbar(): keine Waffe kann feuern");
        G.wegmeldung[n] = "NoWeapon";
        c_warten(n, 10);
        return;
    }
    const int e = rob_entfernung(n, ziel);
    if (e > weite || (verdeckt(n, ziel) && !hat_steilfeuer(n))) {
        if (cmenu_sprung(n, G.wf[ziel], G.sf[ziel], e, G.a[ziel]) == 0)
            annaehern(n, ziel, e, weite, vorher);
        return;
    }
    im_bereich(n, ziel, e, vorher);
}

} // namespace tk
