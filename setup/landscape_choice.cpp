// Landscapes live in the user folder, numbered without gaps; the creator adds the next number
// and deleting moves the last one into the hole.
#include "setup/landscape_choice.h"

#include "battlefield/landscape_data.h"
#include "battlefield/terrain.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/translate.h"
#include "platform/platform.h"

#include <filesystem>

namespace tk {

namespace pf = platform;

namespace {

// For example, nr 12 with ".dat" gives landordner() + "land12.dat". The folder string is joined
// directly, so it has to end with a separator.
std::string landdatei(int nr, const char* endung) {
    return landordner() + "land" + std::to_string(nr) + endung;
}

// The creator lies in the data folder; in the Debian games layout it is a program of its own in
// lib/games/tessarok beside the game's games/ folder, since share/ holds no machine code.
std::string landcreator_programm() {
    const std::string im_datenordner = G.mainpfadG + kLandcreator;
    const std::string programm = pf::program_folder();
    // If the copy in the data folder exists, or the program folder is unknown (empty), the
    // data-folder path wins. This happens even when that file is missing, in which case
    // landcreator_starten reports it.
    if (pf::file_exists(im_datenordner) || programm.empty()) return im_datenordner;
    // lexically_normal folds the "../" against the program folder, so the result is a plain path
    // one level up under lib/games/tessarok.
    const std::string spiele =
        std::filesystem::path(programm + "../lib/games/tessarok/" + kLandcreator)
            .lexically_normal()
            .string();
    return pf::file_exists(spiele) ? spiele : im_datenordner;
}

// A temporary picture slot for the readability test.
constexpr int kProbeBild = 3;

} // namespace

// Counts pairs land0, land1, … and stops at the first number missing either its .bmp or its .dat.
// Any landscape after a gap is therefore never seen. With no pair at all, landmax becomes -1 and
// the program ends; otherwise landnr is left at the first landscape.
void landschaften_zaehlen() {
    G.landnr = 0;
    while (pf::file_exists(landdatei(G.landnr, ".bmp")) &&
           pf::file_exists(landdatei(G.landnr, ".dat")))
        ++G.landnr;
    G.landmax = G.landnr - 1;
    log("landschaften_zaehlen: landmax=" + std::to_string(G.landmax));
    if (G.landmax < 0) {
        pf::message_box("TkTessarok kann Landschaft land0.bmp oder land0.dat nicht laden",
                        " Alle Dateien müssen im Verzeichniss " + landordner() + "sein");
        programm_beenden(1, "keine Landschaft in " + landordner());
    }
    G.landnr = 0;
}

// Tests landscape nr under the usual file names.
bool landschaft_lesbar(int nr) {
    return landpaar_lesbar(landdatei(nr, ".bmp"), landdatei(nr, ".dat"));
}

// A data file shorter than kLandKopf fails without opening the picture. The picture is loaded into
// scratch slot kProbeBild and freed right away, so the test leaves nothing loaded.
bool landpaar_lesbar(const std::string& bild, const std::string& daten) {
    if (pf::file_size(daten) < kLandKopf) return false;
    const bool ok = pf::load_picture(kProbeBild, bild);
    pf::free_picture(kProbeBild);
    return ok;
}

// Returns false only when the creator program is missing. A run that ends with an error, or that
// could not be started (negative code), is reported but still returns true. The screen is closed
// before the run.
bool landcreator_starten() {
    const std::string programm = landcreator_programm();
    if (!pf::file_exists(programm)) {
        pf::message_box(kLandcreator, "no landcreator / kein landcreator");
        return false;
    }
    pf::close_screen();
    // The creator writes into land/ of its working folder, which is the folder the game plays
    // its landscapes from.
    log("landcreator: starte " + programm + " in " + benutzerordner());
    const int code = pf::run_program(programm, {}, benutzerordner());
    log("landcreator: Ende mit " + std::to_string(code));
    if (code > 0)
        pf::message_box("TkTessarok",
                        translate("(Der Landschaftsgenerator endete mit Fehler |The landscape "
                                  "creator ended with error )") +
                            std::to_string(code));
    else if (code < 0)
        pf::message_box("TkTessarok FEHLER",
                        " kann  tk_landcreator5_RETRO_PLUGIN.exe nicht starten/finden !\r Alle "
                        "Dateien müssen im Verzeichniss " +
                            landordner() + "sein!");
    return true;
}

// Keeps the numbering free of gaps: the selected pair landnr is deleted and the last pair landmax
// is renamed into its numbers. With landmax < 1 only land0 exists, and it is kept. When the last
// landscape itself is selected, c equals a, so the pair is only deleted.
void landschaft_loeschen() {
    if (G.landmax < 1) {
        pf::message_box("TkTessarok ", "Diese letzte Landschaft darf nicht gelöscht werden!");
        return;
    }
    if (pf::message_box("TkTessarok", "Diese Landschaft wirklich löschen ?", pf::Buttons::YesNo) !=
        pf::Answer::Yes)
        return;
    const std::string a = landdatei(G.landnr, ".bmp"), b = landdatei(G.landnr, ".dat");
    const std::string c = landdatei(G.landmax, ".bmp"), d = landdatei(G.landmax, ".dat");
    std::string fehlt;
    // All four files must exist before anything is touched, so a missing file stops the deletion
    // before it starts.
    for (const std::string* datei : {&a, &c, &b, &d})
        if (!pf::file_exists(*datei)) fehlt = *datei;
    if (!fehlt.empty()) {
        pf::message_box("TkTessarok3 landschaft löschen",
                        "Datei: " + fehlt + " nicht lesbar/vorhanden");
    } else {
        log("landschaft_loeschen: " + a);
        if (!pf::delete_file(a))
            pf::message_box("TkTessarok3", "kann Land " + a + " nicht löschen");
        if (!pf::delete_file(b))
            pf::message_box("TkTessarok3", "kann  Landdat " + b + " nicht löschen");
        if (c != a) {
            if (!pf::rename_file(c, a))
                pf::message_box("TkTessarok3", "kann land " + c + " nicht umbenennen");
            if (!pf::rename_file(d, b))
                pf::message_box("TkTessarok3", "kann landdat" + b + " nicht umbenennen");
        }
        pf::message_box("TkTessarok3", "Landschaft gelöscht");
    }
    // Recounts after the change and selects the first landscape again. A preview number of -1
    // matches no landscape.
    landschaften_zaehlen();
    G.landnr = 0;
    G.vorschau_landnr = -1;
}

} // namespace tk
