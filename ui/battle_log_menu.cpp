// The battle log viewer: opened with F3 (or from the F1 settings), scrolled with the player's
// up/down keys, the cursor keys or the page keys, closed with Esc, Space or F3 again.
#include "core/game_state.h"
#include "core/program_end.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/battle_log_view.h"
#include "ui/game_menu.h"

#include <algorithm>

namespace tk {

namespace {

using platform::Key;

// Without a player at the screen a scripted run gets its viewer closed after this long.
constexpr long long kHeadlessOffenMs = 60000;

int hoechste_oben() {
    return std::max(0, static_cast<int>(G.kampflog.size()) - kKampflogZeilen);
}

// A key counts when it goes down, so the F3 that opened the viewer does not close it.
struct Flanke {
    bool vorher;
    Key k;
    explicit Flanke(Key key) : vorher(platform::key_pushed(key)), k(key) {}
    bool gedrueckt() {
        const bool jetzt = platform::key_pushed(k);
        const bool neu = jetzt && !vorher;
        vorher = jetzt;
        return neu;
    }
};

} // namespace

void kampflog_zeigen(int rob) {
    G.kampflog_offen = true;
    G.kampflog_oben = hoechste_oben(); // the latest lines first
    const long long start = platform::elapsed_ms();
    Flanke hoch(Key::Up), runter(Key::Down), seite_hoch(Key::PageUp), seite_runter(Key::PageDown),
        esc(Key::Escape), f3(Key::F3), leer(Key::Space);
    std::string vorher = richtung_lesen(rob);
    for (;;) {
        platform::examine_keyboard();
        if (platform::quit_requested()) {
            G.kampflog_offen = false;
            fenster_geschlossen("window closed");
        }
        const std::string r = richtung_lesen(rob);
        const std::string taste = r != vorher ? r : std::string();
        vorher = r;
        int schritt = 0;
        if (hoch.gedrueckt() || taste == "w") schritt = -1;
        if (runter.gedrueckt() || taste == "s") schritt = 1;
        if (seite_hoch.gedrueckt()) schritt = -kKampflogZeilen;
        if (seite_runter.gedrueckt()) schritt = kKampflogZeilen;
        G.kampflog_oben = std::clamp(G.kampflog_oben + schritt, 0, hoechste_oben());
        const bool zu = esc.gedrueckt() || f3.gedrueckt() || leer.gedrueckt() || taste == "space";
        show().frame();
        if (zu) break;
        if (platform::config().headless && platform::elapsed_ms() - start > kHeadlessOffenMs) break;
        platform::delay(20);
    }
    G.kampflog_offen = false;
    // The closing key, still held, must not open the game menu or the viewer again.
    const long long zu_seit = platform::elapsed_ms();
    while (platform::key_pushed(Key::Escape) || platform::key_pushed(Key::F3) ||
           platform::key_pushed(Key::Space)) {
        if (platform::elapsed_ms() - zu_seit > 2000) break;
        show().frame();
        platform::delay(20);
        platform::examine_keyboard();
    }
}

} // namespace tk
