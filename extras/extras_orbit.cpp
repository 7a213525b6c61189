// The cloak and the orbit strike, called and arriving.
#include "battlefield/grid.h"
#include "battlefield/landscape_damage.h"
#include "combat/attack_check.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "extras/extras_internal.h"
#include "extras/field_pick.h"
#include "movement/turn.h"
#include "platform/platform.h"

#include <string>

namespace tk {

void extra_tarnschirm(int n) {
    if (G.tarnschirm[n] == 0) {
        // While tarnbereit lies ahead the cloak cannot be raised, and the call charges no time.
        if (G.tarnbereit[n] > G.zeitnowG) return; // still recharging
        // tarnschirm holds the clock at which the cloak ends, 0 while it is off; raised at clock
        // 100 with tarnzeit 30, it runs to 130.
        G.tarnschirm[n] = G.zeitnowG + G.tarnzeit;
        // Unless sichtbar is -99 or below, the robot's current pixel position is kept in
        // spur_x/spur_y.
        if (G.sichtbar[n] > -99) {
            G.spur_x[n] = G.xpixel[n];
            G.spur_y[n] = G.ypixel[n];
        }
    } else {
        // Lowering the cloak starts the recharge and clears the spur.
        G.tarnbereit[n] = G.zeitnowG + G.tarnladezeit;
        G.tarnschirm[n] = 0;
        G.spur_x[n] = G.spur_y[n] = 0;
    }
}

void extra_orbit(int n) {
    const int p = G.spieler[n];
    if (p < 0 || p >= kPlayers) return;
    // While the side's strike is still recharging, the robot gets the denied sound and is charged
    // 5 time units, and no event is added.
    if (G.orbitbereit[p] > G.zeitnowG) {
        show().sound("deniedsound");
        hilf_zeit_add(n, 5);
        return;
    }
    int x = G.extra_wf, y = G.extra_sf;
    // A person's robot picks the target field; otherwise the field already in
    // G.extra_wf/G.extra_sf is used.
    if (G.comp[n] == 0) {
        G.extra_reichweite = 0;
        const Feld f = feld_waehlen(n, "TargetArea");
        x = f.x;
        y = f.y;
    }
    if (!im_feld(x, y)) return;
    // The strike arrives 30 time units later as an event whose values carry the field.
    if (ev_main(G.zeitnowG + 30, "ADD", "E_OrbitStrike", "", x, y, 0, 0, 0) == -2) {
        // A full event list takes no strike; the side keeps its strike and its time.
        meldung("print", G.fehlertext);
        return;
    }
    // Only a strike that was queued blocks the side for 40 time units and charges the robot 10.
    G.orbitbereit[p] = G.zeitnowG + 40;
    show().sound("acknowledsound");
    hilf_zeit_add(n, 10);
}

void event_orbitstrike() {
    robmeldung("cls");
    // The slot just past the last robot stands in as the target when nobody stands on the hit
    // field.
    const int p = G.maxrobG + 1;
    int x = G.ev_wert[G.ev_nrG][1], y = G.ev_wert[G.ev_nrG][2];
    if (p >= 0 && p < kRobotSlots && im_feld(x, y)) {
        G.name[p] = " KoordinatenPunkt [extras_ausführen E_OrbitStrike] ";
        const int px = feld_xpixel(x, y), py = feld_ypixel(y);
        // One time in four the strike may stray up to 70 pixels, otherwise within one field
        // spacing; the drawn field is taken only if it lies on the map.
        const Feld f = platform::random(4) == 0 ? feld_egal_radius(px, py, 1, 70)
                                                : feld_egal_radius(px, py, 1, feld_xabstand);
        if (im_feld(f.x, f.y)) {
            x = f.x;
            y = f.y;
        }
        G.wf[p] = x;
        G.sf[p] = y;
        G.xpixel[p] = feld_xpixel(x, y);
        G.ypixel[p] = feld_ypixel(y);
        int ziel = p;
        // A robot in the game on the hit field becomes the target; if there are several, the
        // highest number is taken.
        for (int r = 0; r <= G.maxrobG && r < kRobotSlots; ++r)
            if (G.zeit[r] < kOutOfGame && G.wf[r] == x && G.sf[r] == y) ziel = r;
        const int zx = G.xpixel[ziel], zy = G.ypixel[ziel];
        // The rocket starts 300 pixels to the left, or to the right when that would leave the
        // screen. It comes in from the top or bottom edge of the half the target is in.
        const int start_x = zx - 300 < 0 ? zx + 300 : zx - 300;
        const int start_y = zy < spielfeld_unten / 2 ? 50 : spielfeld_unten - 50;
        for (int i = 0; i < 3; ++i) {
            show().sound("beepsound");
            show().pause(150);
        }
        show().sound("rocketorbitsound");
        meldung("cls");
        show().pause(2000);
        show().path(-1, start_x, start_y, zx, zy, "Orbit", 20);
        // The shot record of weapon slot 0 is given a small explosion at the target point, to be
        // carried out after the animation.
        G.wafnr = 0;
        G.schaden_tab[0][4] = zx;
        G.schaden_tab[0][5] = zy;
        G.schaden_tab[0][0] = -1;
        G.schaden_tab[0][6] = 20;
        G.schadenart[0] = "explosion_klein";
        G.explosion_x = zx;
        G.explosion_y = zy;
        G.explosion_art = 1;
        G.explosion_phase = 0;
        Landschaden(zx, zy, "explosion30");
        G.zielG = -1;
        log("E_OrbitStrike bei " + std::to_string(x) + "," + std::to_string(y));
    }
    // The event is removed even when its field was off the map, so it is not due again.
    ev_main(0, "EVENTLOSCHEN");
    G.meG = Menu::Ende;
}

} // namespace tk
