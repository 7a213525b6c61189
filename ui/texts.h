#pragma once
// The modal message box and the option list, with the texts and messages they show.

#include "core/messages.h"
#include "core/state_core.h"
#include "core/translate.h"

#include <string>
#include <string_view>

namespace tk {

// Shows the message box (G.boxtext, G.boxknoepfe) until a button is clicked; returns it
// (0 = first).
int box_warten();
// Convenience: fills the box and waits; returns the chosen button (0 = first).
int box_fragen(const std::string& text, const std::string& knoepfe);

// Finds the box button under the mouse (G.boxzeile, G.box_unter_maus, which light it);
// true when the mouse is on one. box_warten keeps it as the choice until another one is
// touched.
bool box_treffer();

// An option of the list: row 1..20 and column; row 0 = none.
struct Listenwahl {
    int zeile = 0, spalte = 0;
};
// The option under the mouse.
Listenwahl liste_treffer();

// Shows the option list G.liste until an option is clicked, and returns it.
Listenwahl liste_warten();

} // namespace tk
