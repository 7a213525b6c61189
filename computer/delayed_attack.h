#pragma once

namespace tk {

// The due event G.ev_nrG is a Derevuzu shot ("E_Angriff...").
bool derevuzu_faellig();
// Fires the due Derevuzu shot of its attacker, deletes the event and clears G.extra.
void derevuzu_angriff();

} // namespace tk
