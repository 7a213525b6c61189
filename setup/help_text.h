#pragma once
// The short manual of the title menu, page by page.

#include <span>
#include <string_view>

namespace tk {

// The help lines in reading order. A line "$" alone begins the next page; the first line is
// one, so page 0 is empty, and the last line is "Viel Spass...".
std::span<const std::string_view> hilfetext();

// The lines of page p (translated when drawn), and whether it is the last page.
struct Hilfeseite {
    std::span<const std::string_view> zeilen;
    bool letzte = false;
};
Hilfeseite hilfeseite_lesen(int p);

} // namespace tk
