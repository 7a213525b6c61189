#include "combat/destruction.h"

#include "computer/computer_turn.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/victory.h"
#include "platform/platform.h"
#include "presentation/robot_images.h"
#include "ui/game_menu.h"
#include "ui/texts.h"

#include <string>

namespace tk {

void wrack_markieren(int r) {
    const int slot = r + kLiegendSprite;
    if (!platform::sprite_exists(slot)) return;
    const auto bild = platform::DrawingScope::sprite(slot);
    if (!bild.ok()) return;
    auto zufall = platform::random_looks;
    for (int i = 0; i < 6; ++i) {
        const int g = zufall(150);
        platform::line_xy(zufall(15) + 10, zufall(15) + 10, zufall(15) + 10, zufall(15) + 10,
                          platform::rgb(g, g, g));
    }
    for (int i = 0; i <= 500; ++i) {
        const int x = zufall(31), y = zufall(31);
        if (platform::point(x, y) == platform::rgb(0, 0, 0)) continue;
        const int f = zufall(40);
        platform::Color farbe = platform::rgb(0, 0, 0);
        if (f == 0)
            farbe = platform::rgb(238, 12, 17);
        else if (f == 1)
            farbe = platform::rgb(249, 206, 6);
        else if (f <= 38)
            farbe = platform::rgb(2, 2, 2);
        platform::plot(x, y, farbe);
    }
}

namespace {

void herausnehmen(int r) {
    G.zeit[r] = kOutOfGame;
    G.befehlmove[r] = "";
    G.zeitmove[r] = 0;
    G.haltung[r] = 0;
    G.ausfall[r] = 0;
    G.tarnschirm[r] = 0;
    G.spur_x[r] = 0;
    G.spur_y[r] = 0;
    automove_stoppen(r);
    for (int i = 0; i < kRobotSlots; ++i)
        if (G.auto_rob[i] == r) automove_stoppen(i);
}

} // namespace

void attack_totalschaden() {
    log("proc attack_totalschaden start");
    const int t = G.zielG;
    if (t >= 0 && t < kRobotSlots && (G.innenschaden[t] > 99 || G.system[t][6] < 1) &&
        G.zeit[t] < kOutOfGame) {
        if (G.innenschaden[t] > 99) {
            G.name[t] += "-Schrott ";
            wrack_markieren(t);
        } else {
            G.name[t] += "-kein ZorozEvizu ";
        }
        const std::string text = ">>>>>" + G.name[t] + "ist zerstört !!! <<<<< ";
        meldung("print", text);
        robmeldung("print", text);
        log("proc attack_totalschaden= " + G.name[t]);
        if (G.comp[t] == 0) taste_warten();
        meldung("alt");
        herausnehmen(t);
        G.gewinner = -1;
        G.meG = "ENDE";
        gewinner_zaehlen();
        if (G.gewinner == -1) {
            // Nobody is left to take a turn: the game ends in a draw.
            h_Delay(G.meldungspause);
            gewinner();
        }
    }
    if (G.gewinner >= 0) gewinner();
    log("proc attack_totalschaden ende");
}

} // namespace tk
