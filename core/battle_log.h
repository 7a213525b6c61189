#pragma once
// The battle log: every message line of the battle (shots, falls, shutdowns, destructions,
// extras), kept for the viewer and written to a text file in the user folder as it comes.

#include <string>
#include <string_view>

namespace tk {

inline constexpr std::string_view kKampflogDatei = "tktessarok_kampflog.txt";

// Empties the log and creates its file anew (nothing is written when saving is off).
void kampflog_beginnen();
// Appends one line, already translated, to the log and its file.
void kampflog_zeile(std::string_view text);
// Writes the last line and closes the file (at the end of the program).
void kampflog_schliessen();

// The word that ends a shot line: "  (Treffer|hit)" or "  (daneben|miss)", to be translated.
inline std::string treffer_wort(bool treffer) {
    return treffer ? "  (Treffer|hit)" : "  (daneben|miss)";
}

// The file of the log: beside the screenshot in the user folder.
std::string kampflog_pfad();

} // namespace tk
