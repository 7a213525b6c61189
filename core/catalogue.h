#pragma once
// The robot type catalogue and filling robot records from it.

#include <span>
#include <string>
#include <string_view>

namespace tk {

// The built-in data stream of zones and types, in reading order.
std::span<const std::string_view> katalog_datenstrom();

// Reads the catalogue into the type tables, copies each type's weapon lines into robot slot t
// (for the info card) and parses them, and names the systems.
void katalog_lesen();
// The same from another data stream (missing items read as empty texts).
void katalog_lesen(std::span<const std::string_view> daten);

// Parses the weapon lines G.waffe[n][0..5] into the weapon tables of robot slot n.
void waffen_parsen(int n);

// Fills the records of robots 0..maxrobG from their types (at game start), parses their
// weapons and switches the fog of war off when side 1 is human.
void roboter_fuellen();
// Fills one robot record from its type, without parsing its weapons. A name with a destruction
// ending gives the wreck of that type, and a name of no known type an empty record; both are
// out of the game.
void roboter_fuellen(int n);

// The type index whose name is typname (the last one if several match), -1 when none.
int typ_von_name(std::string_view typname);

// The endings that destruction appends to a robot's name.
inline constexpr std::string_view kEndungSchrott = "-Schrott ";
inline constexpr std::string_view kEndungOhneCrew = "-kein ZorozEvizu ";

// A robot's name taken apart: the catalogue type and the destruction ending it carries (empty
// for a robot that was not destroyed). Blanks at the end do not matter.
struct Robotername {
    std::string typ;
    std::string endung;
};
Robotername robotername_zerlegen(std::string_view name);

} // namespace tk
