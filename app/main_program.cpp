#include "app/main_program.h"

#include "app/dump_state.h"
#include "app/main_loop.h"
#include "app/network_game.h"
#include "app/shows.h"
#include "battlefield/terrain.h"
#include "core/battle_log.h"
#include "core/catalogue.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/saved_game.h"
#include "core/scenario_file.h"
#include "core/settings_file.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "presentation/intro.h"
#include "presentation/robot_images.h"
#include "presentation/sound.h"
#include "setup/deployment.h"
#include "setup/setup_screen.h"
#include "setup/title_menu.h"
#include "ui/game_menu.h"

#include <filesystem>
#include <iostream>

#ifndef TESSAROK_INSTALLED_DATA
#define TESSAROK_INSTALLED_DATA "/usr/local/share/tessarok"
#endif

namespace tk {

namespace {

constexpr int kScenarioNichtLadbar = 4;   // exit code
constexpr int kSpielstandNichtLadbar = 5; // exit code

struct StartFehler {
    std::string titel, text;
};

void pruefen(bool ok, const char* titel, const std::string& text) {
    if (!ok) throw StartFehler{titel, text};
}

// Frees every loaded resource and shows what was freed.
void freigeben_und_zaehlen() {
    const int sounds = sounds_freigeben();
    const GrafikFreigabe grafik = grafik_freigeben();
    const int fonts = 5;
    const std::string text = std::to_string(sounds) + " Sounds  " + std::to_string(grafik.sprites) +
                             " Sprites " + std::to_string(grafik.wafsprites) + " WafSprites " +
                             std::to_string(fonts) + " Fonts " + std::to_string(grafik.bilder) +
                             " Images freigegeben";
    log(text);
    if (platform::screen_open()) platform::close_screen();
    platform::message_box("Information", text);
}

// --sound-log: "clock slot volume frequency loop" for every sound played, in order.
bool klaenge_schreiben(const std::string& pfad) {
    std::vector<std::string> zeilen;
    for (const platform::SoundPlay& s : platform::sounds_played())
        zeilen.push_back(std::to_string(s.ms) + " " + std::to_string(s.slot) + " " +
                         std::to_string(s.volume) + " " + std::to_string(s.frequency) + " " +
                         (s.loop ? "1" : "0"));
    return platform::write_lines(pfad, zeilen);
}

bool hoerbar(const StartOptionen& o) {
    return !o.headless || o.zeichnen;
}

// The data folder when none beside bin/ is found: in the Debian games layout the program lies in
// games/ and its data in share/games/tessarok; else the folder the build was made for.
std::string eingebauter_datenordner() {
    const std::string programm = platform::program_folder();
    if (!programm.empty()) {
        const std::string spiele = std::filesystem::path(programm + "../share/games/tessarok/")
                                       .lexically_normal()
                                       .string();
        if (platform::is_directory(spiele + "land")) return spiele;
    }
    return TESSAROK_INSTALLED_DATA;
}

// Loads the saved game into G with its landscape; false after the refusal was shown.
bool spielstand_fortsetzen(const std::string& pfad) {
    std::string meldung;
    auto stand = spielstand_lesen(pfad, meldung);
    const std::string fremd = pfad + ": other catalogue or landscape";
    if (stand &&
        !platform::file_exists(landordner() + "land" + std::to_string(stand->landnr) + ".bmp")) {
        meldung = fremd;
        stand.reset();
    }
    if (stand) {
        landschaft_laden(stand->landnr);
        if (katalog_land_pruefsumme(G) != stand->pruefsumme) {
            meldung = fremd;
            stand.reset();
        }
    }
    if (stand) {
        // Into a copy first, so that a damaged body leaves G as it was.
        auto neu = std::make_unique<GameState>(G);
        if (spielstand_anwenden(*stand, *neu)) {
            G = *neu;
            log("Spielstand geladen: " + pfad);
            return true;
        }
        meldung = pfad + ": damaged";
    }
    log("Spielstand nicht ladbar: " + meldung);
    if (platform::config().headless) std::cerr << "tessarok: saved game " << meldung << "\n";
    platform::message_box(G.englisch == 0 ? "Spielstand" : "Saved game", meldung);
    return false;
}

void spielvorbereitung(const StartOptionen& o, NetzStart& netz) {
    // 1-5: the platform's services.
    // A headless run that draws nothing reads no gamepad and plays no sound: it opens no
    // controllers and no sound device and loads no sounds, and looks the fonts up only if it
    // writes text after all, which together made up most of its start.
    if (hoerbar(o)) {
        pruefen(platform::init_fonts(), "TK_Tessarok", "Fonts Arial / small not found");
        pruefen(platform::init_sprites(), "TK_Tessarok ",
                "INITSPRITE() Can not open DirectX 7 or higher");
        pruefen(platform::init_sound(), "TK_Tessarok",
                "INITSOUND Can not open DirectX 7 or soundcard is not available");
    }
    pruefen(platform::init_sprite3d(), "TK_Tessarok",
            "INITSPRITE-3D Direct3D system can not be initialized correctly");
    const int gamepads = platform::gamepad_count();

    // 6-7: data folder, user folder and log.
    ordner_festlegen(o.daten, eingebauter_datenordner());
    pruefen(ordner_einrichten(), "TkTessarok2012 FALSCHER DATENPFAD!     ",
            "alle Dateien müssen sich im Ordner " + G.mainpfadG + "  befinden !");

    // 8: the tables with their initial values, and the remembered settings. A headless run
    // neither reads nor writes them: tests and scripts do not depend on the player's.
    reset_game_state();
    G.gamepads = gamepads;
    G.max_uhr = o.max_uhr;
    if (!o.headless) {
        const std::string ordner = platform::user_config_home();
        einstellungsdatei_festlegen(ordner.empty() ? ordner : ordner + "tessarok/");
        if (const auto e = einstellungen_laden()) einstellungen_setzen(*e);
    }
    if (o.sprache == "en") G.englisch = -1;
    if (o.sprache == "de") G.englisch = 0;
    if (o.tempo >= 0) G.spieltempo = o.tempo;

    // A network battle: the machines meet, and the host's seed and scenario hold for all.
    const auto netz_beginnen = [&netz](const StartOptionen& mit) {
        netz = netz_starten(mit);
        pruefen(netz.lockstep != nullptr, "TK Tessarok network", netz.fehler);
        netz.lockstep->set_state_writer(
            [](const std::string& pfad) { return zustand_schreiben(pfad); });
    };
    if (netzspiel(o)) netz_beginnen(o);
    // The title menu's network entry: the host chooses the battle with the others on the setup
    // screen, or sends scenario 0.
    const auto titel = [&] {
        const auto wahl = titelmenue();
        if (!wahl) return;
        StartOptionen mit = o;
        if (wahl->beitreten) {
            mit.netz_join = wahl->adresse;
        } else {
            mit.netz_host = wahl->adresse;
            mit.scenario = G.scenarionr < 0 ? -1 : 0;
        }
        netz_beginnen(mit);
        G.scenarionr = 0;
    };

    // 9-10.
    log("---es folgt das Intro mit OpenScreen---");
    log("CurrentDir=" + platform::working_directory());
    log("mainpfadG$=" + G.mainpfadG);
    log("benutzerpfad=" + benutzerordner());
    // A battle named on the command line starts at once; otherwise the intro and the title
    // menu come first.
    if (o.scenario >= 0 || !netz.scenario_datei.empty()) {
        G.scenarionr = std::max(o.scenario, 0);
    } else if (!o.fortsetzen.empty()) {
        G.scenarionr = kWeiterspielen;
    } else {
        if (!o.ohne_intro) intro();
        titel();
    }

    // 11-12.
    katalog_lesen();
    bool fortgesetzt = false;
    for (;;) {
        if (G.scenarionr == kWeiterspielen) {
            if (spielstand_fortsetzen(o.fortsetzen.empty() ? spielstand_pfad() : o.fortsetzen)) {
                fortgesetzt = true;
                break;
            }
            const bool waehlt_wieder = o.fortsetzen.empty() && (!platform::config().headless ||
                                                                platform::script_input_left());
            if (!waehlt_wieder) programm_beenden(kSpielstandNichtLadbar, "Spielstand nicht ladbar");
            titel();
            continue;
        }
        if (G.scenarionr < 0) {
            while (init_wahle_Roboter() != 0) {
            }
            // The preview left the chosen landscape loaded; a new start loads it anew.
            if (G.vorschau_landnr != G.landnr) landschaft_laden(G.landnr);
            break;
        }
        if (scenario_laden(netz.scenario_datei)) {
            netz_landschaft_laden(netz);
            break;
        }
        // The refusal has been shown. A scenario named on the command line, or a headless run
        // with nothing left to play, has nobody to choose again; a player goes back to the title.
        const bool waehlt_wieder =
            o.scenario < 0 && (!platform::config().headless || platform::script_input_left());
        if (!waehlt_wieder)
            programm_beenden(kScenarioNichtLadbar,
                             "Scenario " + std::to_string(G.scenarionr) + " nicht ladbar");
        titel();
    }

    // A continued battle keeps the control methods it was saved with.
    if (!fortgesetzt) einstellungen_steuerung_anwenden();

    // 13-16.
    log("---es folgt das Hauptprogramm mit OpenScreen---");
    // The front screens leave their window open for the battle.
    pruefen(platform::screen_open() || platform::open_screen("TK Tessarok"), "HAUPT SCREEN Error",
            "Can not open a 1024*768 screen");
    log("AvailableScreenMemory()=" + std::to_string(platform::available_screen_memory()));
    pruefen(platform::is_screen_active(), "Error", "Can't init_hexfeld !");
    {
        auto bild = platform::DrawingScope::screen();
        platform::clear(platform::rgb(0, 0, 0));
    }
    malen_spielfeld("init");

    // 17-20.
    if (hoerbar(o)) sounds_laden();
    sprites_laden();
    if (!fortgesetzt) roboter_fuellen();
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        robbild_vorbereiten(i);
    if (!fortgesetzt) {
        G.zeitnowG = -10;
        G.zielG = -1;
        G.gewinner = -1;
        G.meldungrob = -1;
    }
    kampflog_beginnen(); // the battle log holds this battle only
    if (!fortgesetzt) aufstellung();
    show().frame();
    G.meG = Menu::Ende;

    // Saving: asked for, or a player at the window (the game menu saves, and the game saves by
    // itself into the user folder). A headless battle nobody asked to save pays nothing.
    G.autosave_datei = o.autosave;
    if (!o.headless && G.autosave_datei.empty() && !G.speichern_aus)
        G.autosave_datei = spielstand_pfad();
    G.spielstand_an = !o.headless || !o.spielstand.empty() || !G.autosave_datei.empty();
}

// The end of the program: the state the current decision began with goes to --save-game, and
// to the autosave (a stop signal, a closed window, leaving from the game menu). A battle that
// is over leaves no autosave to continue.
int spielstand_am_ende(const StartOptionen& o, bool schlacht_vorbei) {
    if (!G.spielstand_anfang) return 0;
    int code = 0;
    if (!o.spielstand.empty() && !spielstand_schreiben(o.spielstand, G, *G.spielstand_anfang)) {
        std::cerr << "tessarok: cannot write " << o.spielstand << "\n";
        code = 3;
    }
    if (G.autosave_datei.empty()) return code;
    if (schlacht_vorbei)
        platform::delete_file(G.autosave_datei);
    else
        spielstand_schreiben(G.autosave_datei, G, *G.spielstand_anfang);
    return code;
}

} // namespace

int programm_starten(const StartOptionen& o) {
    platform::Config cfg;
    cfg.headless = o.headless;
    cfg.fast = o.schnell;
    cfg.window = o.fenster;
    cfg.script_file = o.skript;
    cfg.record_file = o.aufnahme;
    cfg.seeded = o.seed.has_value();
    cfg.seed = o.seed.value_or(0);
    if (!platform::init(cfg)) {
        std::cerr << "tessarok: the display could not be started\n";
        return 2;
    }
    // A headless run draws only when it is asked for pixels; the course is the same.
    SilentShow still;
    ScreenShow schirm;
    if (o.headless && !o.zeichnen)
        show_installieren(&still);
    else
        show_installieren(&schirm);
    int code = 0;
    bool schlacht_vorbei = false;
    NetzStart netz;
    try {
        try {
            spielvorbereitung(o, netz);
            hauptschleife();
        } catch (const ProgrammEnde& ende) {
            code = ende.code;
            schlacht_vorbei = ende.schlacht_vorbei;
            if (!ende.grund.empty()) log("Programmende: " + ende.grund);
        }
        if (const int c = spielstand_am_ende(o, schlacht_vorbei); c != 0) code = code ? code : c;
        if (netz.lockstep) {
            netz.lockstep->battle_over();
            if (!o.netz_eingaben.empty() && !netz.lockstep->write_inputs(o.netz_eingaben)) {
                std::cerr << "tessarok: cannot write " << o.netz_eingaben << "\n";
                code = code ? code : 3;
            }
        }
        if (!o.zustand_datei.empty() && !zustand_schreiben(o.zustand_datei)) {
            std::cerr << "tessarok: cannot write " << o.zustand_datei << "\n";
            code = code ? code : 3;
        }
        if (!o.klang_datei.empty() && !klaenge_schreiben(o.klang_datei)) {
            std::cerr << "tessarok: cannot write " << o.klang_datei << "\n";
            code = code ? code : 3;
        }
        freigeben_und_zaehlen();
    } catch (const StartFehler& f) {
        platform::set_input_hook(nullptr);
        platform::message_box(f.titel, f.text);
        if (platform::config().headless) std::cerr << f.titel << ": " << f.text << "\n";
        code = 1;
    } catch (const ProgrammEnde& ende) {
        // The end was asked for while freeing (a box closed with Alt+F4): nothing left to do.
        code = ende.code;
    }
    show_installieren(nullptr);
    kampflog_schliessen();
    log_schliessen();
    platform::shutdown();
    return code;
}

} // namespace tk
