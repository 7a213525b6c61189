/*
 * Builds data folders and starts the game binary as a child process for end-to-end tests. A test
 * first makes a landscape folder, which holds a one-colour BMP and a grid of field codes, and then
 * writes scenario files into it. The game is started with fork and execv and waited for against a
 * deadline, after which it is killed. spiel_starten joins start and wait, and when
 * TESSAROK_DUMP_ARCHIVE is set it then copies the state dump named by the arguments.
 */
#include "tests/e2e_support.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tk::test {

namespace {

// Writes v as four bytes, least significant first, whatever the host byte order; negative values
// go out in two's complement through the unsigned cast.
void le32(std::ofstream& f, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    f.write(b, 4);
}

// A plain 24-bit BMP of one colour.
void bmp_schreiben(const std::string& pfad, int w, int h) {
    std::ofstream f(pfad, std::ios::binary);
    // Each pixel row is padded to a multiple of four bytes: w = 1024 gives 3072, w = 5 gives (15 +
    // 3) / 4 * 4 = 16.
    const int zeile = (w * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header, which is why 54 is also the
    // pixel offset and 40 the header size below.
    const int groesse = 54 + zeile * h;
    f.write("BM", 2);
    le32(f, groesse);
    le32(f, 0);
    le32(f, 54);
    le32(f, 40);
    le32(f, w);
    le32(f, h);
    // Planes (1) and bits per pixel (24), each as a two-byte little-endian value.
    f.put(1).put(0).put(24).put(0);
    le32(f, 0);
    le32(f, zeile * h);
    // 2835 pixels per metre horizontally and vertically.
    le32(f, 2835);
    le32(f, 2835);
    le32(f, 0);
    le32(f, 0);
    // One padded row is filled once and written h times, because every row is the same; the
    // padding bytes stay zero, and each pixel's bytes are in BMP order blue, green, red.
    std::string pixel(static_cast<std::size_t>(zeile), '\0');
    for (int x = 0; x < w; ++x) {
        pixel[x * 3] = 60;
        pixel[x * 3 + 1] = 120;
        pixel[x * 3 + 2] = 80;
    }
    for (int y = 0; y < h; ++y)
        f.write(pixel.data(), zeile);
}

} // namespace

std::string datenordner_mit_landschaft() {
    const std::string d = temp_ordner();
    for (const char* sub : {"land", "scenarios", "bmp", "wav", "hgs"})
        std::filesystem::create_directories(d + sub);
    bmp_schreiben(d + "land/land0.bmp", 1024, 768);
    std::ofstream dat(d + "land/land0.dat", std::ios::binary);
    // A leading 0, then 35 × 27 codes with x as the outer loop; a later if overrides an earlier
    // one.
    le32(dat, 0);
    for (int x = 0; x < 35; ++x) {
        for (int y = 0; y < 27; ++y) {
            int code = 0;
            // Hill codes cycle 3, 4, 5 along x: x = 15 gives 3, 16 gives 4, 17 gives 5, and 18
            // gives 3 again; (17, 12) is then turned into a cliff.
            if (x >= 15 && x <= 18 && y >= 10 && y <= 15) code = 3 + (x - 15) % 3; // hills
            if (x == 17 && y == 12) code = 6;                                      // cliffs
            if (x >= 8 && x <= 10 && y >= 2 && y <= 6) code = 1;                   // a lake
            if (x >= 24 && x <= 27 && y >= 18 && y <= 22) code = 2;                // forest
            le32(dat, code);
        }
    }
    return d;
}

std::vector<RoboterZeile> sechs_gegen_sechs() {
    // Fields are type, angle, wf, sf, comp, side: side 0 stands in columns 1–2 facing 0, and side
    // 1 in columns 32–33 facing 180, on rows 2 to 22 in steps of 4.
    return {{"Hawk", 0, 1, 2, -100, 0},
            {"BlackBird", 0, 2, 6, -100, 0},
            {"RoroDore", 0, 1, 10, -100, 0},
            {"AirViper", 0, 2, 14, -100, 0},
            {"GUN 016", 0, 1, 18, -100, 0},
            {"Rabbit", 0, 2, 22, -100, 0},
            {"Hammer", 180, 33, 2, -100, 1},
            {"Elefant", 180, 32, 6, -100, 1},
            {"ZividUdozoz", 180, 33, 10, -100, 1},
            {"Tubs", 180, 32, 14, -100, 1},
            {"M.R.M.Launcher", 180, 33, 18, -100, 1},
            {"DozoVir", 180, 32, 22, -100, 1}};
}

void scenario_schreiben(const std::string& daten, int nr, const std::vector<RoboterZeile>& robs,
                        const std::string& mission, int mission_wf, int mission_sf) {
    std::ostringstream s;
    const auto zeile = [&s](const auto& v) { s << v << "\r\n"; };
    zeile(0);
    zeile("hier steht der ScenarioName");
    zeile(mission);
    zeile(mission_wf);
    zeile(mission_sf);
    // The robot count minus one is written, so an empty list writes -1.
    zeile(static_cast<int>(robs.size()) - 1);
    // The start grid has 4 sides × 6 places, with -1 for empty; spieler must lie in 0..3, and a
    // seventh robot of one side gets no place.
    int gitter[4][6];
    for (auto& p : gitter)
        for (int& r : p)
            r = -1;
    for (std::size_t i = 0; i < robs.size(); ++i) {
        const RoboterZeile& r = robs[i];
        zeile("--- name$ a wf sf comp spieler ---");
        zeile(r.typ);
        zeile(r.a);
        zeile(r.wf);
        zeile(r.sf);
        zeile(r.comp);
        zeile(r.spieler);
        for (int& platz : gitter[r.spieler])
            if (platz < 0) {
                platz = static_cast<int>(i);
                break;
            }
    }
    // With sechs_gegen_sechs the 24 values are 0–5, then 6–11, then twelve -1.
    zeile("--- StartZielgitter ---");
    for (auto& p : gitter)
        for (int r : p)
            zeile(r);
    // The file is opened in binary mode so the CRLF line ends reach it unchanged.
    std::ofstream f(daten + "scenarios/scenario" + std::to_string(nr) + ".txt", std::ios::binary);
    f << s.str();
}

namespace {

std::vector<std::string> mit_programm(const std::vector<std::string>& args) {
    // TESSAROK_BINARY becomes argv[0], which is also the path execv runs.
    std::vector<std::string> alle{TESSAROK_BINARY};
    alle.insert(alle.end(), args.begin(), args.end());
    return alle;
}

// The argument vector execv takes; it points into alle.
std::vector<char*> argv_von(std::vector<std::string>& alle) {
    std::vector<char*> argv;
    for (auto& a : alle)
        argv.push_back(a.data());
    // execv expects the array to end with a null pointer.
    argv.push_back(nullptr);
    return argv;
}

} // namespace

pid_t spiel_im_hintergrund(const std::vector<std::string>& args) {
    std::vector<std::string> alle = mit_programm(args);
    const std::vector<char*> argv = argv_von(alle);
    // Never the player's remembered settings: every game started gets a config folder of its
    // own (headless runs do not read it anyway).
    const std::string konfig = temp_ordner();
    // The child sets its config folder and replaces itself with the game. If execv fails it leaves
    // with _exit(127), so the parent's exit handlers never run in the copy. A failed fork returns
    // -1 to the caller.
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

pid_t spiel_mit_fehlerdatei(const std::vector<std::string>& args, const std::string& stderr_datei,
                            const std::map<std::string, std::string>& env) {
    std::vector<std::string> alle = mit_programm(args);
    const std::vector<char*> argv = argv_von(alle);
    const pid_t pid = fork();
    if (pid == 0) {
        // When the file cannot be opened, the child keeps the stderr it inherited.
        const int fd = open(stderr_datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        // This is set before the env loop, so an entry in env can replace it.
        setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
        for (const auto& [k, v] : env)
            setenv(k.c_str(), v.c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Polls every 10 ms without blocking. Once the deadline has passed, the child is killed and reaped
// so that no zombie is left, and the call returns -1. An exit by signal also gives -1.
int ende_abwarten(pid_t pid, std::chrono::milliseconds frist) {
    const auto bis = std::chrono::steady_clock::now() + frist;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > bis) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// With TESSAROK_DUMP_ARCHIVE set, every state dump a test asked for is kept there under the
// test's name, so that two builds can be compared battle by battle
// (scripts/compare_test_dumps.sh).
void dump_archivieren(const std::vector<std::string>& args) {
    const char* ordner = std::getenv("TESSAROK_DUMP_ARCHIVE");
    if (!ordner || !*ordner) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return;
    // Counts dumps per test: a test's first run is numbered .0 and its next run .1; a different
    // test starts again at 0.
    static std::string letzter_test;
    static int nr = 0;
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised test names contain '/', which would otherwise make subfolders.
    for (char& c : name)
        if (c == '/') c = '_';
    nr = name == letzter_test ? nr + 1 : 0;
    letzter_test = name;
    // i + 1 < size makes sure a path follows the flag; copy errors land in fehler and are ignored.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--dump-state") {
            std::error_code fehler;
            std::filesystem::create_directories(ordner, fehler);
            std::filesystem::copy_file(
                args[i + 1], std::string(ordner) + "/" + name + "." + std::to_string(nr) + ".json",
                std::filesystem::copy_options::overwrite_existing, fehler);
        }
}

} // namespace

int spiel_starten(const std::vector<std::string>& args, int timeout_s) {
    // Archiving happens after the process has ended, so the dump is complete.
    const int rc = ende_abwarten(spiel_im_hintergrund(args), std::chrono::seconds(timeout_s));
    dump_archivieren(args);
    return rc;
}

std::string datei_lesen(const std::string& pfad) {
    // Reads the whole file in binary; a missing file gives an empty string.
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace tk::test
