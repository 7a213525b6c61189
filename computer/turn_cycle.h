#pragma once
// One pass of the battle's main loop: the next robot or event that is due, its decision, and
// what follows the decision. The real battle and a copy of it (computer/battle_copy.h) run
// the same pass.

namespace tk {

// The menu of a robot steered by a person (comp 0).
using PersonMenu = void (*)();

// One pass; person decides for the robots of people, or with nullptr the computer player
// decides for every robot. The battle ends through programm_beenden or the winner's screen.
void zug_durchlauf(PersonMenu person);

} // namespace tk
