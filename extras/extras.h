#pragma once
// Carrying out extras and due events.

namespace tk {

// Reads G.extra (and G.ev_nrG for a due event), carries it out, and empties G.extra.
void Extras_ausfuhren();

} // namespace tk
