#pragma once
// Deciding the winner; show().winner() announces it and ends the program.

namespace tk {

// Counts the sides still in the game into G.gewinner: the side, -1 none, -2 several.
void gewinner_zaehlen();

// After a take-over by robot hijacker: the game is won when every robot still in the game
// belongs to its side.
void gewinner_nach_uebernahme(int hijacker);

// The mission goals, at every main-loop pass after the due robot n was found.
void missionen_pruefen(int n);

} // namespace tk
