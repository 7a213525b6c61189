/*
 * Reads the left mouse button and the turn keys for the placing loops. It mirrors the button into
 * G.mausx, mausy and mausl, and supplies the frame-and-delay step those loops wait with; a closed
 * window ends the program from whichever read notices it.
 */
#include "ui/placing_input.h"

#include "core/game_state.h"
#include "core/program_end.h"
#include "core/show.h"
#include "platform/platform.h"

namespace tk {

namespace {

int drehtaste_jetzt() {
    platform::examine_keyboard();
    if (platform::quit_requested()) fenster_geschlossen("window closed");
    if (platform::key_pushed(platform::Key::Left) || platform::key_pushed(platform::Key::A))
        return 60;
    if (platform::key_pushed(platform::Key::Right) || platform::key_pushed(platform::Key::D))
        return -60;
    return 0;
}

} // namespace

int maus_links_lesen(int& x, int& y) {
    const int taste = show().maus_links(x, y);
    if (platform::quit_requested()) fenster_geschlossen("window closed");
    if (taste >= 0) {
        G.mausx = x;
        G.mausy = y;
        G.mausl = taste;
    }
    return taste;
}

void maus_loslassen_abwarten() {
    int x = 0, y = 0;
    // A read of -1 clears G.mausl, so the loop ends even when nobody can click.
    while (G.mausl == 1) {
        platzieren_takt();
        if (maus_links_lesen(x, y) < 0) G.mausl = 0;
    }
}

int drehtaste_lesen() {
    const int d = drehtaste_jetzt();
    // Re-polls up to three times, 20 ms apart, while the same key still reads, so one press mostly
    // gives one turn.
    if (d != 0)
        for (int i = 0; i < 3 && drehtaste_jetzt() == d; ++i)
            platform::delay(20);
    return d;
}

void platzieren_takt() {
    show().frame();
    platform::delay(20);
}

} // namespace tk
