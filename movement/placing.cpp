/*
 * Places a robot on a field, ignoring any index outside the robot slots.
 */
#include "movement/placing.h"

#include "battlefield/grid.h"
#include "core/game_state.h"

namespace tk {

void roboter_setzen(int r, int x, int y) {
    if (r < 0 || r >= kRobotSlots) return;
    G.wf[r] = x;
    G.sf[r] = y;
    rob_pixel_setzen(r);
}

} // namespace tk
