#pragma once
// The computer's attack: group fire of the ready weapons at one target.

#include <string>

namespace tk {

// What an attack came to: the shots (-1 when a Derevuzu attack was booked), the last weapon
// slot tried (-1: none), and why the last weapon checked against the target was refused.
struct Angriffsbericht {
    int schuesse = 0;
    int waffe = -1;
    std::string ablehnung;
};

// Fires up to cAttack_anzahl weapons of robot n at ziel in the firing order, skipping
// weapons that are not ready, may not attack, or would reach the heat limit. Charges
// shots * 4 + 6 time units (2 when nothing fired). Returns the number of shots, or -1 when
// a Derevuzu attack was booked instead. ziel = -1 with a due "E_Angriff" event (G.ev_nrG)
// carries out that delayed attack by the event's attacker instead of n.
int cAttack(int n, int ziel, int cAttack_anzahl, int limit);
Angriffsbericht cAttack_bericht(int n, int ziel, int cAttack_anzahl, int limit);

} // namespace tk
