#include "tests/test_support.h"

#include "app/shows.h"
#include "battlefield/grid.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "platform/platform.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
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

std::string temp_ordner() {
    static std::atomic<int> zaehler{0};
    const auto pfad =
        std::filesystem::temp_directory_path() /
        ("tessarok-test-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++));
    std::filesystem::remove_all(pfad);
    std::filesystem::create_directories(pfad);
    return pfad.string() + "/";
}

} // namespace tk::test
