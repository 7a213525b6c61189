// The countdown markers of delayed events on their target fields.
#include "presentation/event_markers.h"

#include "battlefield/grid.h"
#include "core/game_state.h"
#include "platform/platform.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

// The black copy, offset by one pixel and its own dy, is the shadow of the orange text; the
// position comes from the event's target field in ev_wert[i][1] and [2].
void marke(int i, const std::string& text, int dy_schwarz, int dy_orange) {
    const int x = feld_xpixel(G.ev_wert[i][1], G.ev_wert[i][2]);
    const int y = feld_ypixel(G.ev_wert[i][2]);
    platform::draw_text(x - 9, y + dy_schwarz, text, platform::rgb(0, 0, 0));
    platform::draw_text(x - 10, y + dy_orange, text, platform::rgb(240, 126, 15));
}

} // namespace

void ereignisziele_malen() {
    platform::drawing_mode(platform::Mode::Transparent);
    platform::drawing_font(platform::Font::Small9);
    // Includes index ev_anzahl itself, capped at the last slot.
    for (int i = 0; i <= std::min(G.ev_anzahl, kEventSlots - 1); ++i) {
        // The clock minus the event's time, printed as it is, sign included.
        const std::string rest = std::to_string(G.zeitnowG - G.ev_zeit[i]);
        // Only these two event names get a marker: orbit strikes above the field, attacks just
        // below; any other event is skipped.
        if (G.ev_name[i] == "E_OrbitStrike")
            marke(i, "OS:" + rest, -9, -10);
        else if (G.ev_name[i] == "E_Angriff")
            marke(i, "A:" + rest, 1, 0);
    }
}

} // namespace tk
