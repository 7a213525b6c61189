/*
 * Draws into sprite slot r + kLiegendSprite, but only if it exists and a drawing scope opens on
 * it. First come six grey lines of random shade, then 501 random points inside 30×30. A point
 * already black is left alone; any other becomes red, yellow, near-black or black, depending on a
 * random draw.
 */
#include "presentation/wreck_marks.h"

#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/robot_images.h"

namespace tk {

// Scratches, soot and sparks on the lying picture of a scrapped robot, so the wreck shows.
void wrack_markieren(int r) {
    const int slot = r + kLiegendSprite;
    if (!platform::sprite_exists(slot)) return;
    const auto bild = platform::DrawingScope::sprite(slot);
    if (!bild.ok()) return;
    auto zufall = platform::random_looks;
    for (int i = 0; i < 6; ++i) {
        const int g = zufall(150);
        platform::line_xy(zufall(15) + 10, zufall(15) + 10, zufall(15) + 10, zufall(15) + 10,
                          platform::rgb(g, g, g));
    }
    for (int i = 0; i <= 500; ++i) {
        const int x = zufall(30), y = zufall(30);
        // Marks land only on the picture's non-black pixels.
        if (platform::point(x, y) == platform::rgb(0, 0, 0)) continue;
        const int f = zufall(40);
        platform::Color farbe = platform::rgb(0, 0, 0);
        if (f == 0)
            farbe = platform::rgb(238, 12, 17);
        else if (f == 1)
            farbe = platform::rgb(249, 206, 6);
        else if (f <= 38)
            farbe = platform::rgb(2, 2, 2);
        platform::plot(x, y, farbe);
    }
}

} // namespace tk
