#pragma once
// The modal message box and the option list, with the texts and messages they show.

#include "core/messages.h"
#include "core/state_core.h"
#include "core/translate.h"

#include <string>
#include <string_view>

namespace tk {

// Shows the message box (G.boxtext, G.boxknoepfe) until a button is clicked; result in G.boxwahl.
void box_warten();
// Convenience: fills the box and waits; returns the chosen button (0 = first).
int box_fragen(const std::string& text, const std::string& knoepfe);

// The box button under the mouse (G.boxzeile, G.box_unter_maus); it becomes G.boxwahl and
// stays the choice until another button is touched.
void box_treffer();
// The option under the mouse (G.listenwahl, G.listenspalte), or 0.
void liste_treffer();

// Shows the option list G.liste until an option is clicked; result in G.listenwahl, G.listenspalte.
void liste_warten();

} // namespace tk
