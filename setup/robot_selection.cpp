// The robot selection screen comes with the setup work. Until then a new battle is the
// default one: two robots each for a human side and a computer side.
#include "setup/robot_selection.h"

#include "core/game_state.h"
#include "core/log.h"

namespace tk {

void roboterauswahl() {
    log("proc roboterauswahl");
    static constexpr const char* kTypen[] = {"Hawk", "BlackBird", "Hammer", "GUN 016"};
    G.maxrobG = -1;
    for (int i = 0; i < 4; ++i) {
        ++G.maxrobG;
        G.name[i] = kTypen[i];
        G.spieler[i] = i / 2;
        G.comp[i] = i / 2 == 0 ? 0 : -100;
        G.wf[i] = -1;
        G.sf[i] = -1;
        G.zielmenugitter_startG[i / 2][i % 2] = i;
    }
}

} // namespace tk
