// The visible chance test and the fall of a robot.
#include "movement/falling.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "movement/placing.h"
#include "platform/platform.h"

#include <string>

namespace tk {

namespace {

constexpr std::string_view kMogelnJa = "armvoU20";   // the event certainly happens
constexpr std::string_view kMogelnNein = "jkjgwJ73"; // it certainly does not

// Prints the same line into the message window and the robot panel.
void beide(const std::string& text) {
    kampfmeldung(text);
    robmeldung("print", text);
}

// The chance line reads "[Probability:p%] >roll". It is printed once with an empty roll and once
// with the number: p 40 and roll 57 give "[Probability:40%] >57".
void wuerfelzeilen(int n, std::string_view text, int p, const std::string& wurf) {
    const std::string chance = "[" + translate("(Warscheinlichkeit|Probability)") + ":" +
                               std::to_string(p) + "%] >" + wurf;
    kampfmeldung(G.name[n] + " " + std::string(text) + "  " + chance);
    robmeldung("print", G.name[n]);
    robmeldung("print", std::string(text));
    robmeldung("print", chance);
}

// The roll in front of the player: shown, waited for, rolled, shown again with the number.
int sichtbar_wuerfeln(int n, std::string_view text, int p) {
    // A human-controlled robot (comp 0) waits for a key. Any other robot waits two message pauses,
    // so the roll stays readable.
    wuerfelzeilen(n, text, p, "");
    G.mogelwort.clear();
    if (G.comp[n] == 0) {
        show().key_wait(n); // its player may set a cheat word meanwhile
    } else {
        beide(translate("$Taste  (warte...|wait...) "));
        show().pause(2 * G.meldungspause);
    }
    int r = platform::random(99) + 1;
    // -1 lies below any p from 0 up, so the event happens. 101 lies above any p up to 100, so it
    // does not. The word is cleared afterwards, so it affects only this roll.
    if (G.mogelwort == kMogelnJa) r = -1;
    if (G.mogelwort == kMogelnNein) r = 101;
    G.mogelwort.clear();
    meldung("y-2");
    robmeldung("y-4");
    wuerfelzeilen(n, text, p, std::to_string(r));
    return r;
}

void sturzgeraeusch(int x, int y) {
    // A field whose terrain is water gets its own fall sound.
    const bool wasser = hilf_feldinfo(x, y, -1).gelaende == Gelaendeart::Wasser;
    show().sound(wasser ? "wasserfallsound" : "fallsound");
    show().pause(G.meldungspause);
}

int feldhoehe(int x, int y) {
    return hilf_feldinfo(x, y, -1).hoehe;
}

} // namespace

int test_fallen_usw(int n, std::string_view modus_in, std::string_view text, int p) {
    if (n < 0 || n >= kRobotSlots) return 0;
    std::string modus(modus_in);
    // A robot that is out of the game or already lying (haltung 0) staggers silently.
    if (modus == "schwankt" && (G.zeit[n] > kOutOfGame - 1 || G.haltung[n] == 0))
        modus = "NOMESSAGEschwankt";
    bool still = false;
    // A silent test rolls without showing the die and prints no "lucky" line, but the panels below
    // are still reset.
    if (modus == "NOMESSAGEschwankt") {
        modus = "schwankt";
        still = true;
    }
    // Robots with standfest 1 never stagger. The early return also leaves meldungrob and farbrob
    // untouched.
    if (modus == "schwankt" && G.standfest[n] == 1) return 0;

    G.meldungrob = n;
    G.farbrob = n;
    log("proc test_fallen_usw");
    meldung("alt");
    robmeldung("cls");

    if (modus == "explosiontest") {
        show().sound("alarmsound");
        show().background_now("Spannung\\HGSound2_LAUT99_SpannungExplosion.WAV");
    } else if (modus == "hitzetest") {
        show().sound("alarmsound");
        show().background_now("Spannung\\HGSound2_LAUT99_SpannungAusfall.WAV");
    }

    bool geschieht = true;
    // p = -1 skips the roll, and the event happens. Otherwise it happens on r <= p: with p 40, 40
    // happens and 41 does not.
    if (p != -1) {
        const int r = still ? platform::random(99) + 1 : sichtbar_wuerfeln(n, text, p);
        geschieht = r <= p;
        if (!geschieht) {
            if (modus == "neustart") {
                show().sound("ausfallsound");
            } else if (modus == "Hijack") {
                beide(translate("(Übernahme fehlgeschlagen!|no hijacking!)"));
                show().pause(G.meldungspause);
            } else if (modus != "explosiontest" && modus != "aufstehen" && !still) {
                beide(translate("(Glück gehabt.....|fortune for you.....)"));
            }
        } else {
            if (modus == "neustart") {
                G.ausfall[n] = 0;
                show().sound("neustartsound");
                beide(translate("(Neustart....O.K..|starting .....O.K)"));
            } else if (modus == "Hijack") {
                beide(translate("(Übernahme läuft.....|hijacking.....)"));
            } else if (modus == "hitzetest") {
                G.ausfall[n] = -1;
                G.tarnschirm[n] = 0;
                G.wegmeldung[n] = ".";
                show().sound("ausfallsound");
                beide(translate(">>> (Betriebsausfall|shut down) !"));
                show().pause(G.meldungspause);
            }
            show().pause(G.meldungspause);
        }
    }

    log("proc test_fallen_usw ENDE");
    G.farbrob = -1;
    return geschieht ? -1 : 0;
}

int animation_fallen(int n) {
    log("proc animation_fallen");
    if (n < 0 || n >= kRobotSlots) return 0;
    int schwung = 30, schritt = 3;
    // The random sign sets the turn direction for both the airborne spin and the ground sway.
    if (platform::random(1) != 0) {
        schwung = -30;
        schritt = -3;
    }
    const bool auf_feld = im_feld(G.wf[n], G.sf[n]);

    // An airborne robot spins four times as far and, if there is a free neighbour, comes down
    // there instead of on its own field.
    if (G.haltung[n] > 2) {
        show().turn(n, G.a[n], G.a[n] + 4 * schwung, "AnimationSchwankt", 4 * schritt);
        if (auf_feld) {
            const Feld f = feld_nachbar_frei(n, G.wf[n], G.sf[n]);
            if (im_feld(f.x, f.y)) roboter_setzen(n, f.x, f.y);
        }
    } else if (platform::random(3) == 0 && G.zeit[n] < kOutOfGame) {
        show().turn(n, G.a[n], G.a[n] + schwung, "AnimationSchwankt", schritt);
    }

    G.a[n] = platform::random(5) * 60;
    G.haltung[n] = 0;
    G.befehlmove[n] = Befehl::Keiner;
    int felder = 1;
    // A robot off the grid counts one field, with no sound and no tumble.
    if (!auf_feld) return felder;
    sturzgeraeusch(G.wf[n], G.sf[n]);

    // Down the slope: each attempt picks a random free neighbour and rolls there if it is lower.
    for (int versuch = 0; versuch < 5; ++versuch) {
        const int h = feldhoehe(G.wf[n], G.sf[n]);
        const auto [x, y] = feld_nachbar_frei(n, G.wf[n], G.sf[n]);
        // Only a strictly lower field is taken. A failed attempt still uses one of the five, so a
        // fall covers at most 6 fields.
        if (!im_feld(x, y) || feldhoehe(x, y) >= h) continue;
        roboter_setzen(n, x, y);
        G.a[n] = platform::random(5) * 60;
        G.haltung[n] = 0;
        ++felder;
        sturzgeraeusch(x, y);
    }
    return felder;
}

Sturz fallen(int r) {
    // An index out of range gives the default Sturz, r = -1: nobody fell.
    if (r < 0 || r >= kRobotSlots) return {};
    return {r, animation_fallen(r)};
}

} // namespace tk
