#include "app/main_loop.h"

#include "app/shows.h"
#include "computer/turn_cycle.h"
#include "core/show.h"
#include "ui/command_menu.h"

namespace tk {

namespace {

// A person's menu runs at speed 1; what they chose is shown at the game speed.
void xmenu_der_person() {
    const SpeedScope person(gefragt());
    xmenu();
}

} // namespace

void hauptschleife_durchlauf() {
    zug_durchlauf(xmenu_der_person);
}

void hauptschleife() {
    const SpeedScope tempo(SpeedScope::Pace::Game);
    // The game ends only through programm_beenden, which leaves the loop by its exception.
    for (;;)
        hauptschleife_durchlauf();
}

} // namespace tk
