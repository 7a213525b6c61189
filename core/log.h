#pragma once
// The trace file of the game's work, recreated at every start.

#include <string>
#include <string_view>

namespace tk {

// Creates the log file empty; false when it cannot be created.
bool log_erstellen(const std::string& path);
// Appends one entry (while G.protokoll is -1). Never fails for the caller.
void log(std::string_view text);
// Everything logged so far reaches the file now (entries are flushed every 50 ms otherwise).
void log_flush();
void log_schliessen();

} // namespace tk
