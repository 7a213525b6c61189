// The extras of the ZorozEvizu: leaving the cockpit, and taking over a shut-down enemy.
#include "battlefield/grid.h"
#include "combat/victory.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "extras/extras.h"
#include "extras/extras_internal.h"
#include "movement/automove.h"
#include "movement/falling.h"
#include "movement/turn.h"
#include "platform/platform.h"

namespace tk {

void extra_eject(int n) {
    hilf_zeit_add(n, 5);
    // Far above the heat of certain explosion: the robot blows up at its next turn.
    G.temp[n] += 14763;
    G.meldungrob = n;
    meldung("cls");
    robmeldung("cls");
    doppelmeldung(n, G.name[n] + " ....");
    doppelmeldung(n, translate(">>>>> (ZorozEvizu verlässt Cocpit|ZorozEvizu is leaving Cocpit)"));
    show().sound("lukesound");
    show().pause(G.meldungspause);
    // The pilot flies to the top edge at y 1, moving up to 400 pixels towards the middle:
    // leftwards from right of x 500, rightwards otherwise.
    const int x = G.xpixel[n] > 500 ? G.xpixel[n] - platform::random(400)
                                    : G.xpixel[n] + platform::random(400);
    show().path(n, G.xpixel[n], G.ypixel[n], x, 1, "Eject", 20);
    doppelmeldung(n, translate(">>>>> (Countdown läuft...|running Countdown...)"));
    show().pause(G.meldungspause);
    // Any pending move is dropped.
    G.befehlmove[n] = Befehl::Keiner;
    G.zeitmove[n] = 0;
}

Hijackpruefung hijack_pruefen(int n, int n2) {
    bool hat = false;
    // Only an entry spelt exactly "Hijack" counts.
    for (int e = 0; e < kExtraSlots; ++e)
        if (G.extras[n][e] == "Hijack") hat = true;
    if (!hat) return {0, ""};
    // system[n][6] counts ZorozEvizus. A success moves one over and the hijacker must keep one, so
    // at least two are needed.
    if (G.system[n][6] < 2) return {0, "You must have more then 1 Zorozevizu to hijack!"};
    // The target must be in the game and no farther away than one field spacing plus 2 pixels.
    if (n2 < 0 || n2 > G.maxrobG || n2 >= kRobotSlots || G.zeit[n2] >= kOutOfGame ||
        rob_entfernung(n, n2) > feld_xabstand + 2)
        return {-1, "Target is out of range!"};
    if (G.ausfall[n2] == 0) return {-2, "Target must shut down before hijacking!"};
    return {1, ""};
}

namespace {

// A person's robot waits for a key, any other for the message pause.
void taste_oder_pause(int r) {
    if (G.comp[r] == 0)
        show().key_wait(r);
    else
        show().pause(G.meldungspause);
}

void strahl(int n, int n2) {
    show().sound("lasersound");
    G.strahl_farbe = 0x00FFFF;
    G.strahl_breite = 20;
    G.strahl_x1 = G.xpixel[n];
    G.strahl_y1 = G.ypixel[n];
    // Four frames, 50 ms apart, redraw the beam with its end slightly jittered.
    for (int t = 0; t < 200; t += 50) {
        // The jitter is only drawn, so it takes the looks' dice.
        G.strahl_x2 = G.xpixel[n2] + platform::random_looks(2) - 1;
        G.strahl_y2 = G.ypixel[n2] + platform::random_looks(2) - 1;
        show().frame();
        show().pause(50);
    }
    // -1 switches the beam off.
    G.strahl_farbe = -1;
    show().sound("gunsound");
    show().effect("hijack", G.xpixel[n2] + platform::random_looks(10) - 5,
                  G.ypixel[n2] + platform::random_looks(10) - 5);
}

} // namespace

void extra_hijack(int n, int n2) {
    const Hijackpruefung pruefung = hijack_pruefen(n, n2);
    if (pruefung.ergebnis != 1) {
        doppelmeldung(n, "Hijack nicht möglich! " + pruefung.grund);
        taste_oder_pause(n);
        return;
    }
    strahl(n, n2);
    // The attempt is a test under Probe::Hijack with the value 70; only JA is a success.
    const int erfolg =
        test_fallen_usw(n, Probe::Hijack,
                        translate("(Übernahmeversuch auf|is trying to hijack) ") + G.name[n2], 70);
    if (erfolg == JA) {
        show().sound("lukesound");
        doppelmeldung(n, ">>>>> " + G.name[n2] +
                             translate(" (ist vom Gegner übernommen worden|is hijacked)"));
        taste_oder_pause(n2);
        // The target changes side, both robots' automoves stop, and the target's spur is cleared.
        G.spieler[n2] = G.spieler[n];
        automove_stoppen(n);
        automove_stoppen(n2);
        G.spur_x[n2] = G.spur_y[n2] = 0;
        // The control follows the hijacker: a computer's robot gets -100, a person's robot gets 0.
        G.comp[n2] = G.comp[n] < -99 ? -100 : 0;
        G.veteran[n2] = G.veteran[n]; // the hijacker's player steers it from now on
        // The target ends with exactly one ZorozEvizu and the hijacker loses one.
        G.system[n2][6] = 1;
        G.system[n][6] -= 1;
        G.zielG = n2;
        show().damage_marks("Hijack");
        G.zielG = -1;
        log("Hijack: " + G.name[n2] + " gehoert jetzt Spieler " + std::to_string(G.spieler[n]));
        // Checked at once, since the take-over can leave only one side in the game.
        gewinner_nach_uebernahme(n);
        // When random(4) gives 1, the captured robot takes 9763 heat and its next turn is set
        // within 20 time units of now.
        if (platform::random(4) == 1) {
            G.temp[n2] += 9763;
            G.zeit[n2] = G.zeitnowG + platform::random(20);
        }
    } else {
        doppelmeldung(n, translate("(Zorozevizu verloren!|Zorozevizu Lost!)"));
        show().pause(G.meldungspause);
        automove_stoppen(n);
        // A failed attempt also costs the hijacker one ZorozEvizu.
        G.system[n][6] -= 1;
    }
    // Success and failure both charge 20 time units, while the refusal above returns without
    // charging any.
    hilf_zeit_add(n, 20);
}

} // namespace tk
