#pragma once
// The game's icon for the desktop menu: a robot on a hex field, drawn from vectors for each
// size, so small icons stay sharp instead of being shrunk from a big one.

#include "tools/common/image_io.h"

#include <array>

namespace tk {

// The sizes of the hicolor icon theme the game installs.
inline constexpr std::array<int, 5> kIconSizes{32, 48, 64, 128, 256};

// A size × size PNG with an alpha channel.
Bytes icon_png(int size);

} // namespace tk
