#pragma once

namespace tk {

// The due event G.ev_nrG is a Derevuzu shot ("E_Angriff...").
bool derevuzu_faellig();
// The attacker the due Derevuzu shot names, or -1 when it names no robot.
int derevuzu_angreifer();
// Fires the due Derevuzu shot of angreifer (-1: nobody fires), deletes the event and clears
// G.extra.
void derevuzu_angriff(int angreifer);

} // namespace tk
