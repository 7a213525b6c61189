#pragma once
// Craters, footprints and blow marks left on the landscape picture.

#include <string>

namespace tk {

// (x, y) is a screen position; modus "explosion" (400 points), "explosion5", "explosion10",
// "explosion30", "laufen" or "schweben".
void Landschaden(int x, int y, const std::string& modus);

} // namespace tk
