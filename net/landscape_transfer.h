#pragma once
// The landscape pair of a network battle. The host names it by checksum (the same number may
// hold another landscape on another machine); a machine that holds a pair with that checksum
// plays it, else it is sent the pair, checks it with the readers of a file from disk and keeps
// it in the user folder under a name of its own, so it need not be sent again.

#include "net/messages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tk::net {

struct Landpaar {
    std::string bild, daten; // paths of the picture (.bmp) and the terrain data (.dat)
    friend bool operator==(const Landpaar&, const Landpaar&) = default;
};

// Landscape nr in land/ of the user folder.
Landpaar landpaar_von(int nr);
// The files' bytes; nullopt when one cannot be read.
std::optional<Landscape> landpaar_lesen(const Landpaar& dateien);
// A pair on this machine with that checksum: landscape nr (the one the scenario names) first,
// then the others of land/, then those received before. nullopt: none.
std::optional<Landpaar> landpaar_suchen(std::uint64_t pruefsumme, int nr);

struct Empfang {
    std::optional<Landpaar> dateien; // where it is kept
    std::string fehler;              // why it was refused
};
// Checks a received pair (its checksum, the terrain data's length, the picture's reader) and
// keeps it; a refused pair leaves nothing behind.
Empfang landpaar_speichern(const Landscape& paar, std::uint64_t erwartet);

} // namespace tk::net
