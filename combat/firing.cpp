/*
 * Carries out one shot. schuss_vorbereiten computes the hit chance and the zone and sets
 * G.seitenwinkel, G.trefferzone and G.zielzone. trifft compares that chance with the roll from
 * attack_wurf. schuss_ausfuehren then calls attack_ausfuhren, which shows the shot and spends
 * ammunition, recycle time and heat, and attack_schuss_merken, which records the hit in
 * G.schaden_tab for the damage applied after the action. All state passes through the global G, so
 * the zone and G.trefferzahl have to be set by the earlier steps before the record reads them. A
 * Derevuzu does not fire but books a delayed attack event.
 */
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

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tk {

namespace {

constexpr int kRot = 0xFF0000;
constexpr int kGelb = (248 << 16) | (216 << 8) | 7;
constexpr int kDefenceBug = 10;

// Slot G.maxrobG + 1 is the coordinate point attack_ausfuhren uses for a shell that missed, so it
// gets no hit sound and no damage record.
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
    // The y term is subtracted: winkel 90 with r 10 gives (x, y - 10).
    oy = y - gerundet(r * std::sin(bogen(winkel)));
}

// Stores the beam in G for drawing and holds it for ms milliseconds. The beam stays until
// strahl_aus sets the colour to -1, and a colour of -1 passed here hides it for that frame.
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

// Seven flashes of 100 ms each, their end points jittered by random_looks(2) - 1 around the impact
// point.
void laser(int n, int zx, int zy) {
    show().sound("lasersound");
    for (int i = 0; i < 7; ++i)
        strahl_zeigen(G.xpixel[n], G.ypixel[n], zx + platform::random_looks(2) - 1,
                      zy + platform::random_looks(2) - 1, kRot, 100);
    strahl_aus();
}

void mg(int n, int ziel, int zx, int zy) {
    const int d = rob_entfernung(n, ziel);
    for (int i = 0; i < 6; ++i) {
        show().sound("mgsound");
        // The last argument is a third of the distance, but at least 1, so a target 2 pixels away
        // still gets 1 rather than 0.
        show().path(n, G.xpixel[n], G.ypixel[n], zx, zy, "AnimationMg", std::max(1, d / 3));
        strahl_zeigen(G.xpixel[n], G.ypixel[n], zx + platform::random_looks(12) - 6,
                      zy + platform::random_looks(12) - 6, kGelb, 25);
        strahl_aus();
    }
}

void gun(int n, int ziel, int zx, int zy) {
    show().sound("gunsound");
    int mx = 0, my = 0;
    // The shell starts 12 pixels out from the centre along the absolute shot angle.
    richtung(G.xpixel[n], G.ypixel[n], 12, schusswinkel(n, ziel).absolut, mx, my);
    show().path(n, mx, my, zx, zy, "AnimationGun", 15);
}

// High-speed gun and laser gun: a blinking beam from a muzzle beside the centre.
void schnellfeuer(int n, int ziel, int zx, int zy, int ox, int oy) {
    const int winkel = schusswinkel(n, ziel).absolut;
    // Robot type 10 has its muzzle 2 pixels from the centre, every other type 10 pixels. The
    // muzzle is placed 60 or 196 degrees off the shot direction, chosen at random.
    const int abstand = G.robart[n] == kDefenceBug ? 2 : 10;
    const int seite = platform::random_looks(1) == 0 ? 60 : 196;
    int mx = 0, my = 0;
    richtung(G.xpixel[n], G.ypixel[n], abstand, winkel + seite, mx, my);
    // Pulls the beam end halfway back towards the target centre: with an offset of 7 and zx =
    // centre + 7, ex = zx - 7 + 3 = centre + 3.
    const int ex = zx - ox + ox / 2, ey = zy - oy + oy / 2;
    for (int i = 0; i < 14; ++i) {
        show().sound("lasergunsound");
        // Even frames are red and odd frames hide the beam, so the 14 frames of 50 ms blink.
        const int farbe = i % 2 == 0 ? kRot : -1;
        strahl_zeigen(mx, my, ex + platform::random_looks(4) - 2,
                      ey + platform::random_looks(4) - 2, farbe, 50);
    }
    strahl_aus();
}

// Lunges towards the impact point, a third of the way for art 7 and half for the others (x 100
// towards 160 with art 7 gives 120). Art 5 and 6 also turn 45 degrees. The facing is restored
// before the position, with a pause between.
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

// Stores the impact point in G.schaden_tab[w][4..5]; schaden_nach_aktion turns this centre into
// pending explosion damage. It also starts the small explosion animation (art 1) and marks the
// landscape.
void explosion_am_einschlag(int w, int zx, int zy, const std::string& landschaden) {
    G.schaden_tab[w][4] = zx;
    G.schaden_tab[w][5] = zy;
    G.explosion_x = zx;
    G.explosion_y = zy;
    G.explosion_art = 1;
    G.explosion_phase = 0;
    Landschaden(zx, zy, landschaden);
}

void emp(int ziel) {
    show().sound("lasersound");
    show().background_pause(10000);
    log("    !!!EMP erzeugen");
    // The electric flash: a spark jumps around the target.
    int zaehler = 0;
    // 31 sparks are drawn around the target. The counter plays a sound every third frame, then
    // restarts from -random_looks(2) so the gaps vary.
    for (int i = 0; i <= 30; ++i) {
        if (zaehler == 2) {
            show().sound("lasergunsound");
            zaehler = -platform::random_looks(2);
        } else {
            ++zaehler;
        }
        const int groesse = platform::random_looks(48) + 16;
        // Each spark lies at least half its size away from the target centre, plus a random extra.
        const int d = groesse / 2 + platform::random_looks(8);
        const int s = platform::random_looks(360);
        int x = 0, y = 0;
        richtung(G.xpixel[ziel], G.ypixel[ziel], d, s, x, y);
        show().spark(x, y, groesse, s);
        show().frame();
    }
    show().spark_end();
}

} // namespace

int naechste_waffe() {
    for (int w = 0; w < kWeaponSlots; ++w)
        if (G.wafwahl[w] == 1) return w;
    return -1;
}

int attack_wurf(bool mensch) {
    // For a human's shot a matching cheat word replaces the roll once: 101 always misses, because
    // trifft caps the chance at 95. The word is then cleared, whether it matched or not.
    int wurf = platform::random(100);
    if (mensch) {
        if (G.mogelwort == "jkjgwJ73") wurf = 101;
        if (G.mogelwort == "armvoU20") wurf = -1;
        G.mogelwort = "";
    }
    return wurf;
}

Schussvorbereitung schuss_vorbereiten(int n, int ziel, int w) {
    Schussvorbereitung v;
    v.chance = attack_trefferchance(n, ziel, attack_sichtlinie(n, ziel, w));
    // The arguments are reversed, so the angle is that of the attacker as seen from the target,
    // which is what attack_trefferzone expects.
    G.seitenwinkel = attack_schusswinkel(ziel, n);
    v.seite = attack_trefferzone(G.seitenwinkel);
    G.trefferzone = v.seite.zone;
    G.zielzone = -1;
    return v;
}

bool trifft(int p, int wurf) {
    // p 120 against a roll of 96 misses because of the cap (95 < 96); p 40 against a roll of 40
    // hits.
    return std::min(p, 95) >= wurf;
}

int schuss_ausfuehren(int n, int ziel, int w, bool treffer) {
    const int nach = attack_ausfuhren(n, ziel, w, treffer ? JA : NEIN);
    // After a miss no aimed zone is left behind in G.zielzone.
    if (!treffer) G.zielzone = -1;
    attack_schuss_merken(n, w, nach, treffer ? JA : NEIN);
    return nach;
}

int attack_schuss(int n, int ziel, int w, bool mensch) {
    // Returns the miss value without turning the robot when either index is invalid. Otherwise the
    // facing set by zielausrichtung is always ended by zielausrichtung_ende.
    if (!robot_index(n) || !robot_index(ziel)) return NEIN;
    zielausrichtung(n, ziel);
    const int p = schuss_vorbereiten(n, ziel, w).chance.p;
    const bool treffer = trifft(p, attack_wurf(mensch));
    schuss_ausfuehren(n, ziel, w, treffer);
    zielausrichtung_ende(n);
    return treffer ? JA : NEIN;
}

bool ist_derevuzu(int n, int w) {
    // A Derevuzu is a slot whose animation art is 12.
    return robot_index(n) && w >= 0 && w < kWeaponSlots && G.wafanimation[n][w] == 12;
}

bool derevuzu_buchen(int n, int w, int ziel, Schuetze wer) {
    if (!ist_derevuzu(n, w)) return false;
    const bool mensch = wer == Schuetze::mensch;
    // The event fires 20 time units ahead on the target's field at that moment, so a target that
    // moves away escapes it. It is only booked for a valid ziel, while the weapon marks are
    // cleared and the time is charged in every case.
    if (robot_index(ziel))
        ev_main(G.zeitnowG + 20, "ADD", "E_Angriff",
                (mensch ? "//HUMAN_Derevuzu Zeitnow=" : "//PC_Derevuzu Zeitnow=") +
                    std::to_string(G.zeitnowG),
                G.wf[ziel], G.sf[ziel], n, w, 0);
    G.wafwahl.fill(0);
    hilf_zeit_add(n, mensch ? 14 : 20);
    return true;
}

int attack_ausfuhren(int n, int ziel, int w, int treffer) {
    log("attack_ausfuhren: Treffer=" + std::to_string(treffer));
    if (!robot_index(n) || w < 0 || w >= kWeaponSlots || !robot_index(ziel)) return ziel;
    const int art = G.wafanimation[n][w];
    // An attack on a robot of another side reveals the attacker to that side. Its field is stored
    // one higher in each coordinate, together with the current time.
    if (echter_roboter(ziel) && G.spieler[ziel] >= 0 && G.spieler[ziel] < kPlayers &&
        G.spieler[ziel] != G.spieler[n]) {
        const int seite = G.spieler[ziel];
        G.gesichtet_wf[n][seite] = G.wf[n] + 1;
        G.gesichtet_sf[n][seite] = G.sf[n] + 1;
        G.gesichtet_uhr[n][seite] = G.zeitnowG;
    }

    Versatz versatz;
    if (treffer == JA) {
        // An aimed zone takes precedence over the drawn one. With neither, an error text is set
        // and the hit lands on the centre (offset 0).
        if (G.zielzone >= 0) {
            versatz = attack_trefferpunkt(G.zielzone, ziel);
        } else if (G.trefferzone >= 0) {
            versatz = attack_trefferpunkt(G.trefferzone, ziel);
        } else {
            G.fehlertext = "Attack_ausführen: trefferort unbekannt";
        }
    } else if ((art == 11 || art == 12) && G.maxrobG + 1 < kRobotSlots) {
        // The shell lands on a random field near the target.
        const int t = ziel;
        const int p = G.maxrobG + 1;
        ziel = p;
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
        // Any other miss lands up to 30 pixels off the target centre on each axis.
        versatz.dx = platform::random(60) - 30;
        versatz.dy = platform::random(60) - 30;
    }
    const int zx = G.xpixel[ziel] + versatz.dx;
    const int zy = G.ypixel[ziel] + versatz.dy;

    // A count of 99 is never decreased. Robot type 10 loses its camouflage screen when it fires.
    if (G.wafanzahl[n][w] != 99) G.wafanzahl[n][w] -= 1;
    if (G.robart[n] == kDefenceBug && G.tarnschirm[n] > 0) G.tarnschirm[n] = 0;
    // The weapon is ready again at the robot's own time plus its recycle time.
    G.wafbereit[n][w] = G.zeit[n] + G.wafrecycle[n][w];
    G.temp[n] += G.wafhitze[n][w];
    // Stays 1 unless the swarm launcher (art 8) sets 4. The count is read by the hit sounds below
    // and stored by attack_schuss_merken.
    G.trefferzahl = 1;

    // Each animation art has its own display, and arts not listed (such as 9) show nothing.
    switch (art) {
    case 0:
        show().path(n, G.xpixel[n], G.ypixel[n], zx, zy, "AnimationRocket", 10);
        break;
    case 1:
        laser(n, zx, zy);
        break;
    case 2:
        gun(n, ziel, zx, zy);
        break;
    case 3:
        mg(n, ziel, zx, zy);
        break;
    case 4:
        show().path(n, G.xpixel[n], G.ypixel[n], zx, zy, "AnimationBalRocket", 3);
        break;
    case 5:
    case 6:
    case 7:
        nahkampf(n, art, zx, zy);
        break;
    case 8:
        G.trefferzahl = 4;
        show().path(n, G.xpixel[n], G.ypixel[n], zx, zy, "SwarmLauncher", 5);
        break;
    case 10:
        schnellfeuer(n, ziel, zx, zy, versatz.dx, versatz.dy);
        break;
    case 11:
        show().path(n, G.xpixel[n], G.ypixel[n], zx, zy, "AnimationSmoke", 3);
        explosion_am_einschlag(w, zx, zy, "explosion5");
        break;
    case 12: {
        show().sound("gunsound");
        int px = 0, py = 0;
        richtung(G.xpixel[n], G.ypixel[n], 15, schusswinkel(n, ziel).absolut, px, py);
        show().effect("innenschaden", px, py);
        show().path(n, G.xpixel[n], G.ypixel[n], zx, zy, "AnimationSmoke", 10);
        explosion_am_einschlag(w, zx, zy, "explosion10");
        break;
    }
    case 13:
        emp(ziel);
        break;
    default:
        break;
    }

    if (treffer == JA && echter_roboter(ziel)) {
        show().sound("metalhitsound");
        // One metal sound per hit, with random pauses between them, so a swarm hit with
        // G.trefferzahl 4 plays four.
        for (int i = 2; i <= G.trefferzahl; ++i) {
            show().pause(platform::random_looks(300) + 100);
            show().sound("metalhitsound");
        }
    }
    show().scorch(zx, zy);
    // A robot with G.sichtbar at -99 or lower leaves a trace at its position when it fires.
    if (G.sichtbar[n] <= -99) {
        G.spur_x[n] = G.xpixel[n];
        G.spur_y[n] = G.ypixel[n];
    }
    return ziel;
}

void attack_schuss_merken(int n, int w, int n2, int treffer) {
    if (w < 0 || w >= kWeaponSlots || !robot_index(n)) return;
    const int art = G.wafanimation[n][w];
    // A shell's record has no target (-1) and a strength of 5 or 20; its effect comes from the
    // centre stored in [4] and [5]. Other weapons record only a hit on a real robot, and a miss
    // leaves the slot as it was.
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
    // The side offset per zone, scaled by the picture height G.bild_oben / 9 and turned with the
    // facing. Zone 1 with G.bild_oben 18 gives r = 14, and facing 90 gives theta 0, so the offset
    // is (14, 0).
    const int r = kSeite[zone] * G.bild_oben[n2] / 9;
    const double theta = bogen(G.a[n2] - 90);
    return {gerundet(r * std::cos(theta)), gerundet(-r * std::sin(theta))};
}

} // namespace tk
