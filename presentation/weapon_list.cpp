// The weapon list of a robot, shown in the weapon menu and in the status panels.
#include "presentation/weapon_list.h"

#include "core/game_state.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/message_window.h"

#include <algorithm>

namespace tk {

void waffenliste(int x, int y, int r) {
    if (r < 0 || r >= kRobotSlots) return;
    using platform::rgb;
    const bool wahl = G.meG == "waffenwahlMenu";
    const bool klein = G.meG == "statusMenu" || G.meG == "extras_StatusSpyMenu";
    const int zeilenhoehe = klein ? 12 : 15;
    const Rgb s = text_seitenfarbe(Rgb{240, 126, 15});
    const auto seite = rgb(s.r, s.g, s.b);
    platform::drawing_mode(platform::Mode::Transparent);
    platform::drawing_font(klein ? platform::Font::Small7 : platform::Font::Small9);
    platform::draw_text(
        x + 53, y - 10,
        translate("(Stk.     Name                           Schaden Reichweite.    Recycle       "
                  "Hitze   Besonderheit|ammo     name                           damage  range     "
                  "      recycle       Heat    special feature)"),
        seite);
    bool cancel_gezeigt = false;
    for (int w = 0; w < kWeaponSlots; ++w) {
        const int zy = y + zeilenhoehe * w;
        const std::string& name = G.wafname[r][w];
        if (name == "cancel" || name.empty()) {
            if (wahl && !cancel_gezeigt) {
                platform::draw_text(x + 23, zy, "cancel", seite);
                cancel_gezeigt = true;
            }
            continue;
        }
        if (wahl) {
            const bool gewaehlt = G.wafwahl[w] == 1;
            platform::draw_text(x + 23, zy, std::to_string(w + 1),
                                gewaehlt ? rgb(243, 174, 0) : rgb(85, 85, 85));
            if (G.wafpos_x[r][w] >= 1 && G.retromodus == 0)
                platform::draw_text(G.wafpos_x[r][w], 668 + G.wafpos_y[r][w], std::to_string(w + 1),
                                    rgb(243, 174, 0));
        }
        const int anzahl = G.wafanzahl[r][w];
        platform::draw_text(x + 53, zy, anzahl == 99 ? "++" : std::to_string(anzahl), seite);
        platform::draw_text(x + 73, zy, name, seite);
        platform::draw_text(x + 203, zy, std::to_string(G.wafschaden[r][w]), seite);
        platform::draw_text(
            x + 233, zy,
            std::to_string(G.wafminweite[r][w]) + "-" + std::to_string(G.wafweite[r][w]), seite);
        const int hoehe = klein ? 8 : 11;
        platform::drawing_mode(platform::Mode::Default);
        const int breite = G.wafanimation[r][w] == 12 ? 20 : G.wafrecycle[r][w];
        if (breite > 0) platform::box(x + 291, zy + 1, breite, hoehe, rgb(0, 255, 3));
        const int rest = G.wafbereit[r][w] - G.zeit[r];
        if (rest > 0) platform::box(x + 291, zy + 1, rest, hoehe, rgb(255, 0, 0));
        platform::drawing_mode(platform::Mode::Transparent);
        platform::draw_text(x + 343, zy, std::to_string(G.wafhitze[r][w]), rgb(181, 181, 181));
        platform::draw_text(x + 373, zy, G.wafinfo[r][w], rgb(181, 181, 181));
    }
    if (wahl) cursor_senkrecht(x + 400 * G.menux, y + 15 * G.menuy + 2);
}

} // namespace tk
