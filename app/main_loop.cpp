#include "app/main_loop.h"

#include "app/shows.h"
#include "computer/turn_cycle.h"
#include "core/game_state.h"
#include "core/saved_game.h"
#include "core/show.h"
#include "ui/command_menu.h"

#include <memory>

namespace tk {

namespace {

// A person's menu runs at speed 1; what they chose is shown at the game speed.
void xmenu_der_person() {
    const SpeedScope person(gefragt());
    xmenu();
}

// The clock units between two autosaves in a battle of the computer alone.
constexpr int kAutosaveAbstand = 50;

// A decision begins (the top of a pass, before the robot or event due is picked): the state
// now is what a save during this decision writes. Only the real battle saves; the computer
// player's copies run the turn cycle without this.
void entscheidung_beginnt() {
    if (!G.spielstand_an || G.meG != Menu::Ende) return;
    G.spielstand_anfang = std::make_shared<const std::vector<std::string>>(spielstand_aufnehmen(G));
    if (G.autosave_datei.empty()) return;
    // After every turn of a person's robot, else at most every 50 clock units.
    const bool nach_person =
        G.ev_nrG < 0 && G.n >= 0 && G.n <= G.maxrobG && G.comp[G.n] == 0 && G.zeitnowG >= 0;
    if (nach_person || G.zeitnowG >= G.autosave_uhr + kAutosaveAbstand) {
        spielstand_schreiben(G.autosave_datei, G, *G.spielstand_anfang);
        G.autosave_uhr = G.zeitnowG;
    }
}

} // namespace

void hauptschleife_durchlauf() {
    entscheidung_beginnt();
    zug_durchlauf(xmenu_der_person);
}

void hauptschleife() {
    const SpeedScope tempo(SpeedScope::Pace::Game);
    // The game ends only through programm_beenden, which leaves the loop by its exception.
    for (;;)
        hauptschleife_durchlauf();
}

} // namespace tk
