#include "setup/deployment.h"

#include "battlefield/grid.h"
#include "combat/victory.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "presentation/wreck_marks.h"
#include "setup/deployment_modes.h"
#include "ui/texts.h"

#include <algorithm>

namespace tk {

namespace {

// A robot stored as removed by its own explosion is out of the game again.
void als_explodiert(int j) {
    vom_feld(j);
    G.innenschaden[j] = 1000;
}

// A robot that was out of the game when the scenario was saved (filled as such from its name):
// a wreck lies on its field, scratched if it was scrapped; one without a field, and a name of
// no known type (nothing to show), stays off the grid.
void als_wrack(int j) {
    const Robotername rn = robotername_zerlegen(G.name[j]);
    if (G.wf[j] == -2 && G.sf[j] == -2) {
        als_explodiert(j);
    } else if (im_feld(G.wf[j], G.sf[j]) && typ_von_name(rn.typ) >= 0) {
        G.haltung[j] = 0;
        rob_pixel_setzen(j);
        if (rn.endung == kEndungSchrott) wrack_markieren(j);
    } else {
        vom_feld(j);
    }
}

void aus_scenario(int letzter) {
    for (int j = 0; j <= letzter; ++j) {
        if (G.zeit[j] >= kOutOfGame) {
            als_wrack(j);
            continue;
        }
        G.haltung[j] = 2;
        if (G.wf[j] == -2 && G.sf[j] == -2) {
            als_explodiert(j);
        } else if (im_feld(G.wf[j], G.sf[j])) {
            rob_pixel_setzen(j);
        } else {
            // A robot that was never placed gets a random field like a new game.
            zufaellig_platzieren(j);
        }
    }
}

// A scenario saved before deployment: robots in the game, none of them on a field.
bool keiner_platziert(int letzter) {
    if (letzter < 0) return false;
    for (int j = 0; j <= letzter; ++j) {
        if (G.zeit[j] >= kOutOfGame) return false;
        if (im_feld(G.wf[j], G.sf[j]) || (G.wf[j] == -2 && G.sf[j] == -2)) return false;
    }
    return true;
}

void neue_aufstellung(int letzter) {
    for (int j = 0; j <= letzter; ++j) {
        if (G.zeit[j] >= kOutOfGame) {
            vom_feld(j);
            continue;
        }
        // Off the grid until placed, so no chosen field is taken by a robot not yet placed.
        G.wf[j] = G.sf[j] = -1;
        G.xpixel[j] = -20;
        G.ypixel[j] = -50;
        G.haltung[j] = 2;
        G.sichtbar[j] = -1;
    }
    aufstellung_liste_fuellen();
    const Listenwahl wahl = liste_warten();
    aufstellen(wahl.zeile, wahl.spalte);
    for (int j = 0; j <= letzter; ++j)
        log("aufstellung: Roboter " + std::to_string(j) + " Feld " + std::to_string(G.wf[j]) + "/" +
            std::to_string(G.sf[j]) + " Richtung " + std::to_string(G.a[j]));
}

} // namespace

void aufstellung() {
    log("aufstellung");
    const int letzter = letzter_robot();
    if (G.scenarionr < 0 || keiner_platziert(letzter))
        neue_aufstellung(letzter);
    else
        aus_scenario(letzter);
    // A battle with fewer than two sides in the game (robots wrecks, of no known type, or
    // without a field) is decided before the first turn.
    gewinner_zaehlen();
    if (G.gewinner != -2) show().winner();
    G.gewinner = -1;
    if (G.fow_aus != -1)
        for (int j = 0; j <= letzter; ++j)
            G.sichtbar[j] = -99;
}

} // namespace tk
