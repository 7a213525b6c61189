#pragma once
// Craters, footprints and blow marks left on the landscape picture.

#include <string>

namespace tk {

// (x, y) is a screen position; modus "explosion" (400 points), "explosion5", "explosion10",
// "explosion30", "laufen" or "schweben"; spur_rob is the robot that leaves a trace (its facing
// turns the footprints).
void Landschaden(int x, int y, const std::string& modus, int spur_rob = -1);

} // namespace tk
