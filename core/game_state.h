#pragma once
// The one game state object. Each folder contributes the tables it owns; the rules read and
// write them through the global G, as in G.zeit[n] or G.feld_typ[x][y].

#include "core/state/battlefield_state.h"
#include "core/state/combat_state.h"
#include "core/state/computer_state.h"
#include "core/state/extras_state.h"
#include "core/state/menu_state.h"
#include "core/state/movement_state.h"
#include "core/state/presentation_state.h"
#include "core/state/setup_state.h"
#include "core/state/ui_state.h"
#include "core/state_core.h"

namespace tk {

struct GameState : CoreState,
                   BattlefieldState,
                   MovementState,
                   CombatState,
                   ExtrasState,
                   ComputerState,
                   UiState,
                   MenuState,
                   SetupState,
                   PresentationState {};

// The whole game state. Tests start from a fresh one with reset_game_state().
extern GameState G;

// A robot of this battle.
inline bool ist_roboter(int r) {
    return r >= 0 && r <= G.maxrobG && r < kRobotSlots;
}
// The highest robot slot in use, kept inside the tables.
inline int letzter_robot() {
    return G.maxrobG < kRobotSlots ? G.maxrobG : kRobotSlots - 1;
}
// A robot slot still in the game (not destroyed, not ejected).
inline bool im_spiel(int r) {
    return robot_index(r) && G.zeit[r] < kOutOfGame;
}

// Creates every table with its initial values, as at program start.
void reset_game_state();

} // namespace tk
