#pragma once
// Two-language texts, the message window, the robot panel, floating texts, the message box,
// the option list and the weapon list.

#include "core/state_core.h"

#include <string>
#include <string_view>

namespace tk {

// "(Deutsch|English)" groups resolved to the current language (G.englisch).
std::string translate(std::string_view text);

// Message window and robot panel commands: "cls", "alt", "y-1", "y-2", "y-4" (panel only),
// "print", "repaint". The command is compared in lower case.
void meldung(std::string_view modus, std::string_view text = "");
void robmeldung(std::string_view modus, std::string_view text = "");

// Starts a floating text at robot G.zielG; modus "speed" or anything else.
void flugtext(std::string_view modus, std::string_view text);
// Moves and draws the living floating texts (one battlefield frame).
void flugtexte_malen();

// Shows the message box (G.boxtext, G.boxknoepfe) until a button is clicked; result in G.boxwahl.
void box_warten();
// Convenience: fills the box and waits; returns the chosen button (0 = first).
int box_fragen(const std::string& text, const std::string& knoepfe);
// Draws the message box when G.boxtext is not empty (one battlefield frame).
void box_malen();

// Shows the option list G.liste until an option is clicked; result in G.listenwahl, G.listenspalte.
void liste_warten();
void liste_malen();

// Puts an error notice into the message box without waiting.
void tk_OK_Info(std::string_view text);

// Draws the weapon list of robot r at (x, y).
void waffenliste(int x, int y, int r);

// The cursor pictures of the side of robot G.n, marking the chosen button.
void cursor_waagrecht(int x, int y);
void cursor_senkrecht(int x, int y);

// The side colour of the texts (farbrob, else zielG, else n), or the given fallback.
Rgb text_seitenfarbe(Rgb fallback);

} // namespace tk
