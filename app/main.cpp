// tessarok: the command line of the game.
#include "app/main_program.h"

#include <CLI/CLI.hpp>

// Reads the command line with CLI11 into StartOptionen and hands them to programm_starten. Its
// return value becomes the process exit code.
int main(int argc, char** argv) {
    tk::StartOptionen o;
    CLI::App app{"TK Tessarok - tactical robot combat on a hex landscape"};
    app.set_version_flag("--version", std::string("tessarok ") + TESSAROK_VERSION);
    // The seed is parsed into a plain variable because StartOptionen::seed is optional. It is
    // copied over only when the option was given, so an explicit --seed 0 still counts as seeded.
    unsigned seed = 0;
    app.add_option("--data", o.daten,
                   "one folder for all the game reads and writes (default: the working "
                   "directory if it holds land/, else the installed data folder, with the "
                   "user folder for all the game writes)");
    app.add_flag("--window", o.fenster, "a window instead of full screen");
    app.add_flag("--headless", o.headless,
                 "no window, no sound device; message boxes answered by the script or their "
                 "first button");
    app.add_flag("--fast", o.schnell, "virtual clock: no waiting");
    // The returned option pointer is kept so that, after parsing, *seed_opt can tell whether
    // --seed appeared at all.
    auto* seed_opt = app.add_option("--seed", seed, "seeds both random number generators");
    // Any value other than de or en fails parsing. When --lang is omitted, sprache stays empty.
    app.add_option("--lang", o.sprache, "language at start")->check(CLI::IsMember({"de", "en"}));
    app.add_flag("--skip-intro", o.ohne_intro, "no intro: the title menu at once");
    // Accepts 0 to 9999 inclusive. Without the option, scenario stays -1.
    app.add_option("--scenario", o.scenario,
                   "start the battle of scenario N at once, without intro, title menu and setup")
        ->check(CLI::Range(0, 9999));
    app.add_option("--script", o.skript, "headless input script")->check(CLI::ExistingFile);
    app.add_option("--max-clock", o.max_uhr, "end the program when the game clock reaches T");
    app.add_option("--dump-state", o.zustand_datei,
                   "write the whole game state as JSON at the end of the program");
    app.add_flag("--draw-frames", o.zeichnen,
                 "with --headless: draw every frame on the canvas, as a window would");
    app.add_option("--record", o.aufnahme,
                   "write every input the game consumed as a script that replays the battle");
    app.add_option("--sound-log", o.klang_datei,
                   "write every sound the game played (clock, slot, volume, frequency, loop)");
    // Only 0, 1, 2 or 4 pass the check. When --speed is absent, tempo stays -1.
    app.add_option("--speed", o.tempo,
                   "game speed: 1, 2, 4, or 0 for no animations (the battle takes the same "
                   "course at every speed)")
        ->check(CLI::IsMember({0, 1, 2, 4}));
    app.add_option("--save-game", o.spielstand,
                   "write the battle as a saved game at the end of the program (the state at "
                   "the start of the decision under way)");
    app.add_option("--continue", o.fortsetzen, "go on with the battle of a saved game");
    app.add_option("--autosave", o.autosave,
                   "save the battle by itself into this file after every turn of a person's "
                   "robot, at most every 50 clock units and at the end (a window saves into the "
                   "user folder by itself)");
    app.add_option("--host", o.netz_host,
                   "host a network battle on [ADDRESS:]PORT (UDP, default port 7353)");
    app.add_option("--join", o.netz_join, "join the network battle hosted at ADDRESS:PORT");
    app.add_option("--rejoin", o.netz_marke,
                   "with --join: come back into the seat of this token (16 hex digits; a plain "
                   "--join uses the one kept from the last join to that address)");
    // Accepts 1 to 4 machines, with this one counted.
    app.add_option("--players", o.netz_spieler,
                   "with --host: machines in the battle, this one included (default 2)")
        ->check(CLI::Range(1, 4));
    // Accepts 200 to 600000 milliseconds. Without the option, the field's default of 10000 holds.
    app.add_option("--net-timeout", o.netz_timeout,
                   "milliseconds of silence after which a machine is given up (default 10000)")
        ->check(CLI::Range(200, 600000));
    app.add_option("--net-inputs", o.netz_eingaben,
                   "at the end of a network battle, write every input played with its player");
    // The version is filled in from the build and not from an option. It is set before parsing, so
    // --version and the network handshake report the same string.
    o.version = TESSAROK_VERSION;
    // On a parse error, --help or --version, this macro returns from main with CLI11's exit code,
    // so nothing below runs.
    CLI11_PARSE(app, argc, argv);
    if (*seed_opt) o.seed = seed;
    // Exit codes from programm_starten come back through here unchanged.
    return tk::programm_starten(o);
}
