/*
 * Turns input events into one-line texts and back, for passing a player's input between machines.
 * input_line writes "key", "click", "move" or "button" lines. parse_input_line accepts only those
 * forms and answers std::nullopt for anything malformed or out of range. A click written with its
 * button name parses back to the same button.
 */
#include "net/input_line.h"

#include <charconv>
#include <vector>

namespace tk::net {
namespace {

inline constexpr int kMaxAnswer = 99; // message boxes have a handful of buttons

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    // Stops after a fifth word, so a line with too many words still has five and fails every
    // form's word-count check.
    while (i < line.size() && out.size() <= 4) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<int> number(std::string_view w, int low, int high) {
    int v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be the number: "12a" and "+5" are refused, as is any value outside [low,
    // high].
    if (ec != std::errc{} || end != w.data() + w.size() || v < low || v > high) return std::nullopt;
    return v;
}

const char* button_name(int b) {
    // Any value other than 2 or 3 is written as left, which parses back as button 1.
    return b == 2 ? "right" : b == 3 ? "middle" : "left";
}

} // namespace

std::string input_line(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::Key:
        return "key " + platform::key_name(e.key);
    case K::Click:
        return "click " + std::to_string(e.x) + " " + std::to_string(e.y) + " " +
               button_name(e.button);
    case K::Move:
        return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
    case K::Button:
        return "button " + std::to_string(e.button);
    }
    return {};
}

std::optional<InputEvent> parse_input_line(std::string_view line) {
    using K = InputEvent::Kind;
    if (line.size() > kMaxInputLine) return std::nullopt;
    // Only printable ASCII from space to tilde is allowed, so tabs and line breaks are refused.
    for (char c : line)
        if (c < ' ' || c > '~') return std::nullopt;
    const auto w = words(line);
    if (w.empty()) return std::nullopt;
    InputEvent e;
    if (w[0] == "key" && w.size() == 2) {
        const auto k = platform::key_from_name(w[1]);
        // Names that parse but stand for no real key, None or Count, are refused.
        if (!k || *k == platform::Key::None || *k == platform::Key::Count) return std::nullopt;
        e.kind = K::Key;
        e.key = *k;
        return e;
    }
    if ((w[0] == "click" && (w.size() == 3 || w.size() == 4)) ||
        (w[0] == "move" && w.size() == 3)) {
        const auto x = number(w[1], 0, platform::kScreenWidth - 1);
        const auto y = number(w[2], 0, platform::kScreenHeight - 1);
        if (!x || !y) return std::nullopt;
        e.kind = w[0] == "move" ? K::Move : K::Click;
        e.x = *x;
        e.y = *y;
        if (e.kind == K::Click) {
            // A click without a fourth word is a left click.
            e.button = 1;
            if (w.size() == 4) {
                if (w[3] == "left")
                    e.button = 1;
                else if (w[3] == "right")
                    e.button = 2;
                else if (w[3] == "middle")
                    e.button = 3;
                else
                    return std::nullopt;
            }
        }
        return e;
    }
    if (w[0] == "button" && w.size() == 2) {
        const auto n = number(w[1], 1, kMaxAnswer);
        if (!n) return std::nullopt;
        e.kind = K::Button;
        e.button = *n;
        return e;
    }
    return std::nullopt;
}

} // namespace tk::net
