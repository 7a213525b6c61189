// The computer side's start positions: one count of fields of fire, and a whole best-position
// search for six robots in a large area of a hilly landscape.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "computer/tactical_position.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "tests/test_support.h"

#include <benchmark/benchmark.h>

namespace {

using tk::G;

// Hills of every height scattered over plains, a lake and a forest; six side-1 robots of
// types with different goals, not yet placed.
void landschaft_aufbauen() {
    tk::test::plattform_headless();
    tk::reset_game_state();
    tk::katalog_lesen();
    G.protokoll = 0;
    G.landart = 0;
    for (int x = 0; x <= tk::xfeldmax; ++x)
        for (int y = 0; y <= tk::yfeldmax; ++y) {
            int typ = tk::kEbene;
            if ((x * 7 + y * 3) % 11 == 0) typ = tk::kBergUnten + (x + y) % 3;
            if (x >= 20 && x <= 23 && y >= 3 && y <= 6) typ = tk::kWasser;
            if (x >= 26 && x <= 30 && y >= 15 && y <= 20) typ = tk::kWald;
            G.feld_typ[x][y] = typ;
        }
    const char* typen[] = {"Hawk", "DozoVir", "GUN 016", "Elefant", "Tubs", "BlackBird"};
    G.maxrobG = 5;
    for (int i = 0; i < 6; ++i) {
        G.name[i] = typen[i];
        G.spieler[i] = 1;
        G.comp[i] = -100;
        tk::roboter_fuellen(i);
        tk::waffen_parsen(i);
        G.haltung[i] = 2;
    }
}

void BM_SchussfelderZaehlen(benchmark::State& state) {
    landschaft_aufbauen();
    G.wf[0] = 17;
    G.sf[0] = 13;
    tk::rob_pixel_setzen(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::schussfelder_zaehlen(0));
}
BENCHMARK(BM_SchussfelderZaehlen)->Unit(benchmark::kMicrosecond);

// The right half of the map, as the deployment's random areas may be.
void BM_BestePositionenSechsRoboter(benchmark::State& state) {
    landschaft_aufbauen();
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i)
            G.wf[i] = G.sf[i] = -1;
        tk::position_meiste_schussfeld(17, 0, 34, 26, "bestePositionen");
        benchmark::DoNotOptimize(G.wf[5]);
    }
}
BENCHMARK(BM_BestePositionenSechsRoboter)->Unit(benchmark::kMillisecond);

} // namespace
