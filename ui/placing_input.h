#pragma once
// The mouse and keys while a player places a robot, picks a field or drags an area.

namespace tk {

// The left button: 1 down, 0 up, -1 when nobody can click. Keeps G.mausx/mausy/mausl up to
// date; a closed window ends the program.
int maus_links_lesen(int& x, int& y);

// Waits, redrawing, until the left button that was down at the last look is up. It does not
// look again when it was up: a fresh click coming next belongs to the next question.
void maus_loslassen_abwarten();

// One poll of the keys that turn the robot being placed: +60 (left cursor or A), -60 (right
// cursor or D), 0 for none. After a turn it waits up to 60 ms for the key to be released.
int drehtaste_lesen();

// One step of a waiting loop: a frame and 20 ms.
void platzieren_takt();

} // namespace tk
