// The attack chain of the command menu: weapons, target, aiming, the shot, refusals.

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "combat/damage.h"
#include "combat/firing.h"
#include "combat/hit_chance.h"
#include "core/battle_log.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "presentation/sound.h"
#include "ui/command_menu.h"
#include "ui/game_menu.h"
#include "ui/menu_parts.h"
#include "ui/texts.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tk {

namespace {

constexpr int kElefant = 11;

// A slot holds a weapon when it has a name other than "cancel", which ends the list.
bool waffe_im_slot(int r, int w) {
    const std::string& name = G.wafname[r][w];
    return !name.empty() && name != "cancel";
}

// Counts the slots marked 1 in G.wafwahl, which are the weapons chosen so far.
int gewaehlte_waffen() {
    return static_cast<int>(std::count(G.wafwahl.begin(), G.wafwahl.end(), 1));
}

// Digit 1..7 pressed in this choice, else 0.
int gedrueckte_ziffer() {
    if (G.taste == "zahl1-7" && G.zahltaste >= 1 && G.zahltaste <= 7) return G.zahltaste;
    return 0;
}

// Keeps drawing until mouse button 1 is up, so the next menu starts with the button released.
void maus_loslassen_abwarten() {
    do {
        show().frame();
        platform::delay(10);
        platform::examine_mouse();
    } while (platform::mouse_button(1));
}

} // namespace

namespace menu {

// The cursor runs from row 0 to the "cancel" slot, or to the last slot when there is no cancel.
// For example, Laser, Rakete, cancel gives menuymax 2. Mode 105 lets digits 1-5 toggle weapons.
void waffenwahl_aufbau() {
    const int r = G.n;
    int cancel = kWeaponSlots - 1;
    for (int w = 0; w < kWeaponSlots; ++w) {
        if (G.wafname[r][w] == "cancel") {
            cancel = w;
            break;
        }
    }
    G.menuxmax = 0;
    G.menuymax = cancel;
    G.menux = G.menuy = 0;
    G.menu_zeilenhoehe = 15;
    G.menu_abstand = 300;
    // waffenradius is only raised here from 0 to 1, and only lowered from 1 to 0 on the way out.
    // Any other value is left alone.
    if (G.waffenradius == 0) G.waffenradius = 1; // the range circles follow the chosen weapon
    G.zahltaste = 105;
}

std::optional<Menu> waffenwahl_wahl() {
    const int r = G.n;
    std::optional<Menu> naechstes;
    G.gruppenfeuer = 0;
    // A digit toggles slot ziffer - 1 and leaves naechstes empty, so the menu stays. A weapon is
    // set only when it is allowed, but it can always be cleared.
    if (const int ziffer = gedrueckte_ziffer(); ziffer >= 1 && ziffer <= 5) {
        const int w = ziffer - 1;
        if (G.wafwahl[w] == 1) {
            G.wafwahl[w] = 0;
        } else if (waffe_im_slot(r, w) && attack_check_waffe(r, w) == JA) {
            G.wafwahl[w] = 1;
        }
    } else {
        const int w = std::clamp(G.menuy, 0, kWeaponSlots - 1);
        const int gewaehlt = gewaehlte_waffen();
        // When weapons are already toggled, the cursor row only decides between cancel, which
        // drops them all, and fire; the row's own weapon is not added. Two or more chosen weapons
        // start group fire at 2, for example digits 1 and 3 followed by Space.
        if (gewaehlt > 0) {
            if (G.wafname[r][w] == "cancel") {
                G.wafwahl.fill(0);
                naechstes = Menu::Ende;
            } else {
                if (gewaehlt > 1) G.gruppenfeuer = 2;
                naechstes = Menu::Zielwahl;
            }
        } else if (G.wafname[r][w] == "cancel") {
            naechstes = Menu::Ende;
        } else if (waffe_im_slot(r, w) && attack_check_waffe(r, w) == JA) {
            G.wafwahl[w] = 1;
            naechstes = Menu::Zielwahl;
        }
    }
    // 9999 turns digit reading off until a menu sets 105 or 107 again.
    G.zahltaste = 9999;
    if (G.waffenradius == 1) G.waffenradius = 0;
    return naechstes;
}

void zielwahl_aufbau(bool angriff) {
    G.menux = G.menuy = 0;
    G.menu_zeilenhoehe = 15;
    G.menu_abstand = 150;
    auto& gitter = G.zielmenugitter;
    // Each build starts from the start grid: one column per player, holding up to six robot
    // numbers, with negative values for empty cells.
    gitter = G.zielmenugitter_startG;
    int eigene = G.n >= 0 && G.n < kRobotSlots ? G.spieler[G.n] : -1;
    if (angriff) {
        // A wreck cannot be attacked, so the attack list leaves it out and closes the gaps;
        // a side with nothing left loses its column.
        std::array<std::array<int, 6>, kPlayers> ohne{};
        // Columns are compacted. For example, columns 0:[2,5], 1:[wrecks only] and 2:[7] become
        // 0:[2,5] and 1:[7], and eigene follows the own column to its new index.
        for (auto& spalte : ohne)
            spalte.fill(-1);
        int q = 0, eigene_spalte = -1;
        for (int p = 0; p < kPlayers; ++p) {
            int z2 = 0;
            for (const int rob : gitter[p])
                if (ist_roboter(rob) && G.zeit[rob] < kOutOfGame) ohne[q][z2++] = rob;
            if (z2 == 0) continue;
            if (p == eigene) eigene_spalte = q;
            ++q;
        }
        gitter = ohne;
        eigene = eigene_spalte;
    }
    G.menuxmax = 0;
    G.menuymax = 0;
    for (int p = 0; p < kPlayers; ++p) {
        for (int z = 0; z < 6; ++z) {
            if (gitter[p][z] < 0) continue;
            if (z == 0) G.menuxmax = std::max(G.menuxmax, p);
            G.menuymax = std::max(G.menuymax, z);
        }
    }
    // The own robots go into the last used column, so enemies are listed first.
    int letzte = kPlayers - 1;
    // The first column with an empty top row ends the list; if every column is used, the last one
    // is kPlayers - 1. For example, an own column 0 among three used columns swaps with column 2.
    for (int p = 0; p < kPlayers; ++p) {
        if (gitter[p][0] < 0) {
            letzte = std::max(0, p - 1);
            break;
        }
    }
    if (eigene >= 0 && eigene < kPlayers && eigene != letzte)
        std::swap(gitter[eigene], gitter[letzte]);

    // The robot that r last targeted is preselected. The search runs after the swap, so the cursor
    // lands on that robot's current cell.
    if (angriff && G.n >= 0 && G.n < kRobotSlots && G.zielrob[G.n] >= 0) {
        for (int p = 0; p < kPlayers; ++p) {
            for (int z = 0; z < 6; ++z) {
                if (gitter[p][z] == G.zielrob[G.n]) {
                    G.menux = p;
                    G.menuy = z;
                }
            }
        }
    }
}

// Returns -1 when the cursor lies outside the grid; the spy and hijack menus treat this like an
// empty cell.
int gitter_eintrag() {
    if (G.menux < 0 || G.menux >= kPlayers || G.menuy < 0 || G.menuy >= 6) return -1;
    return G.zielmenugitter[G.menux][G.menuy];
}

std::optional<Menu> zielwahl_wahl() {
    const int r = G.n;
    std::optional<Menu> naechstes;
    // A field clicked in the target menu, set by the input loop, takes precedence over the grid
    // cursor.
    if (G.zielfeld_wf >= 0 && G.zielfeld_sf >= 0 && im_feld(G.zielfeld_wf, G.zielfeld_sf)) {
        // The field becomes a coordinate point in the slot after the last robot, holding the
        // field's position and pixels. If no slot is left, the menu stays.
        const int punkt = G.maxrobG + 1;
        if (punkt < 0 || punkt >= kRobotSlots) return std::nullopt;
        G.name[punkt] = " KoordinatenPunkt [zielwahlmenu] ";
        G.wf[punkt] = G.zielfeld_wf;
        G.sf[punkt] = G.zielfeld_sf;
        G.xpixel[punkt] = feld_xpixel(G.zielfeld_wf, G.zielfeld_sf);
        G.ypixel[punkt] = feld_ypixel(G.zielfeld_sf);
        maus_loslassen_abwarten();
        G.n2 = punkt;
        // A robot still in the game that stands on the field replaces the point as the target; if
        // there are several, the highest index wins.
        for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
            if (G.zeit[i] < kOutOfGame && G.wf[i] == G.zielfeld_wf && G.sf[i] == G.zielfeld_sf)
                G.n2 = i;
        }
        zeit(6);
        naechstes = Menu::NextWaffe;
    } else {
        const int ziel = gitter_eintrag();
        G.n2 = ziel;
        G.zielrob[r] = ziel;
        // Empty cells, robots out of the game and robots with tarnschirm set keep the menu open,
        // although zielrob has already been updated.
        if (!ist_roboter(ziel) || G.zeit[ziel] >= kOutOfGame || G.tarnschirm[ziel] != 0)
            return std::nullopt;
        zeit(6);
        naechstes = Menu::NextWaffe;
    }
    // A Derevuzu among the chosen weapons books its attack instead; nothing else fires.
    for (int w = 0; w < kWeaponSlots; ++w) {
        if (G.wafwahl[w] == 1 && derevuzu_buchen(r, w, G.n2, Schuetze::mensch)) {
            G.wafnr = w;
            return Menu::Ende;
        }
    }
    return naechstes;
}

// NextWaffe loops the shot chain. Each pass takes the next chosen weapon, clears its mark and goes
// through Attackvorgabe or Attackmessage back to this step, until naechste_waffe returns a
// negative number.
std::optional<Menu> next_waffe_wahl() {
    G.wafnr = naechste_waffe();
    log("NextWaffemenu " + std::to_string(G.wafnr));
    if (G.wafnr < 0) return Menu::Ende;
    zeit(4);
    G.wafwahl[G.wafnr] = 0;
    const Angriffspruefung pruefung = attack_checken(G.n, G.n2, G.wafnr);
    G.schuss_ablehnung = pruefung.meldung;
    // The refusal shows where the line of sight is blocked.
    if (pruefung.sperre_x >= 0) {
        G.ziel_xpixel = pruefung.sperre_x;
        G.ziel_ypixel = pruefung.sperre_y;
    }
    return pruefung.erlaubt ? Menu::Attackvorgabe : Menu::Attackmessage;
}

bool attackvorgabe_aufbau() {
    const int r = G.n;
    const int ziel = G.n2;
    zielausrichtung(r, ziel);

    const Schussvorbereitung v = schuss_vorbereiten(r, ziel, G.wafnr);
    const std::string seite = trefferseite(G.seitenwinkel);
    G.zielchancen = attack_zielchancen(v.seite.gewichte, v.chance.p);
    // The shown chance is capped at 95, so a raw value of 120 shows as 95.
    const int p = std::min(v.chance.p, 95);
    G.schuss_chance = p;

    std::string zieltext;
    // Aimed fire (mode 107, digits 1-7) is offered only against a robot whose sichtbar is at least
    // -98. Any other target is named by the coordinates in slot ziel.
    if (ist_roboter(ziel) && G.sichtbar[ziel] >= -98) {
        G.zahltaste = 107;
        zieltext = G.name[ziel] + " [" + seite + "]";
    } else {
        const int k = std::clamp(ziel, 0, kRobotSlots - 1);
        zieltext =
            " Koordinaten " + std::to_string(G.xpixel[k]) + "/" + std::to_string(G.ypixel[k]) + " ";
    }
    const std::string chance =
        "   [(Trefferwarscheinlichkeit|HitPropability) " + std::to_string(p) + " %] > ";
    const int w = std::clamp(G.wafnr, 0, kWeaponSlots - 1);
    if (G.gruppenfeuer == 0) {
        G.schuss_zeile = G.name[r] + "  (zielt mit|aims with) " + G.wafname[r][w] + " (auf|at) " +
                         zieltext + chance;
    } else {
        G.schuss_zeile = G.name[r] + "  (Gruppenfeuer|group fire) (auf|at) " + zieltext + chance;
    }
    meldung("print", G.schuss_zeile);
    meldung(
        "print",
        G.zahltaste == 107
            ? "$Taste  (drücke Taste oder 1-7 für gezieltes Feuer|press Key or 1-7 for aimed fire) "
            : "");
    meldung("print", "");
    meldung("print", "$Hilftext " + v.chance.info);
    G.menux = G.menuy = 0;

    // Group fire starts at 2. The first shot sets it to 1 and waits for a key, and every later
    // shot returns true and fires at once. With three weapons, only the first shot needs a key.
    if (G.gruppenfeuer == 1) return true; // the rest of a group fire follows without a key
    if (G.gruppenfeuer == 2) G.gruppenfeuer = 1;
    return false;
}

std::optional<Menu> attackvorgabe_wahl() {
    const int r = G.n;
    const int ziel = G.n2;
    int p = G.schuss_chance;
    G.zielzone = -1;
    // A digit aims at zone ziffer - 1 and replaces the general chance with that zone's chance;
    // otherwise G.zielzone stays -1.
    if (const int ziffer = gedrueckte_ziffer(); ziffer >= 1 && ziffer <= kZones) {
        G.zielzone = ziffer - 1;
        p = G.zielchancen[G.zielzone];
    }
    G.zahltaste = 9999;
    const int wurf = attack_wurf(true);
    log("Schuss p=" + std::to_string(p) + " Wurf=" + std::to_string(wurf) +
        (G.zielzone >= 0 ? " gezielt auf Zone " + std::to_string(G.zielzone + 1) : ""));

    meldung("cls");
    const bool treffer = trifft(p, wurf);
    const std::string ergebnis = treffer_wort(treffer);
    if (G.zielzone < 0) {
        kampfmeldung(G.schuss_zeile + std::to_string(wurf) + ergebnis);
    } else {
        const std::string zeile =
            "> (gezielter Schuss auf|aimed shot at) " + G.zonenname[G.zielzone] +
            " [(Trefferwarscheinlichkeit|HitChance) " + std::to_string(p) + " %] > ";
        // An aimed shot counts down 3, 2, 1, with a one-second h_Delay for each step, before the
        // result is shown.
        for (int noch = 3; noch >= 1; --noch) {
            meldung("print", zeile + " noch " + std::to_string(noch) + "...");
            h_Delay(1000);
            meldung("cls");
        }
        kampfmeldung(zeile + std::to_string(wurf) + ergebnis);
    }

    // A missed cracker or Derevuzu leaves the coordinate point as the target of the rest.
    G.n2 = schuss_ausfuehren(r, ziel, G.wafnr, treffer);
    zielausrichtung_ende(r);
    return Menu::NextWaffe;
}

void attackmessage_aufbau() {
    const int w = std::clamp(G.wafnr, 0, kWeaponSlots - 1);
    kampfmeldung(G.wafname[G.n][w] + ": " + G.schuss_ablehnung);
    meldung("print", "$Taste  (drücke Taste|press Key) ");
    G.menux = G.menuy = 0;
}

// Clears the line-of-sight marker that next_waffe_wahl may have set, then moves on to the next
// weapon.
std::optional<Menu> attackmessage_wahl() {
    G.ziel_xpixel = G.ziel_ypixel = -1;
    return Menu::NextWaffe;
}

} // namespace menu

} // namespace tk
