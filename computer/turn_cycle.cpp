/*
 * Runs one pass of the main loop. After a finished turn it picks the next robot, rebuilds its fog
 * of war and checks missions, then takes a pending event as the extra or restarts the robot and
 * carries out a due move. The computer, a veteran routine or the person callback plays the menu.
 * Once the turn has ended, damage is applied and a stalemate may end the battle as a draw.
 */
#include "computer/turn_cycle.h"

#include "battlefield/fog.h"
#include "combat/damage.h"
#include "combat/heat.h"
#include "combat/victory.h"
#include "computer/computer_turn.h"
#include "computer/delayed_attack.h"
#include "computer/invariants.h"
#include "computer/stall_check.h"
#include "computer/veteran.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/modes.h"
#include "core/program_end.h"
#include "core/show.h"
#include "extras/extras.h"
#include "movement/move.h"
#include "movement/turn.h"

namespace tk {

namespace {

// Steps 9 to 11 end the turn of robot n early when it is out, or its time lies ahead.
bool zug_vorbei(int n) {
    // Setting Menu::Ende makes the next pass choose a new robot instead of reopening this one's
    // menu.
    if (G.zeit[n] > 99998 || G.zeit[n] > G.zeitnowG) {
        G.meG = Menu::Ende;
        return true;
    }
    return false;
}

void uhr_grenze_pruefen() {
    if (G.max_uhr >= 0 && G.zeitnowG >= G.max_uhr) {
        log("max-clock erreicht");
        programm_beenden(0, "clock limit");
    }
}

// The part of a pass for robot n (steps 9 to 12); false when the pass ends early.
bool roboterzug(int n) {
    neustart(n);
    // neustart and the heat test can each take the robot out or push its time ahead, so each is
    // followed by a check.
    if (zug_vorbei(n)) return false;
    main_hitze_und_exp_testen(n);
    if (zug_vorbei(n)) return false;
    // A robot in haltung 3 whose sprungzeit is 0 gets a Landen command due now, so the block below
    // carries it out in this pass.
    if (G.haltung[n] == 3 && G.sprungzeit[n] == 0) {
        G.befehlmove[n] = Befehl::Landen;
        G.zeitmove[n] = G.zeit[n];
    }
    G.meG = Menu::Haupt;
    log("mainloop evtl bewegen");
    if (G.befehlmove[n] != Befehl::Keiner) {
        // A move that is not yet due opens Waitmove; a due move is executed and cleared, and the
        // fog is rebuilt from the new place.
        if (G.zeit[n] < G.zeitmove[n]) {
            log("mainloop-bewegen waitmove");
            G.meG = Menu::Waitmove;
        } else {
            log("mainloop call bewegen");
            bewegen_mit_sturzschaden(n);
            G.befehlmove[n] = Befehl::Keiner;
            log("JUMP TO hilf_FOW_erstellen(n) nach bewegen");
            hilf_FOW_erstellen(n);
        }
    }
    return !zug_vorbei(n);
}

} // namespace

void zug_durchlauf(PersonMenu person) {
    show().frame();
    log("-");
    log("mainloop-start");
    explosionsschaden_anwenden();

    // A menu left open by the last pass continues for the same robot without choosing anew.
    bool menue = G.meG != Menu::Ende;
    if (!menue) {
        main_werdran();
        uhr_grenze_pruefen();
    }
    int n = G.n; // whose turn it is
    if (!menue) {
        log("JUMP TO hilf_FOW_erstellen(n) nach werdran");
        hilf_FOW_erstellen(n);
        if (G.mission != Mission::Keine) missionen_pruefen(n);
        if (G.ev_nrG >= 0) {
            G.extra = G.ev_name[G.ev_nrG];
        } else {
            if (!roboterzug(n)) return;
            menue = true;
        }
    }
    if (menue) {
        log(std::string("mainloop vor xmenu oder cmenu meg$=") + wort(G.meG));
        if (G.comp[n] != 0 || person == nullptr) {
            if (ist_veteran(n))
                veteran_zug(n);
            else
                Cmenu(n);
            G.meG = Menu::Ende;
        } else {
            person();
        }
    }
    if (derevuzu_faellig()) {
        // The pass of a due Derevuzu shot is its attacker's turn.
        const int angreifer = derevuzu_angreifer();
        // The attacker becomes G.n, so the damage and stall checks below belong to its turn.
        if (angreifer >= 0) G.n = n = angreifer;
        derevuzu_angriff(angreifer);
    } else if (!G.extra.empty()) {
        Extras_ausfuhren(n, G.n2);
    }
    if (G.meG == Menu::Ende) {
        schaden_nach_aktion(n);
#ifndef NDEBUG
        invarianten_pruefen();
#endif
        if (patt_pruefen()) {
            G.gewinner = -1;
            show().winner();
        }
    }
}

} // namespace tk
