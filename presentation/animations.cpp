// Until the animations are drawn, each one still takes its frames, so the game's pacing and
// every caller's sequence stay as they will be.
#include "presentation/animations.h"

#include "core/game_state.h"
#include "presentation/battlefield_draw.h"

#include <algorithm>
#include <cstdlib>

namespace tk {

void animation_strecke(int x1, int y1, int x2, int y2, const std::string& /*art*/, int tempo) {
    const int laenge = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const int schritte = std::min(laenge / std::max(tempo, 1), 50);
    for (int i = 0; i < schritte; ++i)
        malen_spielfeld();
}

void animation_drehung(int von, int bis, const std::string& /*art*/, int schritt) {
    const int schritte = std::min(std::abs(bis - von) / std::max(std::abs(schritt), 1), 12);
    const int alt = G.a[std::clamp(G.n, 0, kRobotSlots - 1)];
    for (int i = 0; i < schritte; ++i)
        malen_spielfeld();
    G.a[std::clamp(G.n, 0, kRobotSlots - 1)] = alt;
}

void malen_explosion() {}

void effekt(const std::string& /*art*/, int /*x*/, int /*y*/) {}

} // namespace tk
