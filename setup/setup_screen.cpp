// The setup pass: an event loop per player, driven by the window's clicks and its 250 ms timer.
#include "setup/setup_screen.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "setup/landscape_choice.h"
#include "setup/network_setup.h"
#include "setup/robot_selection.h"

namespace tk {

namespace pf = platform;

namespace {

// Keins keeps the turns going. Start ends with a complete setup. Schluss ends because the window
// closed or the script ran out.
enum class Ende { Keins, Start, Schluss };

std::array<std::string, 2>& listenzeile(int r) {
    return G.spielerliste[static_cast<std::size_t>(r)];
}

// Rows 0..12 add that type by name, row 13 adds a random type, and row 14 adds a random type with
// the $G prefix that marks it secret. The robot goes into the first empty of the six rows as
// HUMAN; when the list is full, it is dropped.
void roboter_hinzufuegen(int r) {
    std::string name;
    if (r <= 12) {
        name = G.typname[static_cast<std::size_t>(r)];
    } else {
        const int t = pf::random(12);
        name = (r == 14 ? "$G" : "") + G.typname[static_cast<std::size_t>(t)];
    }
    for (int z = 0; z < 6; ++z) {
        if (listenzeile(z)[0].empty()) {
            listenzeile(z) = {name, "HUMAN"};
            return;
        }
    }
}

void roboter_entfernen(int r) {
    // The emptied row is swapped down while the row below it is filled, which keeps the list
    // packed. Example: removing row 0 of A, B, C gives B, C and an empty third row.
    listenzeile(r) = {"", ""};
    for (int q = r; q <= 4; ++q)
        if (!listenzeile(q + 1)[0].empty()) std::swap(listenzeile(q), listenzeile(q + 1));
}

// True when any robot belongs to a player other than robot 0's; no robots at all, or all robots of
// one player, give false.
bool zwei_seiten() {
    if (G.maxrobG < 0) return false;
    for (int i = 1; i <= G.maxrobG; ++i)
        if (G.spieler[i] != G.spieler[0]) return true;
    return false;
}

} // namespace

// HUMAN, CPU and CPU+ cycle in that order; any other text starts again at HUMAN.
std::string naechste_steuerung(const std::string& steuerung) {
    if (steuerung == "HUMAN") return "CPU";
    if (steuerung == "CPU") return "CPU+"; // the veteran computer player
    return "HUMAN";
}

// Acts on the selection G.wahl_art/G.wahl_nr that wahl_zeichnen left or that a network click set.
// It returns 1 for go on, -1 once the landscape creator has started, and 0 otherwise.
int wahl_aktion() {
    const int r = G.wahl_nr;
    switch (G.wahl_art) {
    case 1:
        if (r >= 0 && r <= 14) roboter_hinzufuegen(r);
        break;
    case 2:
        if (r >= 0 && r < 6) roboter_entfernen(r);
        break;
    case 3:
        if (r >= 0 && r < 6 && !listenzeile(r)[0].empty())
            listenzeile(r)[1] = naechste_steuerung(listenzeile(r)[1]);
        break;
    case 4:
        if (r >= 0 && (G.gamepads > 0 ? r < 4 : r < 3)) G.steuerwahl = r;
        break;
    case 5:
        return 1;
    case 6:
        // The landscape number wraps around: previous from 0 goes to G.landmax, and next from
        // G.landmax goes back to 0.
        if (r == 0) {
            if (--G.landnr < 0) G.landnr = G.landmax;
        } else if (r == 1) {
            if (++G.landnr > G.landmax) G.landnr = 0;
        } else if (r == 2) {
            if (landcreator_starten()) return -1;
        } else if (r == 3) {
            landschaft_loeschen();
        }
        break;
    default:
        break;
    }
    return 0;
}

// Each filled row becomes player p's next robot slot and is then emptied. A row that would make
// maxrobG + 1 reach kRobotSlots - 1 is skipped and kept, so the last slot is never filled here.
bool liste_uebernehmen(int p) {
    bool genommen = false;
    for (int r = 0; r < 6; ++r) {
        auto& zeile = listenzeile(r);
        if (zeile[0].empty() || G.maxrobG + 1 >= kRobotSlots - 1) continue;
        std::string name = zeile[0];
        if (name.rfind("$G", 0) == 0) name.erase(0, 2);
        ++G.maxrobG;
        G.name[G.maxrobG] = name;
        G.spieler[G.maxrobG] = p;
        // The Defence Bug has no cockpit: the computer always steers it.
        if (name == "Defence Bug" && zeile[1] == "HUMAN") zeile[1] = "CPU";
        // comp is 0 for a human and -100 for the computer; CPU+ also sets veteran.
        G.comp[G.maxrobG] = zeile[1] == "HUMAN" ? 0 : -100;
        G.veteran[G.maxrobG] = zeile[1] == "CPU+";
        zeile = {"", ""};
        genommen = true;
    }
    return genommen;
}

// Each player's column is reset to -1 and receives its robots' indices in order, each in the first
// free place. A robot whose player is out of range, or whose column has no free place, reports an
// error and is left out.
void startgitter_fuellen() {
    for (auto& spalte : G.zielmenugitter_startG)
        spalte.fill(-1);
    for (int i = 0; i <= G.maxrobG; ++i) {
        const int s = G.spieler[i];
        bool frei = false;
        if (s >= 0 && s < kPlayers) {
            for (int& platz : G.zielmenugitter_startG[static_cast<std::size_t>(s)]) {
                if (platz == -1) {
                    platz = i;
                    frei = true;
                    break;
                }
            }
        }
        if (!frei) {
            log("init_wahle Roboter: Fehler  y>5 zielmenugitter_startG");
            pf::message_box("init_wahle Roboter:", " Fehler  y>5 zielmenugitter_startG");
        }
    }
}

// Returns -1 when the landscape creator was started, after the screen has been freed; otherwise it
// returns 0.
int init_wahle_Roboter(NetzAufstellung* netz) {
    log("init_wahle_Roboter");
    wahlbild_aufbauen();
    G.wahlspieler = 0;
    G.maxrobG = -1;
    Ende ende = Ende::Keins;
    do {
        // One player's turn at the screen.
        bool gehalten = false, weiter = false;
        if (netz) netz->zeigen();
        while (!weiter) {
            wahl_zeichnen(gehalten ? "c" : "");
            if (netz && netz->anderswo()) {
                // This list is chosen on its player's machine: their clicks count here.
                if (const auto w = netz->fremde_wahl(20)) {
                    G.wahl_art = w->first;
                    G.wahl_nr = w->second;
                    weiter = wahl_aktion() == 1;
                    netz->zeigen();
                    continue;
                }
                // A script goes on once the turn is back at this machine.
                if (pf::config().headless) continue;
            }
            switch (pf::wait_window_event(250)) {
            case pf::WindowEvent::Timer:
                // Keys choose nothing here; reading them lets a script go on past a key line.
                pf::examine_keyboard();
                // A script that has run out ends the setup the same way a closed window does.
                if (!pf::script_input_left()) {
                    ende = Ende::Schluss;
                    weiter = true;
                    break;
                }
                wahl_zeichnen("");
                break;
            case pf::WindowEvent::LeftDown: {
                gehalten = true;
                // Taking the click through the poll puts it into a --record script too.
                pf::examine_mouse_for(1);
                // The selection follows the mouse to where the click landed.
                wahl_zeichnen("");
                // The network decides whether this machine's click counts; an ignored click
                // changes nothing.
                if (netz && !netz->eigene_wahl(G.wahl_art, G.wahl_nr)) break;
                const int a = wahl_aktion();
                if (netz) netz->zeigen();
                if (a == -1) {
                    wahlbild_freigeben();
                    return -1;
                }
                weiter = a == 1;
                break;
            }
            case pf::WindowEvent::LeftUp:
                gehalten = false;
                break;
            case pf::WindowEvent::Close:
                ende = Ende::Schluss;
                weiter = true;
                break;
            default:
                break;
            }
        }
        if (ende != Ende::Schluss) {
            // A player who goes on with an empty first row ends the setup for everyone. Otherwise
            // the list is taken with the player's control method, and the next player's turn
            // begins; the setup starts after player 3.
            if (listenzeile(0)[0].empty()) {
                ende = Ende::Start;
            } else {
                liste_uebernehmen(G.wahlspieler);
                G.steuerart[static_cast<std::size_t>(G.wahlspieler)] = G.steuerwahl;
                if (++G.wahlspieler > 3) {
                    G.wahlspieler = 0;
                    ende = Ende::Start;
                }
            }
        }
        // With fewer than two sides every robot is dropped, and the turns begin again at player 0.
        if (ende == Ende::Start && !zwei_seiten()) {
            pf::message_box("TkTessarok",
                            translate("(Es müssen mindestens 2 Spieler und 1 Roboter sein!|There "
                                      "must be  minimum 2 Players and 1 Robot !)"));
            G.maxrobG = -1;
            G.wahlspieler = 0;
            ende = Ende::Keins;
        }
        if (ende == Ende::Start && !G.vorschau_lesbar) {
            // The robots chosen so far stay: the player at the screen picks or creates another
            // landscape and goes on with an empty list.
            pf::message_box("TkTessarok",
                            translate("(Diese Landschaft ist nicht lesbar. Bitte eine andere "
                                      "wählen!|This landscape cannot be read. Please choose "
                                      "another one!)"));
            if (G.wahlspieler == 0 && G.maxrobG >= 0)
                G.wahlspieler = kPlayers - 1; // all four had their turn
            ende = Ende::Keins;
        }
        // A new player starts with nothing selected under an old card.
        G.wahl_art_alt = -1;
    } while (ende == Ende::Keins);

    // The start grid is filled only for a finished setup; a closed window reaches
    // fenster_geschlossen only after the pictures are freed.
    if (ende == Ende::Start) startgitter_fuellen();
    wahlbild_freigeben();
    G.n = 0;
    if (ende == Ende::Schluss) fenster_geschlossen("Aufstellungsfenster geschlossen");
    log("init_wahle_Roboter: maxrobG=" + std::to_string(G.maxrobG) +
        " landnr=" + std::to_string(G.landnr));
    return 0;
}

} // namespace tk
