#include "combat/firing.h"

#include "battlefield/grid.h"
#include "battlefield/landscape_damage.h"
#include "battlefield/terrain.h"
#include "combat/aim.h"
#include "combat/attack_check.h"
#include "combat/damage.h"
#include "combat/hit_chance.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "movement/turn.h"
#include "platform/platform.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tk {

namespace {

constexpr int kRot = 0xFF0000;
constexpr int kGelb = (248 << 16) | (216 << 8) | 7;
constexpr int kDefenceBug = 10;

bool robot_index(int r) {
    return r >= 0 && r < kRobotSlots;
}

bool echter_roboter(int r) {
    return r != G.maxrobG + 1;
}

double bogen(double grad) {
    return grad * std::numbers::pi / 180.0;
}

int gerundet(double v) {
    return static_cast<int>(std::lround(v));
}

// A point at distance r from (x, y) in direction winkel (degrees, counter-clockwise).
void richtung(int x, int y, int r, int winkel, int& ox, int& oy) {
    ox = x + gerundet(r * std::cos(bogen(winkel)));
    oy = y - gerundet(r * std::sin(bogen(winkel)));
}

void strahl_zeigen(int x1, int y1, int x2, int y2, int farbe, int ms) {
    G.strahl_x1 = x1;
    G.strahl_y1 = y1;
    G.strahl_x2 = x2;
    G.strahl_y2 = y2;
    G.strahl_farbe = farbe;
    G.strahl_breite = 10;
    show().pause(ms);
}

void strahl_aus() {
    G.strahl_farbe = -1;
}

void laser(int n, int zx, int zy) {
    show().sound("lasersound");
    for (int i = 0; i < 7; ++i)
        strahl_zeigen(G.xpixel[n], G.ypixel[n], zx + platform::random_looks(2) - 1,
                      zy + platform::random_looks(2) - 1, kRot, 100);
    strahl_aus();
}

void mg(int n, int zx, int zy) {
    const int d = rob_entfernung(n, G.n2);
    for (int i = 0; i < 6; ++i) {
        show().sound("mgsound");
        show().path(G.xpixel[n], G.ypixel[n], zx, zy, "AnimationMg", std::max(1, d / 3));
        strahl_zeigen(G.xpixel[n], G.ypixel[n], zx + platform::random_looks(12) - 6,
                      zy + platform::random_looks(12) - 6, kGelb, 25);
        strahl_aus();
    }
}

void gun(int n, int zx, int zy) {
    show().sound("gunsound");
    attack_schusswinkel("", n, G.n2);
    int mx = 0, my = 0;
    richtung(G.xpixel[n], G.ypixel[n], 12, G.schusswinkel_abs, mx, my);
    show().path(mx, my, zx, zy, "AnimationGun", 15);
}

// High-speed gun and laser gun: a blinking beam from a muzzle beside the centre.
void schnellfeuer(int n, int zx, int zy, int ox, int oy) {
    attack_schusswinkel("", n, G.n2);
    const int abstand = G.robart[n] == kDefenceBug ? 2 : 10;
    const int seite = platform::random_looks(1) == 0 ? 60 : 196;
    int mx = 0, my = 0;
    richtung(G.xpixel[n], G.ypixel[n], abstand, G.schusswinkel_abs + seite, mx, my);
    const int ex = zx - ox + ox / 2, ey = zy - oy + oy / 2;
    for (int i = 0; i < 14; ++i) {
        show().sound("lasergunsound");
        const int farbe = i % 2 == 0 ? kRot : -1;
        strahl_zeigen(mx, my, ex + platform::random_looks(4) - 2,
                      ey + platform::random_looks(4) - 2, farbe, 50);
    }
    strahl_aus();
}

void nahkampf(int n, int art, int zx, int zy) {
    show().sound("movesound");
    const int alt_x = G.xpixel[n], alt_y = G.ypixel[n], alt_a = G.a[n];
    const int teiler = art == 7 ? 3 : 2;
    G.xpixel[n] += (zx - alt_x) / teiler;
    G.ypixel[n] += (zy - alt_y) / teiler;
    if (art == 5) G.a[n] += 45;
    if (art == 6) G.a[n] -= 45;
    show().frame();
    show().sound("treffersound");
    for (int i = 0; i < 2; ++i)
        show().pause(100);
    G.a[n] = alt_a;
    show().pause(200);
    G.xpixel[n] = alt_x;
    G.ypixel[n] = alt_y;
}

void explosion_am_einschlag(int zx, int zy, const std::string& landschaden) {
    G.schaden_tab[G.wafnr][4] = zx;
    G.schaden_tab[G.wafnr][5] = zy;
    G.explosion_x = zx;
    G.explosion_y = zy;
    G.explosion_art = 1;
    G.explosion_phase = 0;
    Landschaden(zx, zy, landschaden);
}

void emp(int n, int ziel) {
    show().sound("lasersound");
    show().background_pause(10000);
    log("    !!!EMP erzeugen");
    // The electric flash: a spark in the last particle entry jumps around the target.
    constexpr int p = kPartikel - 1;
    G.partikel_ende[p] = platform::elapsed_ms() + 2000;
    attack_schusswinkel("", n, ziel);
    int zaehler = 0;
    for (int i = 0; i <= 30; ++i) {
        if (zaehler == 2) {
            show().sound("lasergunsound");
            zaehler = -platform::random_looks(2);
        } else {
            ++zaehler;
        }
        const int groesse = platform::random_looks(48) + 16;
        const int d = groesse / 2 + platform::random_looks(8);
        const int s = platform::random_looks(360);
        G.partikel_groesse[p] = groesse;
        richtung(G.xpixel[ziel], G.ypixel[ziel], d, s, G.partikel_x[p], G.partikel_y[p]);
        G.partikel_winkel[p] = s;
        G.partikel_alpha[p] = 255;
        show().frame();
    }
    G.partikel_ende[p] = platform::elapsed_ms() - 1000;
    G.partikel_nr = 0;
}

} // namespace

int naechste_waffe() {
    for (int w = 0; w < kWeaponSlots; ++w)
        if (G.wafwahl[w] == 1) return w;
    return -1;
}

int attack_wurf(bool mensch) {
    int wurf = platform::random(100);
    if (mensch) {
        if (G.mogelwort == "jkjgwJ73") wurf = 101;
        if (G.mogelwort == "armvoU20") wurf = -1;
        G.mogelwort = "";
    }
    return wurf;
}

int attack_schuss_vorbereiten(int n2) {
    G.n2 = n2;
    const int p = attack_trefferchance(G.n, n2, attack_sichtlinie(G.n, n2, G.wafnr));
    G.seitenwinkel = attack_schusswinkel("", n2, G.n);
    G.trefferzone = attack_trefferzone(G.seitenwinkel);
    G.zielzone = -1;
    return p;
}

int attack_schuss_wuerfeln(int n2, int p, int wurf) {
    G.n2 = n2;
    if (p > 95) p = 95;
    if (p < wurf) {
        attack_ausfuhren(NEIN);
        G.zielzone = -1;
        attack_schuss_merken(G.n2, NEIN);
        return NEIN;
    }
    attack_ausfuhren(JA);
    attack_schuss_merken(G.n2, JA);
    return JA;
}

int attack_schuss(int n2, bool mensch) {
    const int n = G.n;
    if (!robot_index(n) || !robot_index(n2)) return NEIN;
    zielausrichtung(n, n2);
    const int p = attack_schuss_vorbereiten(n2);
    const int ergebnis = attack_schuss_wuerfeln(n2, p, attack_wurf(mensch));
    zielausrichtung_ende(n);
    return ergebnis;
}

void derevuzu_buchen(int n2, const std::string& notiz, int zeitkosten) {
    const int n = G.n;
    if (robot_index(n2))
        ev_main(G.zeitnowG + 20, "ADD", "E_Angriff", notiz + std::to_string(G.zeitnowG), G.wf[n2],
                G.sf[n2], n, G.wafnr, 0);
    G.wafwahl.fill(0);
    hilf_zeit_add(zeitkosten);
}

int attack_gruppenfeuer(int n2) {
    const int n = G.n;
    if (!robot_index(n) || !robot_index(n2)) return 0;
    hilf_zeit_add(6);
    for (int w = 0; w < kWeaponSlots; ++w) {
        if (G.wafwahl[w] == 1 && G.wafanimation[n][w] == 12) {
            G.wafnr = w;
            derevuzu_buchen(n2, "//HUMAN_Derevuzu Zeitnow=", 14);
            return -1;
        }
    }
    int schuesse = 0;
    for (int w = naechste_waffe(); w >= 0; w = naechste_waffe()) {
        G.wafnr = w;
        hilf_zeit_add(4);
        G.wafwahl[w] = 0;
        if (attack_checken(n, n2) == JA) {
            attack_schuss(n2, true);
            ++schuesse;
        } else {
            log(G.wafname[n][w] + ": " + G.attackmeldung);
        }
    }
    return schuesse;
}

void attack_ausfuhren(int treffer) {
    log("attack_ausfuhren: Treffer=" + std::to_string(treffer));
    const int n = G.n;
    const int w = G.wafnr;
    if (!robot_index(n) || w < 0 || w >= kWeaponSlots || !robot_index(G.n2)) return;
    const int art = G.wafanimation[n][w];

    Versatz versatz;
    if (treffer == JA) {
        if (G.zielzone >= 0) {
            versatz = attack_trefferpunkt(G.zielzone, G.n2);
        } else if (G.trefferzone >= 0) {
            versatz = attack_trefferpunkt(G.trefferzone, G.n2);
        } else {
            G.fehlertext = "Attack_ausführen: trefferort unbekannt";
        }
    } else if ((art == 11 || art == 12) && G.maxrobG + 1 < kRobotSlots) {
        // The shell lands on a random field near the target.
        const int t = G.n2;
        const int p = G.maxrobG + 1;
        G.n2 = p;
        G.name[p] = " KEIN TREFFER [attack_ausfuhren_menu] ";
        if (const Feld f = feld_egal_radius(G.xpixel[t], G.ypixel[t], 30, 60); f.x >= 0) {
            G.wf[p] = f.x;
            G.sf[p] = f.y;
            rob_pixel_setzen(p);
        } else {
            G.wf[p] = G.wf[t];
            G.sf[p] = G.sf[t];
            G.xpixel[p] = G.xpixel[t];
            G.ypixel[p] = G.ypixel[t];
        }
    } else {
        versatz.dx = platform::random(60) - 30;
        versatz.dy = platform::random(60) - 30;
    }
    const int zx = G.xpixel[G.n2] + versatz.dx;
    const int zy = G.ypixel[G.n2] + versatz.dy;

    if (G.wafanzahl[n][w] != 99) G.wafanzahl[n][w] -= 1;
    if (G.robart[n] == kDefenceBug && G.tarnschirm[n] > 0) G.tarnschirm[n] = 0;
    G.wafbereit[n][w] = G.zeit[n] + G.wafrecycle[n][w];
    G.temp[n] += G.wafhitze[n][w];
    G.trefferzahl = 1;

    switch (art) {
    case 0:
        show().path(G.xpixel[n], G.ypixel[n], zx, zy, "AnimationRocket", 10);
        break;
    case 1:
        laser(n, zx, zy);
        break;
    case 2:
        gun(n, zx, zy);
        break;
    case 3:
        mg(n, zx, zy);
        break;
    case 4:
        show().path(G.xpixel[n], G.ypixel[n], zx, zy, "AnimationBalRocket", 3);
        break;
    case 5:
    case 6:
    case 7:
        nahkampf(n, art, zx, zy);
        break;
    case 8:
        G.trefferzahl = 4;
        show().path(G.xpixel[n], G.ypixel[n], zx, zy, "SwarmLauncher", 5);
        break;
    case 10:
        schnellfeuer(n, zx, zy, versatz.dx, versatz.dy);
        break;
    case 11:
        show().path(G.xpixel[n], G.ypixel[n], zx, zy, "AnimationSmoke", 3);
        explosion_am_einschlag(zx, zy, "explosion5");
        break;
    case 12: {
        show().sound("gunsound");
        attack_schusswinkel("", n, G.n2);
        int px = 0, py = 0;
        richtung(G.xpixel[n], G.ypixel[n], 15, G.schusswinkel_abs, px, py);
        show().effect("innenschaden", px, py);
        show().path(G.xpixel[n], G.ypixel[n], zx, zy, "AnimationSmoke", 10);
        explosion_am_einschlag(zx, zy, "explosion10");
        break;
    }
    case 13:
        emp(n, G.n2);
        break;
    default:
        break;
    }

    if (treffer == JA && echter_roboter(G.n2)) {
        show().sound("metalhitsound");
        for (int i = 2; i <= G.trefferzahl; ++i) {
            show().pause(platform::random_looks(300) + 100);
            show().sound("metalhitsound");
        }
    }
    show().scorch(zx, zy);
    if (G.sichtbar[n] <= -99) {
        G.spur_x[n] = G.xpixel[n];
        G.spur_y[n] = G.ypixel[n];
    }
}

void attack_schuss_merken(int n2, int treffer) {
    const int w = G.wafnr;
    if (w < 0 || w >= kWeaponSlots || !robot_index(G.n)) return;
    const int art = G.wafanimation[G.n][w];
    if (art == 11 || art == 12) {
        G.schaden_tab[w][0] = -1;
        G.schaden_tab[w][6] = art == 11 ? 5 : 20;
        G.schadenart[w] = "explosion_klein";
        return;
    }
    if (treffer == JA && echter_roboter(n2)) {
        G.schaden_tab[w][0] = n2;
        G.schaden_tab[w][1] = G.trefferzone;
        G.schaden_tab[w][2] = G.zielzone;
        G.schaden_tab[w][3] = G.trefferzahl;
    }
}

Versatz attack_trefferpunkt(int zone, int n2) {
    static constexpr int kSeite[kZones] = {0, 7, 4, 0, -4, -7, 0};
    if (zone < 0 || zone >= kZones || !robot_index(n2)) return {};
    const int r = kSeite[zone] * G.bild_oben[n2] / 9;
    const double theta = bogen(G.a[n2] - 90);
    return {gerundet(r * std::cos(theta)), gerundet(-r * std::sin(theta))};
}

} // namespace tk
