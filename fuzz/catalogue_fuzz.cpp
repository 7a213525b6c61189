// Any text as the catalogue's data stream, one item per line: read it, fill a robot of every
// type from it and parse its weapons.

#include "core/catalogue.h"
#include "core/game_state.h"
#include "platform/platform.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// With TESSAROK_FUZZ_SEED=FILE the built-in stream is written there as the seed corpus.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Once: the whole state is large, and the reader overwrites every table it fills.
    tk::reset_game_state();
    if (const char* seed = std::getenv("TESSAROK_FUZZ_SEED")) {
        std::ofstream out(seed, std::ios::binary);
        for (std::string_view item : tk::katalog_datenstrom())
            out << item << '\n';
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tk;
    const std::vector<std::string> lines = platform::lines_from_bytes({data, size});
    const std::vector<std::string_view> items(lines.begin(), lines.end());
    katalog_lesen(items);
    G.maxrobG = robtypmaxG;
    for (int t = 0; t <= robtypmaxG; ++t)
        G.name[t] = G.typname[t];
    roboter_fuellen();
    for (int n = 0; n <= G.maxrobG; ++n)
        if (G.robart[n] < 0 || G.robart[n] > robtypmaxG) __builtin_trap();
    return 0;
}
