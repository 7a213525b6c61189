#include "computer/movement.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "computer/attack.h"
#include "computer/computer_extras.h"
#include "computer/computer_turn.h"
#include "computer/target.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "movement/move_cost.h"
#include "movement/turn.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

struct Zuordnung {
    std::string_view wort;
    const char* befehl;
};

constexpr Zuordnung kBefehle[] = {
    {"left", kTurnLeft},        {"run", kRunning},
    {"right", kTurnRight},      {"walk", kWalking},
    {"back", kWalkingBackward}, {"stand up", kStandingUp},
    {"jump up", kJumpUp},       {"jumping short", kJumpingShort},
    {"landing", kLanding},
};

bool ist_roboter(int i) {
    return i >= 0 && i <= G.maxrobG && i < kRobotSlots;
}

// Bearing of the centre of a field relative to the facing of robot n.
int peilung_feld(int n, int xfeld, int yfeld) {
    G.zielpunkt_x = feld_xpixel(xfeld, yfeld);
    G.zielpunkt_y = feld_ypixel(yfeld);
    return attack_schusswinkel("", n, -1);
}

// A weapon that fires over hills (ballistic missile or Derevuzu) with rounds left.
bool hat_steilfeuer(int n) {
    for (int w = 0; w < kWeaponSlots; ++w) {
        const int art = G.wafanimation[n][w];
        if ((art == 4 || art == 12) && G.wafanzahl[n][w] > 0) return true;
    }
    return false;
}

bool laufender_zug(int n) {
    return G.zeit[n] < G.zeitmove[n];
}

} // namespace

void cMove(std::string_view wort) {
    const int n = G.n;
    for (const auto& z : kBefehle) {
        if (z.wort != wort) continue;
        if (!ist_roboter(n)) return;
        G.befehlmove[n] = z.befehl;
        hilf_movezeit_add(n);
        return;
    }
    G.hinweistext = "cMove(n,bef$)=" + std::string(wort) + " ist unbekannt";
}

void c_warten(int k) {
    hilf_zeit_add(k);
}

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

void cmenu_normal_bewegbar() {
    const int n = G.n;
    if (laufender_zug(n)) {
        log("cmenu_normal_bewegbar(): zeitmove(n)>zeit(n) ");
        G.cziel = cNearestEnemy("range", "prio_destroy");
        if (G.cziel < 0)
            c_warten(2);
        else
            cAttack(G.cziel, 2, G.chitzelimit);
        return;
    }

    G.wegmeldung[n] = "...";
    if (G.haltung[n] == 0) {
        cMove("stand up");
        G.wegmeldung[n] = "stand_up";
        return;
    }
    G.cziel = cNearestEnemy("all", "prio_destroy");
    const int ziel = G.cziel;
    if (!ist_roboter(ziel)) {
        // No enemy left: the battle is decided; pass the time.
        log("cmenu_normal_bewegbar(): kein Gegner");
        c_warten(5);
        return;
    }
    const int e = rob_entfernung(n, ziel);

    const auto verdeckt = [n, ziel] {
        return attack_sichtbar(G.xpixel[n], G.ypixel[n], G.xpixel[ziel], G.ypixel[ziel],
                               "nichtsmalen", 3, n, ziel) == -2;
    };
    if (e > G.angriffsweite[n] || (verdeckt() && !hat_steilfeuer(n))) {
        if (cmenu_sprung(n, G.wf[ziel], G.sf[ziel], e, G.a[ziel]) == 0)
            cmenu_wegschritt(G.wf[ziel], G.sf[ziel], e);
        return;
    }

    G.weg_wf[n][0] = -1;
    const int b = attack_schusswinkel("", n, ziel);
    if (b > 45) {
        cMove("left");
        G.wegmeldung[n] = "L_for attack";
        return;
    }
    if (b < -45) {
        cMove("right");
        G.wegmeldung[n] = "R_for attack";
        return;
    }
    G.optimumrange[n] = optimumrange_berechnen(n, ziel);
    if (e < G.optimumrange[n] && G.optimumrange[n] + 35 < G.angriffsweite[n]) {
        cMove("back");
        G.wegmeldung[n] = "Rückzug";
        return;
    }
    log("cmenu: ent<optimumrange landingtest");
    if (G.haltung[n] == 3) {
        cMove("landing");
        G.wegmeldung[n] = "landing";
        return;
    }
    G.cziel = cNearestEnemy("range", "prio_destroy");
    if (G.cziel < 0)
        c_warten(2);
    else
        cAttack(G.cziel, 3, G.chitzelimit);
}

void cmenu_nur_drehbar() {
    const int n = G.n;
    if (laufender_zug(n)) {
        log("cmenu_nur_drehbar(): zeitmove(n)>zeit(n) ");
        G.cziel = cNearestEnemy("angreifbar", "prio_destroy");
        if (G.cziel < 0)
            c_warten(2);
        else
            cAttack(G.cziel, G.rueckmeldung == "PrioAbweichung" ? 1 : 2, G.chitzelimit);
        return;
    }

    log("cmenu: drehe zum nächsten oder aufstehen");
    if (G.haltung[n] == 0) {
        cMove("stand up");
        return;
    }
    G.cziel = cNearestEnemy("all", "prio_destroy");
    if (ist_roboter(G.cziel)) {
        const int b = attack_schusswinkel("", n, G.cziel);
        if (b >= 46) {
            cMove("left");
            return;
        }
        if (b < -45) {
            cMove("right");
            return;
        }
    }
    G.cziel = cNearestEnemy("angreifbar", "prio_destroy");
    log("cmenu_nur_drehbar():angreifbar testen! tn=" + std::to_string(G.cziel));
    if (G.cziel == -1) {
        c_warten(5);
        return;
    }
    log("cmenu_nur_drehbar():angreifbar!!!=>Feuer");
    cAttack(G.cziel, G.rueckmeldung == "PrioAbweichung" ? 1 : 3, G.chitzelimit);
}

void cmenu_move2feld() {
    const int n = G.n;
    if (laufender_zug(n)) {
        log("cmenu: zeitmove(n)>zeit(n) ");
        if (G.automodus[n] == "fullspeed_NA" || G.automodus[n] == "escape_NA") {
            c_warten(G.zeitmove[n] - G.zeit[n]);
            return;
        }
        G.cziel = cNearestEnemy("range", "prio_destroy");
        if (G.cziel < 0)
            c_warten(2);
        else
            cAttack(G.cziel, 1, G.chitzelimit);
        return;
    }

    log("cmenu: move2feld");
    if (G.haltung[n] == 0) {
        cMove("stand up");
        return;
    }
    int s = -1;
    if (G.comp[n] == -1) s = feind_neu_gesichtet(n);

    const bool angekommen = G.wf[n] == G.auto_wf[n] && G.sf[n] == G.auto_sf[n];
    if (angekommen || s >= 0) {
        if (s >= 0) {
            const int merk = G.zielG;
            G.zielG = n;
            show().floating_text("", "NEW ENEMY SIGHTED ! stop automove");
            G.zielG = merk;
        }
        const bool mission_gehalten =
            angekommen && G.automodus[n] == "missionziel" && G.comp[n] < -99;
        automove_stoppen(n);
        // A computer robot holding the mission field would get its mission back at once and
        // stay due without ever paying time; it defends the field by turning and firing.
        if (mission_gehalten) cmenu_nur_drehbar();
        return;
    }

    const int d = feld_entfernung(G.wf[n], G.sf[n], G.auto_wf[n], G.auto_sf[n]);
    if (cmenu_sprung(n, G.auto_wf[n], G.auto_sf[n], d, 0) == 0)
        cmenu_wegschritt(G.auto_wf[n], G.auto_sf[n], d);
}

int feind_neu_gesichtet(int r) {
    if (!ist_roboter(r)) return -1;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (G.spieler[i] == G.spieler[r]) continue;
        if (attack_sichtbar(G.xpixel[r], G.ypixel[r], G.xpixel[i], G.ypixel[i], "nichtsmalen", 3, r,
                            i) == -1 &&
            G.sichtung[r][i] != -1)
            return i;
    }
    return -1;
}

int cmenu_sprung(int r, int ziel_wf, int ziel_sf, int d, int f) {
    if (!ist_roboter(r)) return 0;
    const int j = cExtrasSpeedJump(r, "Test");
    if (G.haltung[r] == 2 && G.sprungzeit[r] > 0) {
        cMove("jump up");
        return 1;
    }
    if (G.haltung[r] != 2 || j <= 0 || d <= 2 * feld_xabstand + 14) return 0;

    int lx = ziel_wf, ly = ziel_sf;
    if (j < d) {
        feld_zwischenfeld(r, ziel_wf, ziel_sf, j);
        lx = G.xfeld_ergebnis;
        ly = G.yfeld_ergebnis;
    } else {
        for (const int winkel : {f + 180, f + 120, f + 240}) {
            const int nx = feld_nachbarfeld(ziel_wf, ziel_sf, winkel, "x", 1);
            const int ny = feld_nachbarfeld(ziel_wf, ziel_sf, winkel, "y", 1);
            if (im_feld(nx, ny) && feld_frei(r, nx, ny) == kFeldFrei) {
                lx = nx;
                ly = ny;
                break;
            }
        }
    }
    if (!im_feld(lx, ly)) return 0;
    feld_frei_suchen(r, lx, ly);
    if (!im_feld(G.xfeld_ergebnis, G.yfeld_ergebnis)) return 0;
    G.sprung_wf = G.xfeld_ergebnis;
    G.sprung_sf = G.yfeld_ergebnis;
    cExtrasSpeedJump(r, "");
    return 1;
}

void cmenu_wegschritt(int ziel_wf, int ziel_sf, int d) {
    const int n = G.n;
    such_weg(G.wf[n], G.sf[n], ziel_wf, ziel_sf, "NODRAW", n);
    std::string& meldung = G.wegmeldung[n];

    if (meldung == "?") {
        const int b = peilung_feld(n, ziel_wf, ziel_sf);
        if (b >= 46) {
            meldung += "L_NoWay";
            cMove("left");
        } else if (b < -45) {
            meldung += "R_NoWay";
            cMove("right");
        } else {
            meldung += "Wait_NoWay";
            c_warten(2);
        }
        return;
    }
    if (!im_feld(G.weg_wf[n][0], G.weg_sf[n][0])) {
        // The search left no first field (it failed outright): let the time pass.
        c_warten(2);
        return;
    }

    const int b = peilung_feld(n, G.weg_wf[n][0], G.weg_sf[n][0]);
    if (G.automodus[n] == "escape_NA") {
        if (b >= -134 && b <= 0) {
            meldung += "L_WayFound";
            cMove("left");
        } else if (b > 0 && b <= 134) {
            meldung += "R_WayFound";
            cMove("right");
        } else {
            meldung += "Back_WayFound";
            cMove("back");
        }
        return;
    }
    if (b >= 46) {
        meldung += "L_WayFound";
        cMove("left");
        return;
    }
    if (b < -45) {
        meldung += "R_WayFound";
        cMove("right");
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
    cMove(kurzer_sprung ? "jumping short" : "run");
}

} // namespace tk
