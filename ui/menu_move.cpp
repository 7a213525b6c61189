// The main menu, the move menu and the menu of a pending move.

#include "core/game_state.h"
#include "core/log.h"
#include "movement/move_cost.h"
#include "ui/menu_parts.h"
#include "ui/texts.h"

#include <optional>
#include <string>

namespace tk::menu {

namespace {

// The header line of every menu here: the acting robot G.n's name, then its temperature in
// brackets.
std::string kopfzeile() {
    return G.name[G.n] + " [" + std::to_string(G.temp[G.n]) + " C°]";
}

// Posture 0 counts as lying; the main menu then offers standing up in place of moving.
bool liegt() {
    return G.haltung[G.n] == 0;
}

// The command of move menu column 5, or none when the robot has none.
Befehl sprungbefehl() {
    // The checks run in the same order as the branches of move_aufbau (landing, then jump up, then
    // short jump), so the command of column 5 matches the label shown there.
    if (G.haltung[G.n] == 3) return kLanding;
    if (G.sprungzeit[G.n] >= 1) return kJumpUp;
    if (G.kurzsprung[G.n] > 0) return kJumpingShort;
    return Befehl::Keiner;
}

// Stores the command as the robot's pending move and passes the robot to hilf_movezeit_add. The
// menu then goes to Waitmove, which shows that command and when it is due.
Menu befehl_geben(Befehl befehl) {
    G.befehlmove[G.n] = befehl;
    hilf_movezeit_add(G.n);
    return Menu::Waitmove;
}

} // namespace

// The six buttons are columns 0 to 5 and match the cases of haupt_wahl; knopfzeile(5, 1) starts
// the cursor on column 1, the move or stand-up entry.
void haupt_aufbau() {
    meldung("print", kopfzeile());
    meldung("print", "");
    meldung("print", liegt() ? "$ButtonX060/attack/stand up/wait10/wait30/extras/status/"
                             : "$ButtonX060/attack/ move/wait10/wait30/extras/status/");
    meldung("print", "");
    std::string tasten;
    // The player and its control method are range-checked before they index the arrays; if either
    // is out of range, the key text stays empty.
    const int p = G.spieler[G.n];
    if (p >= 0 && p < kPlayers) {
        const int art = G.steuerart[p];
        if (art >= 0 && art < kControlMethods) tasten = G.steuerung[art];
    }
    // The two-language group stands before the plain brackets, which it would swallow after.
    meldung("print", "$Hilftext (Tasten|Keys):" + tasten +
                         " (Kampflog=F3|battle log=F3) (automove=R-Maus) (spezial=F9)");
    knopfzeile(5, 1);
}

// G.menux is the column under the cursor. A lying robot does not open the move menu: it is given
// the stand-up command at once. Both wait entries charge their time and end the menu.
std::optional<Menu> haupt_wahl() {
    switch (G.menux) {
    case 0:
        return Menu::Waffenwahl;
    case 1:
        return liegt() ? befehl_geben(kStandingUp) : Menu::Move;
    case 2:
        zeit(10);
        return Menu::Ende;
    case 3:
        zeit(30);
        return Menu::Ende;
    case 4:
        return Menu::Extras;
    case 5:
        return Menu::Status;
    default:
        return std::nullopt;
    }
}

// The highest column follows the entries shown: 5 when there is a jump or landing entry, 4 without
// one, and 2 for a stationary robot, whose column 1 is "---".
void move_aufbau() {
    meldung("print", kopfzeile());
    meldung("print", "");
    const int r = G.n;
    if (G.haltung[r] == 3) {
        meldung("print", "$ButtonX060/left/run/right/walk/back/landing/");
        knopfzeile(5, 1);
    } else if (G.sprungzeit[r] >= 1) {
        meldung("print", "$ButtonX060/left/run/right/walk/back/ jump up" +
                             std::to_string(G.sprungzeit[r]) + "/");
        knopfzeile(5, 1);
    } else if (G.kurzsprung[r] >= 1) {
        // Integer division, so a short jump of 84 shows "jump 3" and anything below 28 shows "jump
        // 0".
        meldung("print", "$ButtonX060/left/run/right/walk/back/ jump " +
                             std::to_string(G.kurzsprung[r] / 28) + "/");
        knopfzeile(5, 1);
    } else if (G.stationaer[r] == 1) {
        meldung("print", "$ButtonX060/left/---/right/");
        knopfzeile(2, 1);
    } else {
        meldung("print", "$ButtonX060/left/run/right/walk/back/");
        knopfzeile(4, 1);
    }
}

// Any column without a command leaves Keiner and the menu stays. This covers column 1 of a
// stationary robot and column 5 when sprungbefehl finds nothing.
std::optional<Menu> move_wahl() {
    Befehl befehl = Befehl::Keiner;
    switch (G.menux) {
    case 0:
        befehl = kTurnLeft;
        break;
    case 1:
        if (G.stationaer[G.n] != 1) befehl = kRunning;
        break;
    case 2:
        befehl = kTurnRight;
        break;
    case 3:
        befehl = kWalking;
        break;
    case 4:
        befehl = kWalkingBackward;
        break;
    case 5:
        befehl = sprungbefehl();
        break;
    default:
        break;
    }
    if (befehl == Befehl::Keiner) return std::nullopt; // "---" does nothing
    return befehl_geben(befehl);
}

// The due time is shown relative to G.zeitnowG; for example, zeitmove 45 at time 30 shows "t+15".
void waitmove_aufbau() {
    const int r = G.n;
    meldung("print", kopfzeile() + "    [" + wort(G.befehlmove[r]) + " in t+" +
                         std::to_string(G.zeitmove[r] - G.zeitnowG) + ")  ");
    meldung("print", "");
    meldung("print", "$ButtonX060/attack/waitmove/wait10/wait30/ stop/");
    knopfzeile(4, 1);
}

std::optional<Menu> waitmove_wahl() {
    const int r = G.n;
    switch (G.menux) {
    case 0:
        return Menu::Waffenwahl;
    case 1: {
        // The wait is measured from the robot's own time G.zeit[r], not from G.zeitnowG as in the
        // display.
        const int rest = G.zeitmove[r] - G.zeit[r];
        // A negative wait would give time back; the move is due anyway.
        if (rest < 0) {
            G.hinweistext = "TK_Xmenu WAITMOVE FEHLER zeit>zeitmove";
        } else {
            zeit(rest);
        }
        return Menu::Ende;
    }
    case 2:
        zeit(10);
        return Menu::Ende;
    case 3:
        zeit(30);
        return Menu::Ende;
    case 4:
        // Stopping costs 3 time units and drops the pending command.
        zeit(3);
        G.befehlmove[r] = Befehl::Keiner;
        return Menu::Ende;
    default:
        return std::nullopt;
    }
}

} // namespace tk::menu
