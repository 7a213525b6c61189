#pragma once
// The text of the six-line message window and of the robot panel. The frame draws them.

#include <string_view>

namespace tk {

// Message window and robot panel commands: "cls", "alt", "y-1", "y-2", "y-4" (panel only),
// "print". The command is compared in lower case; "repaint" is the frame's business.
void meldung(std::string_view modus, std::string_view text = "");
void robmeldung(std::string_view modus, std::string_view text = "");

// Prints a line of the battle's course into the message window and the battle log.
void kampfmeldung(std::string_view text);

// Puts an error notice into the message box without waiting.
void tk_OK_Info(std::string_view text);

} // namespace tk
