#pragma once
// Tables owned by the presentation folder; part of the one GameState.

#include "core/limits.h"
#include "core/state_core.h"

#include <array>
#include <string>

namespace tk {

// One of the six smoke puffs drifting over a smoking field.
struct RauchTeil {
    long long ende = 0; // platform clock (ms) until which the puff lives
    int dx = 0, dy = 0; // drift from the field centre
    int groesse = 0;
    int winkel = 0;
    int alpha = 0;
};

inline constexpr int kPartikel = 111; // 0..99 smoke, 100 flash, 110 EMP spark
inline constexpr int kHgSounds = 101;
inline constexpr int kWellen = 11;

struct PresentationState {
    // Frame state of the battlefield drawing.
    long long frame_start = 0;
    long long frame_ende = 0;
    long long fps_zeit = 0; // clock of the last fps update
    int frame_zaehler = 0;  // frames in the current second
    std::string fps_text = "0";
    int ticker_x = 1;
    int blink_rob = 0;  // current robot marker, cycle of 11 frames
    int blink_ziel = 0; // target marker, cycle of 9 frames
    Rgb blink_rob_farbe{0, 0, 0};
    Rgb blink_ziel_farbe{255, 131, 0};
    int rauch_takt = 0;              // field smoke changes every third frame
    int partikel_takt = 0;           // particles 0..99 move every third frame
    int delay_zaehler = 0;           // 5 ms waits of the last frame
    bool frame_takt_aus = false;     // skips the 25 ms pacing (benchmarks only)
    long long textzeilen_start = -1; // start of the running 10 s cycle of the hint line

    // Screen colours and loaded resources.
    Rgb hintergrundfarbe{251, 254, 217};
    bool sprites_geladen = false;
    int robimageG_typ = -1;     // type of the cached large robot picture, -1 = none
    int robimageG_fehltyp = -1; // type whose large picture is missing: not retried every frame

    // Field smoke puffs, six per field.
    PerField<std::array<RauchTeil, 6>> rauchteil{};

    // Flight state of the running path animation (drawn as the projectile).
    int anim_x = 0, anim_y = 0; // (-20, 0) hides it
    int anim_hoehe = 0;
    int anim_groesse = 0;
    int anim_art = 0;

    // Where the drawing shows the robot that a walk, jump or turn animates (anzeige_rob, -1 =
    // none). The rules' place and facing of that robot stay as the rules set them, so that
    // nothing the rules read depends on whether the frames are drawn.
    int anzeige_rob = -1;
    int anzeige_x = 0, anzeige_y = 0, anzeige_a = 0;

    // Particle table.
    std::array<long long, kPartikel> partikel_ende{};
    std::array<int, kPartikel> partikel_alpha{}, partikel_groesse{}, partikel_max{},
        partikel_winkel{}, partikel_x{}, partikel_y{}, partikel_dx{}, partikel_dy{};
    int partikel_nr = -1;

    // Ripples left by robots in water: screen point and platform clock (ms) until which each
    // is shown; wellen_nr is the entry written last, advancing cyclically.
    std::array<int, kWellen> wellen_x{}, wellen_y{};
    std::array<long long, kWellen> wellen_bis{};
    int wellen_nr = 0;

    // Sound state.
    int letzter_sound = 0;
    int hgsoundnrG = -2;
    int hgsoundnrmaxG = -1;
    std::array<std::string, kHgSounds> hgsound{};
    std::array<int, kHgSounds> hgsoundlaenge{};
    int hglautstaerke = 0;
    long long hgsoundzeit = 0;
};

} // namespace tk
