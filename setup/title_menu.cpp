// Until the title menu and the setup screens exist, the game opens the default battle, the
// scenario 0 that comes with the data.
#include "setup/title_menu.h"

#include "core/log.h"

namespace tk {

int titelmenu() {
    log("proc titelmenu");
    return 0;
}

int setup_screen() {
    return 0;
}

} // namespace tk
