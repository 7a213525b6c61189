/*
 * Picks the enemy a computer robot deals with. One scan over living robots of other sides keeps
 * the nearest that passes the modus test, and with prio_destroy a priority target that passes the
 * same test replaces it. The choice and the priority search are written to G.cinfo[n].
 * cNearestEnemy keeps only the number.
 */
#include "computer/target.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "core/game_state.h"

#include <string>

namespace tk {

namespace {

bool hat_reichweite(int n, int d) {
    for (int w = 0; w < kWeaponSlots; ++w) {
        const std::string& name = G.wafname[n][w];
        if (name.empty() || name == "cancel") continue;
        // A weapon counts when d lies inside its band, both ends included; e.g. minimum 60 and
        // range 300 accept 60 to 300. Rounds left are not checked.
        if (G.wafminweite[n][w] <= d && d <= G.wafweite[n][w]) return true;
    }
    return false;
}

enum class Modus { All, Betriebsausfall, Range, Angreifbar, Unbekannt };

Modus modus_lesen(std::string_view modus) {
    if (modus == "all") return Modus::All;
    if (modus == "Betriebsausfall") return Modus::Betriebsausfall;
    if (modus == "range") return Modus::Range;
    if (modus == "angreifbar") return Modus::Angreifbar;
    // An unknown word qualifies no robot, so the result is -1.
    return Modus::Unbekannt;
}

bool qualifiziert(Modus m, int n, int i, int d) {
    switch (m) {
    case Modus::All:
        return true;
    case Modus::Betriebsausfall:
        return G.ausfall[i] == JA;
    case Modus::Range:
        return hat_reichweite(n, d);
    case Modus::Angreifbar:
        return attack_angreifbar(n, i) > 0;
    case Modus::Unbekannt:
        return false;
    }
    return false;
}

} // namespace

Gegnerwahl gegner_waehlen(int n, std::string_view modus, std::string_view prio) {
    const Modus m = modus_lesen(modus);
    if (m == Modus::Unbekannt)
        G.fehlertext = "modus$ unbekannt in cNearestEnemy" + std::string(modus);
    const bool prio_destroy = prio == "prio_destroy";
    if (!prio_destroy && !prio.empty())
        G.fehlertext = "prio$ unbekannt in cNearestEnemy" + std::string(prio);

    int ergebnis = -1;
    int such = -1;
    int gefunden = -1;
    if (ist_roboter(n)) {
        int beste = kOutOfGame;
        // beste starts at kOutOfGame, and only a strictly nearer robot is tested, so ties keep the
        // lower number.
        for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
            if (G.zeit[i] >= kOutOfGame) continue;
            if (G.spieler[i] == G.spieler[n]) continue;
            const int d = rob_entfernung(n, i);
            if (d >= beste) continue;
            if (qualifiziert(m, n, i, d)) {
                ergebnis = i;
                beste = d;
            }
        }

        if (prio_destroy) {
            if (ist_roboter(G.missionrob) && G.spieler[G.missionrob] != G.spieler[n])
                such = G.missionrob;
            // auto_rob[n] takes precedence over the mission robot whenever it is a robot, and the
            // priority target must pass the same modus test however far away it is.
            if (ist_roboter(G.auto_rob[n])) such = G.auto_rob[n];
            if (such >= 0 && qualifiziert(m, n, such, rob_entfernung(n, such))) gefunden = such;
        }
        if (gefunden >= 0) ergebnis = gefunden;
    }

    // This is true only when a priority target was named but failed the test, e.g. such 4 with
    // gefunden -1; with no search both are -1.
    const bool abweichung = such != gefunden;
    if (ist_roboter(n))
        G.cinfo[n] = "such= " + std::to_string(such) + "   found= " + std::to_string(gefunden) +
                     "   RETURN nr=" + std::to_string(ergebnis) + "   " + std::string(modus) + " " +
                     std::string(prio) + "  " + (abweichung ? "PrioAbweichung" : "");
    return {ergebnis, abweichung};
}

int cNearestEnemy(int n, std::string_view modus, std::string_view prio) {
    return gegner_waehlen(n, modus, prio).ziel;
}

} // namespace tk
