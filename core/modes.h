#pragma once
// The game's modes as enums: the command menu's current menu, the movement commands, the
// automove modes and the mission. Their words are the ones the game shows, logs, dumps and
// stores in scenario files; wort() and the *_aus_wort() readers convert at those places only.

#include <optional>
#include <string_view>

namespace tk {

// The menu of the command menu (G.meG). Ende: the turn is over; Keins: no battle menu.
enum class Menu {
    Ende,           // "ENDE"
    Haupt,          // "hauptMenu"
    Move,           // "moveMenu"
    Waitmove,       // "waitmoveMenu"
    Waffenwahl,     // "waffenwahlMenu"
    Zielwahl,       // "zielwahlMenu": target of an attack
    SpyZielwahl,    // "zielwahlMenu2": target of the status spy
    HijackZielwahl, // "zielwahlMenu3": target of a hijack
    NextWaffe,      // "NextWaffeMenu"
    Attackvorgabe,  // "attackvorgabeMenu"
    Attackmessage,  // "attackmessageMenu"
    Extras,         // "extrasMenu"
    WarteTaste,     // "warteTasteMenu"
    Status,         // "statusMenu"
    SpyStatus,      // "extras_StatusSpyMenu"
    Aufstellung,    // "Aufstellung": the deployment screen
    Fehler,         // "FEHLER": left by the key wait's menu, which has no choice
    Keins,          // ""
};

// A robot's pending movement command (G.befehlmove); Keiner = none pending.
enum class Befehl {
    Keiner,        // ""
    DrehungLinks,  // "turning left"
    DrehungRechts, // "turning right"
    Rennen,        // "running"
    Gehen,         // "walking"
    Rueckwaerts,   // "walking backward"
    Aufstehen,     // "standing up"
    Hochspringen,  // "jump up"
    Landen,        // "landing"
    Kurzsprung,    // "jumping short"
    Schupsen,      // "schupsen": written by the move itself when it bumps into a robot
};

// A robot's automove (G.automodus); Keiner = none.
enum class Automodus {
    Keiner,         // ""
    Vollgas,        // "fullspeed_NA": to a field, no attacks on the way
    VollgasAngriff, // "fullspeed_+A": to a field, attacking on the way
    Flucht,         // "escape_NA": fleeing, no attacks
    Missionziel,    // "missionziel": to the field of a DEFEND AREA mission
};

// The battle's mission (G.mission).
enum class Mission {
    Keine,             // ""
    GebietVerteidigen, // "DEFEND AREA"
    RoboterSchuetzen,  // "PROTECT ROBOT"
};

const char* wort(Menu m);
const char* wort(Befehl b);
const char* wort(Automodus a);
const char* wort(Mission m);

// The mode a word stands for; nothing for a word that names none.
std::optional<Menu> menu_aus_wort(std::string_view w);
std::optional<Befehl> befehl_aus_wort(std::string_view w);
std::optional<Automodus> automodus_aus_wort(std::string_view w);
std::optional<Mission> mission_aus_wort(std::string_view w);

} // namespace tk
