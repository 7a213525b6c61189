// Any bytes as a sound file: checked by the game's own WAV reader, converted for the mixer,
// loaded into a slot and played at another frequency (which makes the resampled copy) on the
// dummy sound device.

#include "platform/internal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tk::platform::init_sound();
    if (!tk::platform::sound_available()) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace p = tk::platform;
    if (!p::detail::load_sound_bytes(1, {data, size})) return 0;
    p::sound_frequency(1, 11025);
    p::play_sound(1, false);
    p::stop_sound(1);
    p::free_sound(1);
    return 0;
}
