/*
 * Polls the platform mouse once and copies its position and both buttons, as 1 or 0, into G.
 */
#include "presentation/mouse_state.h"

#include "core/game_state.h"
#include "platform/platform.h"

namespace tk {

bool maus_stand_lesen() {
    platform::examine_mouse();
    G.mausx = platform::mouse_x();
    G.mausy = platform::mouse_y();
    G.mausl = platform::mouse_button(1) ? 1 : 0;
    G.mausr = platform::mouse_button(2) ? 1 : 0;
    return platform::quit_requested();
}

} // namespace tk
