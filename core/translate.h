#pragma once
// Two-language texts: "(Deutsch|English)" groups resolved to the current language.

#include <string>
#include <string_view>

namespace tk {

// Resolves every "(Deutsch|English)" group of text to the current language (G.englisch).
std::string translate(std::string_view text);

} // namespace tk
