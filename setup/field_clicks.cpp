// Placing a robot, picking a field and drawing an area with the mouse.
#include "battlefield/grid.h"
#include "core/game_state.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "setup/deployment.h"
#include "setup/deployment_modes.h"
#include "ui/placing_input.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace tk {

namespace {

// A headless run without a click in its script decides for the player after this long, so a
// script can never hang here.
constexpr long long kHeadlessWahlMs = 60000;

struct Wartezeit {
    long long start = platform::elapsed_ms();
    bool um() const {
        return platform::config().headless && platform::elapsed_ms() - start > kHeadlessWahlMs;
    }
};

// The message window: whose robot is placed, and what to do.
void kopfzeile(int n, std::initializer_list<const char*> zeilen) {
    meldung("cls");
    meldung("print", translate("(Spieler|Player) ") + std::to_string(G.spieler[n] + 1) +
                         translate(":  (positioniere|take position for) ") + G.name[n]);
    meldung("print", "");
    for (const char* z : zeilen)
        meldung("print", translate(z));
}

int pixel_abstand(int n, int x, int y) {
    const double dx = feld_xpixel(x, y) - G.xpixel[n], dy = feld_ypixel(y) - G.ypixel[n];
    return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
}

void area_setzen(int x1, int y1, int x2, int y2) {
    G.area_x1 = x1;
    G.area_y1 = y1;
    G.area_x2 = x2;
    G.area_y2 = y2;
}

} // namespace

void robot_positionieren() {
    const int n = G.n;
    if (n < 0 || n >= kRobotSlots) return;
    maus_loslassen_abwarten();
    kopfzeile(n,
              {"                1. (drehe mit Cursortasten oder A/D|turn with CursorKeys or A/D) ",
               "                2. (Click Position|click position) "});
    // Off the grid until the mouse is over a field: its old field is not its place yet.
    G.wf[n] = G.sf[n] = -1;
    const Wartezeit warten;
    for (;;) {
        int x = 0, y = 0;
        const int taste = maus_links_lesen(x, y);
        if (taste < 0 || warten.um()) {
            zufaellig_platzieren(n, false);
            return;
        }
        if (taste == 1) {
            if (const Feld f = hilf_xfeld_yfeld(x, y); f.x >= 0) {
                G.wf[n] = f.x;
                G.sf[n] = f.y;
                rob_pixel_setzen(n);
                maus_loslassen_abwarten();
                return;
            }
            meldung("print", translate("(Kein Feld - bitte auf das Spielfeld klicken|No field - "
                                       "click on the battlefield)"));
            maus_loslassen_abwarten();
            continue;
        }
        // It follows the mouse; its field is the one under the mouse, so its marker shows.
        G.xpixel[n] = x;
        G.ypixel[n] = y;
        if (const Feld f = hilf_xfeld_yfeld(x, y); f.x >= 0) {
            G.wf[n] = f.x;
            G.sf[n] = f.y;
        }
        if (const int d = drehtaste_lesen(); d != 0) G.a[n] = ((G.a[n] + d) % 360 + 360) % 360;
        platzieren_takt();
    }
}

Feld feld_anklicken(const std::string& modus) {
    maus_loslassen_abwarten();
    const int n = G.n;
    const bool mit_robot = n >= 0 && n < kRobotSlots;
    meldung("cls");
    if (modus == "TargetArea")
        meldung("print", "Einjustierung Zielbereich :    Clicke NEUE TargetArea ");
    else if (mit_robot)
        kopfzeile(n, {"                1. (Clicke Position|click position) "});
    const Wartezeit warten;
    for (;;) {
        platzieren_takt();
        int x = 0, y = 0;
        const int taste = maus_links_lesen(x, y);
        if (taste < 0 || warten.um()) return {};
        if (taste == 0) continue;
        const auto [fx, fy] = hilf_xfeld_yfeld(x, y);
        if (fx < 0) {
            meldung("print", translate("(Kein Feld - bitte auf das Spielfeld klicken|No field - "
                                       "click on the battlefield)"));
        } else if (G.klickgrenze > 0 && mit_robot && pixel_abstand(n, fx, fy) >= G.klickgrenze) {
            meldung("print", translate("(Zu weit entfernt - näher klicken|Too far away - click "
                                       "nearer)"));
        } else {
            maus_loslassen_abwarten();
            return {fx, fy};
        }
        maus_loslassen_abwarten();
    }
}

void area_zeichnen() {
    const int alt_x1 = G.area_x1, alt_y1 = G.area_y1, alt_x2 = G.area_x2, alt_y2 = G.area_y2;
    const auto aufgeben = [&] { area_setzen(alt_x1, alt_y1, alt_x2, alt_y2); };
    meldung("cls");
    const Wartezeit warten;
    for (;;) {
        maus_loslassen_abwarten();
        meldung("print", "neue Area Zeichnen: Start linke obere Ecke => linke Maustaste halten, "
                         "Rahmen aufziehen nach rechts unten, Maustaste loslassen");
        int x = 0, y = 0, taste = 0;
        // The upper left corner follows the mouse until the button goes down.
        for (;;) {
            taste = maus_links_lesen(x, y);
            if (taste < 0 || warten.um()) return aufgeben();
            const Feld ecke = hilf_xfeld_yfeld(x, y);
            area_setzen(ecke.x, ecke.y, ecke.x + 1, ecke.y + 1);
            if (taste == 1) break;
            platzieren_takt();
        }
        // Dragged: the lower right corner follows the mouse while the button is held.
        bool gezogen = false;
        for (;;) {
            platzieren_takt();
            taste = maus_links_lesen(x, y);
            if (taste != 1) break;
            const Feld ecke = hilf_xfeld_yfeld(x, y);
            if (ecke.x == G.area_x1 && ecke.y == G.area_y1) continue;
            G.area_x2 = ecke.x;
            G.area_y2 = ecke.y;
            gezogen = true;
        }
        if (taste < 0) return aufgeben();
        // Clicked, not dragged: the lower right corner follows the mouse to the next click.
        if (!gezogen) {
            for (;;) {
                platzieren_takt();
                taste = maus_links_lesen(x, y);
                if (taste < 0 || warten.um()) return aufgeben();
                const Feld ecke = hilf_xfeld_yfeld(x, y);
                G.area_x2 = ecke.x;
                G.area_y2 = ecke.y;
                if (taste == 1) break;
            }
            maus_loslassen_abwarten();
        }
        if (G.area_x1 < 0 || G.area_y1 < 0 || G.area_x2 < 0 || G.area_y2 < 0 ||
            G.area_x2 > xfeldmax || G.area_y2 > yfeldmax) {
            meldung("print", "Fehler: Feldpunkt liegt ausserhalb");
        } else if (G.area_x2 < G.area_x1 + 5 || G.area_y2 < G.area_y1 + 5) {
            meldung("print", "Fehler: Feld zu klein oder Ecken vertauscht");
        } else {
            return;
        }
    }
}

} // namespace tk
