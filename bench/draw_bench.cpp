// One battlefield frame under a full battle load, without the frame pacing wait.
#include "battlefield/grid.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "presentation/robot_images.h"
#include "tests/test_support.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

namespace pf = tk::platform;
using tk::G;

void schlacht_aufbauen() {
    tk::reset_game_state();
    tk::katalog_lesen();
    G.frame_takt_aus = true;
    G.hgvolume = 0;
    G.maxrobG = 23;
    for (int i = 0; i < 24; ++i) {
        G.name[i] = G.typname[i % 13];
        G.spieler[i] = i % 4;
        G.comp[i] = -100;
        tk::roboter_fuellen(i);
        G.wf[i] = 2 + (i % 8) * 4;
        G.sf[i] = 2 + (i / 8) * 8;
        tk::rob_pixel_setzen(i);
        G.a[i] = 60 * (i % 6);
        G.haltung[i] = i % 7 == 0 ? 3 : (i % 5 == 0 ? 0 : 2);
        G.sichtbar[i] = i % 9 == 0 ? -101 : -1;
        G.innenschaden[i] = i * 4;
        G.deckung[i] = i % 3 == 0 ? 0 : -1;
        // Sprites as the battle screen makes them, from a plain body.
        for (int slot : {i, i + tk::kLiegendSprite}) {
            pf::create_sprite(slot, 32, 32);
            auto ziel = pf::DrawingScope::sprite(slot);
            pf::clear(pf::rgb(0, 0, 0));
            pf::drawing_mode(pf::Mode::Default);
            pf::box(6, 4, 20, 24, pf::rgb(120, 90, 90));
        }
    }
    for (int k = 0; k < tk::kWafSprites; ++k) {
        const int slot = tk::kWafSprite + k;
        pf::create_sprite(slot, 32, 32);
        auto ziel = pf::DrawingScope::sprite(slot);
        pf::clear(pf::rgb(0, 0, 0));
        pf::drawing_mode(pf::Mode::Default);
        pf::circle(16, 16, 12, pf::rgb(140, 140, 150));
    }
    G.sprites_geladen = true;
    G.zeitnowG = 10;
    for (int f = 0; f < 20; ++f)
        G.rauch_bis[3 + f][5 + (f % 10)] = 1000;
    const long long jetzt = pf::elapsed_ms();
    for (int i = 0; i < 100; ++i) {
        G.partikel_ende[i] = jetzt + 1000000;
        G.partikel_alpha[i] = 200;
        G.partikel_groesse[i] = 10;
        G.partikel_max[i] = 20;
        G.partikel_x[i] = 100 + 8 * i;
        G.partikel_y[i] = 300;
    }
    for (int i = 0; i < 21; ++i) {
        auto& t = G.flugtexte[i];
        t.text = "Treffer " + std::to_string(i);
        t.x = 50 + 40 * i;
        t.y = 200;
        t.dy = -1;
        t.ablauf = jetzt + 1000000;
    }
    G.n = 5;
    G.meG = tk::Menu::Haupt;
    for (int i = 0; i < 6; ++i)
        G.meldung[i] = "Meldungszeile " + std::to_string(i) + " mit Text";
}

void BM_malen_spielfeld(benchmark::State& state) {
    tk::test::bildschirm_oeffnen();
    schlacht_aufbauen();
    for (auto _ : state) {
        tk::malen_spielfeld();
        // Keep the load steady: floating texts and particles would expire or drift away.
        state.PauseTiming();
        for (int i = 0; i < 100; ++i)
            G.partikel_alpha[i] = 200;
        for (int i = 0; i < 21; ++i)
            G.flugtexte[i].y = 200;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_malen_spielfeld)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// The same battle while animations run: a missile in flight, one explosion after another in
// each of its two frames, ripples, hit effects and the EMP spark, and a robot walking.
namespace {

void animationen_aufziehen(int bild) {
    const long long jetzt = pf::elapsed_ms();
    G.anim_x = 200 + (bild * 7) % 600;
    G.anim_y = 330;
    G.anim_art = 11;
    G.anim_groesse = 32;
    G.anim_hoehe = 12;
    G.schusswinkel_abs = bild % 40 - 20;
    if (G.explosion_x < 0) {
        G.explosion_x = 520;
        G.explosion_y = 380;
        // Mostly small ones (crackers, the Derevuzu, orbit strikes); every eighth a generator.
        G.explosion_art = (bild / 2) % 8 == 7 ? 2 : 1;
        G.explosion_phase = 0;
    }
    for (int i = 0; i < tk::kWellen; ++i) {
        G.wellen_x[i] = 400 + 9 * i;
        G.wellen_y[i] = 500;
        G.wellen_bis[i] = jetzt + 100 + 40 * i;
    }
    // The hit effect's smoke and flash, and the EMP spark: the entries beyond 99 in use.
    for (int i : {99, 100, tk::kPartikel - 1}) {
        G.partikel_ende[i] = jetzt + 1000000;
        G.partikel_alpha[i] = 255;
        G.partikel_groesse[i] = 24;
        G.partikel_max[i] = 24;
        G.partikel_x[i] = 300 + i;
        G.partikel_y[i] = 260;
    }
    for (int i = 0; i < 100; ++i)
        G.partikel_alpha[i] = 200;
    for (int i = 0; i < 21; ++i)
        G.flugtexte[i].y = 200;
    // Robot 3 walks along its row.
    G.xpixel[3] = 100 + (bild * 3) % 200;
}

void BM_malen_spielfeld_mit_animationen(benchmark::State& state) {
    tk::test::bildschirm_oeffnen();
    schlacht_aufbauen();
    int bild = 0;
    animationen_aufziehen(bild);
    for (auto _ : state) {
        tk::malen_spielfeld();
        state.PauseTiming();
        animationen_aufziehen(++bild);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_malen_spielfeld_mit_animationen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
