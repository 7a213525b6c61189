// Any bytes as a saved game: the header check and the field reader refuse or accept, never crash,
// and what they accept is written and read back unchanged.

#include "core/game_state.h"
#include "core/saved_game.h"
#include "platform/platform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// With TESSAROK_FUZZ_SEED set to a folder: a saved game of two robots, as a seed.
void saat_schreiben() {
    const char* ordner = std::getenv("TESSAROK_FUZZ_SEED");
    if (ordner == nullptr) return;
    auto s = std::make_unique<tk::GameState>();
    s->maxrobG = 1;
    s->n = 0;
    s->zeitnowG = 120;
    s->name[0] = "Hammer";
    s->name[1] = "Hawk 2";
    s->spieler[1] = 1;
    s->ev_zeit[3] = 150;
    s->ev_name[3] = "smoke";
    tk::platform::write_lines(std::string(ordner) + "/two.sav",
                              tk::spielstand_datei_zeilen(*s, tk::spielstand_aufnehmen(*s), "dev"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    saat_schreiben();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto zeilen = tk::platform::lines_from_bytes({data, size});
    std::string grund;
    // Checked against the version the input names itself cannot be had; the test version is
    // "dev", and the seed corpus is written with it.
    const auto stand = tk::spielstand_pruefen(zeilen, grund, "dev");
    tk::Spielstand roh{0, 0, zeilen}; // the field reader on its own, past the checksum
    const std::array<const tk::Spielstand*, 2> beide{stand ? &*stand : nullptr, &roh};
    for (const tk::Spielstand* s : beide) {
        if (s == nullptr) continue;
        auto zustand = std::make_unique<tk::GameState>();
        if (!tk::spielstand_anwenden(*s, *zustand)) continue;
        if (zustand->maxrobG < -1 || zustand->maxrobG > 23 || zustand->n < -1 || zustand->n > 24)
            __builtin_trap();
        // Written again and read back, it stays as it is (the input itself may spell a number
        // or a letter in more than one way).
        const tk::Spielstand wieder{0, 0, tk::spielstand_aufnehmen(*zustand)};
        auto zweiter = std::make_unique<tk::GameState>();
        if (!tk::spielstand_anwenden(wieder, *zweiter) ||
            tk::spielstand_aufnehmen(*zweiter) != wieder.rumpf)
            __builtin_trap();
    }
    return 0;
}
