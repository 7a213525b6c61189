#pragma once
// The whole game state as JSON, for scripts and tests (--dump-state).

#include <string>

namespace tk {

std::string zustand_json();
bool zustand_schreiben(const std::string& pfad);

} // namespace tk
