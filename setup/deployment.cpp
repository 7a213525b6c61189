#include "setup/deployment.h"

#include "battlefield/grid.h"
#include "combat/destruction.h"
#include "combat/victory.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "presentation/wreck_marks.h"

#include <algorithm>

namespace tk {

namespace {

constexpr int kZufallsVersuche = 2000;

// All-random placement of one robot: random facing and random fields until one is free.
// When chance finds none, the nearest free field; with none at all the robot stays off the grid.
void zufaellig_platzieren(int j) {
    G.a[j] = platform::random(5) * 60;
    for (int t = 0; t < kZufallsVersuche; ++t) {
        G.wf[j] = platform::random(xfeldmax);
        G.sf[j] = platform::random(yfeldmax);
        if (feld_frei(j, G.wf[j], G.sf[j]) == kFeldFrei) {
            rob_pixel_setzen(j);
            return;
        }
    }
    feld_frei_suchen(j, G.wf[j], G.sf[j]);
    G.wf[j] = G.xfeld_ergebnis;
    G.sf[j] = G.yfeld_ergebnis;
    if (G.wf[j] >= 0) {
        rob_pixel_setzen(j);
    } else {
        log("aufstellung: kein freies Feld fuer Roboter " + std::to_string(j));
        G.xpixel[j] = -20;
        G.ypixel[j] = -50;
    }
}

// Off the grid, where an exploded robot goes.
void vom_feld(int j) {
    G.wf[j] = G.sf[j] = -2;
    G.xpixel[j] = -20;
    G.ypixel[j] = -50;
    G.haltung[j] = 0;
    G.zeit[j] = kOutOfGame;
}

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

} // namespace

void aufstellung() {
    log("aufstellung");
    const int letzter = std::min(G.maxrobG, kRobotSlots - 1);
    if (G.scenarionr >= 0) {
        aus_scenario(letzter);
        // A scenario with fewer than two sides in the game (its robots wrecks or of no known
        // type) is decided before the first turn.
        gewinner_zaehlen();
        if (G.gewinner != -2) show().winner();
        G.gewinner = -1;
    } else {
        // Placeholder until the deployment menu exists: every robot of a new game is placed
        // at random, as in the "all random" choice.
        for (int j = 0; j <= letzter; ++j)
            zufaellig_platzieren(j);
    }
    if (G.fow_aus != -1)
        for (int j = 0; j <= letzter; ++j)
            G.sichtbar[j] = -99;
}

// Placeholder until interactive placing exists: the robot stands on a random free field.
void robot_positionieren() {
    if (G.n >= 0 && G.n < kRobotSlots) zufaellig_platzieren(G.n);
}

// Placeholder until clicking a field exists: no field.
void feld_anklicken(const std::string& /*modus*/) {
    G.xfeld_ergebnis = -1;
    G.yfeld_ergebnis = -1;
}

// Placeholder until drawing an area exists: the area stays as it is.
void area_zeichnen() {}

} // namespace tk
