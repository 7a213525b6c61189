#pragma once
// Small helpers shared by the presentation's drawing files.

#include "core/game_state.h"
#include "platform/platform.h"

#include <cstdint>
#include <string>

namespace tk::zeichnen {

inline platform::Color farbe(Rgb c) {
    return platform::rgb(c.r, c.g, c.b);
}

// Side colour of robot r; black for an index or side out of range.
inline platform::Color seitenfarbe(int r) {
    if (!robot_index(r)) return platform::rgb(0, 0, 0);
    const int p = G.spieler[r];
    if (p < 0 || p >= kPlayers) return platform::rgb(0, 0, 0);
    return farbe(G.spielerfarbe[p]);
}

inline bool retro() {
    return G.retromodus == JA;
}

inline std::string bildpfad(const std::string& datei) {
    return G.mainpfadG + "bmp/" + datei;
}

// Every visual chance uses the looks generator, so drawing never changes a battle.
inline int zufall(int max) {
    return max <= 0 ? 0 : platform::random_looks(max);
}

// The colour with another alpha.
inline platform::Color mit_alpha(platform::Color c, int a) {
    c.a = static_cast<std::uint8_t>(a);
    return c;
}

inline constexpr platform::Color kSchwarz = platform::rgb(0, 0, 0);
inline constexpr platform::Color kWeiss = platform::rgb(255, 255, 255);

} // namespace tk::zeichnen
