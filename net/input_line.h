#pragma once
// One input a machine took at an input point, as a line of the headless input script
// (platform/script.cpp): "key NAME", "click X Y left|right|middle", "move X Y", "button N".
// Network messages carry inputs in this form, so a merged input record is a script.

#include "platform/platform.h"

#include <optional>
#include <string>
#include <string_view>

namespace tk::net {

inline constexpr std::size_t kMaxInputLine = 64;

struct InputEvent {
    enum class Kind : std::uint8_t { Key, Click, Move, Button };
    Kind kind = Kind::Key;
    platform::Key key = platform::Key::None; // Key
    int x = 0, y = 0;                        // Click, Move: on the 1024 x 768 screen
    int button = 0; // Click: 1 left, 2 right, 3 middle; Button: the message box's answer, 1..
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

std::string input_line(const InputEvent& e);
// nullopt for anything but one well-formed line of the four kinds, with its numbers in range.
std::optional<InputEvent> parse_input_line(std::string_view line);

} // namespace tk::net
