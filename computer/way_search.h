#pragma once
// Breadth-first way search over the hex grid.

#include <string_view>

namespace tk {

// Floods the grid from (start_wf, start_sf) toward (ziel_wf, ziel_sf) for robot r and stores
// the way in G.weg_wf[r] / G.weg_sf[r] (entry 0 = first field after the start; -1 = none).
// G.wegmeldung[r] becomes "w" (a way to the target, or else to the reachable field nearest
// to it) or "?" (no reachable field is nearer to the target than the start). Wrecks and
// robots that cannot be pushed block like impassable terrain, except on the target field.
// modus "NODRAW" keeps the result; "ONLYDRAW" draws the way and discards it.
void such_weg(int start_wf, int start_sf, int ziel_wf, int ziel_sf, std::string_view modus, int r);

} // namespace tk
