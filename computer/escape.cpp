#include "computer/escape.h"

#include "battlefield/grid.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace tk {

namespace {

// The robot may enter the field, nothing stands on it, and the last search reached it.
bool taugt(int n, int x, int y) {
    return im_feld(x, y) && G.weggitter[x][y] >= 1 && feld_frei(n, x, y) == kFeldFrei;
}

} // namespace

bool fluchtziel_pruefen(int n) {
    if (n < 0 || n >= kRobotSlots) return false;
    const int zx = G.auto_wf[n], zy = G.auto_sf[n];
    such_weg(G.wf[n], G.sf[n], zx, zy, "NODRAW", n);
    if (taugt(n, zx, zy)) return true;

    // The flood above went as far as it could unless it found the (taken) destination; the
    // fields it reached are the ones the robot can get to.
    const int richtung = zx < G.wf[n] ? -1 : 1;
    std::vector<std::pair<int, int>> im_bereich, in_spalten;
    for (int schritt = 3; schritt <= 9; ++schritt) {
        const int x = G.wf[n] + richtung * schritt;
        for (int y = 0; y <= yfeldmax; ++y) {
            if (!taugt(n, x, y)) continue;
            (std::abs(y - G.sf[n]) <= 3 ? im_bereich : in_spalten).emplace_back(x, y);
        }
    }
    const auto& wahl = im_bereich.empty() ? in_spalten : im_bereich;
    if (wahl.empty()) return false;
    const auto [x, y] = wahl[platform::random(static_cast<int>(wahl.size()) - 1)];
    log("cmenu: neues Fluchtziel " + std::to_string(x) + "/" + std::to_string(y));
    G.auto_wf[n] = x;
    G.auto_sf[n] = y;
    return true;
}

} // namespace tk
