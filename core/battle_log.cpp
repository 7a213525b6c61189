#include "core/battle_log.h"

#include "core/folders.h"
#include "core/game_state.h"

namespace tk {

namespace {

// The file lags one line behind the log: the last line may still be printed again with its
// roll, so it is written when the next one comes or the log is closed.
void ausstehende_schreiben() {
    if (G.kampflogdatei && !G.kampflog.empty()) G.kampflogdatei->write_line(G.kampflog.back());
}

} // namespace

std::string kampflog_pfad() {
    return benutzerordner() + std::string(kKampflogDatei);
}

void kampflog_beginnen() {
    G.kampflog.clear();
    G.kampflog_oben = 0;
    G.kampflogdatei.reset();
    if (!G.speichern_aus) G.kampflogdatei = std::make_shared<platform::LineWriter>(kampflog_pfad());
}

void kampflog_zeile(std::string_view text) {
    if (text.empty() || text.front() == '$') return; // key prompts and menus are no news
    // A chance line is printed first without its roll and then again with it, over itself.
    if (!G.kampflog.empty() && text.size() > G.kampflog.back().size() &&
        text.starts_with(G.kampflog.back())) {
        G.kampflog.back() = text;
        return;
    }
    ausstehende_schreiben();
    G.kampflog.emplace_back(text);
}

void kampflog_schliessen() {
    ausstehende_schreiben();
    if (G.kampflogdatei) G.kampflogdatei->flush();
    G.kampflogdatei.reset();
}

} // namespace tk
