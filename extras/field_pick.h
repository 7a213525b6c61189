#pragma once
// The field a person points at for an extra (rocket jump, smoke, orbit strike).

#include "battlefield/grid.h"

#include <string>

namespace tk {

// Whether robot n may pick field (x, y) under the current G.extra_reichweite: on the grid and,
// with a range set, nearer to the robot than the range.
bool feld_in_reichweite(int n, int x, int y);

// Shows the prompt (argument "TargetArea" or "") and waits for a left click on a field that
// is in reach, and returns it. When nobody can click (no screen, or a headless run left
// waiting) the field nearest to the nearest enemy that is in reach is taken; (-1, -1) when
// there is none.
Feld feld_waehlen(int n, const std::string& argument);

} // namespace tk
