// The computer player's way search and one decision in a crowded battle.
#include "battlefield/grid.h"
#include "battlefield/sight.h"
#include "battlefield/terrain.h"
#include "computer/computer_extras.h"
#include "computer/movement.h"
#include "computer/veteran.h"
#include "computer/way_search.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <benchmark/benchmark.h>

namespace {

namespace pf = tk::platform;
using tk::G;

// A landscape with a long cliff wall (one gap), a lake, a forest and hills, and 24 robots of
// two sides: side 0 on the left, side 1 on the right beyond the wall.
void schlacht_aufbauen() {
    tk::test::plattform_headless();
    tk::reset_game_state();
    tk::katalog_lesen();
    G.landart = 0;
    for (int y = 0; y <= tk::yfeldmax; ++y)
        if (y != 24) G.feld_typ[17][y] = tk::kKlippen;
    for (int x = 6; x <= 10; ++x)
        for (int y = 3; y <= 8; ++y)
            G.feld_typ[x][y] = tk::kWasser;
    for (int x = 22; x <= 27; ++x)
        for (int y = 14; y <= 20; ++y)
            G.feld_typ[x][y] = tk::kWald;
    for (int x = 11; x <= 14; ++x)
        for (int y = 15; y <= 19; ++y)
            G.feld_typ[x][y] = tk::kBergUnten + (x % 3);
    G.maxrobG = 23;
    for (int i = 0; i < 24; ++i) {
        G.name[i] = G.typname[(i % 12 == 5 || i % 12 == 10) ? 1 : i % 12]; // no stationary ones
        G.spieler[i] = i < 12 ? 0 : 1;
        G.comp[i] = -100;
        tk::roboter_fuellen(i);
        tk::waffen_parsen(i);
        G.wf[i] = i < 12 ? 1 + (i % 3) : 31 + (i % 3);
        G.sf[i] = 1 + (i % 12) * 2;
        tk::rob_pixel_setzen(i);
        G.a[i] = i < 12 ? 0 : 180;
        G.haltung[i] = 2;
        G.sichtbar[i] = -1;
    }
    G.protokoll = 0; // no log file in a benchmark
}

void BM_SuchWegVolleKarte(benchmark::State& state) {
    schlacht_aufbauen();
    for (auto _ : state) {
        tk::such_weg(1, 1, 33, 1, "NODRAW", 0); // round the whole wall
        benchmark::DoNotOptimize(G.weg_wf[0][0]);
    }
}
BENCHMARK(BM_SuchWegVolleKarte)->Unit(benchmark::kMicrosecond);

// One decision of a computer robot far from its enemies: extras step, target choice, way
// search and the move order (no shot, whose display is an animation).
void BM_EntscheidungGedraengt(benchmark::State& state) {
    schlacht_aufbauen();
    const int n = 1; // a Hawk: no jump, so it searches its way round the wall
    for (auto _ : state) {
        G.n = n;
        G.zeit[n] = G.zeitmove[n] = 0;
        G.befehlmove[n] = tk::Befehl::Keiner;
        tk::cmenu_extras(n);
        tk::cmenu_normal_bewegbar(n);
        benchmark::DoNotOptimize(G.befehlmove[n]);
    }
}
BENCHMARK(BM_EntscheidungGedraengt)->Unit(benchmark::kMicrosecond);

// One decision of the veteran with three enemies in sight and no weapon ready: it weighs the
// fields a few steps round it against all of them and gives the move order.
void BM_VeteranEntscheidung(benchmark::State& state) {
    schlacht_aufbauen();
    const int n = 1;
    G.veteran[n] = true;
    for (int e : {12, 13, 14}) {
        G.wf[e] = 8 + (e - 12) * 2;
        G.sf[e] = 12 + (e - 12);
        tk::rob_pixel_setzen(e);
    }
    for (int w = 0; w < tk::kWeaponSlots; ++w)
        G.wafbereit[n][w] = G.zeitnowG + 1000;
    for (auto _ : state) {
        G.n = n;
        G.zeit[n] = G.zeitmove[n] = 0;
        G.befehlmove[n] = tk::Befehl::Keiner;
        tk::veteran_zug(n);
        benchmark::DoNotOptimize(G.befehlmove[n]);
    }
}
BENCHMARK(BM_VeteranEntscheidung)->Unit(benchmark::kMicrosecond);

// A clear line of sight down the left edge, over open ground, from robot 0 to robot 11: every
// third pixel of about 530 is checked. The computer checks such lines for every target and
// weapon it considers.
void BM_Sichtlinie(benchmark::State& state) {
    schlacht_aufbauen();
    for (auto _ : state) {
        const int h = tk::attack_sichtbar(G.xpixel[0], G.ypixel[0], G.xpixel[11], G.ypixel[11],
                                          "nichtsmalen", 3, 0, 11);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_Sichtlinie)->Unit(benchmark::kMicrosecond);

} // namespace
