// Pricing a movement order. The speed division is truncated before the terrain percentage is
// applied, so slow robots lose a little less than an exact formula would give them.
#include "movement/move_cost.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"

#include <array>
#include <string>

namespace tk {

namespace {

struct Befehlspreis {
    Befehl befehl;
    int boden; // base on the ground, scaled by speed and terrain
    int luft;  // fixed cost while airborne
};

constexpr std::array<Befehlspreis, 9> kPreise{{
    {kTurnLeft, 5, 2},
    {kTurnRight, 5, 2},
    {kRunning, 5, 2},
    {kWalking, 10, 4},
    {kWalkingBackward, 10, 4},
    {kStandingUp, 10, 0},
    {kJumpUp, 3, 0},
    {kLanding, 4, 4},
    {kJumpingShort, 5, 2},
}};

} // namespace

int movezeit_kosten(int n) {
    if (n < 0 || n >= kRobotSlots) return 0;
    int boden = 0, luft = 0;
    for (const auto& preis : kPreise) {
        if (preis.befehl == G.befehlmove[n]) {
            boden = preis.boden;
            luft = preis.luft;
            break;
        }
    }
    if (G.tempo[n] < 0) return -G.tempo[n];
    if (G.haltung[n] >= 3) return luft;

    // A speed of 0 does not occur in the catalogue; treat it as the slowest possible.
    const int tempo = G.tempo[n] == 0 ? 1 : G.tempo[n];
    const int t1 = boden * 60 / tempo;
    // The field the robot stands on now decides, not the destination.
    int vmax = 100;
    if (im_feld(G.wf[n], G.sf[n])) {
        const int boden_vmax = hilf_feldinfo(G.wf[n], G.sf[n], n).vmax;
        if (boden_vmax > 0) vmax = boden_vmax;
    }
    return t1 * 100 / vmax;
}

void hilf_movezeit_add(int n) {
    if (n < 0 || n >= kRobotSlots) return;
    log(std::string("hilf_movezeit_add ") + wort(G.befehlmove[n]));
    G.zeitmove[n] = G.zeit[n] + movezeit_kosten(n);
}

} // namespace tk
