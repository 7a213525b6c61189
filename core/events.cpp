/*
 * Holds delayed events in the G.ev_* tables, where an empty name marks a free slot and G.ev_anzahl
 * bounds the slots scanned. ev_main returns -2 for every mode once G.ev_anzahl + 2 exceeds
 * G.ev_max; otherwise it adds into the first free slot, reports the first slot whose due time has
 * come, or deletes the slot named by G.ev_nrG by moving the slot at letzter_slot() into it.
 */
#include "core/events.h"

#include "core/game_state.h"

#include <algorithm>

#include <string>

namespace tk {

namespace {

void slot_freigeben(int i) {
    // A slot freed here is due only at kOutOfGame, so suchen() passes over it until the clock
    // reaches that value.
    G.ev_zeit[i] = kOutOfGame;
    G.ev_wert[i].fill(-1);
    G.ev_name[i] = "";
    G.ev_text[i] = "";
}

// Highest slot that may hold an event; the list never grows beyond its table.
int letzter_slot() {
    return std::min(G.ev_anzahl, kEventSlots - 1);
}

void hinzufuegen(int faellig, const std::string& name, const std::string& text, int w1, int w2,
                 int w3, int w4, int w5) {
    for (int i = 0; i <= letzter_slot(); ++i) {
        if (!G.ev_name[i].empty()) continue;
        G.ev_zeit[i] = faellig;
        G.ev_wert[i] = {-1, w1, w2, w3, w4, w5};
        G.ev_name[i] = name;
        G.ev_text[i] = text;
        ++G.ev_anzahl;
        return;
    }
}

int suchen() {
    for (int i = 0; i <= letzter_slot(); ++i)
        if (G.ev_zeit[i] <= G.zeitnowG) return i;
    return -1;
}

void loeschen() {
    const int c = G.ev_nrG;
    const int letzter = letzter_slot();
    if (c >= 0 && c <= letzter) {
        G.ev_zeit[c] = G.ev_zeit[letzter];
        G.ev_wert[c] = G.ev_wert[letzter];
        G.ev_name[c] = G.ev_name[letzter];
        G.ev_text[c] = G.ev_text[letzter];
        slot_freigeben(letzter);
        // The count stops at 0, and G.ev_nrG goes back to -1 even when it named no slot, so a
        // second delete in a row changes nothing.
        if (G.ev_anzahl > 0) --G.ev_anzahl;
    }
    G.ev_nrG = -1;
}

} // namespace

int ev_main(int faellig, const std::string& modus, const std::string& name, const std::string& text,
            int w1, int w2, int w3, int w4, int w5) {
    if (G.ev_anzahl + 2 > G.ev_max) {
        G.fehlertext = "kann EVENT " + name + " nicht anlegen ev_main: maximale Anzal von " +
                       std::to_string(G.ev_anzahl) + " erreicht !!!";
        return -2;
    }
    if (modus == "ADD") {
        hinzufuegen(faellig, name, text, w1, w2, w3, w4, w5);
    } else if (modus == "EVENTSUCHEN") {
        return suchen();
    } else if (modus == "EVENTLOSCHEN") {
        loeschen();
    }
    return 0;
}

} // namespace tk
