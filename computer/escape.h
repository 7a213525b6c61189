#pragma once
// Where a robot whose crew has started an escape can flee to.

namespace tk {

// Checks the escape destination of robot n (G.auto_wf/G.auto_sf[n]). A destination that n
// may not enter, that is taken or that no way leads to is drawn again among the fields n
// can reach: first in the escape area (3 to 9 columns to the destination's side, up to 3
// rows up or down), else anywhere in those columns. False when no such field exists; the
// destination is then left as it was.
bool fluchtziel_pruefen(int n);

} // namespace tk
