#include "app/main_loop.h"

#include "computer/turn_cycle.h"
#include "ui/command_menu.h"

namespace tk {

void hauptschleife_durchlauf() {
    zug_durchlauf(xmenu);
}

void hauptschleife() {
    // The game ends only through programm_beenden, which leaves the loop by its exception.
    for (;;)
        hauptschleife_durchlauf();
}

} // namespace tk
