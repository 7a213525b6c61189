// Commands that take a robot to a field: the destination, terrain refusals and warnings,
// collisions with pushes and bumps, the animation, and the stagger tests afterwards.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "movement/falling.h"
#include "movement/move_cost.h"
#include "movement/move_internal.h"
#include "movement/placing.h"
#include "platform/platform.h"

#include <algorithm>

namespace tk {

namespace {

// Clears the message window and prints the text; a robot steered directly by a human then
// waits for a key so that the player sees why.
void melden(int n, const std::string& text) {
    meldung("cls");
    kampfmeldung(text);
    if (G.comp[n] == 0) show().key_wait(n);
}

bool in_der_luft(int r) {
    return G.haltung[r] >= 3;
}

// The robot a move meets on its target field: preferably one on the level the mover ends on.
// A flyer over a ground robot must not hide it, or two ground robots would end on one field.
int getroffener_roboter(int n, int tx, int ty, Befehl befehl) {
    const bool luft = befehl == kLanding ? false : befehl == kJumpUp ? true : in_der_luft(n);
    const int letzter = std::min(G.maxrobG, kRobotSlots - 1);
    int anderer = -1;
    for (int i = 0; i <= letzter; ++i) {
        if (i == n || G.wf[i] != tx || G.sf[i] != ty) continue;
        if (in_der_luft(i) == luft) return i;
        if (anderer < 0) anderer = i;
    }
    return anderer;
}

// Reacts to the destination's feld_frei code; false when the move is refused.
bool ziel_pruefen(int n, int g, Befehl befehl) {
    const std::string& name = G.name[n];
    switch (g) {
    case -50:
        melden(n,
               name + translate("( kann nicht durchs Gebirge!| can not move in the mountains!)"));
        return false;
    case -51:
        melden(n, name + translate("( kann nicht durch Wald!| can not move through wood!)"));
        return false;
    case -10:
        melden(n, "Warnung! " + name + translate("( ist nicht wasserdicht!| is not waterresist!)"));
        return true;
    case -100:
        melden(n, name + translate("( das wird nicht leicht!| this would not be easy!)"));
        return true;
    default:
        break;
    }
    if (g >= 0 && befehl == kJumpingShort) {
        melden(
            n,
            name +
                translate(
                    "( dort ist kein geeigneter Landepunkt!| there is not a good landingarea!)"));
        return false;
    }
    // Any other code below -1 (off the grid) is no field to go to.
    return g >= -1;
}

// Robot n tries to push robot g one field along direction d; false when it bumps instead.
bool schieben(int n, int g, int d) {
    if (G.unschiebbar[g] != 0) return false;
    const int kraft = platform::random(G.gewicht[n]) + platform::random(G.gewicht[n]);
    if (kraft <= G.gewicht[g] / 2) return false;
    G.befehlmove[g] = Befehl::Keiner;
    const int x = feld_nachbarfeld(G.wf[g], G.sf[g], d, "X", 1);
    const int y = feld_nachbarfeld(G.wf[g], G.sf[g], d, "Y", 1);
    if (x == -1 || y == -1 || feld_frei(g, x, y) != -1) return false;
    roboter_setzen(g, x, y);
    return true;
}

struct Animation {
    const char* art;
    int tempo;
};

Animation animation_fuer(int n, Befehl befehl) {
    const bool typ8 = G.robart[n] == 8;
    if (befehl == kRunning) return {"AnimationRun", typ8 ? 3 : 15};
    if (befehl == kBump) return {"AnimationRun", typ8 ? 22 : 30};
    if (befehl == kJumpingShort) return {"AnimationJumpRocket", 8};
    return {"AnimationRun", typ8 ? 2 : 10};
}

// Gyro trouble, rough ground, cliffs and landings after a move without collision.
Sturz schwanken_nach_bewegung(int n, Befehl befehl) {
    if (G.haltung[n] <= 0 || !im_feld(G.wf[n], G.sf[n])) return {};
    const int risiko = hilf_feldinfo(G.wf[n], G.sf[n], n).risiko;
    log(wort(befehl));
    const int kreisel = G.system[n][4];

    if ((befehl == kRunning && platform::random(100) < risiko) || risiko == 999) {
        int p = std::min(110 - kreisel, 70);
        std::string text =
            "(schwieriges Gelände zum rennen! Sturz droht|difficult area for running! "
            "Probably falling down)!";
        if (risiko == 999 && !in_der_luft(n)) {
            text = "(unmögliches Gelände ! Droht abzurutschen|impossible area! Probably falling "
                   "down)!";
            p = 90;
        }
        if (test_fallen_usw(n, "schwankt", translate(text), p) == -1) return fallen(n);
        return {};
    }
    if (befehl == kLanding) {
        // p is the chance of a safe landing here: a result of 0 means the robot comes down hard.
        const int p = std::max(kreisel - 15, 30);
        int sicher;
        if (G.sprungzeit[n] != 0)
            sicher =
                test_fallen_usw(n, "NOMESSAGEschwankt",
                                translate("( versuche sichere Landung |tries save landing )!"), p);
        else
            sicher =
                test_fallen_usw(n, "schwankt",
                                translate("( JumpTreibstoff zu Ende!!! Versuche Notlandung !| No "
                                          "more Jumpfuel !!! Try emergency landing !)!"),
                                p);
        // A robot that never falls answers every stagger test with 0; it lands safely.
        if (sicher == 0 && G.standfest[n] != 1) return fallen(n);
        return {};
    }
    if (platform::random(100) > kreisel) {
        const int p = std::min(110 - kreisel, 70);
        const std::string text =
            "(Kreiselkompass gestört! Sturz droht |Gyro malfunction!| Probably falling down )!";
        if (test_fallen_usw(n, "schwankt", translate(text), p) == -1) return fallen(n);
    }
    return {};
}

} // namespace

Bewegungsschritt bewegen_feld(int n, Befehl befehl) {
    const int sx = G.xpixel[n], sy = G.ypixel[n];
    const int d = befehl == kWalkingBackward ? G.a[n] + 180 : G.a[n];
    const int schritte = befehl == kJumpingShort ? 3 : 1;
    int tx = G.wf[n], ty = G.sf[n];
    if (befehl != kLanding && befehl != kJumpUp) {
        tx = feld_nachbarfeld(G.wf[n], G.sf[n], d, "X", schritte);
        ty = feld_nachbarfeld(G.wf[n], G.sf[n], d, "Y", schritte);
    }
    if (tx == -1 || ty == -1 || !im_feld(tx, ty)) {
        return {schwanken_nach_bewegung(n, befehl)};
    }

    G.ziel_xpixel = feld_xpixel(tx, ty);
    G.ziel_ypixel = feld_ypixel(ty);
    G.movemarke = 1;
    int g = feld_frei(n, tx, ty);
    if (g >= 0) g = getroffener_roboter(n, tx, ty, befehl);
    bool erlaubt = ziel_pruefen(n, g, befehl);
    if (erlaubt && (g == kWarnungWasser || g == kWarnungKlippen)) {
        // The terrain warning comes before the look for robots; one standing there is met all
        // the same, or two ground robots would end on one field.
        g = getroffener_roboter(n, tx, ty, befehl);
        if (g >= 0) erlaubt = ziel_pruefen(n, g, befehl);
    }
    G.ziel_xpixel = -1;
    G.movemarke = -1;
    if (!erlaubt) {
        return {schwanken_nach_bewegung(n, befehl)};
    }

    bool kollision = false, rempeln = false;
    if (g >= 0 && g < kRobotSlots) {
        const bool gleiche_ebene = in_der_luft(n) == in_der_luft(g);
        // A ground robot walks under a flying one (and a flyer over a ground robot) freely;
        // taking off or landing on a shared field meets the other robot.
        if (gleiche_ebene || befehl == kLanding || befehl == kJumpUp) {
            kollision = true;
            show().sound("treffersound");
            if (!schieben(n, g, d)) {
                G.befehlmove[n] = kBump;
                rempeln = true;
            }
        }
    }

    int ex = 0, ey = 0;
    if (!rempeln) {
        roboter_setzen(n, tx, ty);
        ex = G.xpixel[n];
        ey = G.ypixel[n];
    } else {
        ex = (G.xpixel[n] + G.xpixel[g]) / 2;
        ey = (G.ypixel[n] + G.ypixel[g]) / 2;
    }

    const Befehl gezeigt = rempeln ? kBump : befehl;
    const Animation anim = animation_fuer(n, gezeigt);
    if (gezeigt == kJumpingShort) {
        G.temp[n] += 400;
        G.haltung[n] = 4;
        show().path(n, sx, sy, ex, ey, anim.art, anim.tempo);
        show().pause(100);
        G.haltung[n] = 2;
        show().sound("landingsound");
    } else {
        show().path(n, sx, sy, ex, ey, anim.art, anim.tempo);
        if (gezeigt == kLanding) G.haltung[n] = 2;
        if (gezeigt == kJumpUp) G.haltung[n] = 3;
    }

    if (rempeln) {
        G.befehlmove[n] = Befehl::Keiner;
        const int a_n = G.a[n], a_g = G.a[g];
        G.a[n] += platform::random(30) - 15;
        G.a[g] += platform::random(30) - 15;
        show().sound("treffersound");
        show().pause(500); // the jolted robots are shown
        G.a[n] = a_n;
        G.a[g] = a_g;
        roboter_setzen(n, G.wf[n], G.sf[n]);
    }

    if (kollision) return {{}, g};
    return {schwanken_nach_bewegung(n, befehl)};
}

} // namespace tk
