/*
 * Checks the shared game state for broken rules and collects each one as a line of text, then
 * aborts when there are any. invarianten_finden goes over robots 0 up to G.maxrobG, capped at the
 * slot count. It looks for two grounded robots on one field, negative heat, a clock running
 * backward or reaching the out-of-game mark, and the robot G.n being due while out of the game. It
 * stores the clock in G.invariant_uhr, so each call compares against the previous one.
 * invarianten_pruefen turns any finding into a log entry, a stderr message and an abort.
 */
#include "computer/invariants.h"

#include "core/game_state.h"
#include "core/log.h"

#include <cstdio>
#include <cstdlib>

namespace tk {

namespace {

// A haltung of 3 or more counts as off the ground, so such robots may share a field.
bool am_boden(int i) {
    return G.haltung[i] < 3;
}

} // namespace

std::string invarianten_finden() {
    std::string fehler;
    const auto melden = [&fehler](const std::string& text) { fehler += text + "\n"; };
    // Clamped so a G.maxrobG at or beyond the slot count never indexes past the arrays.
    const int letzter = G.maxrobG < kRobotSlots ? G.maxrobG : kRobotSlots - 1;

    // Two robots on the ground share a field only if one of them is airborne.
    for (int i = 0; i <= letzter; ++i) {
        if (!im_spiel(i) || G.wf[i] < 0 || !am_boden(i)) continue;
        for (int j = i + 1; j <= letzter; ++j) {
            if (!im_spiel(j) || !am_boden(j)) continue;
            // Robot j needs no field check, because it can only match i's field, which is known to
            // be 0 or more.
            if (G.wf[i] == G.wf[j] && G.sf[i] == G.sf[j])
                melden("robots " + std::to_string(i) + " and " + std::to_string(j) +
                       " stand on field " + std::to_string(G.wf[i]) + "/" +
                       std::to_string(G.sf[i]));
        }
    }
    for (int i = 0; i <= letzter; ++i)
        if (G.temp[i] < 0)
            melden("robot " + std::to_string(i) + " has heat " + std::to_string(G.temp[i]));

    if (G.zeitnowG < G.invariant_uhr)
        melden("clock ran backward from " + std::to_string(G.invariant_uhr) + " to " +
               std::to_string(G.zeitnowG));
    // Updated after the comparison, so the next call checks against this clock.
    G.invariant_uhr = G.zeitnowG;

    // Out-of-game robots hold 99999, so they can only become due once the clock gets there.
    if (G.zeitnowG >= kOutOfGame)
        melden("clock " + std::to_string(G.zeitnowG) + " reached the out-of-game mark");
    // Only the robot whose turn it is gets checked for being due while out of the game.
    if (G.n >= 0 && G.n <= letzter && !im_spiel(G.n) && G.zeit[G.n] <= G.zeitnowG)
        melden("robot " + std::to_string(G.n) + " is out of the game but due");
    return fehler;
}

void invarianten_pruefen() {
    const std::string fehler = invarianten_finden();
    if (fehler.empty()) return;
    log("INVARIANTE VERLETZT: " + fehler);
    std::fprintf(stderr, "tessarok: invariant broken at clock %d:\n%s", G.zeitnowG, fehler.c_str());
    std::abort();
}

} // namespace tk
