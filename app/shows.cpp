#include "app/shows.h"

#include "computer/computer_turn.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/animations.h"
#include "presentation/battlefield_draw.h"
#include "presentation/floating_texts.h"
#include "presentation/scorch_marks.h"
#include "presentation/sound.h"
#include "presentation/status.h"
#include "presentation/victory_screen.h"
#include "presentation/wreck_marks.h"
#include "ui/game_menu.h"
#include "ui/texts.h"

namespace tk {

namespace {

constexpr int kHgSlot = 40; // the background sound's slot

// What every frame does for the game, drawn or not: a right click on the battlefield while the
// main menu waits gives the robot an order.
void frame_regeln() {
    cmenu_rechtsklick(G.n);
}

} // namespace

SpeedScope::Pace gefragt() {
    return platform::script_input_left() ? SpeedScope::Pace::Person : SpeedScope::Pace::Game;
}

void SilentShow::frame() {
    frame_regeln();
    if (G.bildschirmfoto == 1)
        malen_spielfeld(); // the screenshot wants its pixels
    else
        Show::frame();
}

void SilentShow::key_wait(int r) {
    const SpeedScope person(gefragt());
    taste_warten(r);
}

int SilentShow::maus_links(int& x, int& y) {
    platform::examine_mouse();
    x = platform::mouse_x();
    y = platform::mouse_y();
    return platform::mouse_button(1) ? 1 : 0;
}

// Only Esc, F1, F3 and the right button are taken; any other key or click stays for the next
// menu that waits for it. The settings opened here keep out what the rules read (the fog).
Show::Blick SilentShow::computer_blick() {
    Blick b;
    b.esc = platform::key_looked_at(platform::Key::Escape);
    if (platform::key_looked_at(platform::Key::F1)) {
        const SpeedScope person(gefragt());
        einstellungen_menu(G.n, true);
    }
    if (platform::key_looked_at(platform::Key::F3)) {
        const SpeedScope person(gefragt());
        kampflog_zeigen(G.n);
    }
    platform::examine_mouse_for(2);
    b.x = platform::mouse_x();
    b.y = platform::mouse_y();
    b.rechts = platform::mouse_button(2);
    return b;
}

int SilentShow::box(const std::string& text, const std::string& knoepfe) {
    const SpeedScope person(gefragt());
    return box_fragen(text, knoepfe);
}

void SilentShow::game_menu(std::string_view ort) {
    const SpeedScope person(gefragt());
    spielmenu(ort);
}

void SilentShow::winner() {
    const SpeedScope person(gefragt());
    gewinner();
}

// Without animations the battlefield is drawn only every kOhneAnimationMs of clock, enough to
// see the battle go by; the frames between keep their clock and their rules undrawn.
void ScreenShow::frame() {
    if (tempo_jetzt() == 0 && G.bildschirmfoto != 1) {
        const long long jetzt = platform::elapsed_ms();
        if (jetzt >= gezeichnet_ && jetzt < gezeichnet_ + kOhneAnimationMs) {
            SilentShow::frame();
            return;
        }
        gezeichnet_ = jetzt;
    }
    frame_regeln();
    malen_spielfeld();
}

void ScreenShow::path(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo) {
    if (tempo_jetzt() == 0)
        Show::path(r, x1, y1, x2, y2, art, tempo);
    else
        animation_strecke(r, x1, y1, x2, y2, art, tempo);
}

void ScreenShow::turn(int r, int von, int bis, const std::string& art, int schritt) {
    if (tempo_jetzt() == 0)
        Show::turn(r, von, bis, art, schritt);
    else
        animation_drehung(r, von, bis, art, schritt);
}

void ScreenShow::effect(const std::string& art, int x, int y) {
    effekt(art, x, y);
}

// The spark lives in the last particle entry.
void ScreenShow::spark(int x, int y, int groesse, int winkel) {
    constexpr int p = kPartikel - 1;
    G.partikel_ende[p] = platform::elapsed_ms() + 2000;
    G.partikel_groesse[p] = groesse;
    G.partikel_x[p] = x;
    G.partikel_y[p] = y;
    G.partikel_winkel[p] = winkel;
    G.partikel_alpha[p] = 255;
}

void ScreenShow::spark_end() {
    G.partikel_ende[kPartikel - 1] = platform::elapsed_ms() - 1000;
    G.partikel_nr = 0;
}

void ScreenShow::sound(const std::string& name) {
    // Without animations a walk's steps would rattle off all at once.
    const bool schritt = name == "movesound" || name == "landingsound" || name == "fliegtsound";
    if (tempo_jetzt() != 0 || !schritt) sound_spielen(name);
    SilentShow::sound(name); // the step pause
}

void ScreenShow::stop_sound(int slot) {
    platform::stop_sound(slot);
}

void ScreenShow::background_pause(int ms) {
    if (G.hgsoundnrG < 0) return;
    platform::stop_sound(kHgSlot);
    platform::free_sound(kHgSlot);
    G.hgsoundnrG = -1;
    G.hgsoundzeit = platform::elapsed_ms() + ms;
}

void ScreenShow::background_now(const std::string& datei) {
    hgsound_sofort(datei);
}

void ScreenShow::damage_marks(const std::string& modus) {
    malen_schaden(modus);
}

void ScreenShow::wreck_marks(int r) {
    wrack_markieren(r);
}

void ScreenShow::scorch(int x, int y) {
    brandflecken(x, y);
}

void ScreenShow::floating_text(std::string_view modus, std::string_view text) {
    flugtext(modus, text);
}

} // namespace tk
