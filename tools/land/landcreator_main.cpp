// tk_landcreator: writes one landscape pair (landN.bmp, landN.dat) for the game.
#include "tools/common/rng.h"
#include "tools/land/land_files.h"
#include "tools/land/land_presets.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <map>
#include <random>

// With --preset, the landscape is written to --out under the preset's index as its number,
// ignoring --seed, --kind, --retro and --number. Otherwise a missing seed is drawn at random, a
// missing kind follows from the seed, and a missing number becomes the next free one in the
// folder. Any exception while writing is printed and ends with status 1.
int main(int argc, char** argv) {
    CLI::App app{"Creates a landscape for TK Tessarok: a 1024x768 picture landN.bmp and its "
                 "terrain data landN.dat, numbered after the last existing landscape."};
    std::uint64_t seed = 0;
    std::string kind_name;
    bool retro = false;
    std::string out = "land";
    int number = -1;
    auto* seed_opt = app.add_option("--seed", seed, "seed of the random terrain (default: random)");
    app.add_option("--kind", kind_name, "landscape kind (default: random)")
        ->check(CLI::IsMember({"summer", "desert", "winter"}));
    app.add_flag("--retro", retro, "mark the landscape for the retro graphics (RETRO ON)");
    app.add_option("--out", out,
                   "folder that receives the pair (default: land/ of the data "
                   "folder, which is the working directory)");
    app.add_option("--number", number, "landscape number (default: the next free one)")
        ->check(CLI::Range(0, 999));
    int preset = -1;
    app.add_option("--preset", preset,
                   "write the shipped landscape of this number (fixed seed, "
                   "kind and retro flag)")
        ->check(CLI::Range(0, int(tk::land_presets().size()) - 1));
    CLI11_PARSE(app, argc, argv);
    if (preset >= 0) {
        try {
            tk::write_landscape(out, preset, tk::land_presets()[std::size_t(preset)]);
        } catch (const std::exception& e) {
            std::cerr << "tk_landcreator: " << e.what() << '\n';
            return 1;
        }
        return 0;
    }

    // count() is 0 only when --seed was not given, so --seed 0 is honoured.
    if (seed_opt->count() == 0) {
        std::random_device rd;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        // Mixes 64 bits from random_device with the steady clock.
        seed = tk::mix_seed((std::uint64_t(rd()) << 32) ^ rd(), std::uint64_t(now));
    }
    static const std::map<std::string, tk::LandKind> kinds{{"summer", tk::LandKind::Summer},
                                                           {"desert", tk::LandKind::Desert},
                                                           {"winter", tk::LandKind::Winter}};
    tk::LandOptions options;
    options.seed = seed;
    options.retro = retro;
    options.kind =
        kind_name.empty() ? tk::LandKind(tk::Rng(seed).irange(0, 2)) : kinds.at(kind_name);

    try {
        if (number < 0) number = tk::next_free_land_number(out);
        tk::write_landscape(out, number, options);
    } catch (const std::exception& e) {
        std::cerr << "tk_landcreator: " << e.what() << '\n';
        return 1;
    }
    // The seed is printed so that the landscape can be made again with --seed.
    std::cout << "land" << number << " written to " << out << " (seed " << seed << ")\n";
    return 0;
}
