// The due Derevuzu shot: fired like the computer's own attack, for human and computer robots.
#include "computer/delayed_attack.h"

#include "computer/attack.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"

namespace tk {

// True only when the due event index lies inside the event slots and G.extra starts with
// "E_Angriff", since rfind at position 0 tests for a prefix.
bool derevuzu_faellig() {
    return G.ev_nrG >= 0 && G.ev_nrG < kEventSlots && G.extra.rfind("E_Angriff", 0) == 0;
}

int derevuzu_angreifer() {
    // The attacker is stored in column 3 of the event's values. It is accepted only if it is
    // within both G.maxrobG and the slot count, so a stale or negative entry yields -1.
    const int angreifer = G.ev_wert[G.ev_nrG][3];
    return angreifer >= 0 && angreifer <= G.maxrobG && angreifer < kRobotSlots ? angreifer : -1;
}

void derevuzu_angriff(int angreifer) {
    log("Extras_ausfuhrenSTART");
    log("Extras_ausfuhren: E_Angriff");
    if (angreifer >= 0 && angreifer < kRobotSlots) {
        if (G.ausfall[angreifer] == 0 && G.zeit[angreifer] < kOutOfGame) {
            const Angriffsbericht bericht = cAttack_bericht(angreifer, -1, 1, 9999);
            if (bericht.schuesse == 0) {
                log("Procedure extrasausführen >> E_Angriff NICHT MÖGLICH " + bericht.ablehnung);
                // A refusal can come with no valid weapon, so the index falls back to 0 to keep
                // the name lookup inside the array.
                const int w =
                    bericht.waffe >= 0 && bericht.waffe < kWeaponSlots ? bericht.waffe : 0;
                kampfmeldung(G.wafname[angreifer][w] + ": " + translate(bericht.ablehnung));
                show().key_wait(angreifer);
            }
        }
    }
    // The event is deleted and G.extra is cleared on every path, including no attacker, a failed
    // robot or a robot out of the game.
    ev_main(0, "EVENTLOSCHEN");
    G.extra.clear();
}

} // namespace tk
