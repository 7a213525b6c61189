// The winner's screen: the result box, then every robot's status, one click each.
#include "presentation/victory_screen.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/program_end.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/mouse_state.h"

#include <string>

namespace tk {

namespace {

// Without anybody at the mouse a headless run stops browsing after this much clock.
constexpr long long kHeadlessBlaetternMs = 3000;

void maus_lesen() {
    platform::examine_keyboard();
    if (maus_stand_lesen()) G.mausr = 1;
    stopsignal_pruefen();
}

// Shows the status of robot G.n until a click: left = next robot (true), right = stop.
bool status_zeigen() {
    meldung("cls");
    robmeldung("cls");
    G.meG = Menu::Status;
    maus_lesen();
    while (G.mausl) {
        show().frame();
        platform::delay(20);
        maus_lesen();
    }
    const long long start = platform::elapsed_ms();
    for (;;) {
        maus_lesen();
        show().frame();
        if (G.mausr) return false;
        if (G.mausl) return true;
        if (platform::config().headless && platform::elapsed_ms() - start > kHeadlessBlaetternMs)
            return false;
        platform::delay(20);
    }
}

} // namespace

std::string gewinner_text() {
    if (G.gewinner >= 0)
        return "(Spieler|Player) " + std::to_string(G.gewinner + 1) +
               " (hat gewonnen|is the winner) !";
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (G.zeit[i] < kOutOfGame)
            return "(Unentschieden, keine Seite kommt mehr voran|Draw, no side can make progress "
                   "any more) !";
    return "(Unentschieden, kein Roboter ist mehr im Spiel|Draw, no robot is left in the game) !";
}

void gewinner() {
    gewinner_protokollieren();
    show().box(gewinner_text(), "/(zeige Status|show Status)/");
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        G.sichtbar[i] = -1;

    const int gemerkt = G.n;
    for (G.n = 0; G.n <= G.maxrobG && G.n < kRobotSlots; ++G.n)
        if (!status_zeigen()) break;
    G.n = gemerkt;
    meldung("cls");
    robmeldung("cls");
    G.meG = Menu::Keins;
    schlacht_beenden();
}

} // namespace tk
