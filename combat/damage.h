#pragma once
// Where hits land and what they do: zones, armour, internal damage, systems and weapons.

#include "core/limits.h"
#include "movement/falling.h"

#include <array>
#include <string>

namespace tk {

// What deals the damage: the recorded weapon hits, a pending explosion, or a fall.
enum class Schadensart { waffe, explosion, fallen };

// The translated name of the side a shot from direction winkel strikes ("front side", ...).
std::string trefferseite(int winkel);

// The zone drawn for a shot from direction winkel (the attacker seen from the target), and the
// weights of the side table it was drawn from.
struct Seitentreffer {
    int zone = 0;
    std::array<int, kZones> gewichte{};
};
Seitentreffer attack_trefferzone(int winkel);

// Applies damage to G.zielG: the shot records in G.schaden_tab fired by robot n, the pending
// G.explosionschaden[G.zielG], or a fall over felder fields. Runs the destruction test and the
// stagger and shutdown follow-ups.
void attack_schaden(Schadensart art, int n, int felder = 0);

// One hit on G.zielG from weapon slot w of robot n (w is used for weapon hits only); only
// attack_schaden calls it.
void attack_schaden_treffer(Schadensart art, int n, int w);

// Weapon slot w of robot n is an EMP: a hit may shut the target's electronics down.
bool ist_emp(int n, int w);

// Main loop, start of a pass: applies every pending explosion damage, G.zielG = -1 after.
void explosionsschaden_anwenden();

// Main loop, end of the action of robot n (G.meG == Menu::Ende): turns explosion centres of the
// shot record into pending explosion damage (within 40 pixels) and applies the recorded hits.
void schaden_nach_aktion(int n);

// The damage of a fall: while the fallen robot is in the game, one hit per field it fell over.
void sturzschaden(const Sturz& sturz);

// Robot r falls (the acting robot for the fall) and takes the damage of it.
void sturz_mit_schaden(int r);

// Carries out the pending command of robot n (movement's bewegen), dealing the damage of every fall
// on the way at the moment it happens.
void bewegen_mit_sturzschaden(int n);

} // namespace tk
