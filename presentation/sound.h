#pragma once
// Sound effects by name and background sounds in slot 40.

#include <string>

namespace tk {

void sounds_laden();
// Plays the effect called name; unknown names play nothing. "movesound" and "landingsound"
// also pause the game.
void sound_spielen(const std::string& name);
void hintergrundsound(const std::string& datei);
void hgsound_sofort(const std::string& datei);
// Frees the sound slots; returns how many were freed.
int sounds_freigeben();

} // namespace tk
