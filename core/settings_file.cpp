/*
 * Reads and writes the settings file of name=value lines. On saving, einstellungen_jetzt takes the
 * five settings from G, einstellungen_zeilen formats them, and einstellungen_speichern creates the
 * folder and writes. On loading, einstellungen_laden reads the file named in G.einstellungsdatei
 * and einstellungen_aus_zeilen accepts it only when each of the five settings appears exactly once
 * with an allowed value. einstellungsdatei_festlegen has to be called first; with no file set,
 * loading returns nothing and saving succeeds without writing.
 */
#include "core/settings_file.h"

#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"

#include <charconv>
#include <string_view>

namespace tk {

namespace {

constexpr std::string_view kSprache = "language";
constexpr std::string_view kMusik = "music_volume";
constexpr std::string_view kLesehilfe = "readable_text";
constexpr std::string_view kMaus = "player2_mouse";
constexpr std::string_view kTempo = "speed";

// The whole text must be the number: "12x", " 5" and "" are refused, a leading minus is accepted,
// and a value too large for int gives nullopt.
std::optional<int> ganzzahl(std::string_view text) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || text.empty())
        return std::nullopt;
    return wert;
}

bool ja_nein(std::optional<int> w) {
    return w && (*w == 0 || *w == 1);
}

} // namespace

// englisch 0 is written as de and any other value as en.
std::vector<std::string> einstellungen_zeilen(const Einstellungen& e) {
    return {
        "# TK Tessarok settings",
        std::string(kSprache) + "=" + (e.englisch == 0 ? "de" : "en"),
        std::string(kMusik) + "=" + std::to_string(e.hgvolume),
        std::string(kLesehilfe) + "=" + std::to_string(e.lesehilfe),
        std::string(kMaus) + "=" + std::to_string(e.maus_spieler2),
        std::string(kTempo) + "=" + std::to_string(e.tempo),
    };
}

std::optional<Einstellungen> einstellungen_aus_zeilen(const std::vector<std::string>& zeilen) {
    Einstellungen e;
    // A value of 31 means all five bits are set.
    unsigned gelesen = 0; // one bit for each setting read
    for (const std::string& zeile : zeilen) {
        // Skipping # lines lets the header line written by einstellungen_zeilen read back.
        if (zeile.empty() || zeile.front() == '#') continue;
        const std::size_t gleich = zeile.find('=');
        // A single line without '=' makes the whole file unreadable.
        if (gleich == std::string::npos) return std::nullopt;
        const std::string_view name = std::string_view(zeile).substr(0, gleich);
        const std::string_view wert = std::string_view(zeile).substr(gleich + 1);
        const std::optional<int> w = ganzzahl(wert);
        unsigned bit = 0;
        // A known name with a bad value leaves bit 0 and refuses the whole file. For example,
        // music_volume=30 fails (not a multiple of 25), while 75 passes.
        if (name == kSprache && (wert == "de" || wert == "en")) {
            // en is stored as -1.
            e.englisch = wert == "en" ? -1 : 0;
            bit = 1;
        } else if (name == kMusik && w && *w >= 0 && *w <= 100 && *w % 25 == 0) {
            e.hgvolume = *w;
            bit = 2;
        } else if (name == kLesehilfe && ja_nein(w)) {
            e.lesehilfe = *w;
            bit = 4;
        } else if (name == kMaus && ja_nein(w)) {
            e.maus_spieler2 = *w;
            bit = 8;
        } else if (name == kTempo && w && (*w == 0 || *w == 1 || *w == 2 || *w == 4)) {
            e.tempo = *w;
            bit = 16;
        }
        // An unknown name or a repeated setting refuses the file.
        if (bit == 0 || (gelesen & bit) != 0) return std::nullopt;
        gelesen |= bit;
    }
    // A missing setting refuses the file too, so file values are never mixed with defaults.
    if (gelesen != 31) return std::nullopt;
    return e;
}

Einstellungen einstellungen_jetzt() {
    Einstellungen e;
    e.englisch = G.englisch;
    e.hgvolume = G.hgvolume;
    e.lesehilfe = G.lesehilfe;
    e.maus_spieler2 = G.maus_spieler2;
    e.tempo = G.spieltempo;
    return e;
}

void einstellungsdatei_festlegen(const std::string& ordner) {
    // The folder needs a trailing separator; an empty folder turns the file off.
    G.einstellungsdatei = ordner.empty() ? std::string() : ordner + "settings.txt";
}

std::optional<Einstellungen> einstellungen_laden() {
    if (G.einstellungsdatei.empty()) return std::nullopt;
    const auto zeilen = platform::read_lines(G.einstellungsdatei);
    if (!zeilen) {
        log("Einstellungen: " + G.einstellungsdatei + " fehlt, es gelten die Vorgaben");
        return std::nullopt;
    }
    std::optional<Einstellungen> e = einstellungen_aus_zeilen(*zeilen);
    if (!e) log("Einstellungen: " + G.einstellungsdatei + " ist unlesbar, es gelten die Vorgaben");
    return e;
}

bool einstellungen_speichern() {
    if (G.einstellungsdatei.empty()) return true;
    // Takes the folder part up to and including the last '/'. With no slash, npos + 1 wraps to 0
    // and the folder is empty.
    const std::string ordner = G.einstellungsdatei.substr(0, G.einstellungsdatei.rfind('/') + 1);
    // The file is not written when the folder cannot be made.
    const bool ok =
        platform::make_directory(ordner) &&
        platform::write_lines(G.einstellungsdatei, einstellungen_zeilen(einstellungen_jetzt()));
    if (!ok) log("Einstellungen: " + G.einstellungsdatei + " nicht schreibbar");
    return ok;
}

void einstellungen_steuerung_anwenden() {
    // When the mouse setting is off, steuerart[1] is left as it is.
    if (G.maus_spieler2 == 1) G.steuerart[1] = 2;
}

} // namespace tk
