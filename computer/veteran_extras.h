#pragma once
// The veteran's extras: hijack, cloak and orbit strike, used only on what its side sees.

#include <vector>

namespace tk {

// Uses the extras of robot n that pay against the enemies its side sees, as the classic
// player's extras steps do at the start of its turn.
void veteran_extras(int n, const std::vector<int>& feinde);

} // namespace tk
