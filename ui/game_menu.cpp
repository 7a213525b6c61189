// The Esc game menu, the message pause and the key wait.

#include "ui/game_menu.h"

#include "computer/computer_turn.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/saved_game.h"
#include "core/scenario_file.h"
#include "core/show.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "ui/command_menu.h"
#include "ui/texts.h"

#include <string>

namespace tk {

namespace {

// Asks before ending the program. box_fragen returns the index of the pressed button, so 0 is the
// first ("Ja" or "yes"); any other answer returns with nothing changed.
void beenden_fragen(std::string_view ort) {
    const std::string frage = ort == "xmenu" ? "(TK_Tessarok wirklich beenden?|exit TK_Tessarok?)"
                                             : "TK_Tessarok wirklich beenden ?";
    const std::string knoepfe =
        G.englisch == 0 ? "/Ja/Nein/" : "/yes/no no never ever ever give up/";
    if (box_fragen(translate(frage), knoepfe) == 0) {
        log("Spiel beendet im Spielmenue " + std::string(ort));
        programm_beenden(0, "Spiel beenden");
    }
}

} // namespace

// Button indices depend on the caller. From xmenu they are 0 scenario, 1 automoves, 2 exit, 3
// screenshot, 4 save and 5 cancel; elsewhere save is 3 and cancel 4.
void spielmenu(std::string_view ort) {
    const bool aus_xmenu = ort == "xmenu";
    std::string knoepfe;
    // "save game" comes last but one, so the buttons before it keep their places.
    if (aus_xmenu) {
        knoepfe = G.englisch == 0 ? "/Scenario Speichern/Stop Automoves/Spiel beenden/Screenshot/"
                                    "Spiel Speichern/- cancel -/"
                                  : "/save scenario/STOP automoves/EXIT GAME/screenshot/save "
                                    "game/- cancel -/";
    } else {
        knoepfe =
            G.englisch == 0
                ? "/Scenario Speichern/STOP Automoves/Spiel beenden/Spiel Speichern/- cancel -/"
                : "/save scenario/STOP automoves/EXIT GAME/save game/- cancel -/";
    }
    const std::string text = "TK_Tessarok " + std::string(ort) + "()";
    const int wahl = box_fragen(text, knoepfe);
    // Save is tested before the switch because its index moves with the screenshot button. After
    // this test, case 3 can only be the screenshot.
    if (wahl == (aus_xmenu ? 4 : 3)) {
        spielstand_speichern();
        return;
    }
    switch (wahl) {
    case 0:
        scenario_speichern();
        break;
    case 1:
        automoves_alle_stoppen();
        break;
    case 2:
        beenden_fragen(ort);
        break;
    case 3:
        // Only the flag is set; no picture is taken here.
        if (aus_xmenu) G.bildschirmfoto = 1;
        break;
    default:
        break;
    }
}

void h_Delay(int ms) {
    show().pause(ms);
}

// Runs one pass of the command menu in its key-wait state for robot r, even outside r's turn. The
// earlier menu is then put back, so the interrupted chain goes on where it was.
void taste_warten(int r) {
    log("proc taste_warten");
    const Menu alt_menu = G.meG;
    G.meG = Menu::WarteTaste;
    // The robot's own player goes on; say whose keys those are.
    if (r >= 0 && r < kRobotSlots && G.spieler[r] >= 0 && G.spieler[r] < kPlayers) {
        const int p = G.spieler[r];
        const int art = G.steuerart[p];
        // An unknown control method prints the prompt without key names.
        const std::string tasten =
            art >= 0 && art < kControlMethods ? G.steuerung[art] : std::string();
        meldung("print",
                "$Taste " + translate("(Spieler|Player) ") + std::to_string(p + 1) + ": " + tasten);
    }
    xmenu(r);
    G.meG = alt_menu;
}

} // namespace tk
