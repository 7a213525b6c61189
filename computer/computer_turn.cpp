/*
 * Runs one computer turn for robot n. Cmenu shows the robot, checks for Esc and runs the extras.
 * It then lets the robot only turn and fire, or sets a hijack approach or the mission field, and
 * finally moves normally or takes an automove step. cmenu_rechtsklick turns a right click on the
 * battlefield into an automove, a stop or an auto target, and redraws the button row.
 */
#include "computer/computer_turn.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "computer/computer_extras.h"
#include "computer/movement.h"
#include "computer/target.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"

#include <string>

namespace tk {

namespace {

// A computer turn only looks for Esc (the game menu) and a right click (orders and stopping an
// automove); any other input stays for the next menu that waits for it.
bool eingabe_lesen() {
    // The mouse position and right button go into G, where cmenu_rechtsklick reads them.
    const Show::Blick b = show().computer_blick();
    G.mausx = b.x;
    G.mausy = b.y;
    G.mausr = b.rechts ? 1 : 0;
    return b.esc;
}

// A robot that can hijack approaches a shut-down enemy that is close by way.
void entern_anfahrt(int n) {
    if (cExtrasHijack(n, -1) != 1) return;
    const int s = cNearestEnemy(n, "Betriebsausfall", "");
    if (s < 0) {
        // With no shut-down enemy a full-speed automove is stopped, whatever its destination.
        if (G.automodus[n] == Automodus::Vollgas) automove_stoppen(n);
        return;
    }
    if (!im_feld(G.wf[s], G.sf[s])) return;
    such_weg(G.wf[n], G.sf[n], G.wf[s], G.sf[s], "NODRAW", n);
    // Unreached (-1) and blocked (-2) fields pass as well.
    if (G.weggitter[G.wf[s]][G.sf[s]] < 8) {
        G.automodus[n] = Automodus::Vollgas;
        G.auto_wf[n] = G.wf[s];
        G.auto_sf[n] = G.sf[s];
        G.comp[n] = -101;
    }
}

void knopfzeile_zeigen(int n) {
    meldung("cls");
    robmeldung("cls");
    G.menuy = -1;
    meldung("print", G.name[n] + " [" + std::to_string(G.temp[n]) + " C°]");
    G.menux = 1;
    std::string knoepfe;
    // A running automove or auto target shows only its own button; otherwise a lying robot gets
    // "stand up" instead of "move".
    if (G.automodus[n] == Automodus::Vollgas)
        knoepfe = "$ButtonX060//automove/";
    else if (G.automodus[n] == Automodus::VollgasAngriff)
        knoepfe = "$ButtonX080//automove+attack/";
    else if (G.auto_rob[n] >= 0)
        knoepfe = "$ButtonX060//autoattack/";
    else if (G.haltung[n] == 0)
        knoepfe = "$ButtonX060/attack/stand up/wait10/wait30/extras/status/";
    else
        knoepfe = "$ButtonX060/attack/ move/wait10/wait30/extras/status/";
    meldung("print", knoepfe);
}

} // namespace

void Cmenu(int n) {
    if (!ist_roboter(n)) return;
    log("Cmenustart");
    meldung("cls");
    robmeldung("cls");
    meldung("print", G.name[n] + " ....");
    show().frame();
    if (eingabe_lesen()) show().game_menu("Cmenu");

    cmenu_extras(n);

    // Stationary robots, and robots with an auto target but no automove, only turn and fire.
    if (G.stationaer[n] == 1 || (G.auto_rob[n] >= 0 && G.automodus[n] == Automodus::Keiner)) {
        cmenu_nur_drehbar(n);
        return;
    }
    if (G.comp[n] < -99 && G.automodus[n] != Automodus::Flucht) {
        entern_anfahrt(n);
        // The mission field is set after the hijack approach, so it replaces any approach
        // destination.
        if (G.mission == Mission::GebietVerteidigen) {
            G.automodus[n] = Automodus::Missionziel;
            G.auto_wf[n] = G.mission_wf;
            G.auto_sf[n] = G.mission_sf;
            G.comp[n] = -101;
        }
    }
    // A negative destination column means no automove.
    if (G.auto_wf[n] < 0)
        cmenu_normal_bewegbar(n);
    else
        cmenu_move2feld(n);
}

void cmenu_rechtsklick(int n) {
    // Only a right click while the main menu is open counts.
    if (G.mausr == 0 || G.meG != Menu::Haupt) return;
    // An open message box or option list is modal: its clicks never reach the battlefield.
    if (!G.boxtext.empty() || G.listenzeilen > 0) return;
    if (!ist_roboter(n)) return;
    const auto [fx, fy] = hilf_xfeld_yfeld(G.mausx, G.mausy);
    if (!im_feld(fx, fy)) return;

    // feld_frei gives the robot standing on the field, negative when the field is free.
    const int b = feld_frei(-1, fx, fy);
    if (b < 0) {
        such_weg(G.wf[n], G.sf[n], fx, fy, "ONLYDRAW", n);
        if (G.comp[n] >= -98) {
            G.automodus[n] = Automodus::Vollgas;
            G.auto_wf[n] = fx;
            G.auto_sf[n] = fy;
            G.comp[n] = -1;
            // Storing what the robot sees now lets feind_neu_gesichtet report only enemies sighted
            // later during the automove.
            for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
                G.sichtung[n][i] = attack_sichtbar(G.xpixel[n], G.ypixel[n], G.xpixel[i],
                                                   G.ypixel[i], "nichtsmalen", 3, n, i);
        }
    } else if (b == n) {
        // Clicking the robot itself stops its automove.
        automove_stoppen(n);
    } else {
        if (G.comp[n] >= -98) G.comp[n] = -1;
        // A click on another robot makes it the auto target.
        G.auto_rob[n] = b;
    }
    // An automove combined with an auto target becomes moving with attack.
    if (G.automodus[n] == Automodus::Vollgas && G.auto_rob[n] >= 0)
        G.automodus[n] = Automodus::VollgasAngriff;

    if (G.meG == Menu::Haupt) knopfzeile_zeigen(n);
}

} // namespace tk
