#include "app/main_loop.h"

#include "computer/turn_cycle.h"
#include "ui/command_menu.h"

namespace tk {

bool hauptschleife_durchlauf() {
    return zug_durchlauf(xmenu);
}

void hauptschleife() {
    while (hauptschleife_durchlauf()) {
    }
}

} // namespace tk
