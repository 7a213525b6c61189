#include "computer/computer_extras.h"

#include "battlefield/grid.h"
#include "computer/target.h"
#include "core/game_state.h"
#include "extras/extras.h"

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
        if (G.cziel >= 0 && rob_entfernung(n, G.cziel) < 100) cExtrasEject(n, G.cziel);
    }
    G.n = n;
    G.cziel = cNearestEnemy("Betriebsausfall", "");
    if (G.cziel >= 0 && cExtrasHijack(n, G.cziel) == 1) {
        G.extra = "Hijack";
        G.n2 = G.cziel;
        Extras_ausfuhren();
    }
    G.n = n;
    const int rauchweite = cExtrasSmoke(n, -1);
    if (rauchweite > 0 && G.temp[n] + 200 < G.chitzelimit) {
        G.cziel = cNearestEnemy("all", "");
        const int z = G.cziel;
        if (z >= 0 && G.sichtbar[z] >= -98 && rob_entfernung(n, z) < rauchweite &&
            im_feld(G.wf[z], G.sf[z]) && G.rauch_bis[G.wf[z]][G.sf[z]] < G.zeitnowG)
            cExtrasSmoke(n, z);
    }
    G.n = n;
    cExtrasTarnschirm(n);
    G.n = n;
    G.cziel = cNearestEnemy("all", "prio_destroy");
    cExtrasOrbitstrike(n, G.cziel);
    G.n = n;
}

} // namespace tk
