// Turning toward the target for the shot display.
#include "combat/aim.h"

#include "combat/attack_check.h"
#include "core/game_state.h"
#include "core/show.h"

namespace tk {

namespace {

// The Elefant turns its whole body degree by degree.
constexpr int kElefant = 11;

} // namespace

// The first call saves the facing in zielblick_a, and later calls keep that value until
// zielausrichtung_ende. The turn depends on the robot. For example, with w = 45 a lying robot
// turns 4, a stationary one 41 (45 - 4), others 22, and the Elefant turns all 45 one degree per
// frame.
void zielausrichtung(int r, int ziel) {
    if (r < 0 || r >= kRobotSlots) return;
    if (!G.zielblick[r]) {
        G.zielblick[r] = true;
        G.zielblick_a[r] = G.a[r];
    }
    const int w = attack_schusswinkel(r, ziel);
    if (G.haltung[r] == 0) {
        G.a[r] += w / 10;
        return;
    }
    if (G.robart[r] == kElefant) {
        show().sound("movesoundNoDelay");
        const int ende = G.a[r] + w;
        const int schritt = w < 0 ? -1 : 1;
        while (G.a[r] != ende) {
            G.a[r] += schritt;
            show().frame();
        }
        return;
    }
    if (G.stationaer[r] == 1) {
        G.a[r] += w - w / 10;
    } else {
        G.a[r] += w / 2;
    }
    if (G.haltung[r] < 3) show().sound("movesoundNoDelay");
}

// Puts back the facing saved by the first zielausrichtung. Does nothing when no aiming is pending.
void zielausrichtung_ende(int r) {
    if (r < 0 || r >= kRobotSlots || !G.zielblick[r]) return;
    G.a[r] = G.zielblick_a[r];
    G.zielblick[r] = false;
}

} // namespace tk
