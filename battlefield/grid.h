#pragma once
// The hex grid: constants, field <-> pixel, neighbours, free fields and distances.
// Field procedures that find a field return it as a Feld; (-1, -1) means none.

#include <string_view>

namespace tk {

inline constexpr int feld_xstart = 26;   // screen x of the centre of field (0, 0)
inline constexpr int feld_ystart = 20;   // screen y of the centre of field (0, 0)
inline constexpr int feld_xabstand = 28; // between neighbouring centres in one row
inline constexpr int feld_yabstand = 24; // between rows
inline constexpr int xfeldmax = (1024 - feld_xstart) / feld_xabstand - 1;            // 34
inline constexpr int yfeldmax = 736 / feld_yabstand - 4;                             // 26
inline constexpr int feld_radius = feld_xabstand / 2 + 2;                            // 16
inline constexpr int spielfeld_unten = feld_ystart + (yfeldmax + 1) * feld_yabstand; // 668
inline constexpr int feld_maskengroesse = 30;

// Codes of feld_frei besides a robot number.
inline constexpr int kFeldFrei = -1;
inline constexpr int kAusserhalb = -999;
inline constexpr int kVerbotenBerg = -50;
inline constexpr int kVerbotenWald = -51;
inline constexpr int kWarnungWasser = -10;
inline constexpr int kWarnungKlippen = -100;

// A field of the grid, or (-1, -1) for none.
struct Feld {
    int x = -1, y = -1;
    bool auf_dem_gitter() const { return x >= 0 && y >= 0; }
    friend bool operator==(const Feld&, const Feld&) = default;
};

// -1 when zahl is even, 0 when it is odd.
int gerade(int zahl);

bool im_feld(int xfeld, int yfeld);
// Screen centre of a field (odd rows shifted right by half a column).
int feld_xpixel(int xfeld, int yfeld);
int feld_ypixel(int yfeld);
// Sets xpixel/ypixel of robot r from its field wf/sf.
void rob_pixel_setzen(int r);

// One coordinate ("x" or "y") of the field schritte (1 or 3) fields away in direction winkel;
// -1 off the grid.
int feld_nachbarfeld(int xfeld, int yfeld, int winkel, std::string_view modus, int schritte);

// Whether robot n may occupy the field: -1 free, a robot number, or one of the codes above.
// n = -1 asks for the field alone.
int feld_frei(int n, int xfeld, int yfeld);
// The robot other than n standing on the field (wrecks too), -1 when none.
int feld_roboter(int n, int xfeld, int yfeld);
// A random free neighbour for robot n.
Feld feld_nachbar_frei(int n, int xfeld, int yfeld);
// The field itself, a free neighbour, or the nearest free field found by a widening search;
// (-1, -1) when the whole grid holds no field that robot n may occupy.
Feld feld_frei_suchen(int n, int xfeld, int yfeld);

// The field holding screen point (x, y).
Feld hilf_xfeld_yfeld(int x, int y);
// The field zentf pixels from robot n1 towards the centre of field (xfeld, yfeld).
Feld feld_zwischenfeld(int n1, int xfeld, int yfeld, int zentf);
// A random field rmin..rmax pixels along each axis from (x, y); gives up after a fixed number
// of tries with (-1, -1).
Feld feld_egal_radius(int x, int y, int rmin, int rmax);

// Distances in pixels.
int rob_entfernung(int i, int j);
int feld_entfernung(int x1, int y1, int x2, int y2);

} // namespace tk
