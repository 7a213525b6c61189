#pragma once
// Ends a battle that can no longer change.

namespace tk {

// How long (clock units) the battle may go without a real action before it is a stalemate.
inline constexpr int kPattSpanne = 3000;

// Marks that something happened that changes the battle. Real actions are: a move carried
// out (movement command executed), a shot fired or a Derevuzu attack booked, an extra used,
// and a robot destroyed. Waiting, turning on the spot while finding no way, and standing up
// are not, since they can repeat forever.
void tat_merken();

// The main loop asks this every pass. True (and a message in the log and the message window)
// when no robot has done a real action for kPattSpanne clock units: the game ends as a draw.
bool patt_pruefen();

} // namespace tk
