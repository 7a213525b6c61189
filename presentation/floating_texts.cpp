// Floating texts rising from a robot, kept in a ring of 21.
#include "presentation/floating_texts.h"

#include "core/game_state.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/message_window.h"

#include <algorithm>

namespace tk {

void flugtext(std::string_view modus, std::string_view text) {
    const int r = G.zielG;
    if (r < 0 || r >= kRobotSlots) return;
    FlugText& f = G.flugtexte[G.flugtext_naechster];
    G.flugtext_naechster = (G.flugtext_naechster + 1) % static_cast<int>(G.flugtexte.size());
    f.text = translate(text);
    const int laenge = static_cast<int>(f.text.size());
    const int x = G.xpixel[r], y = G.ypixel[r];
    if (modus == "speed") {
        f.x = x - 2 * laenge - 10;
        f.y = y;
        f.dx = -2;
        f.dy = -1;
        if (y < 80) {
            f.dy = 2;
            f.y = y + 20;
        }
        if (x < 100) {
            f.x = x - 25;
            f.y = y + 30;
            f.dx = 0;
            f.dy = 2;
        }
    } else {
        f.x = x;
        f.y = y;
        f.dx = 1;
        f.dy = -1;
        if (y < 80) f.dy = 1;
        if (x > 1024 - 100) {
            f.x = x - 2 * laenge;
            f.y = y + 20;
            f.dx = -1;
            f.dy = 1;
        }
    }
    f.ablauf = platform::elapsed_ms() + 5000;
}

void flugtexte_malen() {
    const long long jetzt = platform::elapsed_ms();
    platform::drawing_font(platform::Font::Small9);
    platform::drawing_mode(platform::Mode::Transparent);
    G.flugtext_takt = (G.flugtext_takt + 1) % 2;
    const Rgb seite = text_seitenfarbe(Rgb{255, 169, 0});
    for (auto& f : G.flugtexte) {
        if (f.ablauf == 0) continue;
        if (f.ablauf < jetzt) {
            f = FlugText{};
            continue;
        }
        if (G.flugtext_takt == 0) {
            f.x += f.dx;
            f.y += f.dy;
        }
        platform::draw_text(f.x + 1, f.y + 1, f.text, platform::rgb(0, 0, 0));
        platform::draw_text(f.x, f.y, f.text, platform::rgb(seite.r, seite.g, seite.b));
    }
}

} // namespace tk
