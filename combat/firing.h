#pragma once
// Carrying out an attack: the dice, the shot display, ammunition, heat and the shot record.

#include <string>

namespace tk {

struct Versatz {
    int dx = 0, dy = 0;
};

// Lowest weapon slot selected in G.wafwahl, -1 when none.
int naechste_waffe();

// The shot roll 0..100; for a human's shot the cheat word overrides it once (101 or -1).
int attack_wurf(bool mensch);

// Steps before the roll of one shot of weapon G.wafnr of G.n at n2: returns the uncapped hit
// chance and draws G.seitenwinkel and G.trefferzone; G.zielzone = -1.
int attack_schuss_vorbereiten(int n2);

// Rolls against p (capped at 95 here) and carries the shot out: hit when p >= wurf.
// Returns -1 for a hit, 0 for a miss.
int attack_schuss_wuerfeln(int n2, int p, int wurf);

// The whole shot procedure of weapon G.wafnr of G.n at n2 without a menu; the facing is
// restored afterwards. Returns -1 for a hit, 0 for a miss.
int attack_schuss(int n2, bool mensch);

// A human group fire of the weapons marked in G.wafwahl at n2: 6 time units for the target,
// 4 per weapon, refusals cost their 4 as well. A Derevuzu among them books its attack instead.
// Returns the number of shots fired, -1 when a Derevuzu attack was booked.
int attack_gruppenfeuer(int n2);

// Books the delayed attack of Derevuzu weapon G.wafnr of G.n at the field of n2, clears every
// weapon mark and charges zeitkosten time units. notiz is "//HUMAN_Derevuzu Zeitnow=" or
// "//PC_Derevuzu Zeitnow=".
void derevuzu_buchen(int n2, const std::string& notiz, int zeitkosten);

// Carries out the shot of weapon G.wafnr of G.n at G.n2; treffer -1 = hit, 0 = miss.
void attack_ausfuhren(int treffer);

// Records the shot in G.schaden_tab[G.wafnr] for the damage after the action.
void attack_schuss_merken(int n2, int treffer);

// Screen offset of the point where a hit on zone lands on robot n2.
Versatz attack_trefferpunkt(int zone, int n2);

} // namespace tk
