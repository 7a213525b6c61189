// F1: the settings list. Every row offers the opposite of the current state.

#include "battlefield/fog.h"
#include "core/game_state.h"
#include "core/settings_file.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/sound.h"
#include "ui/game_menu.h"
#include "ui/texts.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

constexpr int kHgSlot = 40; // the background sound's slot
// These rows are handled apart from rows 1 to 8: row 3 can be made unchoosable, and rows 9 to 11
// are acted on after the switch.
constexpr int kZeileFow = 3;
constexpr int kZeileLesehilfe = 9;
constexpr int kZeileTempo = 10;
constexpr int kZeileKampflog = 11;

// Sets only column 0 of row i; row 7 writes its three columns directly.
void zeile(int i, const std::string& text) {
    G.liste[0][i] = text;
}

// The speeds in the order the row steps through them.
int naechstes_tempo(int tempo) {
    // The speeds cycle 1, 2, 4, 0, then back to 1; any other value, such as 3, restarts at 1.
    switch (tempo) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 4:
        return 0;
    default:
        return 1;
    }
}

std::string tempo_zeile() {
    if (G.spieltempo == 0) return "(Tempo: ohne Animation|speed: no animations)";
    return "(Tempo|speed): " + std::to_string(G.spieltempo) + "×";
}

// Every column is cleared first, so no text from an earlier list survives. The earlier row count
// of 9 is overwritten further down with 12: eleven settings and a cancel row.
void liste_fuellen(bool im_computerzug) {
    for (auto& spalte : G.liste)
        spalte.fill("");
    G.liste[0][0] = "F1 Einstellungen";
    G.listenbreite = 400;
    G.listenzeilen = 9;
    G.listenspalten = 2;
    zeile(1, G.moveinfotexte == 1 ? "MoveInfoTexte ausschaltern" : "MoveInfoTexte anschalten");
    zeile(2, G.wegpunkte == 1 ? "WegPunkte ausschaltern" : "WegPunkte anschaltern");
    zeile(3, G.fow_aus != 0 ? "FOW-Nebel anschaltern" : "FOW-Nebel ausschaltern");
    zeile(4, G.steuerart[1] == 2 ? "Maussteuerung Spieler 2 ausschalten"
                                 : "Maussteuerung Spieler 2 anschalten");
    zeile(5, G.waffenradius == -1 ? "WaffenradiusAnzeige einschalten"
                                  : "WaffenradiusAnzeige ausschalten");
    zeile(6, G.eventanzeige == -2 ? "Eventanzeige ausschalten" : "Eventanzeige einschalten");
    if (G.hgvolume > 0) {
        G.liste[0][7] = "leiser (" + std::to_string(G.hgvolume) + ")";
        G.liste[1][7] = "lauter (" + std::to_string(G.hgvolume) + ")";
    } else {
        // Without the two volume buttons the row would be one button of column 0, and
        // "nächster Sound" could never be reached again.
        G.liste[0][7] = "$";
        G.liste[1][7] = "$";
    }
    G.liste[2][7] = "nächster Sound";
    zeile(8, G.robinfotexte == 1 ? "RobInfoTexte ausschaltern" : "RobInfoTexte anschalten");
    // The fog is part of what the computer player sees: in its turn it is only shown.
    if (im_computerzug)
        zeile(kZeileFow, "$" + G.liste[0][kZeileFow] +
                             " (nicht im Zug des Computers|not in a computer's turn)");
    // Readable text, the speed and the battle log.
    zeile(kZeileLesehilfe, G.lesehilfe == 1 ? "(Lesehilfe ausschalten|readable text off)"
                                            : "(Lesehilfe anschalten|readable text on)");
    zeile(kZeileTempo, tempo_zeile());
    zeile(kZeileKampflog, "(Kampflog zeigen (F3)|show battle log (F3))");
    // The cancel row is row 12; choosing it matches no case in einstellungen_menu and changes
    // nothing.
    G.listenzeilen = kZeileKampflog + 1;
    zeile(G.listenzeilen, "- cancel -");
}

// The background sound counts as running while its number is not negative.
bool hgsound_laeuft() {
    return G.hgsoundnrG >= 0;
}

// At volume 0 the sound is stopped, its slot freed and its number set to -1, so hgsound_laeuft
// turns false. Otherwise the base loudness is scaled by the percentage; for example, 80 at 75
// gives 60.
void hgsound_lautstaerke() {
    if (G.hgvolume <= 0) {
        platform::stop_sound(kHgSlot);
        platform::free_sound(kHgSlot);
        G.hgsoundnrG = -1;
    } else {
        platform::sound_volume(kHgSlot, G.hglautstaerke * G.hgvolume / 100);
    }
}

// Volume steps are 25, clamped to 0..100, and change only while a sound runs; stepping down to 0
// stops the sound. Column 2 restores 75 when silent, then calls hintergrundsound with an empty
// name.
void lautstaerke_wahl(int spalte) {
    if (spalte == 0) {
        if (hgsound_laeuft()) {
            G.hgvolume = std::max(0, G.hgvolume - 25);
            hgsound_lautstaerke();
        }
    } else if (spalte == 1) {
        if (hgsound_laeuft()) {
            G.hgvolume = std::min(100, G.hgvolume + 25);
            hgsound_lautstaerke();
        }
    } else if (spalte == 2) {
        if (G.hgvolume == 0) G.hgvolume = 75;
        hintergrundsound("");
    }
}

} // namespace

// Copies a stored settings record into the game state: language, background volume, readable text,
// player two's mouse and speed.
void einstellungen_setzen(const Einstellungen& e) {
    G.englisch = e.englisch;
    G.hgvolume = e.hgvolume;
    G.lesehilfe = e.lesehilfe;
    G.maus_spieler2 = e.maus_spieler2;
    G.spieltempo = e.tempo;
}

// The settings are captured before the list opens and saved afterwards only if they differ, so
// browsing, cancelling or toggling FOW rows costs no write.
void einstellungen_menu(int r, bool im_computerzug) {
    const Einstellungen gemerkt = einstellungen_jetzt();
    liste_fuellen(im_computerzug);
    const Listenwahl wahl = liste_warten();
    switch (wahl.zeile) {
    case 1:
        G.moveinfotexte = G.moveinfotexte == 1 ? 0 : 1;
        break;
    case 2:
        G.wegpunkte = G.wegpunkte == 1 ? 0 : 1;
        break;
    case 3:
        // The fog switches between 0 (on) and -1 (off).
        G.fow_aus = G.fow_aus != 0 ? 0 : -1;
        hilf_FOW_erstellen(r); // the fog changes at once, not at the next turn
        break;
    case 4:
        // Player two's control method switches between 2 and 1, and maus_spieler2 is kept in step
        // with it.
        G.steuerart[1] = G.steuerart[1] == 2 ? 1 : 2;
        G.maus_spieler2 = G.steuerart[1] == 2 ? 1 : 0;
        break;
    case 5:
        G.waffenradius = G.waffenradius == -1 ? 0 : -1;
        break;
    case 6:
        G.eventanzeige = G.eventanzeige == -2 ? 0 : -2;
        break;
    case 7:
        lautstaerke_wahl(wahl.spalte);
        break;
    case 8:
        G.robinfotexte = G.robinfotexte == 1 ? 0 : 1;
        break;
    default:
        break;
    }
    // Readable text, the speed and the battle log.
    if (wahl.zeile == kZeileLesehilfe) G.lesehilfe = G.lesehilfe == 1 ? 0 : 1;
    if (wahl.zeile == kZeileTempo) {
        G.spieltempo = naechstes_tempo(G.spieltempo);
        tempo_anwenden();
    }
    if (wahl.zeile == kZeileKampflog) kampflog_zeigen(r);
    if (einstellungen_jetzt() != gemerkt) einstellungen_speichern();
}

} // namespace tk
