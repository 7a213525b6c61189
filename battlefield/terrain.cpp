/*
 * Turns terrain class codes into the records the rules compare, and loads a landscape's picture
 * and class grid into the shared state G. feldinfo_von builds a record from the class, the
 * landscape kind and whether the viewer hovers. klasse_hoehe and klasse_wald give its height and
 * forest figures on their own. hilf_feldinfo and feld_klasse read the class from G.feld_typ.
 * landschaft_laden_aus writes G.landart, G.feld_typ and G.retromodus, which these queries read.
 */
#include "battlefield/terrain.h"

#include "battlefield/grid.h"
#include "battlefield/landscape_data.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"

namespace tk {

namespace {

const char* const kWalddeckung = "(Walddeckung|Forest Cover)";

} // namespace

Feldinfo feldinfo_von(int typ, int art, bool schwebend) {
    Feldinfo f; // the default record "unbekannt"
    switch (typ) {
    case kEbene:
        f.gelaende = Gelaendeart::Ebene;
        f.name = "Ebene";
        f.eg = 80;
        // Kinds 0 and 2 share one plain colour and kind 1 has its own; any other kind keeps the
        // record's default colour.
        if (art == 0 || art == 2)
            f.farbe = {86, 135, 68};
        else if (art == 1)
            f.farbe = {126, 84, 28};
        break;
    case kWasser:
        // Water on kinds 0 and 1, ice on kind 2. On any other kind the record stays the default
        // "unbekannt" one.
        if (art == 0 || art == 1) {
            f.gelaende = Gelaendeart::Wasser;
            f.name = "Wasser";
            f.risiko = 20;
            f.vmax = 70;
            f.kuehlung = 40;
            f.farbe = {48, 68, 232};
        } else if (art == 2) {
            f.gelaende = Gelaendeart::Eis;
            f.name = "Eis";
            f.risiko = 40;
            f.vmax = 70;
            f.farbe = {35, 119, 173};
        }
        break;
    case kWald:
        f.gelaende = Gelaendeart::Wald;
        f.name = "Wald";
        f.risiko = 20;
        f.vmax = 50;
        f.wald = klasse_wald(typ);
        f.vt = 30;
        f.vtname = kWalddeckung;
        f.eg = 90;
        if (art == 0 || art == 2)
            f.farbe = {157, 119, 34};
        else if (art == 1)
            f.farbe = {37, 69, 32};
        break;
    case kBergUnten:
    case kBergMitte:
    case kBergHoch:
    case kKlippen: {
        static constexpr const char* kName[] = {"unterer Berg", "mittlerer Berg", "hoher Berg",
                                                "Steilklippen"};
        static constexpr int kRisiko[] = {3, 5, 10, 999};
        static constexpr int kVmax[] = {90, 70, 70, 20};
        static constexpr Gelaendeart kArt[] = {Gelaendeart::BergUnten, Gelaendeart::BergMitte,
                                               Gelaendeart::BergHoch, Gelaendeart::Klippen};
        // k picks the entry of the four parallel tables: class 3 gives 0, class 6 (cliffs) gives
        // 3, so the table order must follow kBergUnten to kKlippen.
        const int k = typ - kBergUnten;
        f.gelaende = kArt[k];
        f.name = kName[k];
        f.hoehe = klasse_hoehe(typ);
        f.risiko = kRisiko[k];
        f.vmax = kVmax[k];
        f.eg = 30;
        // An all-zero colour is what Landschaden takes as "leave no traces", so mountains get no
        // footprints.
        f.farbe = {};
        break;
    }
    default:
        break;
    }

    // A hovering robot keeps the ground's gelaende and hoehe, but every ground effect and the
    // colour are cleared and it gets full speed.
    if (schwebend) {
        f.name = "über " + f.name;
        f.wald = f.kuehlung = f.risiko = f.at = f.vt = f.eg = 0;
        f.farbe = {};
        f.vtname.clear();
        f.vmax = 100;
    }
    return f;
}

int klasse_hoehe(int typ) {
    // Classes 3 to 6 give heights 100, 200, 300 and 400; every other class gives 0.
    return typ >= kBergUnten && typ <= kKlippen ? 100 * (typ - kBergUnten + 1) : 0;
}

int klasse_wald(int typ) {
    return typ == kWald ? 3 : 0;
}

int feld_klasse(int xfeld, int yfeld) {
    return im_feld(xfeld, yfeld) ? G.feld_typ[xfeld][yfeld] : -1;
}

Feldinfo hilf_feldinfo(int xfeld, int yfeld, int n) {
    // Off the grid there is no class: the default record.
    const int typ = im_feld(xfeld, yfeld) ? G.feld_typ[xfeld][yfeld] : -1;
    // A posture above 2 counts as hovering; an out-of-range n sees the record on the ground.
    const bool schwebend = n >= 0 && n < kRobotSlots && G.haltung[n] > 2;
    return feldinfo_von(typ, G.landart, schwebend);
}

std::string landordner() {
    return benutzerordner() + "land/";
}

void landschaft_laden(int nr) {
    const std::string ordner = landordner();
    landschaft_laden_aus(ordner + "land" + std::to_string(nr) + ".bmp",
                         ordner + "land" + std::to_string(nr) + ".dat");
}

void landschaft_laden_aus(const std::string& bild, const std::string& daten) {
    const std::string ordner = landordner();
    const std::string titel = "TkTessarok3 kann Landschaft nicht laden";
    const std::string text = " Alle Dateien müssen im Verzeichniss " + ordner + "sein";
    log("landschaft_laden " + bild);

    // A missing picture shows the message box, then calls programm_beenden with code 1.
    if (!platform::file_exists(bild)) {
        platform::message_box(titel, text);
        programm_beenden(1, "kann " + bild + " nicht laden");
    }
    // The slot is freed before the new picture is registered in it.
    platform::free_picture(kLandschaftBild);
    // Decoded when first drawn: a headless battle that shows nothing need not decode it.
    if (!platform::load_picture_on_first_use(kLandschaftBild, bild)) {
        // Present but unreadable: the same as a missing picture.
        platform::message_box(titel, text);
        programm_beenden(1, "kann " + bild + " nicht laden");
    }

    const auto bytes = platform::read_file(daten);
    // A missing data file sets only fehlertext; landart, feld_typ and retromodus keep their
    // earlier values, while the new picture is already in place.
    if (!bytes) {
        platform::message_box(titel, text);
        G.fehlertext = "BIG ERROR:TkTessarok could not load .dat (landscapedata)";
        return;
    }
    const Landdaten d = landdaten_lesen(*bytes);
    G.landart = d.landart;
    // Copies fields 0..xfeldmax by 0..yfeldmax out of the file's 35 by 27 table.
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            G.feld_typ[x][y] = d.feld_typ[x][y];
    // retromodus only changes when the file names a switch.
    if (d.retromodus) G.retromodus = *d.retromodus;
}

} // namespace tk
