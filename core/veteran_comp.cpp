#include "core/veteran_comp.h"

#include "core/game_state.h"
#include "core/log.h"

#include <string>

namespace tk {

Steuerung steuerung_aus_datei(int wert, int r) {
    switch (wert) {
    case -1:
        // A robot saved on automove is a person's: its order is not in the file.
        return {0, false};
    case 0:
    case -100:
    case -101:
        return {wert, false};
    case kCompVeteran:
    case kCompVeteran - 1:
        return {wert + 100, true};
    default:
        log("scenario: comp " + std::to_string(wert) + " von Roboter " + std::to_string(r) +
            " unbekannt, Computer (klassisch)");
        return {-100, false};
    }
}

int comp_fuer_datei(int r) {
    // Only a computer-steered robot is the veteran's; a person's robot stays the person's.
    if (G.veteran[r] && G.comp[r] < -99) return G.comp[r] - 100;
    return G.comp[r];
}

} // namespace tk
