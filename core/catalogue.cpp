/*
 * Fills the robot-type catalogue from a flat stream of text items, then fills each robot's record
 * from the type its name names. katalog_lesen takes items strictly in sequence, so every item it
 * takes, including each closing "cancel", keeps the rest of the stream in step. roboter_fuellen
 * turns the type's texts into numbers per robot. Weapon texts become values only in waffen_parsen,
 * so roboter_fuellen() copies every robot's texts first and parses them afterwards. Robots with an
 * unknown type or a name ending are put out of the game.
 */
#include "core/catalogue.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/number.h"
#include "core/translate.h"

#include <string>

namespace tk {

namespace {

// Hands out the items of the data stream one after the other; past its end, empty items.
class Leser {
  public:
    explicit Leser(std::span<const std::string_view> daten) : daten_(daten) {}
    // Past the end it returns an empty item, so a short stream leaves the remaining fields empty
    // instead of reading beyond the span.
    std::string next() { return pos_ < daten_.size() ? std::string(daten_[pos_++]) : ""; }

  private:
    std::span<const std::string_view> daten_;
    std::size_t pos_ = 0;
};

// Takes robot n out of the game as destruction leaves it: never due again, lying, idle.
void ausser_spiel(int n) {
    // A zeit of kOutOfGame is what auf_dem_feld tests, so the veteran's reckoning skips this
    // robot; the other lines clear its stance, pending move, shutdown and cloak.
    G.zeit[n] = kOutOfGame;
    G.haltung[n] = 0;
    G.befehlmove[n] = Befehl::Keiner;
    G.zeitmove[n] = 0;
    G.ausfall[n] = 0;
    G.tarnschirm[n] = 0;
    G.spur_x[n] = G.spur_y[n] = 0;
}

} // namespace

void katalog_lesen() {
    katalog_lesen(katalog_datenstrom());
}

void katalog_lesen(std::span<const std::string_view> daten) {
    log("proc katalog_lesen");
    Leser leser(daten);
    // Each zone takes three items: name, code and short name, of which name and short name are
    // translated.
    for (int z = 0; z < kZones; ++z) {
        G.zonenname[z] = translate(leser.next());
        G.zonencode[z] = leser.next();
        G.zonenkurz[z] = translate(leser.next());
    }
    for (int t = 0; t <= robtypmaxG; ++t) {
        G.typname[t] = leser.next();
        G.typinfo[t] = leser.next();
        // Values 1 to 8 are read; entry 0 of typwert is left as it was.
        for (int f = 1; f <= 8; ++f)
            G.typwert[t][f] = leser.next();
        bool ende = false;
        for (int w = 0; w < kWeaponSlots; ++w) {
            G.typwafpos_x[t][w].clear();
            G.typwafpos_y[t][w].clear();
            // Once "cancel" has been read, the later slots are emptied without taking items from
            // the stream.
            if (ende) {
                G.typwaffe[t][w].clear();
                continue;
            }
            G.typwaffe[t][w] = leser.next();
            if (G.typwaffe[t][w] == "cancel") {
                ende = true;
                continue;
            }
            // Each weapon other than the terminator is followed by its x and y position items.
            G.typwafpos_x[t][w] = leser.next();
            G.typwafpos_y[t][w] = leser.next();
        }
        // Six weapons would leave the "cancel" unread; consume it so the stream stays aligned.
        if (!ende) leser.next();
        ende = false;
        for (int e = 0; e < kExtraSlots; ++e) {
            if (ende) {
                G.typextras[t][e].clear();
                continue;
            }
            G.typextras[t][e] = leser.next();
            if (G.typextras[t][e] == "cancel") ende = true;
        }
        // As with weapons, a full set of extras is still followed by a "cancel" that must be
        // taken.
        if (!ende) leser.next();
    }
    for (int t = 0; t <= robtypmaxG; ++t) {
        for (int w = 0; w < kWeaponSlots; ++w)
            G.waffe[t][w] = G.typwaffe[t][w];
        // The type's weapon texts are copied into weapon slot row t and parsed there;
        // roboter_fuellen later overwrites G.waffe for each robot.
        waffen_parsen(t);
    }
    G.systemname = {"(Motor|Engine)",         "(Sensoren|Sensors)",
                    "(Computer|Computer)",    "(Kühlsystem|CoolingSystem)",
                    "(Kreiselkompass|Gyro)",  "(Generator|Generator)",
                    "(ZorozEvizu|ZorozEvizu)"};
}

void waffen_parsen(int n) {
    if (n < 0 || n >= kRobotSlots) return;
    for (int w = 0; w < kWeaponSlots; ++w) {
        G.wafanzahl[n][w] = 0;
        G.wafschaden[n][w] = 0;
        G.wafminweite[n][w] = 0;
        G.wafweite[n][w] = 0;
        G.wafrecycle[n][w] = 0;
        G.wafhitze[n][w] = 0;
        G.wafanimation[n][w] = 0;
        G.wafname[n][w].clear();
        G.wafinfo[n][w].clear();
        const std::string& zeile = G.waffe[n][w];
        if (zeile == "cancel") {
            G.wafname[n][w] = "cancel";
            continue;
        }
        // Fields are the texts between one "/" and the next, starting after the first character.
        std::string feld[9];
        int f = 0;
        std::size_t start = 1;
        while (f < 9 && start <= zeile.size()) {
            const std::size_t ende = zeile.find('/', start);
            if (ende == std::string::npos) break;
            feld[f++] = zeile.substr(start, ende - start);
            start = ende + 1;
        }
        G.wafanzahl[n][w] = zahl(feld[0]);
        G.wafname[n][w] = feld[1];
        G.wafschaden[n][w] = zahl(feld[2]);
        G.wafminweite[n][w] = zahl(feld[3]);
        G.wafweite[n][w] = zahl(feld[4]);
        G.wafrecycle[n][w] = zahl(feld[5]);
        G.wafhitze[n][w] = zahl(feld[6]);
        G.wafanimation[n][w] = zahl(feld[7]);
        G.wafinfo[n][w] = translate(feld[8]);
    }
}

// Every type is checked, so with duplicate names the last one wins; -1 when none matches.
int typ_von_name(std::string_view typname) {
    int typ = -1;
    for (int t = 0; t <= robtypmaxG; ++t)
        if (G.typname[t] == typname) typ = t;
    return typ;
}

Robotername robotername_zerlegen(std::string_view name) {
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    // The endings are tried in this order and the first match wins. The returned ending is the
    // full constant, so it compares equal to kEndungSchrott.
    for (std::string_view endung : {kEndungSchrott, kEndungOhneCrew}) {
        const std::string_view kern = endung.substr(0, endung.size() - 1); // without the blank
        if (name.size() >= kern.size() && name.substr(name.size() - kern.size()) == kern)
            return {std::string(name.substr(0, name.size() - kern.size())), std::string(endung)};
    }
    return {std::string(name), ""};
}

void roboter_fuellen(int n) {
    if (n < 0 || n >= kRobotSlots) return;
    // Clearing the first entry is enough: wegschritt_ausfuehren treats a first field off the grid
    // as no way.
    G.weg_wf[n][0] = -1;
    G.weg_sf[n][0] = -1;
    G.zielrob[n] = -1;
    G.haltung[n] = 2;
    const Robotername rn = robotername_zerlegen(G.name[n]);
    const int t = typ_von_name(rn.typ);
    if (t < 0) {
        // A record without a known type has nothing to be filled from; an empty robot must not
        // keep its side in the game.
        G.robart[n] = 0;
        log("roboter_fuellen: unbekannter Typ " + G.name[n]);
        ausser_spiel(n);
        return;
    }
    G.robart[n] = t;
    G.tempo[n] = zahl(G.typwert[t][1]);
    G.gewicht[n] = zahl(G.typwert[t][2]);
    G.waffenfolge[n] = G.typwert[t][3];
    G.angriffsweite[n] = zahl(G.typwert[t][4]);
    G.sprungzeit[n] = zahl(G.typwert[t][7]);
    G.kurzsprung[n] = zahl(G.typwert[t][8]);
    // Front armour goes to zones 2 to 4 and rear armour to 1, 5 and 6. Zone 0 gets half of zone 3
    // rounded down: a front value of 25 gives 12.
    const int vorn = zahl(G.typwert[t][5]);
    const int hinten = zahl(G.typwert[t][6]);
    for (int z : {1, 5, 6})
        G.zone[n][z] = hinten;
    for (int z : {2, 3, 4})
        G.zone[n][z] = vorn;
    G.zone[n][0] = G.zone[n][3] / 2;
    for (int z = 0; z < kZoneSlots; ++z)
        G.zonemax[n][z] = G.zone[n][z];
    for (int s = 0; s < 6; ++s)
        G.system[n][s] = 100;
    G.system[n][6] = 2;
    for (int e = 0; e < kExtraSlots; ++e)
        G.extras[n][e] = G.typextras[t][e];
    G.innenschaden[n] = 0;
    G.deckung[n] = -1;
    G.standfest[n] = G.stationaer[n] = G.unschiebbar[n] = G.schwarm[n] = 0;
    G.kein_wasser[n] = G.kein_wald[n] = G.kein_berg[n] = 0;
    // Flags go by type number. Type 10 starts with a cloak of 500, which seite_sieht treats as
    // cloaked.
    switch (t) {
    case 5:
        G.stationaer[n] = G.standfest[n] = G.unschiebbar[n] = 1;
        break;
    case 7:
        G.standfest[n] = G.schwarm[n] = G.unschiebbar[n] = 1;
        G.deckung[n] = 0;
        break;
    case 8:
    case 11:
        G.kein_wald[n] = G.kein_berg[n] = G.standfest[n] = G.unschiebbar[n] = 1;
        G.kein_wasser[n] = 1;
        break;
    case 10:
        G.stationaer[n] = G.standfest[n] = G.unschiebbar[n] = 1;
        G.tarnschirm[n] = 500;
        break;
    default:
        break;
    }
    for (int w = 0; w < kWeaponSlots; ++w) {
        G.waffe[n][w] = G.typwaffe[t][w];
        log("waffe$(n,w)=" + G.waffe[n][w]);
        G.wafpos_x[n][w] = zahl(G.typwafpos_x[t][w]);
        G.wafpos_y[n][w] = zahl(G.typwafpos_y[t][w]);
    }
    // The wreck of a robot destroyed before the scenario was saved stays a wreck.
    if (rn.endung == kEndungSchrott) {
        G.innenschaden[n] = 100;
        ausser_spiel(n);
    } else if (!rn.endung.empty()) {
        // A name with the other ending keeps 0 in system 6 instead of the 2 set above.
        G.system[n][6] = 0;
        ausser_spiel(n);
    }
}

void roboter_fuellen() {
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        roboter_fuellen(i);
    bool mensch_auf_seite_1 = false;
    // Weapons are parsed only after every robot's texts have been copied by the first loop.
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        waffen_parsen(i);
        if (G.spieler[i] == 1 && G.comp[i] == 0) mensch_auf_seite_1 = true;
    }
    // With a human robot on side 1, an fow_aus of -1 makes seite_sieht treat every uncloaked enemy
    // as seen.
    if (mensch_auf_seite_1) G.fow_aus = -1;
}

} // namespace tk
