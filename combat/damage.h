#pragma once
// Where hits land and what they do: zones, armour, internal damage, systems and weapons.

#include <string>

namespace tk {

// Zone 0..6 for a shot from direction winkel (the attacker seen from the target); fills
// G.zonentreffer with the side table.
int attack_trefferzone(int winkel);
// The translated name of the side a shot from direction winkel strikes ("front side", ...).
std::string trefferseite(int winkel);

// Applies damage to G.zielG: "waffe" (the shot records in G.schaden_tab), "explosion"
// (G.explosionschaden[G.zielG]) or "fallen" (a fall over G.sturzanzahl fields). Runs the
// destruction test and the stagger and shutdown follow-ups.
void attack_schaden(const std::string& modus);

// One hit on G.zielG; only attack_schaden calls it.
void attack_schaden_treffer(const std::string& modus);

// Main loop, start of a pass: applies every pending explosion damage, G.zielG = -1 after.
void explosionsschaden_anwenden();

// Main loop, end of an action (G.meG == Menu::Ende): turns explosion centres of the shot record
// into pending explosion damage (within 40 pixels) and applies the recorded weapon hits.
void schaden_nach_aktion();

// Lets the movement rules damage a robot that falls (G.sturzschaden): a fall is dealt with as
// attack_schaden("fallen") on G.zielG. Called once when the game starts.
void kampfregeln_anmelden();

} // namespace tk
