#include "computer/computer_extras.h"

#include "computer/target.h"
#include "core/game_state.h"

namespace tk {

// The extras decisions come later; until then the computer never uses an extra.
int cExtrasEject(int, int) {
    return 0;
}
int cExtrasHijack(int, int) {
    return 0;
}
int cExtrasSmoke(int, int) {
    return 0;
}
int cExtrasSpeedJump(int, std::string_view) {
    return 0;
}
void cExtrasOrbitstrike(int, int) {}
void cExtrasTarnschirm(int) {}

void cmenu_extras() {
    const int n = G.n;
    if (G.innenschaden[n] > 81 && cExtrasEject(n, -1) == 1) {
        G.cziel = cNearestEnemy("all", "");
        if (G.cziel >= 0) cExtrasEject(n, G.cziel);
    }
    G.cziel = cNearestEnemy("Betriebsausfall", "");
    if (G.cziel >= 0) cExtrasHijack(n, G.cziel);
    cExtrasSmoke(n, -1);
    cExtrasTarnschirm(n);
    G.cziel = cNearestEnemy("all", "prio_destroy");
    cExtrasOrbitstrike(n, G.cziel);
}

} // namespace tk
