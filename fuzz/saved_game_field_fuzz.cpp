// Any lines as the body of a saved game, each read on its own into the field it names, and the
// header check on the whole. A whole saved game is large (every field of the battle), which
// makes the whole-file target slow; this one reaches every field reader and the dice reader
// with short inputs, many times faster.

#include "core/game_state.h"
#include "core/saved_game.h"
#include "platform/platform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What a field holds before it is read does not change how it is read: one state for all.
    static auto zustand = std::make_unique<tk::GameState>();
    const auto zeilen = tk::platform::lines_from_bytes({data, size});
    std::string grund;
    (void)tk::spielstand_pruefen(zeilen, grund, "dev");
    const std::string wuerfel = "wuerfel ";
    for (const std::string& z : zeilen) {
        if (z.compare(0, wuerfel.size(), wuerfel) == 0)
            (void)tk::platform::set_dice_state(z.substr(wuerfel.size()));
        else
            (void)tk::spielstand_feld_lesen(z, *zustand);
    }
    return 0;
}
