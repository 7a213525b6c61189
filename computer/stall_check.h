#pragma once
// Ends a battle that can no longer change.

namespace tk {

// How long (clock units) the battle may go without a real action before it is a stalemate.
inline constexpr int kPattSpanne = 3000;

// How many turn ends in a row may pass without the clock moving: every action costs time, so
// only a fault (an event that is never consumed, an action that charges nothing) gets there.
inline constexpr int kPattDurchlaeufe = 2000;

// Marks that something happened that changes the battle. Real actions are: a move carried
// out (movement command executed), a shot fired or a Derevuzu attack booked, an extra used,
// and a robot destroyed. Waiting, turning on the spot while finding no way, and standing up
// are not, since they can repeat forever.
void tat_merken();

// The main loop asks this after every turn. Only while every side left is a computer side
// (a person ends his game himself): true, with a message in the log and the message window,
// when no robot has done a real action for kPattSpanne clock units or the clock has stood
// still for kPattDurchlaeufe turns; the game ends as a draw.
bool patt_pruefen();

} // namespace tk
