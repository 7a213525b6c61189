#pragma once
// Choosing robots for a new battle.

namespace tk {

void roboterauswahl();

} // namespace tk
