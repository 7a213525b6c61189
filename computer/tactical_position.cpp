#include "computer/tactical_position.h"

#include "battlefield/grid.h"
#include "battlefield/sight.h"
#include "battlefield/terrain.h"
#include "combat/attack_check.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

enum class Ziel { Meiste, Wenigste };

struct Durchgang {
    int hoehe1, hoehe2;
    Ziel ziel;
    bool wasserverbot;
};

// Long-range fighters want to see much; close-combat and indirect-fire types want cover.
Durchgang durchgang_von(int robart) {
    switch (robart) {
    case 0:
    case 6:
        return {100, 200, Ziel::Wenigste, false};
    case 3:
        return {200, 100, Ziel::Wenigste, false};
    case 8:
        return {0, 0, Ziel::Meiste, true};
    case 11:
        return {0, 0, Ziel::Wenigste, true};
    default:
        return {300, 200, Ziel::Meiste, false};
    }
}

// Faces the middle of the map, seen from the middle of the area.
int blick_zur_mitte(int c1, int r1, int c2, int r2) {
    const int mr = (r1 + r2) / 2, mc = (c1 + c2) / 2;
    const bool links = mc < xfeldmax / 3;
    if (mr < yfeldmax / 3) return links ? 300 : 240;
    if (mr > (yfeldmax / 3) * 2) return links ? 60 : 120;
    return links ? 0 : 180;
}

// A search shows a frame now and then, not for every field: a frame costs 25 ms of clock,
// which would make a search of six robots last many seconds for a waiting line alone.
constexpr int kFelderJeBild = 8;

void auf_feld(int n, int k, int l) {
    G.wf[n] = k;
    G.sf[n] = l;
    rob_pixel_setzen(n);
}

void wartetext_zeigen(int n, long long t0, int& gezeigt) {
    if (gezeigt++ % kFelderJeBild != 0) return;
    G.wartetext = "- warte - suche positionen für NR:" + std::to_string(n) +
                  " Zeit:" + std::to_string((platform::elapsed_ms() - t0) / 100);
    show().frame();
}

// The best field of one pass, or (-1, -1).
std::pair<int, int> bester_durchgang(int n, int pass, int c1, int r1, int c2, int r2, long long t0,
                                     int& gezeigt) {
    const Durchgang d = durchgang_von(G.robart[n]);
    const int hoehe = pass == 1 ? d.hoehe1 : d.hoehe2;
    const int b = (G.a[n] > 299 || G.a[n] < 61) ? 1 : 0;
    int bester = d.ziel == Ziel::Meiste ? 0 : 999999;
    std::pair<int, int> feld{-1, -1};
    int j = 0;
    for (int k = c1; k <= c2; ++k) {
        for (int l = r1; l <= r2; ++l) {
            if (hilf_feldinfo(k, l, n).hoehe != hoehe) continue;
            const int klasse = feld_klasse(k, l);
            if (pass == 1 && klasse == kEbene) {
                // Plains are many and alike: every third one is enough.
                if (j < 2) {
                    ++j;
                    continue;
                }
                j = 0;
            }
            if (klasse == kWasser && (G.kein_wasser[n] == 1 || d.wasserverbot)) continue;
            if (klasse == kWald && G.kein_wald[n] == 1) continue;
            auf_feld(n, k, l);
            wartetext_zeigen(n, t0, gezeigt);
            const int s = schussfelder_zaehlen(n);
            const bool besser = d.ziel == Ziel::Meiste ? s + b > bester : s < bester + b;
            if (besser && feld_frei(n, k, l) == kFeldFrei) {
                bester = s;
                feld = {k, l};
            }
        }
    }
    return feld;
}

constexpr int kZufallsVersuche = 500;

// A random free field of the area; after the tries the first free field in scan order, then
// the nearest free field of the grid. (-1, -1) when the grid has none for the robot.
std::pair<int, int> zufallsfeld(int n, int c1, int r1, int c2, int r2) {
    G.hinweistext = "Hinweis:position_meiste_schussfeld(n) /kein feld mit den Bedingungen "
                    "gefunden";
    for (int t = 0; t < kZufallsVersuche; ++t) {
        const int k = c1 + platform::random(c2 - c1), l = r1 + platform::random(r2 - r1);
        if (feld_frei(n, k, l) == kFeldFrei) return {k, l};
    }
    G.fehlertext = "Programmierfehler: position_meiste_schussfeld(n) /kein feld mit den "
                   "Bedingungen /kein feld frei";
    log(G.fehlertext + " n=" + std::to_string(n));
    for (int k = c1; k <= c2; ++k)
        for (int l = r1; l <= r2; ++l)
            if (feld_frei(n, k, l) == kFeldFrei) return {k, l};
    const Feld f = feld_frei_suchen(n, (c1 + c2) / 2, (r1 + r2) / 2);
    return {f.x, f.y};
}

} // namespace

int schussfelder_zaehlen(int n) {
    int anzahl = -1;
    const int weite = std::min(G.angriffsweite[n], 300);
    for (int x = 0; x <= xfeldmax; ++x) {
        for (int y = 0; y <= yfeldmax; ++y) {
            const int px = feld_xpixel(x, y), py = feld_ypixel(y);
            const double dx = px - G.xpixel[n], dy = py - G.ypixel[n];
            if (std::lround(std::sqrt(dx * dx + dy * dy)) >= weite) continue;
            const int winkel = attack_schusswinkel_zu(n, px, py);
            if (winkel < -90 || winkel > 90) continue;
            if (attack_sichtbar(G.xpixel[n], G.ypixel[n], px, py, "nichtsmalen", 9, n, -1) == -2)
                continue;
            ++anzahl;
        }
    }
    return anzahl;
}

void position_meiste_schussfeld(int c1, int r1, int c2, int r2, const std::string& modus) {
    c1 = std::clamp(c1, 0, xfeldmax);
    c2 = std::clamp(c2, c1, xfeldmax);
    r1 = std::clamp(r1, 0, yfeldmax);
    r2 = std::clamp(r2, r1, yfeldmax);
    const long long t0 = platform::elapsed_ms();
    int gezeigt = 0;
    for (int n = 0; n <= G.maxrobG && n < kRobotSlots; ++n) {
        if (G.spieler[n] != 1 || G.zeit[n] >= kOutOfGame) continue;
        G.n = n; // the robot being placed is the one whose turn the screen shows
        log("position_meiste_schussfelder n=:" + std::to_string(n) + " modus$=" + modus);
        G.sichtbar[n] = -99;
        G.a[n] = blick_zur_mitte(c1, r1, c2, r2);
        // Off the grid while searching, so the robot's old field counts as free.
        G.wf[n] = G.sf[n] = -1;
        std::pair<int, int> feld{-1, -1};
        if (modus == "bestePositionen") {
            feld = bester_durchgang(n, 1, c1, r1, c2, r2, t0, gezeigt);
            if (feld.first < 0) feld = bester_durchgang(n, 2, c1, r1, c2, r2, t0, gezeigt);
        }
        if (feld.first < 0) feld = zufallsfeld(n, c1, r1, c2, r2);
        if (feld.first >= 0) {
            auf_feld(n, feld.first, feld.second);
        } else {
            // The grid holds no field the robot may take: it cannot join the battle.
            G.fehlertext = "position_meiste_schussfeld: kein freies Feld für " + G.name[n];
            log(G.fehlertext);
            G.wf[n] = G.sf[n] = -2;
            G.xpixel[n] = -20;
            G.ypixel[n] = -50;
            G.haltung[n] = 0;
            G.zeit[n] = kOutOfGame;
        }
    }
    G.wartetext.clear();
    log("position_meiste_schussfeld fertig nach " + std::to_string(platform::elapsed_ms() - t0) +
        " ms");
}

} // namespace tk
