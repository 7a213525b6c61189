// Sound effects: the table of slots, and the move sound, which depends on the robot's type and
// the ground under it.
#include "presentation/sound.h"

#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/platform.h"

#include <array>
#include <string_view>

namespace tk {

namespace pf = platform;

namespace {

// One loadable effect: its sound slot, its file under wav/, and the name sound_spielen matches
// against.
struct Effekt {
    int slot;
    const char* datei;
    const char* name; // "" for the move and pebble sounds, which are chosen otherwise
};

// Slots 3..41 leave out 40, which is kHintergrundSlot for the background sound. Entries with an
// empty name are never played by name: move sounds come from kSchrittklaenge or the ground, and
// pebble sounds from steinchen.
constexpr std::array<Effekt, 38> kEffekte{{
    {3, "tks_rocket.WAV", "rocketsound"},
    {4, "tks_mg.WAV", "mgsound"},
    {5, "tks_laser.WAV", "lasersound"},
    {6, "tks_lasergun.WAV", "lasergunsound"},
    {7, "tks_gun.WAV", "gunsound"},
    {8, "tks_treffer.WAV", "treffersound"},
    {9, "tks_explosion.WAV", "explosionsound"},
    {10, "tks_metalhit.WAV", "metalhitsound"},
    {11, "tks_neustart.WAV", "neustartsound"},
    {12, "tks_ausfall.WAV", "ausfallsound"},
    {13, "tks_alarm.WAV", "alarmsound"},
    {14, "tks_fliegt.WAV", "fliegtsound"},
    {15, "tks_Rlong.WAV", ""},
    {16, "tks_Rhawk.WAV", ""},
    {17, "tks_Rblack.WAV", ""},
    {18, "tks_Rfist.WAV", ""},
    {19, "tks_Rairv.WAV", ""},
    {20, "tks_Rtubs.WAV", ""},
    {21, "tks_Rgun16.WAV", ""},
    {22, "tks_Rdruids.WAV", ""},
    {23, "tks_Rrabb.WAV", ""},
    {24, "tks_Rhamm.WAV", ""},
    {25, "tks_wasserfall.WAV", "wasserfallsound"},
    {26, "tks_wassermove.WAV", ""},
    {27, "tks_waldmove.WAV", ""},
    {28, "tks_mechanik.WAV", ""},
    {29, "tks_luke.WAV", "lukesound"},
    {30, "tks_wurf.WAV", "wurfsound"},
    {31, "tks_explosionkurz.WAV", "explosionkurzsound"},
    {32, "tks_fall.WAV", "fallsound"},
    {33, "tks_steinchen.WAV", ""},
    {34, "tks_steinchen1.WAV", ""},
    {35, "tks_steinchen2.WAV", ""},
    {36, "tks_acknowledged.WAV", "acknowledsound"},
    {37, "tks_denied.WAV", "deniedsound"},
    {38, "tks_rocketorbit.wav", "rocketorbitsound"},
    {39, "tks_beep.wav", "beepsound"},
    {41, "tks_landing.wav", ""},
}};

constexpr int kEffektLautstaerke = 30;
constexpr int kKlangWasser = 26, kKlangWald = 27, kKlangLandung = 41;
constexpr int kSteinchen = 33, kSteinchen1 = 34, kSteinchen2 = 35;

// The move sound of a type: slot, volume, frequency (0 = the slot's own).
struct Schrittklang {
    std::string_view typ;
    int slot, lautstaerke, frequenz;
};

// Matched against the robot's name in G.name, not its type number. GUN 016 and Elefant share slot
// 21 at different pitches, as do M.R.M.Launcher and Defence Bug on slot 28; Defence Bug also plays
// at half volume.
constexpr std::array<Schrittklang, 13> kSchrittklaenge{{
    {"DozoVir", 15, kEffektLautstaerke, 0},
    {"Hawk", 16, kEffektLautstaerke, 0},
    {"BlackBird", 17, kEffektLautstaerke, 0},
    {"RoroDore", 18, kEffektLautstaerke, 0},
    {"AirViper", 19, kEffektLautstaerke, 0},
    {"Tubs", 20, kEffektLautstaerke, 0},
    {"GUN 016", 21, kEffektLautstaerke, 50000},
    {"Elefant", 21, kEffektLautstaerke, 35000},
    {"ZividUdozoz", 22, kEffektLautstaerke, 0},
    {"Rabbit", 23, kEffektLautstaerke, 0},
    {"Hammer", 24, kEffektLautstaerke, 0},
    {"M.R.M.Launcher", 28, kEffektLautstaerke, 22000},
    {"Defence Bug", 28, 15, 42000},
}};

void spielen(int slot, int lautstaerke, int frequenz = 0) {
    pf::sound_volume(slot, lautstaerke);
    // The pitch is set before the start: set after it, it would start the sound a second time.
    if (frequenz > 0) pf::sound_frequency(slot, frequenz);
    pf::play_sound(slot, false);
    // The slot started last is kept in G.letzter_sound.
    G.letzter_sound = slot;
}

// Pebbles under a walking robot on rocky ground.
void steinchen(int hoehe) {
    // The pebble volume is a random share of kEffektLautstaerke: a random value of 10 gives (10 +
    // 30) * 30 / 100 = 12.
    auto laut = [] { return (pf::random_looks(30) + 30) * kEffektLautstaerke / 100; };
    // Only ground heights 200, 300 and 400 make pebble sounds. At 200 or 300 the random pick
    // chooses one of the three pebble slots, or none.
    if (hoehe == 200 || hoehe == 300) {
        const int r = pf::random_looks(4);
        if (r == 0) spielen(kSteinchen, laut());
        if (r == 1) spielen(kSteinchen1, laut());
        if (r == 2) spielen(kSteinchen2, (pf::random_looks(20) + 20) * kEffektLautstaerke / 100);
    } else if (hoehe == 400) {
        if (pf::random_looks(2) < 2)
            spielen(kSteinchen, laut());
        else
            spielen(kSteinchen2, 24);
    }
}

// Water and forest win over everything, including the landing sound and the pebbles. Otherwise a
// landing plays slot 41 at volume 60, and a step plays the sound listed for the robot's name.
void schrittklang(bool landung) {
    const int n = G.n;
    // When G.n is not a robot slot, nothing plays.
    if (n < 0 || n >= kRobotSlots) return;
    const Feldinfo feld = hilf_feldinfo(G.wf[n], G.sf[n], -1);
    if (feld.gelaende == Gelaendeart::Wasser) {
        spielen(kKlangWasser, kEffektLautstaerke);
        return;
    }
    if (feld.gelaende == Gelaendeart::Wald) {
        spielen(kKlangWald, kEffektLautstaerke);
        return;
    }
    if (landung) {
        spielen(kKlangLandung, 60);
    } else {
        const Schrittklang* k = nullptr;
        for (const Schrittklang& s : kSchrittklaenge)
            if (s.typ == G.name[n]) k = &s;
        // A name missing from the table plays nothing and leaves a hint text that names it.
        if (k)
            spielen(k->slot, k->lautstaerke, k->frequenz);
        else
            G.hinweistext = "movesound " + G.name[n] + " unbekannt";
    }
    // Pebbles follow the step or landing sound only when the robot's stationaer flag is 0.
    if (G.stationaer[n] == 0) steinchen(feld.hoehe);
}

} // namespace

void sounds_laden() {
    // A missing device is only logged; loading still runs, and each file that fails is logged on
    // its own.
    if (!pf::sound_available()) log("no sound device: the game plays silently");
    const std::string ordner = G.mainpfadG + "wav/";
    for (const Effekt& e : kEffekte)
        if (!pf::load_sound(e.slot, ordner + e.datei))
            log(std::string("sound ") + e.datei + ": " + pf::sound_error() + ", it stays silent");
}

void sound_spielen(const std::string& name) {
    // The three move names go to schrittklang instead of the table; only landingsound asks for the
    // landing sound.
    if (name == "movesound" || name == "movesoundNoDelay" || name == "landingsound") {
        schrittklang(name == "landingsound");
        return;
    }
    for (const Effekt& e : kEffekte)
        if (*e.name != '\0' && name == e.name) {
            spielen(e.slot, kEffektLautstaerke);
            return;
        }
}

// Counts only slots that held a sound: each effect slot plus background slot 40.
int sounds_freigeben() {
    int frei = 0;
    for (const Effekt& e : kEffekte)
        if (pf::sound_exists(e.slot)) {
            pf::free_sound(e.slot);
            ++frei;
        }
    if (pf::sound_exists(kHintergrundSlot)) {
        pf::free_sound(kHintergrundSlot);
        ++frei;
    }
    return frei;
}

} // namespace tk
