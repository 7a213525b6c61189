#include "computer/stall_check.h"

#include "battlefield/grid.h"
#include "computer/movement.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/translate.h"

#include <string>

namespace tk {

namespace {

// Everything a real action leaves behind, summed up: it changes whenever a weapon fires
// (ammunition, readiness), damage lands (armour, internal damage, systems) or a robot leaves
// the game.
long long kampfspur() {
    long long summe = 0;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        summe += im_spiel(i) ? 1 : 1000003;
        summe += G.innenschaden[i] * 7LL;
        for (int z = 0; z < kZones; ++z)
            summe += G.zone[i][z] * 13LL;
        for (int s = 0; s < kSystems; ++s)
            summe += G.system[i][s] * 17LL;
        for (int w = 0; w < kWeaponSlots; ++w)
            summe += G.wafanzahl[i][w] * 19LL + G.wafbereit[i][w] * 23LL;
    }
    return summe;
}

// Smallest distance between two living robots of different sides; -1 when no pair exists.
int naechste_feinde() {
    int beste = -1;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (!im_spiel(i) || G.wf[i] < 0) continue;
        for (int j = i + 1; j <= G.maxrobG && j < kRobotSlots; ++j) {
            if (!im_spiel(j) || G.wf[j] < 0 || G.spieler[j] == G.spieler[i]) continue;
            const int d = rob_entfernung(i, j);
            if (beste < 0 || d < beste) beste = d;
        }
    }
    return beste;
}

// A person can always end a game from the game menu and may take as long as he likes; only
// battles in which every side left is a computer side are watched.
bool nur_computer() {
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (im_spiel(i) && G.comp[i] >= -98) return false;
    return true;
}

// In a DEFEND AREA mission every computer robot that is not escaping heads for the mission
// field and stays there, whichever side it is on (see Cmenu).
bool zum_missionsfeld(int i) {
    return G.mission == Mission::GebietVerteidigen && G.comp[i] < -99 &&
           G.automodus[i] != Automodus::Flucht;
}

// Why nobody makes progress, for the log and the state dump: nothing left to fire, nobody
// able to get at an enemy (terrain, line of sight, range), robots that could fight but are held
// at the field of a DEFEND AREA mission (every computer robot heads there and stays), or robots
// that could still fight.
std::string patt_grund() {
    bool bewaffnet = false, gehalten = false;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (!im_spiel(i) || G.wf[i] < 0 || kampfweite(i) <= 0) continue;
        bewaffnet = true;
        for (int j = 0; j <= G.maxrobG && j < kRobotSlots; ++j) {
            if (!im_spiel(j) || G.wf[j] < 0 || G.spieler[j] == G.spieler[i] ||
                !kann_bekaempfen(i, j))
                continue;
            if (!zum_missionsfeld(i)) return "weapons and movement left";
            gehalten = true;
        }
    }
    if (gehalten) return "held at the mission field";
    return bewaffnet ? "out of reach" : "no weapons left";
}

void patt_melden(const std::string& grund) {
    G.patt_grund = patt_grund();
    log("patt_pruefen: nur Computerseiten im Spiel, " + grund + " (" + G.patt_grund +
        ") -> Unentschieden");
    meldung("cls");
    kampfmeldung("(Patt! Nur Computerseiten im Spiel, keine kommt voran - Unentschieden|"
                 "Stalemate! Only computer sides left, none makes progress - draw)");
}

} // namespace

void tat_merken() {
    G.letzte_tat_uhr = G.zeitnowG;
}

bool patt_pruefen() {
    if (!nur_computer()) {
        // Not watched while a person plays (zero-time menu items included); the count
        // starts afresh once only computer sides are left.
        G.patt_uhr = G.zeitnowG;
        G.patt_uhr_gleich = 0;
        tat_merken();
        return false;
    }
    if (G.zeitnowG == G.patt_uhr) {
        if (++G.patt_uhr_gleich >= kPattDurchlaeufe) {
            patt_melden("die Uhr steht seit " + std::to_string(G.patt_uhr_gleich) + " Zuegen");
            return true;
        }
    } else {
        G.patt_uhr = G.zeitnowG;
        G.patt_uhr_gleich = 0;
    }

    const long long spur = kampfspur();
    const int abstand = naechste_feinde();
    if (spur != G.patt_spur) {
        G.patt_spur = spur;
        tat_merken();
    }
    // Coming closer is progress too, but only to a new closest approach: robots that step
    // to and fro in front of an obstacle do not count.
    if (abstand >= 0 && (G.patt_abstand < 0 || abstand < G.patt_abstand)) {
        G.patt_abstand = abstand;
        tat_merken();
    }
    if (G.zeitnowG < G.letzte_tat_uhr) tat_merken(); // a fresh battle or a loaded scenario
    if (G.zeitnowG - G.letzte_tat_uhr < kPattSpanne) return false;

    patt_melden("keine Aktion seit " + std::to_string(G.zeitnowG - G.letzte_tat_uhr) +
                " Zeiteinheiten");
    return true;
}

} // namespace tk
