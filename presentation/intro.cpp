// The intro: the tune loops while four captions come one after the other, the last three under
// the intro picture. Missing picture or tune only make it plainer; it never stops the game.
#include "presentation/intro.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/draw_util.h"

#include <array>

namespace tk {

namespace pf = platform;

namespace {

// A caption and how many ms it stays up.
struct Titel {
    const char* text;
    int dauer;
};

constexpr std::array<Titel, 4> kTitel{{
    {"(TK Tessarok - taktischer Roboterkampf|TK Tessarok - tactical robot combat)", 4500},
    {"(Die Clans der ZorozEvizus streiten um das letzte freie Land.|The clans of the "
     "ZorozEvizus fight for the last free land.)",
     6000},
    {"(Sie schicken ihre Kampfroboter in die Schlacht.|They send their combat robots into "
     "battle.)",
     4000},
    {"(Jede Aktion kostet Zeit. Wer klug plant, gewinnt.|Every action costs time. Who plans "
     "wisely, wins.)",
     5500},
}};

// Polls the stop signal and ends through fenster_geschlossen if the window was closed.
void fenster_pruefen() {
    stopsignal_pruefen();
    if (pf::quit_requested()) fenster_geschlossen("Fenster geschlossen im Intro");
}

} // namespace

bool taste_oder_klick() {
    pf::examine_keyboard();
    pf::examine_mouse();
    fenster_pruefen();
    // Scans every key from A up to Count; keys before A in the enum are not checked.
    for (int k = static_cast<int>(pf::Key::A); k < static_cast<int>(pf::Key::Count); ++k)
        if (pf::key_pushed(static_cast<pf::Key>(k))) return true;
    return pf::mouse_button(1);
}

int intro_bild(const std::string& text, int dauer, bool erstes) {
    // Taken before drawing, so drawing time counts towards the caption's duration.
    const long long t0 = pf::elapsed_ms();
    // With an inactive screen the caption counts as timed out, so the intro moves on to the next
    // one.
    if (!pf::is_screen_active()) return 0;
    {
        auto schirm = pf::DrawingScope::screen();
        pf::clear(zeichnen::kSchwarz);
        if (!erstes && pf::picture_exists(kTitelBild))
            pf::draw_picture(kTitelBild, (pf::kScreenWidth - pf::picture_width(kTitelBild)) / 2, 0);
        pf::drawing_mode(pf::Mode::Transparent);
        pf::drawing_font(pf::Font::Small12);
        const std::string t = translate(text);
        pf::draw_text((pf::kScreenWidth - pf::text_width(t)) / 2, 384, t, zeichnen::kWeiss);
    }
    pf::flip();
    // Polls every 100 ms, so a skip may take up to 100 ms to be noticed.
    while (pf::elapsed_ms() < t0 + dauer) {
        if (taste_oder_klick()) return -1;
        pf::delay(100);
    }
    return 0;
}

void intro() {
    log("proc intro");
    // Opens the screen only if it is not open yet; failing ends the program.
    if (!pf::screen_open() && !pf::open_screen("TK Tessarok")) {
        pf::message_box("INTRO Error", "Can not open a 1024*768 screen");
        programm_beenden(1, "INTRO Error");
    }
    // The slot is shared with other front screens, so whatever it holds is released first.
    pf::free_picture(kTitelBild);
    if (!pf::load_picture(kTitelBild, zeichnen::bildpfad("TessarokIntro.jpg")))
        log("intro: TessarokIntro.jpg fehlt, das Intro bleibt schwarz");
    // A button still held from before must not skip the intro.
    for (;;) {
        pf::examine_mouse();
        fenster_pruefen();
        // Waits until the left button is released.
        if (!pf::mouse_button(1)) break;
        pf::delay(10);
    }
    if (pf::load_sound(kIntroSound, G.mainpfadG + "wav/robintro.wav"))
        pf::play_sound(kIntroSound, true);
    else
        log("intro: robintro.wav fehlt, das Intro bleibt stumm");
    for (std::size_t i = 0; i < kTitel.size(); ++i)
        if (intro_bild(kTitel[i].text, kTitel[i].dauer, i == 0) == -1) break;
    // Frees the shared picture and sound slots for the screens that follow.
    pf::free_picture(kTitelBild);
    pf::stop_sound(kIntroSound);
    pf::free_sound(kIntroSound);
}

} // namespace tk
