#pragma once

#include "tools/common/pixmap.h"

namespace tk {

inline constexpr int kIntroWidth = 652;
inline constexpr int kIntroHeight = 370;
inline constexpr int kStripWidth = 830;
inline constexpr int kStripHeight = 100;
inline constexpr int kPanelWidth = 320;
inline constexpr int kPanelHeight = 100;

Pixmap title_picture();              // 1024 x 768, behind the title menu
Pixmap title_strip();                // bottom strip of the title page
Pixmap setup_background();           // 1024 x 768, behind the setup screen
Pixmap intro_picture();              // 652 wide, above the intro captions
Pixmap panel_background(bool retro); // behind the robot panel

} // namespace tk
