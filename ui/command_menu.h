#pragma once
// The command menu of a human-steered robot: a chain of small button menus in the message
// window, named by G.meG (Menu::Ende = the turn is over).

#include "combat/aim.h"
#include "core/modes.h"

#include <optional>

namespace tk {

// One pass of the command menu for robot r: set up the menu named by G.meG, wait for a
// choice by keyboard, mouse or gamepad, carry it out and leave the next menu in G.meG.
// Only the key wait (Menu::WarteTaste) opens it for a robot whose turn it is not.
void xmenu(int r);
// The pass of the robot whose turn it is.
void xmenu();

// The three steps of one pass, for callers that drive the menu themselves.
// Prints the menu and sets the cursor limits; returns true when the menu acts at once.
bool xmenu_aufbau();
// Polls the controls of robot r's player until an entry is chosen (G.menux, G.menuy, G.taste).
void xmenu_eingabe(int r);
// Carries out the entry under the cursor; returns the next menu, or none when the menu stays.
std::optional<Menu> xmenu_ausfuehren();
// After a dialog closed over the menu (game menu, settings, F9): the menu is printed again
// from the state as it is now, the cursor kept, and the battlefield redrawn.
void xmenu_neu_aufbauen();

} // namespace tk
