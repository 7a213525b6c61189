#pragma once
// Tables owned by the battlefield folder; part of the one GameState.

#include "core/state/hex_mask.h"
#include "core/state_core.h"

#include <string>

namespace tk {

struct BattlefieldState {
    // Result pair of the field procedures; (-1, -1) = no such field.
    int xfeld_ergebnis = -1;
    int yfeld_ergebnis = -1;
    // Hexagon mask of the pixel-to-field conversion, [lx][ly].
    FeldMaske feld_maske = feld_maske_bauen();

    // Current landscape.
    int landart = 0;    // 0, 1 or 2 (2 turns water into ice)
    int retromodus = 0; // -1 = retro graphics set
    PerField<int> feld_typ{};

    // Terrain record, filled by hilf_feldinfo and read right after the call.
    std::string feld_name = "unbekannt";
    int feld_hoehe = 0;
    int feld_risiko = 0;
    int feld_vmax = 100;
    int feld_wald = 0;
    int feld_kuehlung = 0;
    int feld_at = 0;
    int feld_vt = 0;
    std::string feld_vtname;
    int feld_eg = 0;
    Rgb feld_farbe{70, 53, 23}; // (0, 0, 0) = no tracks
};

} // namespace tk
