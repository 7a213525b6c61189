/*
 * Plots six specks of one fixed burnt-brown colour into the landscape picture, each placed at
 * random near (zx, zy); any speck at x 0 or less, past the screen width, or outside the
 * battlefield rows is skipped.
 */
#include "presentation/scorch_marks.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace tk {

void brandflecken(int zx, int zy) {
    if (!platform::picture_exists(kLandschaftBild)) return;
    const auto bild = platform::DrawingScope::picture(kLandschaftBild);
    if (!bild.ok()) return;
    for (int i = 0; i < 6; ++i) {
        const int x = zx + platform::random_looks(20) - 10;
        const int y = zy + platform::random_looks(20) - 10;
        if (x > 0 && x < platform::kScreenWidth && y > 0 && y < spielfeld_unten)
            platform::plot(x, y, platform::rgb(70, 53, 23));
    }
}

} // namespace tk
