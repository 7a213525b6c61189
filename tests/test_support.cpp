#include "tests/test_support.h"

#include "app/shows.h"
#include "battlefield/grid.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "platform/platform.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace tk::test {

void plattform_headless() {
    static bool gestartet = false;
    if (gestartet) return;
    platform::Config cfg;
    cfg.headless = true;
    cfg.fast = true;
    cfg.seeded = true;
    cfg.seed = 1;
    if (!platform::init(cfg)) throw std::runtime_error("headless platform failed");
    platform::init_fonts();
    platform::init_sprites();
    platform::init_sound();
    platform::init_sprite3d();
    gestartet = true;
}

void bildschirm_oeffnen() {
    plattform_headless();
    if (!platform::screen_open() && !platform::open_screen("test"))
        throw std::runtime_error("headless screen failed");
}

void bildschirm_anschliessen() {
    bildschirm_oeffnen();
    static ScreenShow schirm;
    show_installieren(&schirm);
}

void neue_partie() {
    plattform_headless();
    // A test before may have opened the screen; the rules run without one.
    platform::close_screen();
    reset_game_state();
    platform::seed_random(1);
    katalog_lesen();
}

void neue_schlacht(int zeitnow) {
    neue_partie();
    G.englisch = -1;
    G.meldungspause = 0;
    G.landart = 0;
    G.zeitnowG = zeitnow;
}

void roboter(int n, const std::string& typname, int spieler, int comp, int wf, int sf) {
    G.name[n] = typname;
    G.spieler[n] = spieler;
    G.comp[n] = comp;
    G.maxrobG = std::max(G.maxrobG, n);
    roboter_fuellen(n);
    waffen_parsen(n);
    G.wf[n] = wf;
    G.sf[n] = sf;
    G.a[n] = 0;
    G.haltung[n] = 2;
    G.zeit[n] = 0;
    G.zeitmove[n] = 0;
    G.sichtbar[n] = -1;
    rob_pixel_setzen(n);
}

namespace {

// Every folder a test program asks for lies in one of its own, removed when the program ends,
// so that test runs do not fill the temporary folder. TESSAROK_KEEP_TEST_FILES keeps it for a
// look after a failure. A child that is forked and not yet exec'd leaves it alone.
class Testordner {
  public:
    Testordner()
        : pid_(::getpid()), pfad_(std::filesystem::temp_directory_path() /
                                  ("tessarok-test-" + std::to_string(pid_))) {
        std::filesystem::remove_all(pfad_);
        std::filesystem::create_directories(pfad_);
    }
    ~Testordner() {
        if (::getpid() != pid_ || std::getenv("TESSAROK_KEEP_TEST_FILES")) return;
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

  private:
    pid_t pid_;
    std::filesystem::path pfad_;
};

} // namespace

std::string temp_ordner() {
    static Testordner eigener;
    static std::atomic<int> zaehler{0};
    const auto pfad = eigener.pfad() / std::to_string(zaehler++);
    std::filesystem::remove_all(pfad);
    std::filesystem::create_directories(pfad);
    return pfad.string() + "/";
}

std::string freier_port() {
    // The system names a free port for a socket bound to port 0; tests running at once then
    // do not meet on the same port.
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    if (s >= 0) close(s);
    return std::to_string(port > 0 ? port : 20000 + getpid() % 40000);
}

} // namespace tk::test
