// The six-line message window and the robot panel as text: what the rules print into them.
#include "core/messages.h"

#include "core/battle_log.h"
#include "core/game_state.h"
#include "core/translate.h"

#include <algorithm>
#include <cctype>

namespace tk {

namespace {

std::string klein(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

bool beginnt_mit(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

// Commands shared by the message window and the robot panel.
void puffer_befehl(std::array<std::string, 6>& zeilen, int& naechste, const std::string& modus,
                   std::string_view text) {
    if (modus == "cls") {
        // A clear is ignored while the key wait or attack message menu is current, so the lines
        // stay for those menus.
        if (G.meG == Menu::WarteTaste || G.meG == Menu::Attackmessage) return;
        for (auto& z : zeilen)
            z.clear();
        naechste = 0;
    } else if (modus == "alt") {
        for (auto& z : zeilen) {
            // Each line is marked once: a line already starting with $alt is skipped, and a
            // $Hilftext (9 letters) or $Taste (6 letters) prefix is replaced by $alt.
            if (z.empty() || beginnt_mit(z, "$alt")) continue;
            if (beginnt_mit(z, "$Hilftext"))
                z = z.substr(9);
            else if (beginnt_mit(z, "$Taste"))
                z = z.substr(6);
            z = "$alt" + z;
        }
    } else if (modus == "y-1" || modus == "y-2" || modus == "y-4") {
        // The third letter is the step: y-2 with naechste 1 gives 0, never below.
        naechste = std::max(0, naechste - (modus[2] - '0'));
    } else if (modus == "print") {
        // With all six lines written (naechste 6) the lines scroll up one and the last is cleared
        // and written again, so naechste stays at 6.
        if (naechste > 5) {
            std::rotate(zeilen.begin(), zeilen.begin() + 1, zeilen.end());
            zeilen[5].clear();
            naechste = 5;
        }
        zeilen[naechste] = translate(text);
        ++naechste;
    }
}

} // namespace

void meldung(std::string_view modus, std::string_view text) {
    const std::string m = klein(modus);
    if (m == "repaint" || m == "y-4") return; // drawn by the frame; y-4 only the panel knows
    puffer_befehl(G.meldung, G.meldungzeile, m, text);
}

void robmeldung(std::string_view modus, std::string_view text) {
    // Only when G.meldungrob names a robot slot whose sichtbar is -98 or more.
    if (G.meldungrob < 0 || G.meldungrob >= kRobotSlots || G.sichtbar[G.meldungrob] < -98) return;
    const std::string m = klein(modus);
    if (m == "repaint") return;
    puffer_befehl(G.robmeldung, G.robmeldungzeile, m, text);
}

void kampfmeldung(std::string_view text) {
    meldung("print", text);
    // The battle log gets the translated line; the window's print translates the text itself.
    kampflog_zeile(translate(text));
}

void tk_OK_Info(std::string_view text) {
    G.boxtext = "tk_OK_Info:" + std::string(text);
    G.boxknoepfe = "/lösche mich mit F2/";
}

} // namespace tk
