/*
 * Reads terrain records for the drawing through feldinfo_von, and derives an entrenched robot's
 * shown cover, capped at its field's limit.
 */
#include "presentation/field_info.h"

#include "core/game_state.h"

namespace tk {

Feldinfo feld_boden(int xfeld, int yfeld) {
    return feldinfo_von(feld_klasse(xfeld, yfeld), G.landart, false);
}

Deckungswert deckung_anzeige(int r) {
    Deckungswert d;
    if (r < 0 || r >= kRobotSlots) return d;
    // A haltung above 2 selects the other record's limit; 4 ticks since deckung give 12, cut to eg
    // if larger.
    const int grenze = feldinfo_von(feld_klasse(G.wf[r], G.sf[r]), G.landart, G.haltung[r] > 2).eg;
    d.wert = (G.zeitnowG - G.deckung[r]) * 3;
    if (d.wert > grenze) {
        d.wert = grenze;
        d.begrenzt = true;
    }
    return d;
}

} // namespace tk
