// Carrying out extras and due events. The delayed Derevuzu shot is carried out here; the
// extras a robot chooses itself come with the extras work, and until then a chosen extra is
// consumed without effect.
#include "extras/extras.h"

#include "computer/attack.h"
#include "core/game_state.h"
#include "core/log.h"
#include "extras/events.h"
#include "ui/game_menu.h"
#include "ui/texts.h"

namespace tk {

namespace {

bool beginnt_mit(const std::string& s, std::string_view p) {
    return s.rfind(p, 0) == 0;
}

void derevuzu_angriff() {
    log("Extras_ausfuhren: E_Angriff");
    const int angreifer = G.ev_wert[G.ev_nrG][3];
    if (angreifer >= 0 && angreifer <= G.maxrobG && angreifer < kRobotSlots) {
        G.n = angreifer;
        if (G.ausfall[G.n] == 0 && G.zeit[G.n] < kOutOfGame && cAttack(-1, 1, 9999) == 0) {
            log("Procedure extrasausführen >> E_Angriff NICHT MÖGLICH " + G.attackmeldung);
            const int w = G.wafnr >= 0 && G.wafnr < kWeaponSlots ? G.wafnr : 0;
            meldung("print", G.wafname[G.n][w] + ": " + translate(G.attackmeldung));
            taste_warten();
        }
    }
    ev_main(0, "EVENTLOSCHEN");
}

} // namespace

void Extras_ausfuhren() {
    log("Extras_ausfuhrenSTART");
    if (G.ev_nrG >= 0 && G.ev_nrG < kEventSlots) {
        if (beginnt_mit(G.extra, "E_Angriff")) {
            derevuzu_angriff();
        } else {
            // An orbit strike can only be booked by the extras still to come.
            ev_main(0, "EVENTLOSCHEN");
            G.meG = "ENDE";
        }
    }
    G.extra.clear();
}

} // namespace tk
