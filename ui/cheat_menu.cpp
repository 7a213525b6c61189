// F9: the cheat box for the robot whose player pressed it.

#include "combat/destruction.h"
#include "core/game_state.h"
#include "movement/turn.h"
#include "ui/game_menu.h"
#include "ui/texts.h"

#include <string>

namespace tk {

namespace {

void zerstoeren(int r) {
    G.innenschaden[r] = 999;
    // attack_totalschaden destroys robot G.zielG and takes no robot yet.
    const int alt_ziel = G.zielG;
    G.zielG = r;
    attack_totalschaden();
    G.zielG = alt_ziel;
}

} // namespace

std::string mogel_menu(int r) {
    const int wahl = box_fragen(
        "F9 Mogeloptionen",
        "/F12 Würfel 101%/F11 Würfel -1%/Temp=4000 Explosion./Temp=2000 Betriebsausfall/Kreisel "
        "kaputt/alle kaputt/kaputt/Computer kaputt/sofort Betriebsausfall/- cancel -/");
    if (wahl == 0) {
        G.mogelwort = "jkjgwJ73";
        G.hinweistext = "MOGELN 101%";
        return G.mogelwort;
    }
    if (wahl == 1) {
        G.mogelwort = "armvoU20";
        G.hinweistext = "MOGELN -1%";
        return G.mogelwort;
    }
    // The rest acts on the robot itself.
    if (r < 0 || r >= kRobotSlots) return "";
    switch (wahl) {
    case 2:
    case 3:
        G.temp[r] = wahl == 2 ? 4000 : 2000;
        G.hinweistext = "MOGELN temp von " + G.name[r] + " " + std::to_string(G.temp[r]);
        break;
    case 4:
        G.system[r][4] = 0;
        G.hinweistext = "MOGELN Kreisel von " + G.name[r] + " " + std::to_string(G.system[r][4]);
        break;
    case 5:
        G.hinweistext = "MOGELN alle kaputt bis auf n1";
        for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
            if (i != r && G.zeit[i] < kOutOfGame) zerstoeren(i);
        }
        break;
    case 6:
        G.hinweistext = "MOGELN kaputt";
        zerstoeren(r);
        break;
    case 7:
        G.system[r][2] = 0;
        G.hinweistext = "MOGELN Computer von " + G.name[r] + " " + std::to_string(G.system[r][2]);
        break;
    case 8: {
        G.hinweistext = "MOGELN sofort Betriebsausfall";
        G.ausfall[r] = -1;
        // hilf_zeit_add charges robot G.n and takes no robot yet; lend it r for this one call.
        const int alt_n = G.n;
        G.n = r;
        hilf_zeit_add(G.n, 100);
        G.n = alt_n;
        break;
    }
    default:
        break;
    }
    return "";
}

} // namespace tk
