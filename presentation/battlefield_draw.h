#pragma once
// Drawing one frame of the battle screen.

#include <string>

namespace tk {

// Draws one frame of the battlefield, paces frames to at least 25 ms of platform clock (unless
// G.frame_takt_aus) and shows the frame.
// modus "init" instead prepares the hexagon mask G.feld_maske once before the battle.
void malen_spielfeld(const std::string& modus = "");

// Draws a hexagon at the mask window on the screen, fills it and reads it back into
// G.feld_maske.
void hexfeld_maske_erstellen();

// The hint line, the error line, the waiting line and the event list, with (x, y) the corner.
void malen_textzeilen(int x, int y);

// The blinking target marker on robot r (and the crosshair through it once the game is won).
void malen_zielmarke(int r);

} // namespace tk
