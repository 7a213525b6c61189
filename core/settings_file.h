#pragma once
// The settings the game remembers from one run to the next: the language, the music's
// volume, readable text, player 2 on the mouse and the game speed. They live in
// settings.txt in the user's config folder ($XDG_CONFIG_HOME/tessarok/, else
// ~/.config/tessarok/), one "name=value" line each, written whole or not at all whenever one
// of them changes. A missing or broken file means the defaults.

#include <optional>
#include <string>
#include <vector>

namespace tk {

struct Einstellungen {
    int englisch = 0;      // 0 = German, -1 = English
    int hgvolume = 75;     // 0 to 100 in steps of 25
    int lesehilfe = 1;     // readable text
    int maus_spieler2 = 0; // 1: player 2 steers with the mouse (the F1 menu's choice)
    int tempo = 1;         // 1, 2, 4, or 0 for no animations
    friend bool operator==(const Einstellungen&, const Einstellungen&) = default;
};

std::vector<std::string> einstellungen_zeilen(const Einstellungen& e);
// The settings of the file's lines; nullopt when a line is unknown or broken, or one is missing.
std::optional<Einstellungen> einstellungen_aus_zeilen(const std::vector<std::string>& zeilen);

// The remembered settings as they stand in G (ui/game_menu.h puts them into G).
Einstellungen einstellungen_jetzt();

// The settings file in the folder (a trailing '/'): G.einstellungsdatei.
void einstellungsdatei_festlegen(const std::string& ordner);
// The settings of G.einstellungsdatei. A missing or broken file gives nullopt (the defaults
// hold) and says so in one log line. Nothing without a file (headless runs).
std::optional<Einstellungen> einstellungen_laden();
// Writes the settings of G into G.einstellungsdatei (temporary file, then rename); false when
// that failed. Nothing without a file.
bool einstellungen_speichern();

// Player 2 on the mouse, as remembered: applied when the battle starts, after the setup
// screen gave every player their control method.
void einstellungen_steuerung_anwenden();

} // namespace tk
