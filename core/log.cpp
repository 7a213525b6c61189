/*
 * Writes trace lines through the LineWriter shared in G.logdatei, turning UTF-8 text into single
 * bytes on the way; log() does nothing before log_erstellen() or after log_schliessen().
 */
#include "core/log.h"

#include "core/game_state.h"

namespace tk {

namespace {

// The log holds single-byte characters; the game's texts are UTF-8.
std::string nach_latin1(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            aus += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            // U+0080..U+00FF keep their code as one byte: ö, C3 B6, becomes B6 + 40 = F6. Other
            // multi-byte characters become '?', and stray continuation bytes are dropped.
            const auto c2 = static_cast<unsigned char>(text[++i]);
            aus += static_cast<char>(c == 0xC2 ? c2 : c2 + 0x40);
        } else if (c >= 0xC0) {
            aus += '?';
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                ++i;
        }
    }
    return aus;
}

} // namespace

bool log_erstellen(const std::string& path) {
    G.logdatei = std::make_shared<platform::LineWriter>(path);
    return G.logdatei->ok();
}

void log(std::string_view text) {
    if (G.protokoll != -1) return;
    if (!G.logdatei) return;
    if (G.logdatei->ok()) G.logdatei->write_line(nach_latin1(text));
    // A failed write reaches no caller; it only leaves its text in G.fehlertext.
    if (!G.logdatei->ok()) G.fehlertext = "kann ER Datei nicht öffnen";
}

void log_flush() {
    if (G.logdatei) G.logdatei->flush();
}

void log_schliessen() {
    G.logdatei.reset();
}

} // namespace tk
