#include "computer/veteran_extras.h"

#include "battlefield/grid.h"
#include "computer/computer_extras.h"
#include "computer/veteran_schaetzung.h"
#include "core/game_state.h"
#include "core/log.h"
#include "extras/extras.h"

#include <string>

namespace tk {

namespace {

bool hat_extra(int n, const std::string& anfang) {
    for (int e = 0; e < kExtraSlots; ++e)
        if (G.extras[n][e].rfind(anfang, 0) == 0) return true;
    return false;
}

// The strike lands 30 units later on the field: worth it on a robot that will still stand
// there (shut down, unable to move, lying), else on the most damaged one.
int orbitziel(const std::vector<int>& feinde) {
    int beste = -1, wert = -1;
    for (int e : feinde) {
        int w = G.innenschaden[e];
        if (G.ausfall[e] == JA || G.stationaer[e] == 1 || G.haltung[e] == 0) w += 200;
        if (w > wert) {
            wert = w;
            beste = e;
        }
    }
    return beste;
}

} // namespace

void veteran_extras(int n, const std::vector<int>& feinde) {
    if (feinde.empty()) return;
    if (cExtrasHijack(n, -1) == 1)
        for (int e : feinde)
            if (G.ausfall[e] == JA && cExtrasHijack(n, e) == 1) {
                log("veteran: Entern " + std::to_string(e));
                G.extra = "Hijack";
                Extras_ausfuhren(n, e);
                break;
            }
    // Smoke on an enemy's field costs its own shots half their chance: on the most dangerous
    // one within reach.
    const int rauchweite = cExtrasSmoke(n, -1);
    if (rauchweite > 0 && G.temp[n] + 200 < kAusfallHitze) {
        int ziel = -1;
        double gefahr = 0;
        for (int e : feinde) {
            if (rob_entfernung(n, e) >= rauchweite || !im_feld(G.wf[e], G.sf[e]) ||
                G.rauch_bis[G.wf[e]][G.sf[e]] >= G.zeitnowG)
                continue;
            const double b = bedrohung(e, n);
            if (b > gefahr) {
                gefahr = b;
                ziel = e;
            }
        }
        if (ziel >= 0) {
            log("veteran: Rauch auf " + std::to_string(ziel));
            G.extra_wf = G.wf[ziel];
            G.extra_sf = G.sf[ziel];
            cExtrasSmoke(n, ziel);
        }
    }
    // Cloaked, it is hit half as often: worth it once enemies are in sight.
    if (G.tarnschirm[n] == 0 && hat_extra(n, "TarnSchirm")) cExtrasTarnschirm(n);
    const int p = G.spieler[n];
    if (hat_extra(n, "OrbitStrike") && p >= 0 && p < kPlayers && G.orbitbereit[p] <= G.zeitnowG) {
        cExtrasOrbitstrike(n, orbitziel(feinde));
    }
}

} // namespace tk
