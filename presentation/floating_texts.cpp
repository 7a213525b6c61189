// Floating texts rising from a robot, kept in a ring of 21.
#include "presentation/floating_texts.h"

#include "core/game_state.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/message_window.h"

#include <algorithm>
#include <cstdlib>

namespace tk {

namespace {

// Axis-aligned rectangle test; rectangles that only touch at an edge do not overlap.
bool ueberlappen(const FlugText& a, const FlugText& b) {
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe &&
           b.y < a.y + a.hoehe;
}

// After group fire several texts rise from one robot at once: each new one starts further
// back on the same path, where it no longer covers those still near the robot.
void abstand_halten(FlugText& neu) {
    // The larger per-frame move; a text that does not move cannot be spaced out.
    const int schritt = std::max(std::abs(neu.dx), std::abs(neu.dy));
    if (schritt == 0) return;
    // At most one try per ring slot, so the loop ends even when the text still overlaps.
    for (int versuch = 0; versuch < static_cast<int>(G.flugtexte.size()); ++versuch) {
        bool frei = true;
        for (const FlugText& f : G.flugtexte)
            if (&f != &neu && f.ablauf != 0 && f.rob == neu.rob && ueberlappen(f, neu)) {
                frei = false;
                break;
            }
        if (frei) return;
        // Moves back along its path by enough frames to clear its own height, rounded up: height 9
        // and step 2 give 5 frames, 10 px back at dx -2.
        const int zurueck = (neu.hoehe + schritt - 1) / schritt;
        neu.x -= neu.dx * zurueck;
        neu.y -= neu.dy * zurueck;
    }
}

} // namespace

void flugtext(std::string_view modus, std::string_view text) {
    const int r = G.zielG;
    if (r < 0 || r >= kRobotSlots) return;
    // The ring takes the next slot whether or not its text is still alive.
    FlugText& f = G.flugtexte[G.flugtext_naechster];
    G.flugtext_naechster = (G.flugtext_naechster + 1) % static_cast<int>(G.flugtexte.size());
    f.text = translate(text);
    const int laenge = static_cast<int>(f.text.size());
    const int x = G.xpixel[r], y = G.ypixel[r];
    // "speed" texts rise to the left, starting left of the robot by twice the text length. Near
    // the top they sink instead, and near the left edge the later check overrides both to fall
    // straight down below the robot.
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
        // Near the right edge the text starts left of the robot and moves down and left.
        if (x > 1024 - 100) {
            f.x = x - 2 * laenge;
            f.y = y + 20;
            f.dx = -1;
            f.dy = 1;
        }
    }
    // Lives 5 s; an ablauf of 0 marks a free slot.
    f.ablauf = platform::elapsed_ms() + 5000;
    f.rob = r;
    // Measured in Small7, the font flugtexte_malen draws with, so the overlap test matches what is
    // drawn.
    platform::drawing_font(platform::Font::Small7);
    f.breite = platform::text_width(f.text);
    // At least 1 keeps the step-back count in abstand_halten above zero.
    f.hoehe = std::max(platform::text_height(), 1);
    abstand_halten(f);
}

void flugtexte_malen() {
    const long long jetzt = platform::elapsed_ms();
    // White in the label font, like the robot labels they rise between.
    platform::drawing_font(platform::Font::Small7);
    platform::drawing_mode(platform::Mode::Transparent);
    // Toggles every frame, so texts move only every second frame.
    G.flugtext_takt = (G.flugtext_takt + 1) % 2;
    for (auto& f : G.flugtexte) {
        if (f.ablauf == 0) continue;
        // An expired text is reset, which sets ablauf back to 0 and frees the slot.
        if (f.ablauf < jetzt) {
            f = FlugText{};
            continue;
        }
        if (G.flugtext_takt == 0) {
            f.x += f.dx;
            f.y += f.dy;
        }
        // A black copy 1 px down and right acts as a shadow.
        platform::draw_text(f.x + 1, f.y + 1, f.text, platform::rgb(0, 0, 0));
        platform::draw_text(f.x, f.y, f.text, platform::rgb(255, 255, 255));
    }
}

} // namespace tk
