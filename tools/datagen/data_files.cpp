/*
 * Lists every generated data file as a relative path paired with a function that produces its
 * bytes, and writes such lists to disk in parallel. Nothing is rendered while a list is built;
 * each make function runs only when write_data_files reaches its entry, so building a list is
 * cheap and the rendering is spread over threads.
 */
#include "tools/datagen/data_files.h"

#include "tools/art/icon.h"
#include "tools/art/robot_art.h"
#include "tools/art/screens.h"
#include "tools/art/weapon_sprites.h"
#include "tools/datagen/scenario.h"
#include "tools/land/land_presets.h"
#include "tools/sound/effects.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tk {

std::vector<DataFile> data_files() {
    std::vector<DataFile> files;
    for (int t = 0; t < kRobotTypes; ++t) {
        const std::string stem = "bmp/rob" + std::to_string(t);
        // The lambdas capture the index by value, so each entry renders its own robot type long
        // after the loop has ended.
        files.push_back({stem + ".bmp", [t] { return encode_bmp(robot_top_sprite(t)); }});
        files.push_back({stem + "L.bmp", [t] { return encode_bmp(robot_fallen_sprite(t)); }});
        files.push_back({stem + "_3D.bmp", [t] { return encode_bmp(robot_side_picture(t)); }});
    }
    for (int k = 0; k < kWeaponSprites; ++k) {
        files.push_back({"bmp/waf" + std::to_string(k) + ".bmp",
                         [k] { return encode_bmp(weapon_sprite(k, false)); }});
        files.push_back({"bmp/RETROwaf" + std::to_string(k) + ".bmp",
                         [k] { return encode_bmp(weapon_sprite(k, true)); }});
    }
    files.push_back({"bmp/image2.png", [] { return encode_png(panel_background(false)); }});
    files.push_back({"bmp/RETROimage2.png", [] { return encode_png(panel_background(true)); }});
    files.push_back({"bmp/TessarokIntroPart1.bmp", [] { return encode_bmp(title_picture()); }});
    files.push_back({"bmp/TessarokIntroPart2.bmp", [] { return encode_bmp(title_strip()); }});
    files.push_back({"bmp/schwarzgelbrostLand.bmp", [] { return encode_bmp(setup_background()); }});
    files.push_back({"bmp/TessarokIntro.jpg", [] { return encode_jpeg(intro_picture(), 90); }});
    for (const SoundFile& s : sound_files()) {
        // The make function is copied out of the entry so that the lambda does not point into the
        // temporary vector returned by sound_files.
        auto make = s.make;
        files.push_back({s.path, [make] { return synth::encode_wav(make()); }});
    }
    files.push_back({"scenarios/scenario0.txt", [] {
                         // The scenario is built on the terrain of the first landscape preset, so
                         // the robots are placed on that landscape's plain fields.
                         const LandOptions& land0 = land_presets().front();
                         return default_scenario(generate_terrain(land0.seed, land0.kind));
                     }});
    return files;
}

std::vector<DataFile> icon_files() {
    std::vector<DataFile> files;
    for (int size : kIconSizes) {
        const std::string n = std::to_string(size);
        files.push_back(
            {"hicolor/" + n + "x" + n + "/apps/tessarok.png", [size] { return icon_png(size); }});
    }
    return files;
}

void write_data_files(const std::string& folder, const std::vector<DataFile>& files, int jobs) {
    std::atomic<std::size_t> next{0};
    std::mutex error_mutex;
    std::exception_ptr error;
    auto worker = [&] {
        // Each thread claims the next index from the atomic counter, so every file is made exactly
        // once whatever the thread count.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            try {
                const std::filesystem::path path = std::filesystem::path(folder) / files[i].path;
                std::filesystem::create_directories(path.parent_path());
                write_file(path.string(), files[i].make());
            } catch (...) {
                const std::lock_guard lock(error_mutex);
                if (!error) error = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> threads;
    // A jobs value below 1 still starts one thread.
    for (int j = 0; j < std::max(1, jobs); ++j)
        threads.emplace_back(worker);
    threads.clear(); // joins
    if (error) std::rethrow_exception(error);
}

} // namespace tk
