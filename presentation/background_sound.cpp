// Background sounds: the recordings of hgs/, one at a time in slot 40, and the tension sounds
// of its sub-folder, which interrupt them.
#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"
#include "presentation/sound.h"

#include <algorithm>
#include <cctype>

namespace tk {

namespace pf = platform;

namespace {

constexpr int kBytesProZehntel = 8812; // the recordings hold 88 120 bytes a second

bool endet_auf_wav(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ende = name.substr(name.size() - 4);
    for (char& c : ende)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ende == ".WAV";
}

// Reads the background folder once. A file that is no WAV is named in a message box and left
// out, so that it is never drawn and played as a silence.
void ordner_lesen() {
    const std::string ordner = G.mainpfadG + "hgs/";
    int anzahl = 0;
    for (const std::string& name : pf::list_directory(ordner, "*")) {
        if (pf::is_directory(ordner + name)) continue;
        if (!endet_auf_wav(name)) {
            pf::message_box("TK-trick", name + " ist keine wav Datei");
            continue;
        }
        if (anzahl == kHgSounds) break; // the list holds 101 sounds
        G.hgsound[anzahl] = name;
        const long long groesse = pf::file_size(ordner + name);
        G.hgsoundlaenge[anzahl] =
            groesse < 0
                ? 0
                : static_cast<int>(std::min<long long>(groesse / kBytesProZehntel, 1'000'000));
        ++anzahl;
    }
    G.hgsoundnrmaxG = anzahl - 1;
    log("-----hgsoundnrmaxG=" + std::to_string(G.hgsoundnrmaxG));
    G.hgsoundnrG = -1;
}

} // namespace

int hg_grundlautstaerke(const std::string& datei) {
    int wert = 0;
    const auto laut = datei.find("_LAUT");
    if (laut != std::string::npos) {
        const auto anfang = laut + 5;
        const auto ende = datei.find('_', anfang);
        if (ende != std::string::npos) {
            const std::string zahl = datei.substr(anfang, ende - anfang);
            const bool ziffern = !zahl.empty() && zahl.size() <= 4 &&
                                 std::all_of(zahl.begin(), zahl.end(), [](char c) {
                                     return std::isdigit(static_cast<unsigned char>(c));
                                 });
            wert = ziffern ? std::stoi(zahl) : 0;
        }
    }
    return wert < 10 || wert > 100 ? 100 : wert;
}

void hintergrundsound(const std::string& datei) {
    if (G.hgsoundnrG == -2) ordner_lesen();
    if (G.hgsoundnrG >= 0) {
        pf::stop_sound(kHintergrundSlot);
        pf::free_sound(kHintergrundSlot);
    }
    G.hgsoundnrG = G.hgsoundnrmaxG >= 0 ? pf::random_looks(G.hgsoundnrmaxG) : -1;
    std::string datei_name = datei;
    if (datei_name.empty()) {
        if (G.hgsoundnrG < 0) return; // nothing to play: the folder holds no sound
        datei_name = G.hgsound[G.hgsoundnrG];
    }
    const bool geladen = pf::load_sound(kHintergrundSlot, G.mainpfadG + "hgs/" + datei_name);
    log("datei=" + datei_name);
    log("dummy=" + std::to_string(geladen ? 1 : 0));
    if (!geladen) log("sound hgs/" + datei_name + ": " + pf::sound_error() + ", it stays silent");
    G.hglautstaerke = hg_grundlautstaerke(datei_name);
    G.letzter_sound = kHintergrundSlot;
    const int teiler = datei.empty() ? 100 : 70; // a named sound is louder than the music
    pf::sound_volume(kHintergrundSlot, G.hglautstaerke * G.hgvolume / teiler);
    pf::play_sound(kHintergrundSlot, datei.empty());
    G.letzter_sound = 0;
}

void hgsound_sofort(const std::string& datei) {
    if (G.hgvolume <= 0) return;
    hintergrundsound(datei);
    G.hgsoundzeit = pf::elapsed_ms() + 30000;
}

} // namespace tk
