#include "setup/deployment_modes.h"

#include "battlefield/grid.h"
#include "computer/tactical_position.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "setup/deployment.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

constexpr int kZufallsVersuche = 2000;

PlatzierenAnderswo* anderswo = nullptr;

bool irgendein_feld_frei(int r) {
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            if (feld_frei(r, x, y) == kFeldFrei) return true;
    return false;
}

// The player places robot r until the field is one it may take. With geheim a field held by
// another robot is accepted (the owner cannot know it); the clash is settled afterwards.
// robot_positionieren falls back to a random free field when nobody answers, and a robot with
// no field at all leaves the game, so this ends.
void platzieren_bis_frei(int r, bool geheim) {
    G.n = r;
    // A robot that may take no free field at all would be asked for ever: it goes the way of
    // the unanswered placing (a random free field, else out of the game).
    if (!irgendein_feld_frei(r)) {
        log("aufstellung: kein erlaubtes freies Feld fuer Roboter " + std::to_string(r));
        zufaellig_platzieren(r, false);
        return;
    }
    int abgelehnt = kFeldFrei;
    for (;;) {
        if (!anderswo || !anderswo->platzieren(r, geheim, abgelehnt)) robot_positionieren();
        if (!im_spiel(r) || !im_feld(G.wf[r], G.sf[r])) return;
        const int code = feld_frei(r, G.wf[r], G.sf[r]);
        if (code == kFeldFrei || (geheim && code >= 0)) return;
        feld_abgelehnt(code);
        abgelehnt = code;
    }
}

// Fixed halves: side 0 in columns 8..16 facing east, side 1 in columns 18..26 facing west.
// Other sides have no half and are placed at random.
void feste_haelften() {
    for (int j = 0; j <= letzter_robot(); ++j) {
        if (!im_spiel(j)) continue;
        const int seite = G.spieler[j];
        if (seite != 0 && seite != 1) {
            zufaellig_platzieren(j);
            continue;
        }
        bool frei = false;
        for (int t = 0; t < kZufallsVersuche && !frei; ++t) {
            G.a[j] = seite == 0 ? 0 : 180;
            G.wf[j] = seite == 0 ? xfeldmax / 4 + platform::random(8)
                                 : xfeldmax * 3 / 4 + 1 - platform::random(8);
            G.sf[j] = platform::random(yfeldmax);
            frei = feld_frei(j, G.wf[j], G.sf[j]) == kFeldFrei;
        }
        if (frei) {
            rob_pixel_setzen(j);
        } else {
            // The half is full or blocked: the nearest free field elsewhere, facing kept.
            log("aufstellung: keine freie Stelle in der Haelfte fuer Roboter " + std::to_string(j));
            zufaellig_platzieren(j, false);
        }
    }
}

void alles_zufall() {
    for (int j = 0; j <= letzter_robot(); ++j)
        if (im_spiel(j)) zufaellig_platzieren(j);
}

// Places by side and place; a side's seventh and later robots have none and go at random.
void gitter_fuellen() {
    for (auto& seite : G.aufstellgitter)
        seite.fill(-1);
    for (int k = 0; k <= letzter_robot(); ++k) {
        if (!im_spiel(k)) continue;
        const int p = G.spieler[k];
        if (p < 0 || p >= kPlayers) {
            zufaellig_platzieren(k);
            continue;
        }
        auto& seite = G.aufstellgitter[static_cast<std::size_t>(p)];
        auto frei = std::find(seite.begin(), seite.end(), -1);
        if (frei != seite.end())
            *frei = k;
        else
            zufaellig_platzieren(k);
    }
}

void abwechselnd() {
    for (int k = 0; k < 6; ++k)
        for (int p = 0; p < kPlayers; ++p) {
            const int r =
                G.aufstellgitter[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)];
            if (r < 0) continue;
            if (G.spieler[r] == 1) G.a[r] = 180;
            platzieren_bis_frei(r, false);
        }
}

void geheim() {
    for (int p = 0; p < kPlayers; ++p) {
        const auto& seite = G.aufstellgitter[static_cast<std::size_t>(p)];
        if (std::all_of(seite.begin(), seite.end(), [](int r) { return r < 0; })) continue;
        for (int j = 0; j <= letzter_robot(); ++j)
            G.sichtbar[j] = G.spieler[j] == p ? -1 : -99;
        for (int r : seite)
            if (r >= 0) platzieren_bis_frei(r, true);
    }
    // Two sides may have chosen one field: the lower-numbered robot keeps it.
    for (int r = 0; r <= letzter_robot(); ++r) {
        G.sichtbar[r] = -1;
        if (!im_spiel(r) || !im_feld(G.wf[r], G.sf[r])) continue;
        bool doppelt = false;
        for (int j = 0; j < r && !doppelt; ++j)
            doppelt = G.wf[j] == G.wf[r] && G.sf[j] == G.sf[r];
        if (!doppelt) continue;
        const Feld frei = feld_frei_suchen(r, G.wf[r], G.sf[r]);
        if (frei.x < 0) {
            log("aufstellung: kein freies Feld fuer Roboter " + std::to_string(r));
            vom_feld(r);
            continue;
        }
        G.wf[r] = frei.x;
        G.sf[r] = frei.y;
        rob_pixel_setzen(r);
    }
}

void zufalls_area() {
    const int cx = platform::random(3) + 3, cy = platform::random(2) + 1;
    const int w = xfeldmax / cx, h = yfeldmax / cy;
    G.area_x1 = w * platform::random(cx - 1);
    G.area_y1 = h * platform::random(cy - 1);
    G.area_x2 = G.area_x1 + w;
    G.area_y2 = G.area_y1 + h;
}

int erster_von_seite(int p) {
    for (int j = 0; j <= letzter_robot(); ++j)
        if (im_spiel(j) && G.spieler[j] == p) return j;
    return -1;
}

// Side 0 places itself, side 1 is put into the area by the computer.
void area_aufstellung(int zeile, int spalte) {
    zufalls_area();
    if (zeile == 6) {
        G.mission = Mission::GebietVerteidigen;
        if ((G.area_x1 + G.area_x2) / 2 < xfeldmax / 2)
            G.mission_wf = G.area_x2 + platform::random(xfeldmax - G.area_x2);
        else
            G.mission_wf = platform::random(G.area_x1);
        G.mission_sf = platform::random(yfeldmax);
    } else if (zeile == 7) {
        G.mission = Mission::RoboterSchuetzen;
        // The robot to protect is side 0's first; without one there is nothing to protect.
        G.missionrob = erster_von_seite(0);
        if (G.missionrob < 0) {
            G.mission = Mission::Keine;
            G.hinweistext = "PROTECT ROBOT: Spieler 1 hat keinen Roboter";
            log(G.hinweistext);
        }
    }
    G.area_modus = spalte;
    if (spalte == 2) {
        meldung("cls");
        area_zeichnen();
    }
    log("aufstellung area " + std::to_string(G.area_x1) + "/" + std::to_string(G.area_y1) + " " +
        std::to_string(G.area_x2) + "/" + std::to_string(G.area_y2) + " modus " +
        std::to_string(G.area_modus));
    meldung("cls");
    int beste = 0;
    if (zeile == 4)
        beste = show().box("GegnerPositionen", "/Beste taktische Positionen/normale "
                                               "Positionen/");
    G.meG = Menu::Aufstellung;
    for (int j = 0; j <= letzter_robot(); ++j) {
        if (!im_spiel(j) || G.spieler[j] != 0) continue;
        G.a[j] = 0;
        platzieren_bis_frei(j, false);
    }
    meldung("cls");
    meldung("print", beste != 0 ? "normale Positionen warte......"
                                : "beste taktische Positionen warte......");
    if (erster_von_seite(1) < 0) log("aufstellung: Spieler 2 hat keinen Roboter");
    position_meiste_schussfeld(G.area_x1, G.area_y1, G.area_x2, G.area_y2,
                               beste == 0 ? "bestePositionen" : "");
    // Sides 2 and 3 have no place in this mode: at random, so that nobody stays off the grid.
    for (int j = 0; j <= letzter_robot(); ++j)
        if (im_spiel(j) && G.spieler[j] != 0 && G.spieler[j] != 1) zufaellig_platzieren(j);
    G.area_x1 = -1;
    meldung("cls");
}

} // namespace

void feld_abgelehnt(int code) {
    if (code >= 0)
        meldung("print", translate("(Feld besetzt - anderes Feld wählen|Field taken - choose "
                                   "another field)"));
    else if (code == kAusserhalb)
        meldung("print", translate("(Kein Feld - bitte auf das Spielfeld klicken|No field - "
                                   "click on the battlefield)"));
    else
        meldung("print", translate("(Dieses Feld darf der Roboter nicht betreten|The robot "
                                   "may not enter this field)"));
}

void platzieren_anderswo(PlatzierenAnderswo* p) {
    anderswo = p;
}

bool zufaellig_platzieren(int j, bool neue_richtung) {
    if (neue_richtung) G.a[j] = platform::random(5) * 60;
    const int alt_x = G.wf[j], alt_y = G.sf[j];
    for (int t = 0; t < kZufallsVersuche; ++t) {
        G.wf[j] = platform::random(xfeldmax);
        G.sf[j] = platform::random(yfeldmax);
        if (feld_frei(j, G.wf[j], G.sf[j]) == kFeldFrei) {
            rob_pixel_setzen(j);
            return true;
        }
    }
    const Feld frei = feld_frei_suchen(j, im_feld(alt_x, alt_y) ? alt_x : G.wf[j],
                                       im_feld(alt_x, alt_y) ? alt_y : G.sf[j]);
    if (frei.x >= 0) {
        G.wf[j] = frei.x;
        G.sf[j] = frei.y;
        rob_pixel_setzen(j);
        return true;
    }
    G.fehlertext = "aufstellung: kein freies Feld fuer " + G.name[j];
    log("aufstellung: kein freies Feld fuer Roboter " + std::to_string(j));
    vom_feld(j);
    return false;
}

void vom_feld(int j) {
    G.wf[j] = G.sf[j] = -2;
    G.xpixel[j] = -20;
    G.ypixel[j] = -50;
    G.haltung[j] = 0;
    G.zeit[j] = kOutOfGame;
}

void aufstellung_liste_fuellen() {
    for (auto& spalte : G.liste)
        spalte.fill("");
    const auto setzen = [](int spalte, int zeile, const char* text) {
        G.liste[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)] =
            translate(text);
    };
    setzen(0, 0, "(Positionen auswählen| choose positions)");
    setzen(0, 1, "(2 Spieler feste Hälften und Zufall|2 players fixed sides and random)");
    setzen(0, 2, "(alles Zufall|all random)");
    setzen(1, 2, "(abwechselnd|alternating)");
    setzen(2, 2, "(Geheim|sectetly)");
    setzen(0, 3, "($ 2 Spieler  Sp2:|$ 2 players pl2:)");
    setzen(0, 4, "(AREA zufällig GEHEIM|AREA random UNKNOWN)");
    setzen(1, 4, "(AREA zufällig BEKANNT|AREA random KNOWN)");
    setzen(2, 4, "(AREA erstellen BEKANNT|AREA create KNOWN)");
    setzen(0, 5, "($ 2 Spieler  MISSIONS:|$ 2 players MISSIONS:)");
    setzen(0, 6,
           "(Sp1:DEFEND AREA     AREA zufällig GEHEIM|pl1:DEFEND AREA     AREA random "
           "UNKNOWN)");
    setzen(0, 7,
           "(Sp1:DEFEND ROBOT    AREA zufällig GEHEIM|pl1:DEFEND ROBOT    AREA random "
           "UNKNOWN)");
    G.listenspalten = 2;
    G.listenzeilen = 7;
    // Wide enough that the longest entry of a row of three keeps clear of its button's edges
    // (7 pixels of margin on each side, 2 between the buttons).
    platform::drawing_font(platform::Font::Small9);
    int knopf = 0;
    for (int zeile = 1; zeile <= G.listenzeilen; ++zeile)
        for (int spalte = 0; spalte <= G.listenspalten && !G.liste[1][zeile].empty(); ++spalte)
            knopf = std::max(knopf, platform::text_width(G.liste[spalte][zeile]) + 16);
    G.listenbreite = std::max(500, 3 * knopf + 10);
}

void aufstellen(int zeile, int spalte) {
    log("aufstellung wahl=" + std::to_string(zeile) + "/" + std::to_string(spalte));
    if (zeile == 1) {
        feste_haelften();
    } else if (zeile == 2 && (spalte == 1 || spalte == 2)) {
        gitter_fuellen();
        G.meG = Menu::Aufstellung;
        if (spalte == 1)
            abwechselnd();
        else
            geheim();
        G.n = 0;
        G.meG = Menu::Keins;
    } else if (zeile == 4 || zeile == 6 || zeile == 7) {
        area_aufstellung(zeile, std::clamp(spalte, 0, 2));
        G.n = 0;
        G.meG = Menu::Keins;
    } else {
        alles_zufall();
    }
}

} // namespace tk
