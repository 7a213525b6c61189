#pragma once
// Sound effects by name and background sounds in slot 40.

#include <string>

namespace tk {

// Loads every effect file of wav/ into its slot. A file that is missing or no playable WAV is
// named in the log and stays silent.
void sounds_laden();
// Plays the effect called name; unknown names play nothing. "movesound" and "landingsound"
// play the acting robot's step by its type and ground ("movesoundNoDelay" the same); their
// step pause is the seam's (Show::sound), so that it is the same drawn or silent.
void sound_spielen(const std::string& name);
// Starts a background sound of hgs/ in slot 40: datei empty = a random one, looped; otherwise
// that file (relative to hgs/), once and louder.
void hintergrundsound(const std::string& datei);
// The named background sound at once (a tension sound), and no random one for 30 seconds.
void hgsound_sofort(const std::string& datei);
// The base volume a background file's name gives ("_LAUT" number "_"): 10..100, else 100.
int hg_grundlautstaerke(const std::string& datei);
// Frees the sound slots; returns how many were freed.
int sounds_freigeben();

inline constexpr int kHintergrundSlot = 40; // the background sound's slot

} // namespace tk
