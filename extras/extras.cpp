// Carrying out extras and due events. The delayed Derevuzu shot is fired by the computer's
// attack (computer/delayed_attack.cpp); everything else is here.
#include "extras/extras.h"

#include "core/events.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "extras/extras_internal.h"

#include <cctype>

namespace tk {

namespace {

bool beginnt_mit(const std::string& s, std::string_view anfang) {
    return s.rfind(anfang, 0) == 0;
}

// Only a robot that is in the game and running uses an extra; a robot in the air cannot
// fire rockets or leave its cockpit.
bool kann_handeln(int n) {
    return n >= 0 && n <= G.maxrobG && n < kRobotSlots && G.zeit[n] < kOutOfGame &&
           G.ausfall[n] == 0;
}

} // namespace

int extra_anzahl(const std::string& eintrag) {
    const auto klammer = eintrag.rfind(')');
    if (klammer == std::string::npos || klammer == 0) return -1;
    const char c = eintrag[klammer - 1];
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : -1;
}

int extra_weite(const std::string& eintrag, std::size_t laenge) {
    int wert = 0;
    for (std::size_t i = laenge; i < eintrag.size() && i < laenge + 3; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(eintrag[i]))) break;
        wert = wert * 10 + (eintrag[i] - '0');
    }
    return wert;
}

void extra_verbrauchen(int n) {
    int e = G.extra_nr;
    if (e < 0 || e >= kExtraSlots || G.extras[n][e] != G.extra) {
        e = -1;
        for (int i = 0; i < kExtraSlots; ++i)
            if (G.extras[n][i] == G.extra) {
                e = i;
                break;
            }
    }
    const int k = extra_anzahl(G.extra);
    if (e < 0 || k <= 0) return;
    G.extras[n][e] = G.extra.substr(0, G.extra.size() - 2) + std::to_string(k - 1) + ")";
}

void doppelmeldung(int n, const std::string& text) {
    G.meldungrob = n;
    kampfmeldung(text);
    robmeldung("print", text);
}

void Extras_ausfuhren(int n, int n2) {
    log("Extras_ausfuhrenSTART");
    const std::string& e = G.extra;
    if (beginnt_mit(e, "E_OrbitStrike")) {
        if (G.ev_nrG >= 0 && G.ev_nrG < kEventSlots) event_orbitstrike();
    } else if (beginnt_mit(e, "E_")) {
        // An event of no known kind is dropped, so that it is not due for ever.
        if (G.ev_nrG >= 0 && G.ev_nrG < kEventSlots) ev_main(0, "EVENTLOSCHEN");
        G.meG = Menu::Ende;
    } else if (!kann_handeln(n)) {
        log("Extras_ausfuhren: Roboter kann nicht handeln " + e);
    } else if (beginnt_mit(e, "SpeedJump")) {
        // Uses, rocket jump and range: a spent entry does nothing.
        if (extra_anzahl(e) > 0) extra_speedjump(n);
    } else if (beginnt_mit(e, "Smoke")) {
        if (extra_anzahl(e) > 0) extra_smoke(n);
    } else if (beginnt_mit(e, "Eject")) {
        extra_eject(n);
    } else if (beginnt_mit(e, "TarnSchirm")) {
        extra_tarnschirm(n);
    } else if (e == "Hijack") {
        extra_hijack(n, n2);
    } else if (beginnt_mit(e, "Orbit")) {
        extra_orbit(n);
    }
    G.extra.clear();
    G.extra_nr = -1;
}

} // namespace tk
