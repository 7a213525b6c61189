#pragma once
// The decimal value of a text as the game's files and tables hold it: leading blanks, an
// optional sign, digits; anything else ends the number, and no digits at all read as 0.

#include <string_view>

namespace tk {

int zahl(std::string_view text);

} // namespace tk
