#pragma once
// The key reader, pauses that keep the battlefield drawn, settings, cheats and the Esc menu.

#include <string>
#include <string_view>

namespace tk {

// Polls the keyboard once for the player of robot r: handles F1, F9, F11 and F12 itself and
// returns the key word ("a", "d", "w", "s", "space", "esc", "f2", "zahl1-7", "leftalt", the
// cheat words, or "").
std::string tasten_lesen(int r);
// Only the up/down/choose keys of robot r's player, after a poll: "w", "s", "space" or "".
// Dialogs use it, so F1, F9 and Esc open nothing over them.
std::string richtung_lesen(int r);

// Waits ms milliseconds through the platform clock while redrawing the battlefield; opens the
// game menu when Esc is held at the start of a pause longer than 100 ms.
void h_Delay(int ms);

// Waits for a key of the player of robot r (or a click, or the gamepad button).
void taste_warten(int r);

// F1: the settings list, opened by the player of robot r (whose fog a change redraws). Opened in
// a computer's turn (im_computerzug), it offers nothing the rules read: the fog stays as it is.
void einstellungen_menu(int r, bool im_computerzug = false);
// Puts remembered settings (core/settings_file.h) into G.
struct Einstellungen;
void einstellungen_setzen(const Einstellungen& e);
// F3: the battle log viewer, until the player of robot r closes it.
void kampflog_zeigen(int r);
// F9: the cheat box for robot r.
// Returns the key word a chosen dice cheat leaves ("jkjgwJ73", "armvoU20"), else "".
std::string mogel_menu(int r);

// The Esc game menu. ort names where it was opened: "xmenu" (the command menu, with the
// screenshot button), "h_Delay" or "Cmenu".
void spielmenu(std::string_view ort);

} // namespace tk
