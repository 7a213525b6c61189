#pragma once
// The program from start-up through the main loop to the end.

#include <optional>
#include <string>

namespace tk {

struct StartOptionen {
    std::string daten;    // data folder, "" = find it
    bool fenster = false; // --window
    bool headless = false;
    bool schnell = false; // --fast
    std::optional<unsigned> seed;
    std::string sprache; // "de", "en" or ""
    bool ohne_intro = false;
    int scenario = -1; // --scenario N, -1 = title menu
    std::string skript;
    int max_uhr = -1;          // --max-clock, -1 = none
    std::string zustand_datei; // --dump-state
    bool zeichnen = false;     // --draw-frames: a headless run draws every frame
    std::string aufnahme;      // --record: the consumed input, as a script
    std::string klang_datei;   // --sound-log: every sound played, one line each
    int tempo = -1;            // --speed 1|2|4|0 (0 = no animations), -1 = as remembered
    std::string spielstand;    // --save-game: the saved game written at the end
    std::string fortsetzen;    // --continue: the saved game to go on from
    std::string autosave;      // --autosave: saved by itself during the battle (headless)
    std::string version;       // the game's version, compared in a network game's handshake
    std::string netz_host;     // --host [ADDRESS:]PORT
    std::string netz_join;     // --join ADDRESS:PORT
    std::string netz_marke;    // --rejoin TOKEN: the seat's token of an earlier join
    int netz_spieler = 2;      // --players: machines in a hosted battle
    int netz_timeout = 10000;  // --net-timeout MS: silence after which a machine is given up
    std::string netz_eingaben; // --net-inputs FILE: the inputs played, with their players
};

// Runs the whole program; returns the process exit code.
int programm_starten(const StartOptionen& optionen);

} // namespace tk
