#pragma once
// Fog of war, always seen from side 0.

namespace tk {

// Recomputes G.sichtbar, G.spur_x, G.spur_y. The result does not depend on n.
void hilf_FOW_erstellen(int n);

} // namespace tk
