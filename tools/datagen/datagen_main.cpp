// tk_datagen: writes every picture, sound and scenario of the game's data folder.
#include "tools/datagen/data_files.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    CLI::App app{"Generates the pictures, sounds and default scenario of TK Tessarok."};
    std::string out = "data";
    // hardware_concurrency may report 0, so at least one thread is used.
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("--out", out, "data folder to fill (default: data)");
    std::string icons;
    app.add_option("--icons", icons,
                   "write only the desktop icons, into this icon theme folder (hicolor/…)");
    app.add_option("--jobs", jobs, "threads to use")->check(CLI::Range(1, 64));
    // Returns from main on a parse error or a help request.
    CLI11_PARSE(app, argc, argv);
    // --icons switches both the file list and the output folder, overriding --out.
    if (!icons.empty()) out = icons;
    try {
        const auto files = icons.empty() ? tk::data_files() : tk::icon_files();
        tk::write_data_files(out, files, jobs);
        std::cout << files.size() << " files written to " << out << '\n';
    } catch (const std::exception& e) {
        std::cerr << "tk_datagen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
