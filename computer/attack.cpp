/*
 * Carries out the computer's group fire. A due "E_Angriff" event first replaces the attacker,
 * forces the weapon and moves the coordinate point onto the event's field. Each digit of the
 * robot's firing order names a weapon, which waffe_frei checks before it is fired. A fired weapon
 * is prepared, rolled, announced and executed, and the robot's facing is restored afterwards. At
 * the end the shots are charged in time.
 */
#include "computer/attack.h"

#include "battlefield/grid.h"
#include "combat/aim.h"
#include "combat/attack_check.h"
#include "combat/firing.h"
#include "computer/stall_check.h"
#include "core/battle_log.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "movement/turn.h"
#include "platform/platform.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

bool ist_slot(int i) {
    return i >= 0 && i < kRobotSlots;
}

std::string etikett(int i, const char* leer) {
    // Out-of-range indices are labelled with the given prefix, so logging never indexes the arrays
    // with them.
    if (!ist_slot(i)) return std::string(leer) + std::to_string(i);
    return G.name[i] + std::to_string(i) + " ";
}

// Makes the coordinate point stand on the field of the due event and returns the target:
// the point, or the highest living robot on that field.
int event_ziel_vorbereiten(int xfeld, int yfeld) {
    const int punkt = G.maxrobG + 1;
    // The point uses the slot after the last robot; without such a slot there is no target.
    if (!ist_slot(punkt)) return -1;
    G.name[punkt] = " KoordinatenPunkt [c_attack:E_Angriff] ";
    G.wf[punkt] = xfeld;
    G.sf[punkt] = yfeld;
    G.xpixel[punkt] = feld_xpixel(xfeld, yfeld);
    G.ypixel[punkt] = feld_ypixel(yfeld);
    int ziel = punkt;
    for (int j = 0; j <= G.maxrobG; ++j) {
        // A zeit below kOutOfGame picks robots still in play; the point's position is set even
        // when a robot becomes the target.
        if (G.wf[j] == xfeld && G.sf[j] == yfeld && G.zeit[j] < kOutOfGame) {
            log("cAttack: Event E_Angriff da steht auch einer");
            ziel = j;
        }
    }
    return ziel;
}

// Whether weapon w of robot n is ready, may attack ziel and stays below the heat limit; the
// log names the first reason against it.
bool waffe_frei(int n, int w, int ziel, int limit, std::string& ablehnung) {
    if (attack_check_waffe(n, w) != JA) {
        log("cAttack: attack_check_waffe(n,wafnr)=-1 NEGATIV");
        return false;
    }
    log("cAttack: Waffe bereit:" + G.wafname[n][w]);
    const Angriffspruefung pruefung = attack_checken(n, ziel, w);
    // The message is stored whether or not the check allows the attack, so the report keeps the
    // last weapon's message.
    ablehnung = pruefung.meldung;
    if (!pruefung.erlaubt) {
        log("cAttack: attackchecken NEGATIV:" + pruefung.meldung);
        return false;
    }
    log("cAttack: attack_checken=-1 (O.K.)");
    // Reaching the limit exactly already refuses the shot.
    if (G.temp[n] + G.wafhitze[n][w] >= limit) {
        log("cAttack:temp(n)=" + std::to_string(G.temp[n]) + " Temperatur zu hoch für Angriff!");
        return false;
    }
    return true;
}

} // namespace

int cAttack(int n, int ziel, int cAttack_anzahl, int limit) {
    return cAttack_bericht(n, ziel, cAttack_anzahl, limit).schuesse;
}

Angriffsbericht cAttack_bericht(int n, int ziel, int cAttack_anzahl, int limit) {
    Angriffsbericht bericht;
    log("==>");
    log("zeitnowG=" + std::to_string(G.zeitnowG));
    log("cAttack:START cAttack_anzahl=" + std::to_string(cAttack_anzahl));
    log("cAttack:" + etikett(n, "n=") + " greift " + etikett(ziel, "n2=") + "an");

    int vorgabe = -1;
    const int ev = G.ev_nrG;
    if (ev < 0 || ev >= kEventSlots) {
        log("cAttack: KEIN Event ev_nrG=-1");
    } else {
        log("cAttack: Event ev_nrG>-1");
        if (G.ev_name[ev] == "E_Angriff") {
            log("cAttack: Event E_Angriff ");
            // Event values 1 and 2 give the field, 3 the attacker and 4 the forced weapon; they
            // override the arguments passed in.
            n = G.ev_wert[ev][3];
            vorgabe = G.ev_wert[ev][4];
            ziel = event_ziel_vorbereiten(G.ev_wert[ev][1], G.ev_wert[ev][2]);
            log("cAttack: Event E_Angriff " + etikett(n, "n=") + " greift " + etikett(ziel, "n2=") +
                "an");
        } else {
            log("cAttack: Event ABER KEIN E_Angriff ");
        }
    }

    // A call without a real target or attacker fires nothing (and still costs the wait).
    if (n < 0 || n > G.maxrobG || !ist_slot(ziel)) {
        hilf_zeit_add(n, 2);
        log("cAttack Ende");
        return bericht;
    }

    int schuesse = 0;
    const std::string folge = G.waffenfolge[n];
    for (const char zeichen : folge) {
        const int stelle = zeichen - '0';
        const int w = vorgabe >= 0 ? vorgabe : stelle;
        bericht.waffe = w;
        if (w < 0 || w >= kWeaponSlots) continue;

        if (waffe_frei(n, w, ziel, limit, bericht.ablehnung)) {
            log("cAttack: nicht zu heiss");
            const bool derevuzu = ist_derevuzu(n, w);
            if (derevuzu) log("cAttack: Derevuzu (wafanimation(n,wafnr)=12)");
            // Without a forced weapon a Derevuzu weapon only books a new target area and returns
            // at once, skipping the time charge at the end of this function.
            if (derevuzu && vorgabe < 0) {
                log("cAttack: Derevuzu wafnr_vorgabe=-1 // KEIN Eventgeführter Angriff mit "
                    "Waffenvorgabe");
                log("cAttack: Derevuzu //dann NUR neue TargetArea wählen");
                derevuzu_buchen(n, w, ziel, Schuetze::computer);
                tat_merken();
                log("cAttack: Derevuzu UND RAUS (rocedureReturn -1)");
                bericht.schuesse = -1;
                return bericht;
            }

            const Schussvorbereitung v = schuss_vorbereiten(n, ziel, w);
            // The roll is capped at 95 even though p is uncapped.
            const int chance = std::min(v.chance.p, 95);
            const int wurf = platform::random(100);

            meldung("cls");
            robmeldung("cls");
            // Aiming turns the robot; its former facing is put back once the shot is done.
            const int blick = G.a[n];
            zielausrichtung(n, ziel);
            const std::string text = G.name[n] + "  (zielt mit|aims with) " + G.wafname[n][w] +
                                     " (auf|at)  " + G.name[ziel] +
                                     " [(Trefferwarscheinlichkeit|HitChance) " +
                                     std::to_string(chance) + " %] > ";
            log("cAttack:" + text);
            meldung("print", text);
            if (derevuzu) {
                meldung("print", "");
                meldung("print", "$Hilftext " + v.chance.info);
                // Only Derevuzu shots show the explanation, and they wait for a key only when comp
                // is 0.
                if (G.comp[n] == 0) show().key_wait(n);
            }
            meldung("cls");
            robmeldung("cls");
            log("cAttack:" + text + std::to_string(wurf));
            const bool treffer = trifft(chance, wurf);
            kampfmeldung(text + std::to_string(wurf) + treffer_wort(treffer));
            schuss_ausfuehren(n, ziel, w, treffer);
            G.a[n] = blick;
            zielausrichtung_ende(n);
            ++schuesse;
            // Only fired shots use up the count; the break after every weapon means a count of 0
            // or less stops after the first weapon tried.
            --cAttack_anzahl;
        }
        if (cAttack_anzahl < 1) break;
    }

    if (schuesse > 0) {
        // Three shots cost 3 * 4 + 6 = 18 time units.
        hilf_zeit_add(n, schuesse * 4 + 6);
        tat_merken();
    } else {
        hilf_zeit_add(n, 2);
    }
    log("cAttack Ende");
    bericht.schuesse = schuesse;
    return bericht;
}

} // namespace tk
