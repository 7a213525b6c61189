// The hex grid procedures the computer player calls in its searches.

#include "battlefield/grid.h"
#include "core/game_state.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tk;

void BM_hilf_xfeld_yfeld_grid_area(benchmark::State& state) {
    reset_game_state();
    for (auto _ : state) {
        long summe = 0;
        for (int y = 0; y < spielfeld_unten; ++y)
            for (int x = 0; x < 1024; ++x) {
                summe += hilf_xfeld_yfeld(x, y).x;
            }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * 1024 * spielfeld_unten);
}
BENCHMARK(BM_hilf_xfeld_yfeld_grid_area)->Unit(benchmark::kMillisecond);

// 24 robots in a block, the search starting in its middle: every quick try fails, so the
// widening random search does the work.
void BM_feld_frei_suchen_crowded(benchmark::State& state) {
    reset_game_state();
    platform::seed_random(1);
    G.maxrobG = 23;
    for (int r = 0; r <= 23; ++r) {
        G.wf[r] = 14 + r % 6;
        G.sf[r] = 11 + r / 6;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(feld_frei_suchen(0, 16, 12));
    }
}
BENCHMARK(BM_feld_frei_suchen_crowded);

// The worst case: no field is free for the robot, the search covers the whole grid.
void BM_feld_frei_suchen_no_field(benchmark::State& state) {
    reset_game_state();
    platform::seed_random(1);
    G.maxrobG = 0;
    G.wf[0] = 16;
    G.sf[0] = 12;
    G.kein_wald[0] = 1;
    for (auto& spalte : G.feld_typ)
        spalte.fill(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(feld_frei_suchen(0, 16, 12));
    }
}
BENCHMARK(BM_feld_frei_suchen_no_field)->Unit(benchmark::kMicrosecond);

} // namespace
