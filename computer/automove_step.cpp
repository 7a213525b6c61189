// One step of an automove: to the destination, stopped on arrival, on a newly sighted enemy
// or when no way leads on.

#include "computer/movement.h"
#include "computer/movement_parts.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "computer/attack.h"
#include "computer/computer_turn.h"
#include "computer/escape.h"
#include "computer/target.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "movement/automove.h"

namespace tk {

using namespace cbewegung;

void cmenu_move2feld(int n) {
    if (laufender_zug(n)) {
        log("cmenu: zeitmove(n)>zeit(n) ");
        if (G.automodus[n] == Automodus::Vollgas || G.automodus[n] == Automodus::Flucht) {
            c_warten(n, G.zeitmove[n] - G.zeit[n]);
            return;
        }
        G.cziel = cNearestEnemy(n, "range", "prio_destroy");
        if (G.cziel < 0)
            c_warten(n, 2);
        else
            cAttack(n, G.cziel, 1, G.chitzelimit);
        return;
    }

    log("cmenu: move2feld");
    if (G.haltung[n] == 0) {
        cMove(n, Befehl::Aufstehen);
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
            angekommen && G.automodus[n] == Automodus::Missionziel && G.comp[n] < -99;
        automove_stoppen(n);
        // A computer robot holding the mission field would get its mission back at once and
        // stay due without ever paying time; it defends the field by turning and firing.
        if (mission_gehalten) cmenu_nur_drehbar(n);
        return;
    }

    const bool computer = G.comp[n] < -99;
    if (G.automodus[n] == Automodus::Flucht && !fluchtziel_pruefen(n)) {
        // Nowhere to flee to: the robot fights on where it stands.
        log("cmenu: kein Fluchtziel erreichbar");
        automove_stoppen(n);
        if (computer) cmenu_normal_bewegbar(n);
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
        if (computer) cmenu_normal_bewegbar(n);
        return;
    }
    wegschritt_ausfuehren(n, zx, zy, d);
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

} // namespace tk
