/*
 * Sets the winner in G.gewinner in three ways: by counting the sides still in play, after a
 * take-over, or by a mission goal. Only the counting leaves the announcement to its caller; the
 * other two call show().winner() once a side has won. Every robot loop is bounded by both maxrobG
 * and the slot count.
 */
#include "combat/victory.h"

#include "core/game_state.h"
#include "core/show.h"

namespace tk {

namespace {} // namespace

void gewinner_zaehlen() {
    G.gewinner = -1;
    // With no robot in play G.gewinner stays -1.
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (!im_spiel(i)) continue;
        if (G.gewinner == -1)
            G.gewinner = G.spieler[i];
        else if (G.gewinner != G.spieler[i])
            G.gewinner = -2;
    }
}

void gewinner_nach_uebernahme(int hijacker) {
    if (hijacker < 0 || hijacker >= kRobotSlots) return;
    // Starts from the hijacker's side; any robot in play of another side sets -1, which then
    // stays, so winner() is called only when all robots in play share that side.
    G.gewinner = G.spieler[hijacker];
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (im_spiel(i) && G.spieler[i] != G.gewinner) G.gewinner = -1;
    if (G.gewinner >= 0) show().winner();
}

void missionen_pruefen(int n) {
    // Defending an area: a side-1 robot standing on the mission field wins for side 1.
    if (G.mission == Mission::GebietVerteidigen) {
        if (n >= 0 && n < kRobotSlots && G.spieler[n] == 1 && G.wf[n] == G.mission_wf &&
            G.sf[n] == G.mission_sf) {
            G.gewinner = G.spieler[n];
            show().winner();
        }
    } else if (G.mission == Mission::RoboterSchuetzen) {
        const int r = G.missionrob;
        // Protecting a robot: side 1 wins once that robot's zeit exceeds 99998 or the robot
        // belongs to side 1.
        if (r >= 0 && r < kRobotSlots && (G.zeit[r] > 99998 || G.spieler[r] == 1)) {
            G.gewinner = 1;
            show().winner();
        }
    }
}

} // namespace tk
