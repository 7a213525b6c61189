#pragma once
// The tables of the game core: scalars, settings, robot records, players, shot record and
// the robot type catalogue. Other folders keep their own tables in their own state structs;
// all of them together form the one GameState (core/game_state.h).

#include "core/limits.h"
#include "core/modes.h"
#include "platform/platform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tk {

template <class T> using PerRobot = std::array<T, kRobotSlots>;
template <class T, int N> using PerRobotN = std::array<std::array<T, N>, kRobotSlots>;
template <class T> using PerField = std::array<std::array<T, kFieldRows>, kFieldColumns>;

class Show;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct CoreState {
    // Folders and files (all paths end with '/').
    std::string mainpfadG;      // the data folder: pictures, sounds, shipped landscapes
    std::string benutzerpfad;   // the user folder: all the game writes ("" = mainpfadG)
    bool speichern_aus = false; // the user folder cannot be written: nothing is saved

    // Global scalars.
    int n = -1;
    int maxrobG = -1;
    int zeitnowG = -10;
    int ev_nrG = -1;
    std::string extra;
    Menu meG = Menu::Ende;
    int zielG = -1;
    int wafnr = 0;
    int gewinner = -1;
    Mission mission = Mission::Keine;
    int mission_wf = -1, mission_sf = -1;
    int missionrob = -1;
    int cziel = -1;
    int chitzelimit = 1900;
    int mausx = 0, mausy = 0, mausl = 0, mausr = 0;
    std::string sprache = "en"; // current language, "de" or "en"

    // Settings (language, volume, readable text, player 2's mouse and the speed are remembered:
    // core/settings_file.h).
    int moveinfotexte = 0;
    int wegpunkte = 0;
    int fow_aus = 0;
    int waffenradius = -1;
    int eventanzeige = 0;
    int robinfotexte = 0;
    int hgvolume = 75;
    // The game speed (spieltempo): 1, 2, 4, or 0 for no animations. It paces only the show (frames,
    // pauses, animations), never the battle. tempo_an: the show runs at it now (core/show.h).
    int spieltempo = 1;
    bool tempo_an = false;
    // Player 2 steers with the mouse in every battle: the F1 menu's last choice, remembered.
    int maus_spieler2 = 0;
    // The file the settings are remembered in (core/settings_file.h); "" = none (headless).
    std::string einstellungsdatei;

    // Per-robot record: identity and control.
    PerRobot<std::string> name{};
    PerRobot<int> robart{};
    PerRobot<int> spieler{};
    PerRobot<int> comp{};
    PerRobot<bool> veteran{}; // steered by the veteran computer player (core/veteran_comp.h)
    // Where the veteran's robot last saw an enemy, as field + 1 (0 = nowhere): it goes there
    // when the fog hides them all.
    PerRobot<int> veteran_spur_wf{}, veteran_spur_sf{};
    // Where each side last saw this robot or saw it fire from, as field + 1 (0 = never), and
    // the clock then (the veteran's robots note what they see; a shot shows its shooter to the
    // target's side, hidden or not): it keeps standing in their reckoning after the fog hides it.
    PerRobotN<int, kPlayers> gesichtet_wf{}, gesichtet_sf{}, gesichtet_uhr{};
    // Position and posture.
    PerRobot<int> wf{}, sf{};
    PerRobot<int> xpixel{}, ypixel{};
    PerRobot<int> a{};
    PerRobot<int> haltung{};
    // Time.
    PerRobot<int> zeit{};
    PerRobot<int> zeitmove{};
    PerRobot<Befehl> befehlmove{};
    // Heat and condition.
    PerRobot<int> temp{};
    PerRobot<int> ausfall{};
    PerRobot<int> alarmzeit{};
    PerRobot<int> innenschaden{};
    PerRobot<int> explosionschaden{};
    PerRobotN<int, kZoneSlots> zone{};
    PerRobotN<int, kZoneSlots> zonemax{};
    PerRobotN<int, kSystems> system{};
    // Abilities.
    PerRobot<int> tempo{};
    PerRobot<int> gewicht{};
    PerRobot<std::string> waffenfolge{};
    PerRobot<int> angriffsweite{};
    PerRobot<int> sprungzeit{};
    PerRobot<int> kurzsprung{};
    PerRobot<int> standfest{}, stationaer{}, unschiebbar{}, schwarm{};
    PerRobot<int> kein_wasser{}, kein_wald{}, kein_berg{};
    PerRobotN<std::string, kExtraSlots> extras{};
    // Extras state.
    PerRobot<int> tarnschirm{};
    PerRobot<int> tarnbereit{};
    PerRobot<int> deckung{};
    // Weapons.
    PerRobotN<std::string, kWeaponSlots> waffe{};
    PerRobotN<int, kWeaponSlots> wafanzahl{};
    PerRobotN<std::string, kWeaponSlots> wafname{};
    PerRobotN<int, kWeaponSlots> wafschaden{};
    PerRobotN<int, kWeaponSlots> wafminweite{};
    PerRobotN<int, kWeaponSlots> wafweite{};
    PerRobotN<int, kWeaponSlots> wafrecycle{};
    PerRobotN<int, kWeaponSlots> wafhitze{};
    PerRobotN<int, kWeaponSlots> wafanimation{};
    PerRobotN<std::string, kWeaponSlots> wafinfo{};
    PerRobotN<int, kWeaponSlots> wafbereit{};
    PerRobotN<int, kWeaponSlots> wafpos_x{}, wafpos_y{};
    // Fog of war and sighting.
    PerRobot<int> sichtbar{};
    PerRobot<int> spur_x{}, spur_y{};
    PerRobotN<int, kRobotSlots> sichtung{};
    // Automove and computer player.
    PerRobot<int> auto_wf{}, auto_sf{}, auto_rob{};
    PerRobot<Automodus> automodus{};
    PerRobotN<int, kWaySteps> weg_wf{}, weg_sf{};
    PerRobot<std::string> wegmeldung{};
    PerRobot<int> optimumrange{};
    PerRobot<std::string> cinfo{};
    PerRobot<int> zielrob{};
    // Drawing only.
    PerRobot<int> flug_dx{}, flug_dy{}, flug_dw{}, flug_dh{};
    PerRobot<int> flug_vx{}, flug_vy{}, flug_vw{}, flug_vh{};
    PerRobot<int> flug_takt{};
    PerRobot<int> bild_oben{};

    // Per-player tables.
    std::array<Rgb, kPlayers> spielerfarbe{{{204, 0, 0}, {0, 0, 170}, {0, 119, 0}, {154, 90, 3}}};
    std::array<std::string, kControlMethods> steuerung{
        {"A/S/D/W + SPACE", "Cursor + ENTER", "Mouse", "Gamepad + FIRE 2"}};
    std::array<int, kPlayers> steuerart{};
    std::array<int, kPlayers> orbitbereit{};
    std::array<std::array<int, 6>, kPlayers> zielmenugitter_startG{};
    std::array<std::array<int, 6>, kPlayers> zielmenugitter{};

    // Shot record: per weapon slot, what a shot leaves to be done after its animation.
    std::array<std::array<int, 7>, kWeaponSlots> schaden_tab{};
    std::array<std::string, kWeaponSlots> schadenart{};

    // Robot type catalogue (all cells text as read from the built-in data stream).
    std::array<std::string, kRobotTypes> typname{}, typinfo{};
    std::array<std::array<std::string, 9>, kRobotTypes> typwert{}; // fields 1..8, index 0 unused
    std::array<std::array<std::string, kWeaponSlots>, kRobotTypes> typwaffe{};
    std::array<std::array<std::string, kWeaponSlots>, kRobotTypes> typwafpos_x{}, typwafpos_y{};
    std::array<std::array<std::string, kExtraSlots>, kRobotTypes> typextras{};
    std::array<std::string, kZoneSlots> zonenname{}, zonencode{}, zonenkurz{};
    std::array<std::string, kSystems> systemname{};

    // Log file.
    int protokoll = -1;                             // -1 = entries are written, 0 = dropped
    std::shared_ptr<platform::LineWriter> logdatei; // open from start-up to the end

    // Wiring that outlives a reset of the tables: the screen the rules talk to (core/show.h).
    Show* anzeige = nullptr;
    // This state is a copy of the battle that the computer player plays on
    // (computer/battle_copy.h): nothing of it reaches the landscape picture.
    bool probelauf = false;

    // Bookkeeping of the main program.
    int max_uhr = -1;        // --max-clock: the program ends when the clock reaches it
    std::string fehlertext;  // on-screen error line
    std::string hinweistext; // on-screen hint line

    // The saved game (core/saved_game.h). spielstand_an: the body is taken at the start of
    // every decision of the real battle (a person plays, or saving was asked for), so that a
    // save at any moment writes the state the current decision began with. Shared, so that
    // copies of the battle for the computer player cost nothing more.
    bool spielstand_an = false;
    std::shared_ptr<const std::vector<std::string>> spielstand_anfang;
    std::string autosave_datei; // written by itself; "" = none
    int autosave_uhr = -1000;   // the clock of the last autosave
};

} // namespace tk
