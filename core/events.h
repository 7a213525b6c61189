#pragma once
// The list of delayed events (Derevuzu attacks, orbit strikes).

#include <string>

namespace tk {

// modus "ADD" (stores an event due at faellig), "EVENTSUCHEN" (index of the first due event
// or -1), "EVENTLOSCHEN" (deletes event G.ev_nrG). Returns -2 without doing anything when the
// list is full. The frame draws the countdown markers (presentation/event_markers.h).
int ev_main(int faellig, const std::string& modus, const std::string& name = "",
            const std::string& text = "", int w1 = 0, int w2 = 0, int w3 = 0, int w4 = 0,
            int w5 = 0);

} // namespace tk
