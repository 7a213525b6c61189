#pragma once
// Drawing the message box and the option list, and where their buttons lie. The waiting loops
// (ui/) use the same layout to find the button under the mouse.

#include <string>
#include <vector>

namespace tk {

// The buttons of a "/one/two/" list.
std::vector<std::string> knoepfe(const std::string& liste);

// The message box: buttons of width kBoxKnopfBreite from (kBoxKnopfX, kBoxKnopfY), 36 apart.
inline constexpr int kBoxKnopfX = 303;
inline constexpr int kBoxKnopfY = 148;
inline constexpr int kBoxKnopfBreite = 394;
inline constexpr int kKnopfAbstand = 36;
inline constexpr int kKnopfHoehe = 34;

// The left edge of the option list, centred by its width G.listenbreite.
int list_left();

// Draw the message box (while G.boxtext is set) and the option list (while it has rows).
// The highlighted button is the one the waiting loop found under the mouse.
void box_malen();
void liste_malen();

} // namespace tk
