// Any bytes as a picture file: the loader picks BMP, PNG or JPEG by the first bytes.

#include "platform/internal.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto s = tk::platform::detail::decode_image({data, size});
    if (!s) return 0;
    // A picture that loads has the canvas' pixel layout and pixels that can all be read.
    if (s->w <= 0 || s->h <= 0 || s->format->format != tk::platform::detail::kPixelFormat)
        __builtin_trap();
    volatile std::uint32_t sum = 0;
    for (int y = 0; y < s->h; y += std::max(1, s->h / 8))
        sum = sum + tk::platform::detail::pixel_row(s.get(), y)[s->w - 1];
    return 0;
}
