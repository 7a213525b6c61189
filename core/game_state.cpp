#include "core/game_state.h"

#include <memory>
#include <utility>

namespace tk {

GameState G;

void reset_game_state() {
    // The log stays open across a reset: it is created before the tables are.
    auto frisch = std::make_unique<GameState>();
    frisch->logdatei = G.logdatei;
    frisch->mainpfadG = G.mainpfadG;
    frisch->anzeige = G.anzeige;
    frisch->benutzerpfad = G.benutzerpfad;
    frisch->speichern_aus = G.speichern_aus;
    G = std::move(*frisch);

    for (auto& zeile : G.schaden_tab)
        zeile.fill(-1);
    G.schadenart.fill("Art des Scahdens Z.B Explosion");
    G.auto_wf.fill(-1);
    G.auto_sf.fill(-1);
    G.auto_rob.fill(-1);
    G.zielrob.fill(-1);
    for (auto& r : G.zielmenugitter_startG)
        r.fill(-1);
    for (auto& r : G.zielmenugitter)
        r.fill(-1);
}

} // namespace tk
