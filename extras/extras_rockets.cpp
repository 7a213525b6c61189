// The rocket extras: the rocket jump and the smoke rocket.
#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "core/translate.h"
#include "extras/extras_internal.h"
#include "extras/field_pick.h"
#include "movement/placing.h"
#include "movement/turn.h"

namespace tk {

namespace {

// The target field: the computer's choice, or the person's pick until ok accepts it.
template <class Annehmbar> bool zielfeld(int n, Annehmbar ok, int& x, int& y) {
    if (G.comp[n] != 0) {
        // The computer player chose the field within the range itself.
        x = G.extra_wf;
        y = G.extra_sf;
        return im_feld(x, y);
    }
    for (;;) {
        const Feld f = feld_waehlen(n, "");
        x = f.x;
        y = f.y;
        if (x == -1) return false;
        if (ok(x, y)) return true;
    }
}

} // namespace

void extra_speedjump(int n) {
    if (G.haltung[n] > 2) {
        doppelmeldung(n, translate("(SpeedJump nicht möglich: in der Luft|SpeedJump impossible: "
                                   "airborne)"));
        return;
    }
    const int weite = extra_weite(G.extra, 9);
    G.extra_reichweite = weite;
    int x = -1, y = -1;
    const bool gefunden = zielfeld(
        n, [n](int fx, int fy) { return feld_frei(n, fx, fy) < 0; }, x, y);
    G.extra_reichweite = 0;
    if (!gefunden) {
        // No field in reach: the jets are not lit and nothing is spent.
        log("SpeedJump: kein Zielfeld");
        doppelmeldung(n, translate("(SpeedJump: kein Zielfeld erreichbar|SpeedJump: no field in "
                                   "reach)"));
        return;
    }
    if (G.sichtbar[n] <= -99) G.sichtbar[n] = -1;
    extra_verbrauchen(n);
    hilf_zeit_add(n, 10);
    G.temp[n] += weite + 500;
    G.haltung[n] = 4;
    show().path(n, G.xpixel[n], G.ypixel[n], feld_xpixel(x, y), feld_ypixel(y),
                "AnimationJumpRocket", 5);
    G.haltung[n] = 5;
    roboter_setzen(n, x, y);
    G.spur_x[n] = G.xpixel[n];
    G.spur_y[n] = G.ypixel[n];
    G.rauch_bis[x][y] = G.zeitnowG + 10;
    G.befehlmove[n] = Befehl::Landen;
}

void extra_smoke(int n) {
    G.extra_reichweite = extra_weite(G.extra, 5);
    int x = -1, y = -1;
    // Smoke may land on an occupied field.
    const bool gefunden = zielfeld(
        n, [](int, int) { return true; }, x, y);
    G.extra_reichweite = 0;
    if (!gefunden) {
        log("Smoke: kein Zielfeld");
        doppelmeldung(n, translate("(Smoke: kein Zielfeld erreichbar|Smoke: no field in reach)"));
        return;
    }
    extra_verbrauchen(n);
    hilf_zeit_add(n, 5);
    G.temp[n] += 200;
    show().path(n, G.xpixel[n], G.ypixel[n], feld_xpixel(x, y), feld_ypixel(y), "AnimationSmoke",
                5);
    G.rauch_bis[x][y] = G.zeitnowG + 100;
    show().sound("explosionkurzsound");
    show().pause(1000);
}

} // namespace tk
