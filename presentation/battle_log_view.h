#pragma once
// The battle log viewer over the battlefield, drawn while it is open.

namespace tk {

// Lines of the log the viewer shows at once.
inline constexpr int kKampflogZeilen = 32;

// Draws the viewer (G.kampflog from line G.kampflog_oben).
void kampflog_fenster_malen();

} // namespace tk
