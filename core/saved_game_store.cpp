// The saved game in the user folder.
#include "core/folders.h"
#include "core/log.h"
#include "core/saved_game.h"
#include "core/show.h"

namespace tk {

// Appends the file name directly, so benutzerordner() has to end with a separator.
std::string spielstand_pfad() {
    return benutzerordner() + "spielstand.txt";
}

void spielstand_speichern() {
    log("spielstand_speichern");
    // Refused when saving is switched off or no start-of-decision state has been taken yet; the
    // short-circuit means spielstand_schreiben is only called with a snapshot present.
    if (G.speichern_aus || !G.spielstand_anfang ||
        !spielstand_schreiben(spielstand_pfad(), G, *G.spielstand_anfang)) {
        log("Fehler: Spiel NICHT speicherbar");
        show().box(G.englisch == 0 ? "Fehler: Spiel NICHT speicherbar" : "Error: game NOT saved",
                   G.englisch == 0 ? "/mist/" : "/damn/");
        return;
    }
    log("Info: Spiel gespeichert");
    show().box(G.englisch == 0 ? "Info: Spiel gespeichert" : "Info: game saved",
               G.englisch == 0 ? "/weiter/" : "/go on/");
}

} // namespace tk
