#pragma once
// What the setup screen says about the gamepad: a warning when none is attached.

#include "platform/platform.h"

#include <string>

namespace tk {

inline constexpr const char* kKeinGamepad = "NO Gamepad!";

// "NO Gamepad!" while no game controller is attached, else empty.
inline std::string gamepad_hinweis() {
    return platform::gamepad_count() == 0 ? kKeinGamepad : "";
}

} // namespace tk
