/*
 * Drives the battle clock. main_werdran asks the event list first, then the robots, and advances
 * G.zeitnowG one unit at a time until something is due. hilf_zeit_add books a robot's spent time
 * along with its effects on heat, jump fuel and cloak, and the raised G.zeit is what puts the
 * robot behind the others in that search.
 */
#include "movement/turn.h"

#include "battlefield/terrain.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"

namespace tk {

namespace {

bool jemand_im_spiel() {
    // A robot counts as still playing while its time is below kOutOfGame; the kRobotSlots bound
    // keeps a large G.maxrobG inside the tables.
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (G.zeit[i] < kOutOfGame) return true;
    return false;
}

} // namespace

void main_werdran() {
    log("proc main_werdran");
    G.ev_nrG = -1;
    do {
        G.ev_nrG = ev_main(0, "EVENTSUCHEN");
        if (G.ev_nrG < 0) {
            G.n = -1;
            // The last due robot wins: with robots 1 and 4 both at or before the clock, G.n ends
            // as 4.
            for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
                if (G.zeit[i] < G.zeitnowG + 1) G.n = i;
            if (G.n == -1) {
                if (!jemand_im_spiel()) {
                    // Nobody can ever be due again: the battle is over without a winner.
                    G.gewinner = -1;
                    show().winner();
                }
                ++G.zeitnowG;
                if (G.max_uhr >= 0 && G.zeitnowG >= G.max_uhr) {
                    log("max-clock erreicht");
                    programm_beenden(0, "clock limit");
                }
                // G.n is 0 only while the frame is drawn; setting it back to -1 keeps the loop
                // searching.
                G.n = 0;
                show().frame();
                G.n = -1;
            }
        }
    } while (G.n < 0 && G.ev_nrG < 0);
    log("proc main_werdran_Ende");
}

void hilf_zeit_add(int n, int t) {
    log("proc hilf_zeit_add Start n=" + std::to_string(n));
    if (n < 0 || n >= kRobotSlots) return;
    if (G.zeit[n] > 99998) {
        log("proc hilf_zeit_add: zeit(n)>99999 !!!!!");
        return;
    }
    G.zeit[n] += t;
    // A pending move's due time is pulled up to the new time, so it never lies before it.
    if (G.zeitmove[n] < G.zeit[n]) G.zeitmove[n] = G.zeit[n];
    int bonus = 0;
    bool wasser = false;
    if (G.wf[n] >= 0 && G.wf[n] < kFieldColumns && G.sf[n] >= 0 && G.sf[n] < kFieldRows) {
        bonus = hilf_feldinfo(G.wf[n], G.sf[n], n).kuehlung;
        wasser = G.feld_typ[G.wf[n]][G.sf[n]] == 1;
    }
    // Example: t = 10, G.system[n][3] = 50 and no field bonus cool by 10 * (10 + 0 + 5) = 150.
    G.temp[n] -= t * (G.system[n][3] / 5 + bonus + 5);
    if (G.temp[n] < 0 || G.schwarm[n] == 1) G.temp[n] = 0;
    // The water penalty comes after the clamp, so it is added even to a robot cooled to 0.
    if (wasser && G.kein_wasser[n] == 1) G.temp[n] += 2435;
    if (G.haltung[n] == 3) {
        G.sprungzeit[n] -= t;
        if (G.sprungzeit[n] < 0) G.sprungzeit[n] = 0;
    }
    if (G.tarnschirm[n] > 0 && G.tarnschirm[n] < G.zeitnowG) {
        G.tarnschirm[n] = 0;
        G.tarnbereit[n] = G.zeitnowG + 20;
    }
}

} // namespace tk
