#pragma once
// The landscapes on offer: counting them, the landscape creator, deleting one.

#include <string>

namespace tk {

inline constexpr const char* kLandcreator = "tk_landcreator5_RETRO_PLUGIN.exe";

// Sets G.landmax to the last landscape of the unbroken row land0, land1, ... and G.landnr = 0.
// Ends the program after its message when not even land0 is there.
void landschaften_zaehlen();

// Whether landscape nr's picture loads and its data file is complete, so the battle can use it.
bool landschaft_lesbar(int nr);
// The same for a pair of files elsewhere (a network guest's preview of the host's landscape).
bool landpaar_lesbar(const std::string& bild, const std::string& daten);

// Starts the landscape creator in the user folder and waits for it; false when it is missing
// (reported, the setup goes on), true when the setup must be prepared again.
bool landcreator_starten();

// Deletes landscape G.landnr after asking; the last one takes its number. Counts again and
// selects landscape 0.
void landschaft_loeschen();

} // namespace tk
