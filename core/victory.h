#pragma once
// Deciding and announcing the winner.

namespace tk {

// Announces side G.gewinner, reveals every robot, lets the player browse the statuses and
// ends the program. When G.gewinner is -1 (no robot left) it announces a draw.
void gewinner();

// Counts the sides still in the game into G.gewinner: the side, -1 none, -2 several.
void gewinner_zaehlen();

// After a take-over by robot hijacker: the game is won when every robot still in the game
// belongs to its side.
void gewinner_nach_uebernahme(int hijacker);

// The mission goals, at every main-loop pass after the due robot was found.
void missionen_pruefen();

} // namespace tk
