#pragma once
// Landscapes (picture and terrain data) and the terrain query.

#include "core/state_core.h"

#include <string>

namespace tk {

// Picture slot of the landscape picture (battlefield background).
inline constexpr int kLandschaftBild = 10;

// Terrain classes of feld_typ.
inline constexpr int kEbene = 0;
inline constexpr int kWasser = 1;
inline constexpr int kWald = 2;
inline constexpr int kBergUnten = 3;
inline constexpr int kBergMitte = 4;
inline constexpr int kBergHoch = 5;
inline constexpr int kKlippen = 6;

// The kind of ground a terrain record describes; the rules compare this, the name is for
// showing and logging.
enum class Gelaendeart {
    Unbekannt,
    Ebene,
    Wasser,
    Eis,
    Wald,
    BergUnten,
    BergMitte,
    BergHoch,
    Klippen
};

struct Feldinfo {
    Gelaendeart gelaende = Gelaendeart::Unbekannt; // the ground, also for a robot above it
    std::string name = "unbekannt";
    int hoehe = 0;
    int risiko = 0;
    int vmax = 100;
    int wald = 0;
    int kuehlung = 0;
    int at = 0;
    int vt = 0;
    std::string vtname;
    int eg = 0;
    Rgb farbe{70, 53, 23};
};

// The terrain record of class code typ on landscape kind art, as seen by a robot on the ground
// (schwebend = false) or above it.
Feldinfo feldinfo_von(int typ, int art, bool schwebend);
// Height and forest cover of class code typ on the ground, as feldinfo_von reports them on
// any landscape kind (without building the whole record).
int klasse_hoehe(int typ);
int klasse_wald(int typ);
// The class code of a field, -1 outside the grid.
int feld_klasse(int xfeld, int yfeld);

// The terrain record of field (xfeld, yfeld) as seen by robot n (-1 = the ground); the default
// record off the grid.
Feldinfo hilf_feldinfo(int xfeld, int yfeld, int n);

// The landscape folder, land/ in the user folder: the one place for reading, creating,
// deleting and renumbering landscapes.
std::string landordner();
// Loads landscape nr: picture, landart, feld_typ, retromodus. Ends the program when the
// picture is missing.
void landschaft_laden(int nr);
// The same from a picture and a terrain data file elsewhere (a pair a network battle's host
// sent); G.landnr stays the number the battle names.
void landschaft_laden_aus(const std::string& bild, const std::string& daten);

} // namespace tk
