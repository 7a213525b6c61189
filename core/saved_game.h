#pragma once
// A saved game: the rules' state of the battle and the dice, taken at a decision boundary (the
// top of a pass of the main loop, before the robot or event due is picked), so that a battle
// continued from it takes exactly the course it would have taken without the stop.
//
// A snapshot, not a replay of the input: the battle is one copyable value (the GameState that
// the computer player already copies), so the snapshot needs no input record and no frame-exact
// replay of a windowed game, and continuing costs one read.
//
// The file is text: a header line naming the format, the game version, the landscape, a
// checksum of the catalogue and the landscape, the number of lines and a checksum of them;
// then one line per field, "name value...". One field list (saved_game.cpp) serves the writer
// and the reader alike. Wiring, paths, the catalogue (checked by its checksum) and what is only
// drawn are not in it; they are rebuilt after loading.

#include "core/game_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// The version of this program, as a saved game names it.
const std::string& spielversion();

// The body of a saved game: the rules' fields of s and the dice as they stand now.
std::vector<std::string> spielstand_aufnehmen(const GameState& s);

// The checksum of the catalogue and the landscape field types of s.
std::uint32_t katalog_land_pruefsumme(const GameState& s);

// The whole file of a body taken from s (header and body).
std::vector<std::string> spielstand_datei_zeilen(const GameState& s,
                                                 const std::vector<std::string>& rumpf,
                                                 const std::string& version = spielversion());

// Writes a saved game whole or not at all (temporary file, then rename).
bool spielstand_schreiben(const std::string& pfad, const GameState& s,
                          const std::vector<std::string>& rumpf);

// A saved game as read: its header, checked, and its body.
struct Spielstand {
    int landnr = 0;
    std::uint32_t pruefsumme = 0;
    std::vector<std::string> rumpf;
};

// The lines of a file as a saved game; on refusal nullopt and the reason: "other version",
// "cut short" or "damaged".
std::optional<Spielstand> spielstand_pruefen(const std::vector<std::string>& zeilen,
                                             std::string& grund,
                                             const std::string& version = spielversion());

// Reads the file; on refusal nullopt and a message naming the file and the reason.
std::optional<Spielstand> spielstand_lesen(const std::string& pfad, std::string& meldung);

// Puts the body into s and the dice into the platform. False ("damaged") when a field is
// missing, broken or out of range; s is then partly changed, the dice are not.
bool spielstand_anwenden(const Spielstand& stand, GameState& s);

// One body line into the field of s it names, without the check of the whole; false when no
// field has that name or the line does not read. The readers of the fields, one at a time.
bool spielstand_feld_lesen(const std::string& zeile, GameState& s);

// The saved game in the user folder that the game menu saves, the game saves by itself and the
// title menu's "continue" loads.
std::string spielstand_pfad();

// The game menu's "save game": the state the current decision began with, into
// spielstand_pfad(); says in a box whether it worked.
void spielstand_speichern();

} // namespace tk
