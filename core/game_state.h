#pragma once
// The one game state object. Each folder contributes the tables it owns; the rules read and
// write them through the global G, as in G.zeit[n] or G.feld_typ[x][y].

#include "battlefield/battlefield_state.h"
#include "combat/combat_state.h"
#include "computer/computer_state.h"
#include "core/state_core.h"
#include "extras/extras_state.h"
#include "movement/movement_state.h"
#include "presentation/presentation_state.h"
#include "setup/setup_state.h"
#include "ui/menu_state.h"
#include "ui/ui_state.h"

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

// Creates every table with its initial values, as at program start.
void reset_game_state();

} // namespace tk
