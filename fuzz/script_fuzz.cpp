// Any bytes as a headless input script.

#include "platform/internal.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace d = tk::platform::detail;
    std::string error;
    if (!d::script_load_bytes({data, size}, &error)) {
        if (error.empty()) __builtin_trap(); // a refusal always says which line
        return 0;
    }
    // Every answer of an accepted script is a button number from 1 up.
    for (int a = d::script_next_answer(); a != 0; a = d::script_next_answer())
        if (a < 1) __builtin_trap();
    d::script_reset();
    return 0;
}
