#pragma once
// The status panel below the battlefield, damage marks on robot pictures, the winner box.

#include <string>

namespace tk {

// modus "status", "statusspy" or "zielen"; r2 is the attacker in "zielen" mode, else -1.
void malen_status(int x, int y, int r, const std::string& modus, int r2);
// Marks both pictures of robot G.zielG: "explosiondirekt", "Hijack" or any other mode.
void malen_schaden(const std::string& modus);
void malen_gewinner();

} // namespace tk
