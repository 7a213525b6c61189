#include "net/landscape_transfer.h"

#include "battlefield/landscape_data.h"
#include "battlefield/terrain.h"
#include "core/folders.h"
#include "core/translate.h"
#include "net/checksum.h"
#include "platform/platform.h"

namespace tk::net {
namespace {

// The picture slot the setup's readability test uses too; free outside of it.
constexpr int kProbeBild = 3;
// Bound on the landscapes searched in land/: the row ends at the first gap anyway.
constexpr int kHoechsteLandschaft = 9999;

std::string empfangsordner() {
    return benutzerordner() + "network/";
}

// Our own name for a received pair: its checksum in hex digits.
Landpaar empfangen_unter(std::uint64_t pruefsumme) {
    const std::string stamm = empfangsordner() + "land_" + pruefsumme_hex(pruefsumme);
    return {stamm + ".bmp", stamm + ".dat"};
}

bool passt(const Landpaar& p, std::uint64_t pruefsumme) {
    const auto paar = landpaar_lesen(p);
    return paar && landscape_checksum(paar->picture, paar->terrain) == pruefsumme;
}

} // namespace

Landpaar landpaar_von(int nr) {
    const std::string stamm = landordner() + "land" + std::to_string(nr);
    return {stamm + ".bmp", stamm + ".dat"};
}

std::optional<Landscape> landpaar_lesen(const Landpaar& dateien) {
    auto bild = platform::read_file(dateien.bild);
    auto daten = platform::read_file(dateien.daten);
    if (!bild || !daten) return std::nullopt;
    return Landscape{std::move(*bild), std::move(*daten)};
}

std::optional<Landpaar> landpaar_suchen(std::uint64_t pruefsumme, int nr) {
    if (nr >= 0 && passt(landpaar_von(nr), pruefsumme)) return landpaar_von(nr);
    for (int i = 0; i <= kHoechsteLandschaft; ++i) {
        const Landpaar p = landpaar_von(i);
        if (!platform::file_exists(p.bild)) break;
        if (i != nr && passt(p, pruefsumme)) return p;
    }
    if (const Landpaar p = empfangen_unter(pruefsumme); passt(p, pruefsumme)) return p;
    return std::nullopt;
}

Empfang landpaar_speichern(const Landscape& paar, std::uint64_t erwartet) {
    Empfang e;
    if (landscape_checksum(paar.picture, paar.terrain) != erwartet) {
        e.fehler = translate("(Landschaft beschädigt angekommen|landscape arrived damaged)");
        return e;
    }
    // The terrain reader takes any bytes; a landscape needs the whole grid.
    if (paar.terrain.size() < static_cast<std::size_t>(kLandKopf)) {
        e.fehler = translate("(Landschaftsdaten zu kurz|landscape data too short): ") +
                   std::to_string(paar.terrain.size()) + " bytes";
        return e;
    }
    const Landpaar ziel = empfangen_unter(erwartet);
    platform::make_directory(empfangsordner());
    if (!platform::write_file(ziel.bild, paar.picture) ||
        !platform::write_file(ziel.daten, paar.terrain)) {
        platform::delete_file(ziel.bild);
        e.fehler = translate("(kann nicht schreiben|cannot write) ") + ziel.bild;
        return e;
    }
    // The picture goes through the reader of a landscape from disk.
    const bool lesbar = platform::load_picture(kProbeBild, ziel.bild);
    platform::free_picture(kProbeBild);
    if (!lesbar) {
        platform::delete_file(ziel.bild);
        platform::delete_file(ziel.daten);
        e.fehler = translate("(Landschaftsbild unlesbar|landscape picture unreadable)");
        return e;
    }
    e.dateien = ziel;
    return e;
}

} // namespace tk::net
