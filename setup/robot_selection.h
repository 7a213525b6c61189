#pragma once
// The setup screen as the players see it: the type list with its info card, the current
// player's robot list, the control methods, "go on", the landscape buttons and the tooltips.

#include <string>

namespace tk {

// Picture slots of the setup screen: the 13 small type pictures.
inline constexpr int kTypBild = 20; // + type 0..12

// Opens the setup screen: clears the lists, loads the type pictures, builds the background
// picture with every fixed label, and counts the landscapes.
void wahlbild_aufbauen();

// One pass of drawing: the preview, the highlight under the mouse (which sets G.wahl_art and
// G.wahl_nr), the info card and the tooltip; modus "c" redraws everything. Shows the screen.
void wahl_zeichnen(const std::string& modus);

// The preview shows the pair bild/daten instead of land/ under G.landnr (a network guest shows
// the host's landscape); an empty bild shows grund (why there is none yet). G.landnr's own
// preview comes back when the number changes.
void vorschau_aus(const std::string& bild, const std::string& daten, const std::string& grund);

void tooltip_zeichnen();

// The info card of type t: its 3D picture, weapons, armour, speed, weight, extras and jump time.
void infokarte_zeichnen(int t);

// The shown name of a list row: a secret robot shows only that it is secret.
std::string gezeigter_name(const std::string& name);

// Frees the type pictures, the background and the large robot picture.
void wahlbild_freigeben();

} // namespace tk
