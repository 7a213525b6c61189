// The key reader: one poll of the keyboard for the player of a robot.

#include "core/game_state.h"
#include "platform/platform.h"
#include "ui/command_menu.h"
#include "ui/game_menu.h"

#include <array>
#include <cctype>
#include <string>

namespace tk {

namespace {

using platform::Key;

// Digits 1..7 of the main row and of the keypad, in order, so index d - 1 is digit d.
constexpr std::array<Key, 7> kHauptZiffern{Key::Num1, Key::Num2, Key::Num3, Key::Num4,
                                           Key::Num5, Key::Num6, Key::Num7};
constexpr std::array<Key, 7> kBlockZiffern{Key::Pad1, Key::Pad2, Key::Pad3, Key::Pad4,
                                           Key::Pad5, Key::Pad6, Key::Pad7};

// Digits choose weapons (105: 1-5) or hit zones (107: 1-7). Keys count when released, so
// one press is one choice.
void ziffern_lesen(std::string& w) {
    const int modus = G.zahltaste;
    // Digits are read only while a menu has put 105 or 107 into G.zahltaste. Once a digit has
    // replaced that value, later polls skip digits until a menu sets the mode again.
    if (modus != 105 && modus != 107) return;
    const int hoechste = modus == 107 ? 7 : 5;
    for (int d = 1; d <= hoechste; ++d) {
        if (platform::key_released(kBlockZiffern[d - 1])) G.zahltaste = d;
    }
    for (int d = 1; d <= hoechste; ++d) {
        if (platform::key_released(kHauptZiffern[d - 1])) {
            G.zahltaste = d;
            w = "zahl1-7";
        }
    }
    // Any digit, from the main row or the keypad, leaves G.zahltaste outside 105/107, so the word
    // is set here as well. For example, keypad 3 in mode 107 gives zahltaste 3 and "zahl1-7".
    if (G.zahltaste != 105 && G.zahltaste != 107) w = "zahl1-7";
}

// Control method 0 reads WASD with Space; method 1 reads the arrows with keypad Enter or Return. A
// robot without a valid player falls back to 0.
void richtungstasten_lesen(int r, std::string& w) {
    int art = 0;
    if (r >= 0 && r < kRobotSlots) {
        const int p = G.spieler[r];
        if (p >= 0 && p < kPlayers) art = G.steuerart[p];
    }
    struct Belegung {
        Key links, rechts, hoch, runter, wahl, wahl2;
    };
    Belegung b{};
    if (art == 0) {
        b = {Key::A, Key::D, Key::W, Key::S, Key::Space, Key::Space};
    } else if (art == 1) {
        b = {Key::Left, Key::Right, Key::Up, Key::Down, Key::PadEnter, Key::Return};
    } else {
        return; // mouse and gamepad players are read by the command menu itself
    }
    // Later checks overwrite earlier ones, so a choose key wins over a direction. Any of these
    // keys also overrides the word left by the function keys, the digits or Esc.
    if (platform::key_pushed(b.links)) w = "A";
    if (platform::key_pushed(b.rechts)) w = "D";
    if (platform::key_pushed(b.hoch)) w = "W";
    if (platform::key_pushed(b.runter)) w = "S";
    if (platform::key_pushed(b.wahl) || platform::key_pushed(b.wahl2)) w = "space";
}

// Every word is lowercased, so callers compare against "a", "space" and the lowercase forms of the
// cheat words.
std::string klein(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::string tasten_lesen(int r) {
    platform::examine_keyboard();
    std::string w;

    if (platform::key_pushed(Key::F9)) {
        w = mogel_menu(r);
        // The cheat box draws over the message window, so the menu is printed again afterwards. F1
        // and F3 do the same.
        xmenu_neu_aufbauen();
    } else if (platform::key_pushed(Key::F12)) {
        w = G.mogelwort = "jkjgwJ73";
        G.hinweistext = "MOGELN 101%";
    } else if (platform::key_pushed(Key::F11)) {
        w = G.mogelwort = "armvoU20";
        G.hinweistext = "MOGELN -1%";
    }

    if (platform::key_pushed(Key::F1)) {
        einstellungen_menu(r);
        xmenu_neu_aufbauen();
    } else if (platform::key_pushed(Key::F2)) {
        w = "f2";
    } else if (platform::key_pushed(Key::F3)) {
        kampflog_zeigen(r);
        xmenu_neu_aufbauen();
    }

    ziffern_lesen(w);

    if (platform::key_pushed(Key::Escape)) {
        w = "esc";
    } else if (platform::key_pushed(Key::LeftAlt)) {
        w = "leftalt";
    }

    richtungstasten_lesen(r, w);
    return klein(w);
}

std::string richtung_lesen(int r) {
    std::string w;
    richtungstasten_lesen(r, w);
    return klein(w);
}

} // namespace tk
