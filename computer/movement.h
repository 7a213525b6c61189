#pragma once
// How a computer-steered robot (or a human robot on automove) moves and when it shoots.

#include "core/modes.h"

namespace tk {

// Stores the movement command in G.befehlmove[n] and prices it.
void cMove(int n, Befehl befehl);
// Lets robot n pass k time units.
void c_warten(int n, int k);

// One decision for robot n when it can move.
void cmenu_normal_bewegbar(int n);
// One decision for robot n when it only turns (stationary, or with only an attack order).
void cmenu_nur_drehbar(int n);
// One step of the automove of robot n to (G.auto_wf[n], G.auto_sf[n]).
void cmenu_move2feld(int n);

// Jump decision of robot r toward field (ziel_wf, ziel_sf) d pixels away, f = the target's
// facing. Returns 1 when it issued a jump, else 0.
int cmenu_sprung(int r, int ziel_wf, int ziel_sf, int d, int f);
// Searches a way for robot n and issues one turn, run or short jump along it.
void cmenu_wegschritt(int n, int ziel_wf, int ziel_sf, int d);
// The same along the way that the last search stored for robot n.
void wegschritt_ausfuehren(int n, int ziel_wf, int ziel_sf, int d);
// The engage distance of robot n: the longest range among its weapons that can still fire
// (rounds left, not destroyed), never more than its angriffsweite; 0 = nothing can fire.
int kampfweite(int n);
// Whether robot n can fight robot ziel with what can still fire: from where it stands, or, if
// it can walk, from some field its way search reaches. Overwrites the last way search.
bool kann_bekaempfen(int n, int ziel);
// First enemy that robot r sees now but did not see when its automove began, or -1.
int feind_neu_gesichtet(int r);
// The distance robot r wants to keep from target t.
int optimumrange_berechnen(int r, int t);

} // namespace tk
