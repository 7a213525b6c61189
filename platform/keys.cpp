// Key names as the input script and the game write them, and their SDL scancodes.
#include "platform/internal.h"

#include <array>
#include <cctype>

namespace tk::platform {
namespace {

// One row of the table: the name that key_name gives and key_from_name reads, and the scancode
// that key_from_scancode matches. A row's index is its Key value.
struct KeyInfo {
    const char* name;
    SDL_Scancode code;
};

// Indexed by Key and sized by Key::Count. Row 0 ("none", SDL_SCANCODE_UNKNOWN) stands for no key.
// Both lookups start at row 1, so neither the name "none" nor an unknown scancode ever gives a
// Key.
constexpr std::array<KeyInfo, static_cast<std::size_t>(Key::Count)> kKeys{{
    {"none", SDL_SCANCODE_UNKNOWN},
    {"a", SDL_SCANCODE_A},
    {"b", SDL_SCANCODE_B},
    {"c", SDL_SCANCODE_C},
    {"d", SDL_SCANCODE_D},
    {"e", SDL_SCANCODE_E},
    {"f", SDL_SCANCODE_F},
    {"g", SDL_SCANCODE_G},
    {"h", SDL_SCANCODE_H},
    {"i", SDL_SCANCODE_I},
    {"j", SDL_SCANCODE_J},
    {"k", SDL_SCANCODE_K},
    {"l", SDL_SCANCODE_L},
    {"m", SDL_SCANCODE_M},
    {"n", SDL_SCANCODE_N},
    {"o", SDL_SCANCODE_O},
    {"p", SDL_SCANCODE_P},
    {"q", SDL_SCANCODE_Q},
    {"r", SDL_SCANCODE_R},
    {"s", SDL_SCANCODE_S},
    {"t", SDL_SCANCODE_T},
    {"u", SDL_SCANCODE_U},
    {"v", SDL_SCANCODE_V},
    {"w", SDL_SCANCODE_W},
    {"x", SDL_SCANCODE_X},
    {"y", SDL_SCANCODE_Y},
    {"z", SDL_SCANCODE_Z},
    {"0", SDL_SCANCODE_0},
    {"1", SDL_SCANCODE_1},
    {"2", SDL_SCANCODE_2},
    {"3", SDL_SCANCODE_3},
    {"4", SDL_SCANCODE_4},
    {"5", SDL_SCANCODE_5},
    {"6", SDL_SCANCODE_6},
    {"7", SDL_SCANCODE_7},
    {"8", SDL_SCANCODE_8},
    {"9", SDL_SCANCODE_9},
    {"f1", SDL_SCANCODE_F1},
    {"f2", SDL_SCANCODE_F2},
    {"f3", SDL_SCANCODE_F3},
    {"f4", SDL_SCANCODE_F4},
    {"f5", SDL_SCANCODE_F5},
    {"f6", SDL_SCANCODE_F6},
    {"f7", SDL_SCANCODE_F7},
    {"f8", SDL_SCANCODE_F8},
    {"f9", SDL_SCANCODE_F9},
    {"f10", SDL_SCANCODE_F10},
    {"f11", SDL_SCANCODE_F11},
    {"f12", SDL_SCANCODE_F12},
    {"escape", SDL_SCANCODE_ESCAPE},
    {"return", SDL_SCANCODE_RETURN},
    {"space", SDL_SCANCODE_SPACE},
    {"backspace", SDL_SCANCODE_BACKSPACE},
    {"tab", SDL_SCANCODE_TAB},
    {"left", SDL_SCANCODE_LEFT},
    {"right", SDL_SCANCODE_RIGHT},
    {"up", SDL_SCANCODE_UP},
    {"down", SDL_SCANCODE_DOWN},
    {"leftshift", SDL_SCANCODE_LSHIFT},
    {"rightshift", SDL_SCANCODE_RSHIFT},
    {"leftcontrol", SDL_SCANCODE_LCTRL},
    {"rightcontrol", SDL_SCANCODE_RCTRL},
    {"pad0", SDL_SCANCODE_KP_0},
    {"pad1", SDL_SCANCODE_KP_1},
    {"pad2", SDL_SCANCODE_KP_2},
    {"pad3", SDL_SCANCODE_KP_3},
    {"pad4", SDL_SCANCODE_KP_4},
    {"pad5", SDL_SCANCODE_KP_5},
    {"pad6", SDL_SCANCODE_KP_6},
    {"pad7", SDL_SCANCODE_KP_7},
    {"pad8", SDL_SCANCODE_KP_8},
    {"pad9", SDL_SCANCODE_KP_9},
    {"padenter", SDL_SCANCODE_KP_ENTER},
    {"plus", SDL_SCANCODE_KP_PLUS},
    {"minus", SDL_SCANCODE_KP_MINUS},
    {"delete", SDL_SCANCODE_DELETE},
    {"insert", SDL_SCANCODE_INSERT},
    {"home", SDL_SCANCODE_HOME},
    {"end", SDL_SCANCODE_END},
    {"pageup", SDL_SCANCODE_PAGEUP},
    {"pagedown", SDL_SCANCODE_PAGEDOWN},
    {"leftalt", SDL_SCANCODE_LALT},
    {"rightalt", SDL_SCANCODE_RALT},
    {"period", SDL_SCANCODE_PERIOD},
}};

// A constexpr string comparison for the static_asserts below. It walks both strings while their
// characters match, and they are equal only if both end at the same point. For example, "page"
// against "pagedown" stops at '\0' against 'd' and gives false.
constexpr bool same(const char* a, const char* b) {
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}
// The table follows the order of Key; a missing or extra row shifts these.
static_assert(same(kKeys[static_cast<std::size_t>(Key::Num0)].name, "0"));
// The checks are spread through the table, so a row missing or added before any checked row moves
// that row's name off its index and fails the build.
static_assert(same(kKeys[static_cast<std::size_t>(Key::Escape)].name, "escape"));
static_assert(same(kKeys[static_cast<std::size_t>(Key::PageDown)].name, "pagedown"));
static_assert(same(kKeys[static_cast<std::size_t>(Key::RightAlt)].name, "rightalt"));

} // namespace

// Key 0 gives "none". A value past the table, such as Key::Count, gives an empty string.
std::string key_name(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < kKeys.size() ? kKeys[i].name : "";
}

// Case-insensitive. A lowered copy is compared with every row from 1 on, so "PageUp" finds
// "pageup". The cast to unsigned char keeps tolower defined for bytes above 127.
std::optional<Key> key_from_name(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Row 0 is skipped, so "none" (or an empty name, which matches no row) gives nullopt.
    for (std::size_t i = 1; i < kKeys.size(); ++i) {
        if (lower == kKeys[i].name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

namespace detail {

// The first row whose scancode matches wins. Scancodes that no row holds fall through to the
// aliases below.
std::optional<Key> key_from_scancode(SDL_Scancode code) {
    for (std::size_t i = 1; i < kKeys.size(); ++i) {
        if (kKeys[i].code == code) return static_cast<Key>(i);
    }
    // The main keyboard's + and - count as the keypad's.
    if (code == SDL_SCANCODE_EQUALS) return Key::Plus;
    if (code == SDL_SCANCODE_MINUS) return Key::Minus;
    // The keypad's decimal point counts as the main keyboard's period.
    if (code == SDL_SCANCODE_KP_PERIOD) return Key::Period;
    // Any other scancode, such as SDL_SCANCODE_SEMICOLON, is no game key.
    return std::nullopt;
}

} // namespace detail
} // namespace tk::platform
