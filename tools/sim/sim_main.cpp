// tessarok-sim: plays many random computer battles with the game, two at a time, and tells
// per robot type how the battles went.
#include "tools/common/rng.h"
#include "tools/sim/ai_match.h"
#include "tools/sim/battle_outcome.h"
#include "tools/sim/child_runs.h"
#include "tools/sim/random_battle.h"
#include "tools/sim/sim_stats.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// The seed of battle i: the scenario and the game's dice both follow from it.
unsigned battle_seed(std::uint64_t master, int i) {
    // Battle i mixes in i + 1, so index 0 never mixes a zero. The mask keeps the seed within the
    // range of a signed 32-bit value.
    return unsigned(tk::mix_seed(master, std::uint64_t(i) + 1) & 0x7fffffffu);
}

// Looks for name in the folder of the running program, then in its parent, and falls back to the
// bare name. If /proc/self/exe cannot be read, me stays empty.
fs::path beside_me(const std::string& name) {
    std::error_code ec;
    const fs::path me = fs::read_symlink("/proc/self/exe", ec);
    for (const fs::path& dir : {me.parent_path(), me.parent_path().parent_path()})
        if (fs::exists(dir / name)) return dir / name;
    return name;
}

// filled = done * 30 / total, e.g. 25 of 100 battles give 7 '#'. The estimate left assumes the
// remaining battles take the average time so far.
void progress(int done, int total, double elapsed, bool tty) {
    const int width = 30;
    const int filled = total > 0 ? done * width / total : width;
    const double left = done > 0 ? elapsed / done * (total - done) : 0;
    // Without a terminal, a line is printed only at every tenth of the total and at the end.
    // max(1, ...) makes small totals print every battle.
    if (!tty && done != total && done % std::max(1, total / 10) != 0) return;
    // On a terminal the bar is redrawn in place with \r, and trailing spaces cover what a longer
    // earlier line left behind.
    std::fprintf(stderr, "%s[%s%s] %d/%d battles, %.0f s, about %.0f s left%s", tty ? "\r" : "",
                 std::string(std::size_t(filled), '#').c_str(),
                 std::string(std::size_t(width - filled), '.').c_str(), done, total, elapsed, left,
                 tty ? "   " : "\n");
    // Ends the redrawn line once the last battle is done.
    if (tty && done == total) std::fputc('\n', stderr);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays random battles between computer sides with the game (headless, on the "
                 "virtual clock) and prints per robot type: robots, battles, wins of its side, "
                 "survival, damage dealt and taken, with 95 % intervals; draws and their "
                 "causes; battle lengths. The same seed gives the same battles and table."};
    int battles = 100;
    std::uint64_t seed = 1;
    std::string game, data, json_file, work;
    int jobs = 2;
    double timeout_s = 60;
    int max_clock = 200000;
    bool keep = false, paint = false, quiet = false;
    std::int64_t write_seed = -1;
    std::string write_out;
    std::string ai;
    bool mirror = false, even = false;
    app.add_option("--simulate,-n", battles, "number of battles (default 100)")
        ->check(CLI::Range(1, 10000000));
    app.add_option("--seed", seed, "seed of the whole run (default 1)");
    app.add_option("--game", game, "the game program (default: tessarok beside this program)");
    app.add_option("--data", data,
                   "the game's built data folder: pictures and sounds are taken from it "
                   "(default: data/ beside the game)");
    app.add_option("--jobs,-j", jobs, "battles at once (default 2)")->check(CLI::Range(1, 64));
    app.add_option("--timeout", timeout_s,
                   "wall-clock limit of one battle in seconds (default 60)");
    app.add_option("--max-clock", max_clock, "game clock at which a battle ends as a draw");
    app.add_option("--json", json_file, "also write the figures and the list of battles as JSON");
    app.add_option("--work", work,
                   "folder for the battles' data folders (default: a new one in /tmp)");
    app.add_flag("--keep", keep, "keep every battle's folder (failed ones are always kept)");
    app.add_flag("--paint", paint, "paint the landscape pictures as the landscape creator does");
    app.add_flag("--quiet", quiet, "no progress bar");
    // -1 means not asked for, so any non-negative seed selects the write-only mode.
    app.add_option("--write-battle", write_seed,
                   "only write the random battle of this seed (land0 and scenario0) into --out");
    app.add_option("--out", write_out, "data folder for --write-battle");
    app.add_option("--ai", ai,
                   "A,B: side 0 (player 1) of each battle is played by A, the others by B; "
                   "A and B are classic or veteran (default classic,classic)");
    app.add_flag("--mirror", mirror,
                 "play each battle twice with the same seed, the second time with A and B swapped");
    app.add_flag("--even", even,
                 "every side gets the same robots as side 0, placed anew: the players without "
                 "the luck of the draw");
    // Returns from main on a parse error or after printing --help.
    CLI11_PARSE(app, argc, argv);
    // Stays at its default match when --ai is not given.
    tk::AiMatch match;
    if (!ai.empty()) {
        const auto m = tk::parse_ai(ai);
        if (!m) {
            std::cerr << "tessarok-sim: --ai wants A,B with A and B classic or veteran\n";
            return 2;
        }
        match = *m;
    }
    // The per-player table is only printed when players are named or mirrored.
    const bool players = !ai.empty() || mirror;
    // With --mirror, run i plays battle i / 2, the odd runs with the players swapped.
    const int runs = mirror ? battles * 2 : battles;
    // For example, 3 battles with --mirror give runs 0 to 5, and run 5 plays battle 2 with A and B
    // swapped.
    auto swapped = [&](int i) { return mirror && i % 2 == 1; };
    auto battle_of = [&](int i) { return mirror ? i / 2 : i; };

    // Write-only mode always paints the picture, uses land0 and scenario0, and never starts the
    // game.
    if (write_seed >= 0) {
        if (write_out.empty()) {
            std::cerr << "tessarok-sim: --write-battle needs --out\n";
            return 2;
        }
        const tk::RandomBattle b = tk::random_battle(std::uint64_t(write_seed), even);
        tk::write_battle(b, write_out, 0, 0, true);
        std::cout << "battle " << write_seed << ": " << b.sides << " sides, " << b.robots.size()
                  << " robots" << (b.mission.empty() ? "" : ", mission " + b.mission)
                  << (b.retro ? ", retro" : "") << " -> " << write_out << "\n";
        return 0;
    }

    const fs::path game_path = game.empty() ? beside_me("tessarok") : fs::path(game);
    const fs::path data_path = data.empty() ? game_path.parent_path() / "data" : fs::path(data);
    // Only the bmp subfolder is checked as the sign of a built data folder.
    if (!fs::exists(game_path) || !fs::exists(data_path / "bmp")) {
        std::cerr << "tessarok-sim: no game at " << game_path << " or no data at " << data_path
                  << " (use --game and --data)\n";
        return 2;
    }
    fs::path work_dir = work;
    if (work.empty()) {
        std::string templ = (fs::temp_directory_path() / "tessarok-sim.XXXXXX").string();
        // mkdtemp replaces the X characters in place in templ's buffer, which then names the new
        // folder.
        if (!mkdtemp(templ.data())) {
            std::cerr << "tessarok-sim: cannot make a work folder\n";
            return 2;
        }
        work_dir = templ;
    }
    // Also creates a folder given with --work if it does not exist yet.
    fs::create_directories(work_dir);

    // Indexed by run, so results land in run order whatever order the battles finish in.
    std::vector<tk::BattleOutcome> outcomes(static_cast<std::size_t>(runs));
    std::vector<tk::RandomBattle> setups(static_cast<std::size_t>(runs));
    const auto start = std::chrono::steady_clock::now();
    const bool tty = isatty(2) != 0;
    int done = 0;
    // Each run has its own folder, so the two plays of a mirrored battle never share files.
    auto folder = [&](int i) { return work_dir / ("battle" + std::to_string(i)); };

    tk::run_children(
        runs, jobs, std::chrono::milliseconds(std::int64_t(timeout_s * 1000)),
        [&](int i) {
            // Both runs of a mirrored pair get the same seed, so the same scenario and the same
            // dice for the game.
            const unsigned s = battle_seed(seed, battle_of(i));
            const fs::path dir = folder(i);
            // Clears whatever an earlier run left in the same work folder.
            fs::remove_all(dir);
            fs::create_directories(dir);
            // Pictures and sounds are linked from the data folder rather than copied, while land
            // and scenario files are written fresh for each run.
            for (const char* sub : {"bmp", "wav", "hgs"})
                fs::create_directory_symlink(fs::absolute(data_path / sub), dir / sub);
            // Stored here so the result callback can add the setup to the outcome.
            setups[std::size_t(i)] = tk::random_battle(s, even);
            // Side 0 gets A's comp value and every other side B's; swapped runs exchange them.
            const int first = *tk::ai_comp(swapped(i) ? match.others : match.first);
            const int others = *tk::ai_comp(swapped(i) ? match.first : match.others);
            // All four entries are set, so sides 2 and 3 play as B too.
            setups[std::size_t(i)].side_comp = {first, others, others, others};
            tk::write_battle(setups[std::size_t(i)], dir, 0, 0, paint);
            // Runs the game headless on the battle's folder. It dumps its final state to
            // state.json, and its output goes to out.txt.
            return tk::ChildJob{{game_path.string(), "--headless", "--fast", "--seed",
                                 std::to_string(s), "--data", dir.string(), "--scenario", "0",
                                 "--max-clock", std::to_string(max_clock), "--dump-state",
                                 (dir / "state.json").string()},
                                (dir / "out.txt").string()};
        },
        [&](int i, const tk::ChildResult& r) {
            // Reads the ending, robots and figures from the child's result and its folder.
            tk::BattleOutcome o = tk::read_outcome(r, folder(i));
            const tk::RandomBattle& b = setups[std::size_t(i)];
            o.index = i;
            o.seed = b.seed;
            o.sides = b.sides;
            o.mission = b.mission;
            // The dump lists the robots in the scenario's order.
            if (o.robots.size() == b.robots.size())
                for (std::size_t k = 0; k < b.robots.size(); ++k)
                    o.robots[k].start_side = b.robots[k].side;
            // Any ending other than a winner or a draw counts as failed, and its folder stays for
            // replaying.
            const bool failed = o.ending != tk::Ending::Winner && o.ending != tk::Ending::Draw;
            if (!failed && !keep) fs::remove_all(folder(i));
            outcomes[std::size_t(i)] = std::move(o);
            ++done;
            if (!quiet)
                progress(
                    done, runs,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    tty);
        });
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Both plays of a mirrored battle enter the figures as separate battles.
    const tk::SimFigures f = tk::summarize(outcomes, elapsed);
    std::cout << tk::figures_table(f);
    // Parallel to outcomes: which runs had A and B swapped.
    std::vector<bool> swaps;
    for (int i = 0; i < runs; ++i)
        swaps.push_back(swapped(i));
    const auto player_rows = tk::player_figures(match, outcomes, swaps);
    if (players) std::cout << tk::player_table(player_rows);
    bool failures = false;
    // Failed folders are never removed above, so the printed replay command finds its data.
    for (const tk::BattleOutcome& o : outcomes) {
        if (o.ending == tk::Ending::Winner || o.ending == tk::Ending::Draw) continue;
        failures = true;
        std::cout << "FAILED battle " << o.index << " (seed " << o.seed
                  << "): " << tk::ending_name(o.ending) << ": " << o.failure
                  << "\n  replay: " << game_path.string() << " --headless --fast --seed " << o.seed
                  << " --data " << folder(o.index).string() << " --scenario 0\n";
    }
    if (!json_file.empty()) {
        std::ofstream out(json_file);
        if (!players) {
            out << tk::figures_json(f, outcomes);
        } else {
            // The figures JSON is parsed again so the players array can be added, then written
            // with the same indent as figures_json.
            auto j = nlohmann::json::parse(tk::figures_json(f, outcomes));
            j["players"] = nlohmann::json::array();
            for (const tk::PlayerFigures& p : player_rows)
                j["players"].push_back({{"name", p.name},
                                        {"battles", p.battles},
                                        {"wins", p.wins},
                                        {"draws", p.draws},
                                        {"losses", p.losses},
                                        {"won_of_decided",
                                         {{"value", p.win_of_decided.value},
                                          {"low", p.win_of_decided.low},
                                          {"high", p.win_of_decided.high}}},
                                        {"heat_shutdowns_per_battle",
                                         {{"value", p.shutdowns.value},
                                          {"low", p.shutdowns.low},
                                          {"high", p.shutdowns.high}}},
                                        {"generator_explosions_per_battle",
                                         {{"value", p.explosions.value},
                                          {"low", p.explosions.low},
                                          {"high", p.explosions.high}}}});
            out << j.dump(1) << "\n";
        }
    }
    // Only a folder this program made itself is removed, and only when nothing failed and --keep
    // was not given.
    if (!failures && !keep && work.empty()) fs::remove_all(work_dir);
    // Exit code 1 tells a calling script that at least one battle failed.
    return failures ? 1 : 0;
}
