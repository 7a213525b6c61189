#pragma once
// The game's two folders. The data folder holds what the game only reads: pictures, sounds,
// and the shipped landscapes and scenarios. The user folder holds everything the game writes
// (log, scenarios, screenshots, landscapes made, deleted or renumbered) and the landscapes and
// scenarios it plays. A data folder given on the command line, or a working directory that
// holds land/, is both at once, so tests and scripts keep everything in one place.

#include <string>

namespace tk {

// The user folder: G.benutzerpfad, or the data folder when that is empty. Ends with '/'.
std::string benutzerordner();

// Chooses both folders into G.mainpfadG and G.benutzerpfad. Given a folder, or a working
// directory holding land/ (less a trailing ENTWICKLUNG/), both are that folder. Otherwise the
// data folder is share/tessarok beside the program's bin/ folder when it holds land/, else
// `eingebaut`; the user folder is tessarok/ in the user's data home.
void ordner_festlegen(const std::string& gewuenscht, const std::string& eingebaut);

// Creates the log in the user folder. A user folder of its own is first created and, where it
// lacks land/ or scenarios/, given a copy of the shipped ones. When it cannot be created or
// written, this is said once and the game plays on from the data folder with nothing written
// (G.speichern_aus). False only when the log of a single folder cannot be created.
bool ordner_einrichten();

} // namespace tk
