// One decision of a robot that only turns: standing up, turning to its target, or firing.

#include "computer/movement.h"
#include "computer/movement_parts.h"

#include "combat/attack_check.h"
#include "computer/attack.h"
#include "computer/target.h"
#include "core/game_state.h"
#include "core/log.h"

#include <string>

namespace tk {

using namespace cbewegung;

// Checks in order: a move under way, lying down, no range left, the nearest enemy's angle, then an
// attackable target; the first that applies decides, and every branch but the last returns early.
void cmenu_nur_drehbar(int n) {
    if (laufender_zug(n)) {
        log("cmenu_nur_drehbar(): zeitmove(n)>zeit(n) ");
        const Gegnerwahl wahl = gegner_waehlen(n, "angreifbar", "prio_destroy");
        G.cziel = wahl.ziel;
        if (G.cziel < 0)
            c_warten(n, 2);
        else
            cAttack(n, G.cziel, wahl.prio_abweichung ? 1 : 2, G.chitzelimit);
        return;
    }

    log("cmenu: drehe zum nächsten oder aufstehen");
    // A lying robot (haltung 0) stands up first; no turning or firing is tried in that decision.
    if (G.haltung[n] == 0) {
        cMove(n, Befehl::Aufstehen);
        return;
    }
    if (kampfweite(n) <= 0) {
        // Nothing left that can fire: turning to aim would go on for ever.
        c_warten(n, 5);
        return;
    }
    G.cziel = cNearestEnemy(n, "all", "prio_destroy");
    // Turns only toward a real robot target: with b = 50 it turns left, with b = -50 right, and
    // from -45 to 45 it goes on to the attack check.
    if (ist_roboter(G.cziel)) {
        const int b = attack_schusswinkel(n, G.cziel);
        if (b >= 46) {
            cMove(n, Befehl::DrehungLinks);
            return;
        }
        if (b < -45) {
            cMove(n, Befehl::DrehungRechts);
            return;
        }
    }
    // The target is chosen afresh because the nearest enemy need not be one that can be attacked.
    const Gegnerwahl wahl = gegner_waehlen(n, "angreifbar", "prio_destroy");
    G.cziel = wahl.ziel;
    log("cmenu_nur_drehbar():angreifbar testen! tn=" + std::to_string(G.cziel));
    if (G.cziel == -1) {
        c_warten(n, 5);
        return;
    }
    log("cmenu_nur_drehbar():angreifbar!!!=>Feuer");
    cAttack(n, G.cziel, wahl.prio_abweichung ? 1 : 3, G.chitzelimit);
}

} // namespace tk
