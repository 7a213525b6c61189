#pragma once
// The intro before the title menu: a tune, four captions, the intro picture.

#include <string>

namespace tk {

// Picture and sound slots the front screens share: the title picture slot holds the intro
// picture, then the title picture, then the setup screen's background.
inline constexpr int kTitelBild = 1;
inline constexpr int kTitelBild2 = 2;
inline constexpr int kIntroSound = 40;

// Opens the full screen and plays the intro; any key or the left button skips the rest. Ends
// the program when the screen cannot be opened.
void intro();

// Shows one caption for at most dauer ms; -1 when the player skipped, 0 when the time ran out.
// The first caption (erstes) stands on black, the others under the intro picture.
int intro_bild(const std::string& text, int dauer, bool erstes = false);

// Any key down or the left button pressed, at a fresh poll of both.
bool taste_oder_klick();

} // namespace tk
