// Carrying out the pending command of the robot whose turn it is: turns and standing up here,
// the commands that go to a field in move_field.cpp.
#include "movement/move.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "movement/falling.h"
#include "movement/move_cost.h"
#include "movement/move_internal.h"
#include "platform/platform.h"

#include <algorithm>

namespace tk {

namespace {

void drehen(int n, int richtung) {
    const int alt = G.a[n];
    int neu = alt + 60 * richtung;
    if (neu >= 360) neu -= 360;
    if (neu < 0) neu += 360;
    G.a[n] = neu;
    const int schritt = (G.stationaer[n] == 1 ? 60 : 45) * richtung;
    // The animation gets the unwrapped end so that a turn across 0 degrees still shows.
    show().turn(n, alt, alt + 60 * richtung, "AnimationTurn", schritt);
}

Sturz aufstehen(int n) {
    const int p = std::max(G.system[n][4] - 10, 30);
    const int r = test_fallen_usw(n, "aufstehen",
                                  translate("(versucht aufzustehen | is trying to stand up )!"), p);
    G.haltung[n] = 2;
    if (platform::random(1) == 0)
        show().turn(n, G.a[n] - 15, G.a[n] + 15, "AnimationSchwankt", 5);
    else
        show().turn(n, G.a[n] + 15, G.a[n] - 15, "AnimationSchwankt", -5);
    if (r == 0) return fallen(n);
    show().sound("movesound");
    return {};
}

bool feldbefehl(Befehl befehl) {
    return befehl == kRunning || befehl == kWalking || befehl == kWalkingBackward ||
           befehl == kLanding || befehl == kJumpUp || befehl == kJumpingShort;
}

} // namespace

Bewegungsschritt bewegen(int n) {
    log("proc bewegen start");
    if (n < 0 || n >= kRobotSlots) return {};
    // Any executed command restarts entrenchment.
    if (G.deckung[n] != -1) G.deckung[n] = G.zeitnowG;

    const Befehl befehl = G.befehlmove[n];
    if (feldbefehl(befehl)) return bewegen_feld(n, befehl);
    if (befehl == kTurnLeft)
        drehen(n, 1);
    else if (befehl == kTurnRight)
        drehen(n, -1);
    else if (befehl == kStandingUp)
        return {aufstehen(n)};
    return {};
}

Sturz nach_kollision_schwanken(int r, int p) {
    const std::string text =
        translate("(schwankt! Sturz droht |is staggering! Probably falling down )!");
    if (test_fallen_usw(r, "schwankt", text, p) == -1) return fallen(r);
    return {};
}

void bewegen_ende() {
    log("proc bewegen ende");
}

} // namespace tk
