// Any bytes as the terrain data of a landscape.

#include "battlefield/landscape_data.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tk::Landdaten d = tk::landdaten_lesen({data, size});
    // Every code and the retro switch come out as read; touching them lets ASan check them.
    volatile unsigned summe = static_cast<unsigned>(d.landart);
    for (const auto& spalte : d.feld_typ)
        for (int c : spalte)
            summe = summe + static_cast<unsigned>(c & 1);
    if (d.retromodus && *d.retromodus != 0 && *d.retromodus != -1) __builtin_trap();
    return 0;
}
