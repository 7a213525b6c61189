#include "core/folders.h"

#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"

#include <filesystem>

namespace tk {

namespace {

constexpr const char* kLogDatei = "TkTessarok_LOG.txt";

std::string mit_schraegstrich(std::string pfad) {
    if (pfad.empty() || pfad.back() != '/') pfad += '/';
    return pfad;
}

// The working directory when it is a data folder: the place of a development copy.
std::string arbeitsordner_mit_daten() {
    std::string hier = platform::working_directory();
    // A working directory named ENTWICKLUNG is the development copy inside the data folder.
    const std::string entw = "ENTWICKLUNG/";
    if (hier.size() >= entw.size() &&
        hier.compare(hier.size() - entw.size(), entw.size(), entw) == 0)
        hier.erase(hier.size() - entw.size());
    return platform::is_directory(hier + "land") ? hier : "";
}

// The data folder of an installed game lies in share/ beside the program's bin/, wherever the
// game was installed to.
std::string installierter_datenordner(const std::string& eingebaut) {
    const std::string bin = platform::program_folder();
    if (!bin.empty()) {
        const std::string daten =
            std::filesystem::path(bin + "../share/tessarok/").lexically_normal().string();
        if (platform::is_directory(daten + "land")) return daten;
    }
    return mit_schraegstrich(eingebaut);
}

// Gives a new user folder the shipped files of one sub-folder; a folder already there is the
// user's and stays as it is.
bool unterordner_anlegen(const std::string& name) {
    const std::string ziel = G.benutzerpfad + name;
    if (platform::is_directory(ziel)) return true;
    const std::string quelle = G.mainpfadG + name;
    if (!platform::is_directory(quelle)) return platform::make_directory(ziel);
    return platform::copy_folder(quelle, ziel);
}

} // namespace

std::string benutzerordner() {
    return G.benutzerpfad.empty() ? G.mainpfadG : G.benutzerpfad;
}

void ordner_festlegen(const std::string& gewuenscht, const std::string& eingebaut) {
    G.speichern_aus = false;
    std::string eins =
        gewuenscht.empty() ? arbeitsordner_mit_daten() : mit_schraegstrich(gewuenscht);
    if (!eins.empty()) {
        G.mainpfadG = G.benutzerpfad = eins;
        return;
    }
    G.mainpfadG = installierter_datenordner(eingebaut);
    const std::string heim = platform::user_data_home();
    G.benutzerpfad = heim.empty() ? "" : heim + "tessarok/";
}

bool ordner_einrichten() {
    if (G.benutzerpfad == G.mainpfadG) return log_erstellen(G.mainpfadG + kLogDatei);

    const bool ok = !G.benutzerpfad.empty() && platform::make_directory(G.benutzerpfad) &&
                    unterordner_anlegen("land") && unterordner_anlegen("scenarios") &&
                    log_erstellen(G.benutzerpfad + kLogDatei);
    if (ok) return true;

    const std::string ordner =
        G.benutzerpfad.empty() ? std::string("$HOME/.local/share/tessarok/") : G.benutzerpfad;
    log_schliessen();
    G.benutzerpfad = G.mainpfadG;
    G.speichern_aus = true;
    platform::message_box("TkTessarok",
                          "Der Ordner " + ordner +
                              " kann nicht beschrieben werden: es wird nichts gespeichert.\n"
                              "The folder " +
                              ordner + " cannot be written: nothing will be saved.");
    return true;
}

} // namespace tk
