/*
 * Makes the computer's extras decisions by choosing an entry among G.extras of the robot into
 * G.extra and G.extra_nr. The chosen extra is then handed to Extras_ausfuhren, and uebergeben does
 * nothing while G.extra is empty. The t = -1 forms only look at the entries; every other call
 * starts by clearing the choice. cmenu_extras calls the decisions in a fixed order, and
 * cmenu_extras itself carries out the hijack with its target.
 */
#include "computer/computer_extras.h"

#include "battlefield/grid.h"
#include "computer/target.h"
#include "core/game_state.h"
#include "core/log.h"
#include "extras/extras.h"

#include <string>

namespace tk {

namespace {

// rfind from position 0 matches only at the start, so this is a prefix test.
bool beginnt_mit(const std::string& s, std::string_view anfang) {
    return s.rfind(anfang, 0) == 0;
}

void leeren() {
    G.extra.clear();
    G.extra_nr = -1;
}

// Robot r carries out G.extra from slot G.extra_nr (a hijack on robot ziel).
void uebergeben(int r, int ziel = -1) {
    if (G.extra.empty()) return;
    Extras_ausfuhren(r, ziel);
}

// The counted extras (smoke, rocket jump): the range of the first entry of that word when it
// has uses left, else 0; with fragen false the extra is carried out.
int gezaehltes_extra(int r, std::string_view wort, bool fragen) {
    log("proc cExtras" + std::string(wort));
    leeren();
    for (int e = 0; e < kExtraSlots; ++e) {
        const std::string& eintrag = G.extras[r][e];
        // When carrying out, the last matching entry decides: an exhausted one empties G.extra, so
        // nothing is executed.
        if (!beginnt_mit(eintrag, wort)) continue;
        G.extra = eintrag;
        const int k = extra_anzahl(eintrag);
        log("proc cExtras" + std::string(wort) + " Anzahl=" + std::to_string(k));
        if (k <= 0) {
            G.extra.clear();
            // When asking, an exhausted entry ends the search with 0 even if a later entry has
            // uses left.
            if (fragen) return 0;
        } else {
            if (fragen) {
                const int weite = extra_weite(eintrag, wort.size());
                // The range is read before clearing, so asking leaves no extra chosen.
                leeren();
                return weite;
            }
            G.extra_nr = e;
        }
    }
    if (!G.extra.empty() && !fragen) uebergeben(r);
    return 0;
}

} // namespace

int cExtrasEject(int r, int t) {
    // Asking only needs an entry that is exactly "Eject"; carrying out chooses the last such slot.
    if (t == -1) {
        for (int e = 0; e < kExtraSlots; ++e)
            if (G.extras[r][e] == "Eject") return 1;
        return 0;
    }
    log("proc cExtrasEject");
    leeren();
    for (int e = 0; e < kExtraSlots; ++e)
        if (G.extras[r][e] == "Eject") {
            G.extra = "Eject";
            G.extra_nr = e;
        }
    uebergeben(r);
    return 0;
}

int cExtrasHijack(int r, int t) {
    if (t == -1) {
        for (int e = 0; e < kExtraSlots; ++e)
            if (G.extras[r][e] == "Hijack") return G.system[r][6] > 1 ? 1 : 0;
        return 0;
    }
    log("proc cExtrasHijack");
    leeren();
    const int ergebnis = hijack_pruefen(r, t).ergebnis;
    // Any check result other than 1 goes back unchanged; on success the first Hijack slot is
    // chosen but not executed here.
    if (ergebnis != 1) return ergebnis;
    for (int e = 0; e < kExtraSlots; ++e)
        if (G.extras[r][e] == "Hijack") {
            G.extra = "Hijack";
            G.extra_nr = e;
            break;
        }
    return 1;
}

int cExtrasSmoke(int r, int t) {
    return gezaehltes_extra(r, "Smoke", t == -1);
}

int cExtrasSpeedJump(int r, std::string_view modus) {
    // Every mode other than "Test" copies the jump destination into the extra target.
    if (modus != "Test") {
        G.extra_wf = G.sprung_wf;
        G.extra_sf = G.sprung_sf;
    }
    return gezaehltes_extra(r, "SpeedJump", modus == "Test");
}

void cExtrasOrbitstrike(int r, int t) {
    log("proc cExtrasOrbitstrike");
    leeren();
    const int p = G.spieler[r];
    for (int e = 0; e < kExtraSlots; ++e) {
        if (!beginnt_mit(G.extras[r][e], "OrbitStrike")) continue;
        // The side's orbit readiness time must not lie after the clock, and an invalid side index
        // refuses too.
        if (p < 0 || p >= kPlayers || G.orbitbereit[p] > G.zeitnowG) {
            leeren();
            return;
        }
        G.extra = G.extras[r][e];
        G.extra_nr = e;
    }
    // The strike needs a chosen extra and a valid robot target, whose field becomes the target.
    if (G.extra.empty() || t < 0 || t > G.maxrobG || t >= kRobotSlots) {
        leeren();
        return;
    }
    G.extra_wf = G.wf[t];
    G.extra_sf = G.sf[t];
    uebergeben(r);
}

void cExtrasTarnschirm(int r) {
    log("proc cExtrasTarnschirm");
    leeren();
    for (int e = 0; e < kExtraSlots; ++e)
        if (beginnt_mit(G.extras[r][e], "TarnSchirm") && G.tarnschirm[r] == 0) {
            G.extra = G.extras[r][e];
            G.extra_nr = e;
        }
    uebergeben(r);
}

void cmenu_extras(int n) {
    // Eject only with inner damage above 81 and an enemy within 100.
    if (G.innenschaden[n] > 81 && cExtrasEject(n, -1) == 1) {
        G.cziel = cNearestEnemy(n, "all", "");
        if (G.cziel >= 0 && rob_entfernung(n, G.cziel) < 100) cExtrasEject(n, G.cziel);
    }
    G.cziel = cNearestEnemy(n, "Betriebsausfall", "");
    if (G.cziel >= 0 && cExtrasHijack(n, G.cziel) == 1) {
        G.extra = "Hijack";
        uebergeben(n, G.cziel);
    }
    const int rauchweite = cExtrasSmoke(n, -1);
    // Smoke needs 200 degrees of headroom below the heat limit; the target must count as visible,
    // be in range and on the grid, and have no smoke still on its field.
    if (rauchweite > 0 && G.temp[n] + 200 < G.chitzelimit) {
        G.cziel = cNearestEnemy(n, "all", "");
        const int z = G.cziel;
        if (z >= 0 && G.sichtbar[z] >= -98 && rob_entfernung(n, z) < rauchweite &&
            im_feld(G.wf[z], G.sf[z]) && G.rauch_bis[G.wf[z]][G.sf[z]] < G.zeitnowG) {
            G.extra_wf = G.wf[z];
            G.extra_sf = G.sf[z];
            // A target other than -1 makes the call carry the smoke out at G.extra_wf / G.extra_sf
            // set just above.
            cExtrasSmoke(n, z);
        }
    }
    cExtrasTarnschirm(n);
    G.cziel = cNearestEnemy(n, "all", "prio_destroy");
    // No enemy (-1) makes the orbit strike clear its choice and do nothing.
    cExtrasOrbitstrike(n, G.cziel);
}

} // namespace tk
