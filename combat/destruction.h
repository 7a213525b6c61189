#pragma once
// The destruction test.

namespace tk {

// Takes G.zielG out of the game when its internal damage passed 99 or no ZorozEvizu is left,
// and ends the game when only one side has robots left.
void attack_totalschaden();

// Scratches, soot and sparks on the lying picture of scrapped robot r, so the wreck shows.
void wrack_markieren(int r);

} // namespace tk
