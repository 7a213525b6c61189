#pragma once
// The computer's attack: group fire of the ready weapons at one target.

namespace tk {

// Fires up to cAttack_anzahl weapons of robot G.n at ziel in the firing order, skipping
// weapons that are not ready, may not attack, or would reach the heat limit. Charges
// shots * 4 + 6 time units (2 when nothing fired). Returns the number of shots, or -1 when
// a Derevuzu attack was booked instead. ziel = -1 with a due "E_Angriff" event (G.ev_nrG)
// carries out that delayed attack.
int cAttack(int ziel, int cAttack_anzahl, int limit);

} // namespace tk
