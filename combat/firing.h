#pragma once
// Carrying out an attack: the dice, the shot display, ammunition, heat and the shot record.

#include "combat/damage.h"
#include "combat/hit_chance.h"

namespace tk {

struct Versatz {
    int dx = 0, dy = 0;
};

// Lowest weapon slot selected in G.wafwahl, -1 when none.
int naechste_waffe();

// The shot roll 0..100; for a human's shot the cheat word overrides it once (101 or -1).
int attack_wurf(bool mensch);

// Before the roll of a shot of weapon w of robot n at ziel: the hit chance (uncapped, with its
// explanation, over the weapon's line of sight) and the zone drawn for the side the shot comes
// from. Sets G.seitenwinkel and G.trefferzone;
// G.zielzone = -1 (not aimed).
struct Schussvorbereitung {
    Trefferrechnung chance;
    Seitentreffer seite;
};
Schussvorbereitung schuss_vorbereiten(int n, int ziel, int w);

// Whether a roll hits the chance p, which is capped at 95 here.
bool trifft(int p, int wurf);

// The shot of weapon w of robot n at ziel after the roll: carried out and booked in
// G.schaden_tab for the damage after the action. Returns the target after the shot: the
// coordinate point where a missed cracker or Derevuzu came down, else ziel.
int schuss_ausfuehren(int n, int ziel, int w, bool treffer);

// The whole shot procedure of weapon w of robot n at ziel without a menu, roll included; the
// facing is restored afterwards. Returns -1 for a hit, 0 for a miss.
int attack_schuss(int n, int ziel, int w, bool mensch);

// Weapon slot w of robot n is a Derevuzu.
bool ist_derevuzu(int n, int w);

// Who chose the Derevuzu: the note of its event and what booking costs differ.
enum class Schuetze { mensch, computer };

// A Derevuzu never fires when it is chosen: weapon w of robot n books its attack on the field of
// ziel 20 time units ahead instead, all weapon marks are cleared and the action is charged (a
// person has paid 6 for the target already). Returns whether w is a Derevuzu and was booked.
bool derevuzu_buchen(int n, int w, int ziel, Schuetze wer);

// Carries out the shot of weapon w of robot n at ziel; treffer -1 = hit, 0 = miss. Returns the
// target after the shot (the coordinate point after a scattered miss).
int attack_ausfuhren(int n, int ziel, int w, int treffer);

// Records the shot of weapon w of robot n at n2 in G.schaden_tab[w].
void attack_schuss_merken(int n, int w, int n2, int treffer);

// Screen offset of the point where a hit on zone lands on robot n2.
Versatz attack_trefferpunkt(int zone, int n2);

} // namespace tk
