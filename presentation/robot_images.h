#pragma once
// Robot pictures and the sprites of the battle screen.

#include "core/state_core.h"

#include <string>

namespace tk {

// Slots used by these pictures (weapon sprites are 2000 + k, robot sprites i and i + 1000).
inline constexpr int kWafSprite = 2000;
inline constexpr int kWafSprites = 14;
inline constexpr int kLiegendSprite = 1000;
inline constexpr int kCursorBildH = 300;  // + side slot 0..3, 60 x 15
inline constexpr int kCursorBildV = 304;  // + side slot 0..3, 21 x 12
inline constexpr int kPanelBild = 310;    // background of the robot panel
inline constexpr int kRobImageBild = 311; // the cached large robot picture (robimageG)

// Weapon and effect sprites, cursor pictures and the panel background; sets the retro
// colours first when the landscape asks for retro graphics.
void sprites_laden();

// The two side-tinted sprites of robot slot i and its G.bild_oben[i].
void robbild_vorbereiten(int i);

// Draws the large picture of robot n's type scaled to hoehe (-1 = own size) at (x, y) with a
// frame in farbe. x = -1 aligns it right; x < -1 counts from the right edge.
void malen_robzeichnung(int n, int x, int y, int hoehe, Rgb farbe);
// Frees the cached large picture; false when there was none.
bool robzeichnung_freigeben();

// Softens a rectangle of the current drawing target in place; streuung > 0 scatters the
// softened points.
void TK_weichzeichnen(int x0, int y0, int breite, int hoehe, int streuung);

// What the end of the program freed, for its count box.
struct GrafikFreigabe {
    int sprites = 0;    // robot sprites
    int wafsprites = 0; // weapon and effect sprites
    int bilder = 0;     // cursor pictures, panel background, large robot picture
};
GrafikFreigabe grafik_freigeben();

} // namespace tk
