#pragma once
// Putting a robot on a field: field coordinates and the pixel centre always change together.

namespace tk {

// Robot r now stands on field (x, y): wf, sf, xpixel and ypixel.
void roboter_setzen(int r, int x, int y);

} // namespace tk
