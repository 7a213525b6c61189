/*
 * Decides whether one robot can attack another with a weapon slot, and works out directions
 * between robots. attack_angreifbar walks the firing order. For each slot it uses
 * attack_check_waffe for rounds and recycle time, then attack_checken, which tests posture, range,
 * minimum range, firing arc and line of sight in that order and returns the first refusal.
 * winkel_zwischen turns pixel offsets into an absolute and a facing-relative angle for
 * schusswinkel and attack_schusswinkel_zu. Every value is read from the global G.
 */
#include "combat/attack_check.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/translate.h"
#include "platform/platform.h"

#include <cmath>
#include <string>

namespace tk {

namespace {

// What the player learns about a target hidden by the fog of war.
constexpr const char* kZielVerborgen = "(Ziel ?\?\?|Target ?\?\?)";

bool weapon_index(int w) {
    return w >= 0 && w < kWeaponSlots;
}

// Close-combat weapons: right hand, left hand, leg.
bool nahkampf(int art) {
    return art == 5 || art == 6 || art == 7;
}
// Ballistic missiles, crackers and Derevuzus fly over hills and forest.
bool steilfeuer(int art) {
    return art == 4 || art == 11 || art == 12;
}

// A sichtbar of -99 or below counts as hidden. The range and arc refusals then give only
// kZielVerborgen, so the text reveals no distance.
bool verborgen(int r) {
    return robot_index(r) && G.sichtbar[r] <= -99;
}

} // namespace

// The slot needs at least one round, and its wafbereit must not be later than the robot's own
// zeit; for example wafbereit 30 with zeit 30 gives JA.
int attack_check_waffe(int n, int wafnr) {
    if (!robot_index(n) || !weapon_index(wafnr)) return NEIN;
    if (G.wafanzahl[n][wafnr] >= 1 && G.wafbereit[n][wafnr] <= G.zeit[n]) return JA;
    return NEIN;
}

Sichtlinie attack_sichtlinie(int n, int n2, int w) {
    // An invalid robot gives ergebnis -3 with the other fields left at their defaults.
    if (!robot_index(n) || !robot_index(n2)) return {.ergebnis = -3};
    Sichtlinie s =
        sichtlinie(G.xpixel[n], G.ypixel[n], G.xpixel[n2], G.ypixel[n2], "nichtsmalen", 3, n, n2);
    // For high-angle fire only the result, forest and blocking point are overridden; the other
    // fields from sichtlinie stay.
    if (weapon_index(w) && steilfeuer(G.wafanimation[n][w])) {
        s.ergebnis = JA;
        s.wald = 0;
        s.sperre_x = s.sperre_y = -1;
    }
    return s;
}

Angriffspruefung attack_checken(int n, int n2, int w) {
    if (!robot_index(n) || !robot_index(n2) || !weapon_index(w)) {
        return {false, kZielVerborgen};
    }
    const int art = G.wafanimation[n][w];
    // Close combat is refused while the attacker lies (haltung 0).
    if (nahkampf(art) && G.haltung[n] == 0) {
        return {false, "(Da musst du wohl erst aufstehen|You have To stand up before attacking) !"};
    }
    const bool geheim = verborgen(n2);
    const int d = rob_entfernung(n, n2);
    // For example, range 200 and distance 230 gives "Target is 30 pix out of range".
    if (d > G.wafweite[n][w]) {
        return {false, geheim ? kZielVerborgen
                              : "(Ziel ist|Target is) " + std::to_string(d - G.wafweite[n][w]) +
                                    " pix (ausser Reichweite|aut of range) !"};
    }
    if (d < G.wafminweite[n][w]) {
        return {false, geheim ? kZielVerborgen
                              : "(Ziel ist|Target is) " + std::to_string(G.wafminweite[n][w] - d) +
                                    " pix (zu nah drann|to close by) !"};
    }
    const int winkel = attack_schusswinkel(n, n2);
    // The arc is ±60 degrees to either side of the facing; the leg (art 7) is exempt.
    if ((winkel > 60 || winkel < -60) && art != 7) {
        return {false, geheim ? kZielVerborgen
                              : "(Ziel ist ausserhalb des Schusswinkels|Target is out of angel) !"};
    }
    const Sichtlinie sicht = attack_sichtlinie(n, n2, w);
    // Only -2, fully covered, refuses; any other result passes. This refusal is given even for
    // hidden targets and carries the blocking point.
    if (sicht.ergebnis == -2) {
        return {false, translate("(Ziel ist vollkommen verdeckt|Target is covered) !"),
                sicht.sperre_x, sicht.sperre_y};
    }
    return {true, ""};
}

int attack_angreifbar(int n, int n2) {
    log("attack_angreifbar: auf Rob:" + std::to_string(n2));
    if (!robot_index(n)) return 0;
    int anzahl = 0;
    // Only digit characters count as slots, and a digit repeated in the order counts twice. Digits
    // past kWeaponSlots fail attack_check_waffe.
    for (const char c : G.waffenfolge[n]) {
        if (c < '0' || c > '9') continue;
        const int w = c - '0';
        if (attack_check_waffe(n, w) == JA) {
            log("attack_angreifbar: Waffe bereit:" + G.wafname[n][w]);
            const Angriffspruefung pruefung = attack_checken(n, n2, w);
            if (pruefung.erlaubt) {
                ++anzahl;
                log("attack_angreifbar: attack_checken=-1 (O.K.)");
            } else {
                log("attack_angreifbar: attackchecken NEGATIV:" + pruefung.meldung);
            }
        } else {
            log("attack_angreifbar: attack_check_waffe(n,wafnr)=-1 NEGATIV");
        }
    }
    return anzahl;
}

namespace {

// Direction from (x1, y1) to (x2, y2), and relative to the facing of robot n1 (-1: none).
Schusswinkel winkel_zwischen(int n1, int x1, int y1, int x2, int y2) {
    const int dx = x2 - x1;
    // Negated because screen y grows downward, so angles run counter-clockwise. For example dx =
    // -10, dy = 10 gives atan(-1) = -45, and +180 gives 135.
    const int dy = -(y2 - y1);
    // The same point gives zero for both angles.
    if (dx == 0 && dy == 0) return {};
    float w = 0;
    if (dx != 0) {
        w = static_cast<float>(std::atan(static_cast<float>(dy) / static_cast<float>(dx)) *
                               57.29578f);
        if (dx < 0) w += 180;
        if (w < 0) w += 360;
    } else {
        w = dy > 0 ? 90.0f : 270.0f;
    }
    Schusswinkel ergebnis;
    ergebnis.absolut = static_cast<int>(w);
    // The facing is subtracted and the result wrapped into -180..180, then rounded; absolut is
    // truncated instead. For example 135 with facing 300 gives -165.
    if (n1 >= 0) {
        w -= static_cast<float>(G.a[n1]);
        if (w > 180) w -= 360;
        if (w < -180) w += 360;
    }
    ergebnis.relativ = static_cast<int>(std::lround(w));
    return ergebnis;
}

} // namespace

Schusswinkel schusswinkel(int n1, int n2) {
    if (!robot_index(n1) || !robot_index(n2)) return {};
    return winkel_zwischen(n1, G.xpixel[n1], G.ypixel[n1], G.xpixel[n2], G.ypixel[n2]);
}

// An invalid robot gives 0, the same as straight ahead.
int attack_schusswinkel_zu(int n1, int x, int y) {
    if (!robot_index(n1)) return 0;
    return winkel_zwischen(n1, G.xpixel[n1], G.ypixel[n1], x, y).relativ;
}

int attack_schusswinkel(int n1, int n2) {
    return schusswinkel(n1, n2).relativ;
}

} // namespace tk
