// A whole 6 against 6 battle of computer players, headless on the virtual clock, from the
// start of the program to its end, as `tessarok --headless --fast --scenario 0` plays it.
#include "app/main_program.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A data folder that shares the generated pictures, sounds and landscapes and holds its own
// battle as scenario 0 (landscape 0).
std::string datenordner() {
    // The process id in the folder name keeps benchmark processes running at the same time apart.
    const fs::path d = fs::temp_directory_path() / ("tessarok-bench-" + std::to_string(getpid()));
    fs::create_directories(d / "scenarios");
    // The shared data is linked, not copied; a failed link is ignored through the error code.
    for (const char* sub : {"bmp", "land", "wav", "hgs"}) {
        std::error_code fehler;
        fs::create_directory_symlink(fs::path(TESSAROK_BENCH_DATA) / sub, d / sub, fehler);
    }
    struct Robot {
        const char* typ;
        int a, wf, sf, spieler;
    };
    // Six robots per side: side 0 faces 0 on columns 1 and 2, side 1 faces 180 on columns 32 and
    // 33, and each pair of opposing robots shares a row (2, 6, ..., 22).
    const Robot robs[] = {{"Hawk", 0, 1, 2, 0},
                          {"BlackBird", 0, 2, 6, 0},
                          {"RoroDore", 0, 1, 10, 0},
                          {"AirViper", 0, 2, 14, 0},
                          {"GUN 016", 0, 1, 18, 0},
                          {"Rabbit", 0, 2, 22, 0},
                          {"Hammer", 180, 33, 2, 1},
                          {"Elefant", 180, 32, 6, 1},
                          {"ZividUdozoz", 180, 33, 10, 1},
                          {"Tubs", 180, 32, 14, 1},
                          {"M.R.M.Launcher", 180, 33, 18, 1},
                          {"DozoVir", 180, 32, 22, 1}};
    std::ofstream f(d / "scenarios" / "scenario0.txt", std::ios::binary);
    f << "0\r\nbench battle\r\n\r\n-1\r\n-1\r\n11\r\n";
    // Four sides by six places, -1 when empty. Each robot takes the first free place of its side,
    // so robots 0 to 5 fill side 0 and 6 to 11 fill side 1.
    int gitter[4][6];
    for (auto& s : gitter)
        for (int& r : s)
            r = -1;
    int i = 0;
    for (const Robot& r : robs) {
        // -100 goes in the comp column of the header line, between sf and spieler.
        f << "--- name$ a wf sf comp spieler ---\r\n"
          << r.typ << "\r\n"
          << r.a << "\r\n"
          << r.wf << "\r\n"
          << r.sf << "\r\n-100\r\n"
          << r.spieler << "\r\n";
        for (int& platz : gitter[r.spieler])
            if (platz < 0) {
                platz = i;
                break;
            }
        ++i;
    }
    f << "--- StartZielgitter ---\r\n";
    for (auto& s : gitter)
        for (int r : s)
            f << r << "\r\n";
    // The trailing slash lets file names be appended directly.
    return d.string() + "/";
}

void BM_schlacht_6_gegen_6(benchmark::State& state) {
    const std::string d = datenordner();
    for (auto _ : state) {
        tk::StartOptionen o;
        o.daten = d;
        o.headless = true;
        o.schnell = true;
        // The benchmark argument is the seed, so each argument plays its own seeded battle.
        o.seed = static_cast<unsigned>(state.range(0));
        o.ohne_intro = true;
        o.scenario = 0;
        benchmark::DoNotOptimize(tk::programm_starten(o));
    }
    std::error_code fehler;
    // remove_all deletes the links themselves, not the shared data they point to.
    fs::remove_all(d, fehler);
}
// Each seed runs three whole battles, timed in milliseconds.
BENCHMARK(BM_schlacht_6_gegen_6)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
