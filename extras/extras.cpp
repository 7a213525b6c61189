// Carrying out extras and due events. The delayed Derevuzu shot is fired by the computer's
// attack (computer/delayed_attack.cpp); the extras a robot chooses itself come with the extras
// work, and until then a chosen extra is consumed without effect.
#include "extras/extras.h"

#include "core/events.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"

namespace tk {

void Extras_ausfuhren() {
    log("proc Extras_ausfuhren " + G.extra);
    if (G.ev_nrG >= 0 && G.ev_nrG < kEventSlots) {
        // An orbit strike can only be booked by the extras still to come.
        ev_main(0, "EVENTLOSCHEN");
        G.meG = "ENDE";
    }
    G.extra.clear();
}

} // namespace tk
