#include "computer/movement.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "computer/attack.h"
#include "computer/computer_extras.h"
#include "computer/computer_turn.h"
#include "computer/escape.h"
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
#include <cmath>
#include <string>
#include <utility>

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
    return attack_schusswinkel(n, -1);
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

bool gueltige_waffe(int n, int w) {
    const std::string& name = G.wafname[n][w];
    return !name.empty() && name != "cancel";
}

// The line from n to ziel is blocked completely (hills, forest).
bool verdeckt(int n, int ziel) {
    return attack_sichtbar(G.xpixel[n], G.ypixel[n], G.xpixel[ziel], G.ypixel[ziel], "nichtsmalen",
                           3, n, ziel) == -2;
}

// Robot n may fight ziel from where it stands: in reach, and a line of sight or a weapon
// that fires over it.
bool von_hier_bekaempfbar(int n, int ziel, int weite) {
    return rob_entfernung(n, ziel) <= weite && (!verdeckt(n, ziel) || hat_steilfeuer(n));
}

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

// Robot n could fight robot j from field (x, y): in reach, and a line of sight or a weapon
// that fires over it.
bool bekaempfbar_von(int n, int j, int x, int y, int weite) {
    const long long dx = feld_xpixel(x, y) - G.xpixel[j];
    const long long dy = feld_ypixel(y) - G.ypixel[j];
    if (dx * dx + dy * dy > static_cast<long long>(weite) * weite) return false;
    return hat_steilfeuer(n) || attack_sichtbar(feld_xpixel(x, y), feld_ypixel(y), G.xpixel[j],
                                                G.ypixel[j], "nichtsmalen", 3, n, j) != -2;
}

// Whether robot n could fight robot j from some field that the last (complete) flood of the
// way search reached.
bool aus_erreichtem_feld_bekaempfbar(int n, int j, int weite) {
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            if (G.weggitter[x][y] >= 0 && bekaempfbar_von(n, j, x, y, weite)) return true;
    return false;
}

// When ziel cannot be got at: the nearest other enemy that robot n can fight from where it
// stands, or get within reach of along the fields of the last flood; -1 = none.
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

} // namespace

bool kann_bekaempfen(int n, int ziel) {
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

int kampfweite(int n) {
    if (!ist_roboter(n)) return 0;
    int weite = 0;
    for (int w = 0; w < kWeaponSlots; ++w)
        if (gueltige_waffe(n, w) && G.wafanzahl[n][w] > 0)
            weite = std::max(weite, G.wafweite[n][w]);
    return std::min(weite, G.angriffsweite[n]);
}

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

namespace {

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
    cmenu_wegschritt(bx, by, feld_entfernung(G.wf[n], G.sf[n], bx, by));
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
        wegschritt_ausfuehren(zx, zy, e);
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
            cmenu_wegschritt(G.wf[anderer], G.sf[anderer], e2);
        return;
    }
    log("cmenu: kein Weg, kein erreichbarer Gegner: halten");
    G.wegmeldung[n] = "Hold_NoWay";
    G.cziel = cNearestEnemy("angreifbar", "prio_destroy");
    if (G.cziel < 0)
        c_warten(10);
    else
        cAttack(G.cziel, 3, G.chitzelimit);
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
            cMove("back");
            G.wegmeldung[n] = "Rückzug";
            return;
        }
        // On its way out of the target's minimum range it goes on before turning to it.
        if (vorher == "Ausweichen" && zu_nah && ausweichen(n, ziel, optimum)) return;
        cMove(b > 45 ? "left" : "right");
        G.wegmeldung[n] = b > 45 ? "L_for attack" : "R_for attack";
        return;
    }
    G.optimumrange[n] = optimum;
    if (zu_nah) {
        // Back away only onto a field the robot may enter and that is free.
        if (hinten_frei(n)) {
            cMove("back");
            G.wegmeldung[n] = "Rückzug";
            return;
        }
        if (cNearestEnemy("angreifbar", "prio_destroy") < 0) {
            // Nothing can fire from here: turn so that a free field lies behind, farther
            // from the target, and back onto it next.
            int beste = -1;
            const char* wort = nullptr;
            for (const auto& [drehung, name] : {std::pair{-60, "right"}, std::pair{60, "left"}}) {
                int x = -1, y = -1;
                if (!feld_in_richtung_frei(n, G.a[n] + drehung + 180, x, y)) continue;
                const int d = static_cast<int>(std::lround(std::hypot(
                    feld_xpixel(x, y) - G.xpixel[ziel], feld_ypixel(y) - G.ypixel[ziel])));
                if (d > e && d > beste) {
                    beste = d;
                    wort = name;
                }
            }
            if (wort) {
                cMove(wort);
                G.wegmeldung[n] = std::string(wort) == "left" ? "L_Seitschritt" : "R_Seitschritt";
                return;
            }
            if (ausweichen(n, ziel, optimum)) return;
        }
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

} // namespace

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

    const std::string vorher = G.wegmeldung[n];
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
    // Engage distance: the reach of what can still fire, so that a robot whose long-range
    // weapons are spent closes in for its short-range ones.
    const int weite = kampfweite(n);
    if (weite <= 0) {
        // Nothing left that can fire: no aiming, no approach.
        log("cmenu_normal_bewegbar(): keine Waffe kann feuern");
        G.wegmeldung[n] = "NoWeapon";
        c_warten(10);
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
    if (kampfweite(n) <= 0) {
        // Nothing left that can fire: turning to aim would go on for ever.
        c_warten(5);
        return;
    }
    G.cziel = cNearestEnemy("all", "prio_destroy");
    if (ist_roboter(G.cziel)) {
        const int b = attack_schusswinkel(n, G.cziel);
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

    const bool computer = G.comp[n] < -99;
    if (G.automodus[n] == "escape_NA" && !fluchtziel_pruefen(n)) {
        // Nowhere to flee to: the robot fights on where it stands.
        log("cmenu: kein Fluchtziel erreichbar");
        automove_stoppen(n);
        if (computer) cmenu_normal_bewegbar();
        return;
    }
    const int zx = G.auto_wf[n], zy = G.auto_sf[n];
    const int d = feld_entfernung(G.wf[n], G.sf[n], zx, zy);
    if (cmenu_sprung(n, zx, zy, d, 0) != 0) return;
    such_weg(G.wf[n], G.sf[n], zx, zy, "NODRAW", n);
    if (G.wegmeldung[n] == "?") {
        // No field nearer to the destination can be reached: the automove is over, and a
        // computer robot fights on from here instead of stepping off and back.
        log("cmenu: move2feld kein Weg, Automove Ende");
        automove_stoppen(n);
        if (computer) cmenu_normal_bewegbar();
        return;
    }
    wegschritt_ausfuehren(zx, zy, d);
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
    wegschritt_ausfuehren(ziel_wf, ziel_sf, d);
}

void wegschritt_ausfuehren(int ziel_wf, int ziel_sf, int d) {
    const int n = G.n;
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
