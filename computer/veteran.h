#pragma once
// The veteran computer player: a stronger choice beside the classic one (Cmenu). It lists what
// robot n could do now (volleys at the enemies its side sees, steps toward a better firing
// position, turning, waiting to cool), scores each by expected damage dealt and taken with the
// rules' own range, sight, hit chance and heat, and carries out the best through the same
// orders the classic player gives.

namespace tk {

// One decision of robot n (= G.n), whose comp value marks a computer robot and G.veteran[n].
void veteran_zug(int n);

// Whether robot n is the veteran's: a computer-steered robot marked for it.
bool ist_veteran(int n);

} // namespace tk
