#include "combat/attack_check.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "ui/texts.h"

#include <cmath>
#include <string>

namespace tk {

namespace {

// What the player learns about a target hidden by the fog of war.
constexpr const char* kZielVerborgen = "(Ziel ?\?\?|Target ?\?\?)";

bool robot_index(int r) {
    return r >= 0 && r < kRobotSlots;
}
bool weapon_index(int w) {
    return w >= 0 && w < kWeaponSlots;
}

// Close-combat weapons: right hand, left hand, leg.
bool nahkampf(int art) {
    return art == 5 || art == 6 || art == 7;
}
// Ballistic missiles, crackers and Derevuzus fly over hills and forest.
bool steilfeuer(int art) {
    return art == 4 || art == 11 || art == 12;
}

bool verborgen(int r) {
    return robot_index(r) && G.sichtbar[r] <= -99;
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

int gerundeter_abstand(long long dx, long long dy) {
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
}

int hoehenbonus(int r) {
    if (!robot_index(r)) return 0;
    if (G.haltung[r] == 3) return 198;
    if (G.haltung[r] > 3) return 396;
    return 0;
}

struct Feld {
    int x = -1, y = -1;
    bool auf_dem_gitter() const { return x >= 0 && y >= 0; }
    friend bool operator==(const Feld&, const Feld&) = default;
};

Feld feld_bei(int x, int y) {
    hilf_xfeld_yfeld(x, y);
    return {G.xfeld_ergebnis, G.yfeld_ergebnis};
}

std::string robotname(int r) {
    return robot_index(r) ? G.name[r] : std::string();
}

// The height profile below the grid, used by the field inspection.
struct Profil {
    bool hat_vorigen = false;
    int vx = 0, vu = 0, vv = 0;

    void punkt(int px, int m_hoehe, int j_hoehe) {
        const int u = spielfeld_unten - m_hoehe / 5;
        const int v = spielfeld_unten - j_hoehe / 5;
        platform::drawing_mode(platform::Mode::Outlined);
        if (hat_vorigen) {
            platform::line_xy(vx, vu, px, u, platform::rgb(255, 0, 0));
            platform::line_xy(vx, vv, px, v, platform::rgb(0, 0, 0));
        }
        platform::line_xy(px, v, px, spielfeld_unten, platform::rgb(0, 0, 0));
        hat_vorigen = true;
        vx = px;
        vu = u;
        vv = v;
    }
};

void abstand_schreiben(int x2, int y2, int laenge) {
    platform::drawing_mode(platform::Mode::Default);
    platform::front_color(platform::rgb(255, 255, 255));
    platform::back_color(platform::rgb(0, 0, 0));
    platform::draw_text(x2 + 10, y2 + 10, std::to_string(laenge));
}

} // namespace

int attack_check_waffe(int n, int wafnr) {
    if (!robot_index(n) || !weapon_index(wafnr)) return NEIN;
    if (G.wafanzahl[n][wafnr] >= 1 && G.wafbereit[n][wafnr] <= G.zeit[n]) return JA;
    return NEIN;
}

int attack_checken(int n, int n2) {
    G.attackmeldung = "";
    const int w = G.wafnr;
    if (!robot_index(n) || !robot_index(n2) || !weapon_index(w)) {
        G.attackmeldung = kZielVerborgen;
        return NEIN;
    }
    const int art = G.wafanimation[n][w];
    if (nahkampf(art) && G.haltung[n] == 0) {
        G.attackmeldung =
            "(Da musst du wohl erst aufstehen|You have To stand up before attacking) !";
        return NEIN;
    }
    const bool geheim = verborgen(n2);
    const int d = rob_entfernung(n, n2);
    if (d > G.wafweite[n][w]) {
        G.attackmeldung = geheim ? kZielVerborgen
                                 : "(Ziel ist|Target is) " + std::to_string(d - G.wafweite[n][w]) +
                                       " pix (ausser Reichweite|aut of range) !";
        return NEIN;
    }
    if (d < G.wafminweite[n][w]) {
        G.attackmeldung = geheim
                              ? kZielVerborgen
                              : "(Ziel ist|Target is) " + std::to_string(G.wafminweite[n][w] - d) +
                                    " pix (zu nah drann|to close by) !";
        return NEIN;
    }
    const int winkel = attack_schusswinkel("", n, n2);
    if ((winkel > 60 || winkel < -60) && art != 7) {
        G.attackmeldung = geheim
                              ? kZielVerborgen
                              : "(Ziel ist ausserhalb des Schusswinkels|Target is out of angel) !";
        return NEIN;
    }
    int h = attack_sichtbar(G.xpixel[n], G.ypixel[n], G.xpixel[n2], G.ypixel[n2], "nichtsmalen", 3,
                            n, n2);
    if (steilfeuer(art)) {
        G.sicht_wald = 0;
        h = JA;
    }
    if (h == -2) {
        G.attackmeldung = translate("(Ziel ist vollkommen verdeckt|Target is covered) !");
        return NEIN;
    }
    return JA;
}

int attack_angreifbar(int n, int n2) {
    log("attack_angreifbar: auf Rob:" + std::to_string(n2));
    if (!robot_index(n)) return 0;
    int anzahl = 0;
    for (const char c : G.waffenfolge[n]) {
        if (c < '0' || c > '9') continue;
        G.wafnr = c - '0';
        if (attack_check_waffe(n, G.wafnr) == JA) {
            log("attack_angreifbar: Waffe bereit:" + G.wafname[n][G.wafnr]);
            if (attack_checken(n, n2) == JA) {
                ++anzahl;
                log("attack_angreifbar: attack_checken=-1 (O.K.)");
            } else {
                log("attack_angreifbar: attackchecken NEGATIV:" + G.attackmeldung);
            }
        } else {
            log("attack_angreifbar: attack_check_waffe(n,wafnr)=-1 NEGATIV");
        }
    }
    return anzahl;
}

int attack_schusswinkel(const std::string& modus, int n1, int n2) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (n1 < 0 && n2 < 0) {
        x1 = G.startpunkt_x;
        y1 = G.startpunkt_y;
        x2 = G.zielpunkt_x;
        y2 = G.zielpunkt_y;
    } else if (n2 < 0) {
        if (!robot_index(n1)) return 0;
        x1 = G.xpixel[n1];
        y1 = G.ypixel[n1];
        x2 = G.zielpunkt_x;
        y2 = G.zielpunkt_y;
    } else {
        if (!robot_index(n1) || !robot_index(n2)) return 0;
        x1 = G.xpixel[n1];
        y1 = G.ypixel[n1];
        x2 = G.xpixel[n2];
        y2 = G.ypixel[n2];
    }
    const int dx = x2 - x1;
    const int dy = -(y2 - y1);
    if (dx == 0 && dy == 0) return 0;

    float w = 0;
    if (dx != 0) {
        w = static_cast<float>(std::atan(static_cast<float>(dy) / static_cast<float>(dx)) *
                               57.29578f);
        if (dx < 0) w += 180;
        if (w < 0) w += 360;
    } else {
        w = dy > 0 ? 90.0f : 270.0f;
    }
    if (modus.empty()) {
        G.schusswinkel_abs = static_cast<int>(w);
    } else if (modus == "autotarget") {
        G.autotarget_winkel = static_cast<int>(w);
    } else {
        G.fehlertext = "modus attack_schusswinkel unbekannt:" + modus;
    }
    if (n1 >= 0) {
        w -= static_cast<float>(G.a[n1]);
        if (w > 180) w -= 360;
        if (w < -180) w += 360;
    }
    return static_cast<int>(std::lround(w));
}

int attack_sichtbar(int x1, int y1, int x2, int y2, const std::string& modus, int schritt, int n1,
                    int n2) {
    if (n2 >= 0 && (!robot_index(n2) || G.wf[n2] < 0 || G.sf[n2] < 0)) return -3;
    G.sicht_wald = 0;
    G.sicht_rauch = 0;
    if (x1 == x2 && y1 == y2) return JA;

    const int hb1 = hoehenbonus(n1);
    const int hb2 = hoehenbonus(n2);
    if (x1 == 0 || y1 == 0)
        log("=>>>>>> x1=" + std::to_string(x1) + "y1=" + std::to_string(y1) +
            "  attack_sichtbar()");
    if (x2 == 0 || y2 == 0)
        log("=>>>>>> x2=" + std::to_string(x2) + "y2=" + std::to_string(y2) +
            "  attack_sichtbar()");

    const Feld f1 = feld_bei(x1, y1);
    int m = 0, g1 = 0;
    if (f1.auf_dem_gitter()) {
        hilf_feldinfo(f1.x, f1.y, n1);
        m = G.feld_hoehe + 99 + hb1;
        g1 = G.feld_hoehe;
    } else {
        const std::string text = "evtl unwichtig:TkTessarok Angreifer " + robotname(n1) +
                                 " attack_sichtbar x1,y1 nicht im Feld:" + std::to_string(x1) +
                                 "/" + std::to_string(y1);
        tk_OK_Info(text);
        log(text);
    }
    const Feld f2 = feld_bei(x2, y2);
    int t = 0, g2 = 0;
    if (f2.auf_dem_gitter()) {
        hilf_feldinfo(f2.x, f2.y, n2);
        t = G.feld_hoehe + 99 + hb2;
        g2 = G.feld_hoehe;
    } else {
        const std::string text =
            "evtl. unwichtig:TkTessarok Verteidiger " + robotname(n2) +
            " attack_sichtbar xfeld2,yfeld2 nicht im Feld:" + std::to_string(f2.x) + "/" +
            std::to_string(f2.y);
        tk_OK_Info(text);
        log(text);
    }

    const bool malen = modus != "nichtsmalen";
    const int dx = x2 - x1, dy = y2 - y1;
    const int laenge = gerundeter_abstand(dx, dy);
    const bool entlang_x = dx * dx > dy * dy;
    const int sx = sign(dx), sy = sign(dy);
    const bool wald_zaehlt = t == m && g1 == 0 && g2 == 0;

    Profil profil;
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
            malen_spielfeld();
        }
        ++c;
        if (c <= schritt && !fertig) continue;
        c = 1;

        const int px = x1 + bx, py = y1 + by;
        if (malen) platform::plot(px, py, platform::rgb(255, 255, 255));
        const Feld f = feld_bei(px, py);
        if (!f.auf_dem_gitter()) continue;
        hilf_feldinfo(f.x, f.y, -1);
        const int j = G.feld_hoehe;
        if (wald_zaehlt) G.sicht_wald += G.feld_wald;
        if (G.rauch_bis[f.x][f.y] > G.zeitnowG && !(f == f1) && !(f == f2)) G.sicht_rauch = 70;
        const int hoehe = m + gerundeter_abstand(bx, by) * (t - m) / laenge;
        const bool blockiert = hoehe < j;
        if (malen) {
            profil.punkt(px, hoehe, j);
            platform::drawing_mode(platform::Mode::Outlined);
            if (blockiert) {
                platform::circle(px, py, feld_yabstand, platform::rgb(255, 0, 0));
            } else if (modus.empty()) {
                platform::circle(feld_xpixel(f.x, f.y), feld_ypixel(f.y), 12,
                                 platform::rgb(255, 255, 255));
            }
        }
        if (blockiert) {
            if (n2 != -1 && verborgen(n2)) {
                G.ziel_xpixel = -1;
                G.ziel_ypixel = -1;
            } else {
                G.ziel_xpixel = px;
                G.ziel_ypixel = py;
            }
            if (malen) abstand_schreiben(x2, y2, laenge);
            return -2;
        }
    }
    if (malen) abstand_schreiben(x2, y2, laenge);
    return JA;
}

} // namespace tk
