/*
 * Resolves two-language texts by repeatedly replacing the first complete "(…|…)" group with its
 * left part when G.englisch is 0 and its right part otherwise, so "Go (links|left)" becomes "Go
 * left" in English.
 */
#include "core/translate.h"

#include "core/game_state.h"

namespace tk {

std::string translate(std::string_view text) {
    std::string s(text);
    int ersetzungen = 0;
    for (;;) {
        const std::size_t auf = s.find('(');
        if (auf == std::string::npos) break;
        const std::size_t strich = s.find('|', auf + 1);
        if (strich == std::string::npos) break;
        const std::size_t zu = s.find(')', strich + 1);
        if (zu == std::string::npos) break;
        const std::string teil = G.englisch == 0 ? s.substr(auf + 1, strich - auf - 1)
                                                 : s.substr(strich + 1, zu - strich - 1);
        s = s.substr(0, auf) + teil + s.substr(zu + 1);
        // Past ten replacements the error line is set, but resolving carries on.
        if (++ersetzungen > 10) {
            // The error line shows it with the next frame.
            G.fehlertext = "Fehler!!!  überlauf translate";
        }
    }
    return s;
}

} // namespace tk
