#include "core/show.h"
#include "core/battle_log.h"
#include "core/translate.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/show_animation.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>

namespace tk {

namespace pf = platform;

namespace {

// The screen nobody watches: stateless, so one shared object serves every game state.
Show& unbeobachtet() {
    static Show s;
    return s;
}

} // namespace

Show& show() {
    return G.anzeige != nullptr ? *G.anzeige : unbeobachtet();
}

void show_installieren(Show* s) {
    G.anzeige = s;
}

void Show::frame() {
    frame_beginnen();
    frame_takt();
}

void frame_beginnen() {
    stopsignal_pruefen();
    ++G.frame_zaehler;
    const long long jetzt = pf::elapsed_ms();
    // Frames keep a steady beat of 25 ms: the time the last frame took to reach the screen (a
    // good part of the beat on a software renderer) counts into the beat instead of adding to it.
    const long long seit_ende = jetzt - G.frame_ende;
    G.frame_start = jetzt;
    G.frame_ende = (seit_ende >= 0 && seit_ende < 25 ? G.frame_ende : jetzt) + 25;
    if (G.frame_start - G.fps_zeit >= 1000) {
        G.fps_text = std::to_string(G.frame_zaehler);
        G.frame_zaehler = 0;
        G.fps_zeit = G.frame_start;
    }
}

void frame_takt() {
    G.delay_zaehler = 0;
    if (G.frame_takt_aus) return;
    // Steps of 5 ms; the last one only as long as the frame still lasts, or every frame
    // would run up to 5 ms over and the game fall below 40 frames per second.
    for (long long rest; (rest = G.frame_ende - pf::elapsed_ms()) > 0;) {
        pf::delay(static_cast<int>(std::min(rest, 5LL)));
        ++G.delay_zaehler;
    }
}

void Show::pause(int ms) {
    const SpeedScope spieltempo(SpeedScope::Pace::Game);
    const long long start = pf::elapsed_ms();
    if (ms > 100 && pf::key_looked_at(pf::Key::Escape)) game_menu("h_Delay");
    for (;;) {
        frame();
        if (pf::elapsed_ms() - start >= ms) break;
        pf::delay(10);
    }
}

// The course of a path or a turn (its frames, sounds and pauses) is part of the game's pacing,
// so the unwatched screen walks it as the drawn one does, only without painting.
void Show::path(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo) {
    strecke_ablaufen(r, x1, y1, x2, y2, art, tempo);
}

void Show::turn(int r, int von, int bis, const std::string& art, int schritt) {
    drehung_ablaufen(r, von, bis, art, schritt);
}

void Show::effect(const std::string& /*art*/, int /*x*/, int /*y*/) {}
void Show::spark(int /*x*/, int /*y*/, int /*groesse*/, int /*winkel*/) {}
void Show::spark_end() {}
void Show::sound(const std::string& name) {
    // A walking robot's step and a landing take their time whether anybody hears them or not.
    if (name == "movesound" || name == "landingsound") pause(schrittpause());
}

int schrittpause() {
    const int n = G.n;
    return n >= 0 && n < kRobotSlots && G.befehlmove[n] == Befehl::Rennen ? 250 : 400;
}

SpeedScope::SpeedScope(Pace pace) : vorher_(G.tempo_an) {
    G.tempo_an = pace == Pace::Game;
    tempo_anwenden();
}

SpeedScope::~SpeedScope() {
    G.tempo_an = vorher_;
    tempo_anwenden();
}

int tempo_jetzt() {
    return G.tempo_an ? G.spieltempo : 1;
}

void tempo_anwenden() {
    pf::set_speed(tempo_jetzt());
}

void Show::stop_sound(int /*slot*/) {}
void Show::background_pause(int /*ms*/) {}
void Show::background_now(const std::string& /*datei*/) {}
void Show::damage_marks(const std::string& /*modus*/) {}
void Show::wreck_marks(int /*r*/) {}
void Show::scorch(int /*x*/, int /*y*/) {}
void Show::floating_text(std::string_view /*modus*/, std::string_view /*text*/) {}

void Show::key_wait(int /*r*/) {}

int Show::box(const std::string& /*text*/, const std::string& /*knoepfe*/) {
    return 0;
}

int Show::maus_links(int& /*x*/, int& /*y*/) {
    return -1;
}

Show::Blick Show::computer_blick() {
    return {false, G.mausx, G.mausy, false};
}

void Show::game_menu(std::string_view /*ort*/) {}

void Show::winner() {
    gewinner_protokollieren();
    schlacht_beenden();
}

void gewinner_protokollieren() {
    log("proc gewinner");
    log("proc attack_totalschaden gewinner=" + std::to_string(G.gewinner));
    log(G.gewinner >= 0 ? "Gewinner: Spieler " + std::to_string(G.gewinner + 1)
                        : std::string("Unentschieden"));
    kampflog_zeile(translate(G.gewinner >= 0
                                 ? "(Spieler|Player) " + std::to_string(G.gewinner + 1) +
                                       " (hat gewonnen|is the winner) !"
                                 : std::string("(Unentschieden|Draw)")));
}

} // namespace tk
