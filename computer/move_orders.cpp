// The computer's two orders: a movement command, and letting time pass.

#include "computer/movement.h"
#include "computer/movement_parts.h"

#include "core/game_state.h"
#include "movement/move_cost.h"
#include "movement/turn.h"

namespace tk {

using namespace cbewegung;

void cMove(int n, Befehl befehl) {
    if (!ist_roboter(n)) return;
    G.befehlmove[n] = befehl;
    hilf_movezeit_add(n);
}

void c_warten(int n, int k) {
    hilf_zeit_add(n, k);
}

} // namespace tk
