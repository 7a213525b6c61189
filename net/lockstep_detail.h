#pragma once
// What the files of the lockstep share: its clock, its messages to the player and the log.

#include "core/log.h"
#include "core/translate.h"

#include "platform/platform.h"
#include <cstdio>
#include <string>

namespace tk::net::lockstep_detail {

// A guest runs at most this many polls ahead of the last one the host said it finished, so
// that the host can hand a seat over at a poll this far ahead, which nobody can have passed.
inline constexpr long long kVorlauf = 512;

inline void say(const std::string& text) {
    log(text);
    std::fprintf(stderr, "tessarok: %s\n", text.c_str());
}

inline std::string spieler_text(int seat) {
    return translate("(Spieler|player) ") + std::to_string(seat + 1);
}

} // namespace tk::net::lockstep_detail
