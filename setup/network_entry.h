#pragma once
// The title menu's network entry: a port to host on, or ADDRESS:PORT to join, typed with the
// keyboard.

#include "platform/platform.h"

#include <optional>
#include <string>

namespace tk {

inline constexpr const char* kNetzStandardPort = "7353";
inline constexpr std::size_t kNetzEingabeLaenge = 60;

enum class NetzSchritt { Weiter, Fertig, Abbruch };

// One key pressed in the entry (shift held: '.' becomes ':'); Return ends it, Escape drops it.
NetzSchritt netz_eingabe_taste(std::string& text, platform::Key k, bool umschalt);

struct NetzWahl {
    bool beitreten = false; // join; else host
    std::string adresse;    // as --join ADDRESS:PORT or --host [ADDRESS:]PORT take it
};
// What the typed text asks for: nothing or a port hosts (on the default port when empty), an
// address joins (on the default port when it names none). nullopt: not an address.
std::optional<NetzWahl> netz_wahl(const std::string& text);

// Runs the entry over the title screen; nullopt when the player cancels it.
std::optional<NetzWahl> netz_eingabe();

} // namespace tk
