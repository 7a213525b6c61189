/*
 * Takes a robot out of the game once the destruction test finds it scrapped or without ZorozEvizu,
 * then lets gewinner_zaehlen decide whether the game is over. The target is read from G.zielG, so
 * callers set that before calling attack_totalschaden.
 */
#include "combat/destruction.h"

#include "combat/victory.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "movement/automove.h"

#include <string>

namespace tk {

namespace {

// Clears the robot's pending move, stance, shutdown, camouflage and trace. It also stops the
// automove of every robot whose G.auto_rob points at r, so none keeps following a robot that is
// gone.
void herausnehmen(int r) {
    G.zeit[r] = kOutOfGame;
    G.befehlmove[r] = Befehl::Keiner;
    G.zeitmove[r] = 0;
    G.haltung[r] = 0;
    G.ausfall[r] = 0;
    G.tarnschirm[r] = 0;
    G.spur_x[r] = 0;
    G.spur_y[r] = 0;
    automove_stoppen(r);
    for (int i = 0; i < kRobotSlots; ++i)
        if (G.auto_rob[i] == r) automove_stoppen(i);
}

} // namespace

void attack_totalschaden() {
    log("proc attack_totalschaden start");
    const int t = G.zielG;
    if (t >= 0 && t < kRobotSlots && (G.innenschaden[t] > 99 || G.system[t][6] < 1) &&
        G.zeit[t] < kOutOfGame) {
        // Internal damage above 99 wins over the ZorozEvizu case (G.system[t][6] < 1) when both
        // hold, and only that case draws wreck marks.
        if (G.innenschaden[t] > 99) {
            G.name[t] += "-Schrott ";
            show().wreck_marks(t);
        } else {
            G.name[t] += "-kein ZorozEvizu ";
        }
        const std::string text = ">>>>>" + G.name[t] + "ist zerstört !!! <<<<< ";
        kampfmeldung(text);
        robmeldung("print", text);
        log("proc attack_totalschaden= " + G.name[t]);
        if (G.comp[t] == 0) show().key_wait(t); // the destroyed robot's player goes on
        meldung("alt");
        herausnehmen(t);
        // G.gewinner is reset before the count, so a value still -1 afterwards means no winner was
        // found. Setting Menu::Ende ends the current action.
        G.gewinner = -1;
        G.meG = Menu::Ende;
        gewinner_zaehlen();
        if (G.gewinner == -1) {
            // Nobody is left to take a turn: the game ends in a draw.
            show().pause(G.meldungspause);
            show().winner();
        }
    }
    if (G.gewinner >= 0) show().winner();
    log("proc attack_totalschaden ende");
}

} // namespace tk
