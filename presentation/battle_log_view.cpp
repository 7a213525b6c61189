// The battle log viewer: a framed window over the battlefield with the log's lines.
#include "presentation/battle_log_view.h"

#include "core/battle_log.h"
#include "core/game_state.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/weapon_list.h"

#include <algorithm>
#include <string>

namespace tk {

namespace {

using platform::rgb;

// Left edge, top edge and width of the viewer's outer frame in screen pixels; its height follows
// from the number of log lines shown.
constexpr int kLinks = 92, kOben = 40, kBreite = 840;
constexpr int kZeilenhoehe = 15;
// Log lines start 50 px below the frame's top, under the title at +10 and the hint line at +30.
constexpr int kTextOben = kOben + 50;

} // namespace

void kampflog_fenster_malen() {
    // With 32 lines of 15 px this gives 90 - 40 + 480 + 30 = 560 px.
    const int hoehe = kTextOben - kOben + kKampflogZeilen * kZeilenhoehe + 30;
    platform::drawing_mode(platform::Mode::Default);
    // Three nested boxes make the frame: white outside, a grey band from 1 px in and the black
    // inside from 4 px in.
    platform::box(kLinks, kOben, kBreite, hoehe, rgb(255, 255, 255));
    platform::box(kLinks + 1, kOben + 1, kBreite - 2, hoehe - 2, rgb(48, 48, 48));
    platform::box(kLinks + 4, kOben + 4, kBreite - 8, hoehe - 8, rgb(0, 0, 0));
    platform::drawing_mode(platform::Mode::Transparent);

    // Usable text width with a 12 px margin on each side: 840 - 24 = 816 px, which both the hint
    // line and every log line are passed through eingepasst with.
    const int innen = kBreite - 24;
    const int anzahl = static_cast<int>(G.kampflog.size());
    // Keeps a scroll position past the end showing at least the last line; an empty log gives the
    // range 0..0.
    const int oben = std::clamp(G.kampflog_oben, 0, std::max(0, anzahl - 1));
    platform::drawing_font(platform::Font::Small12);
    platform::draw_text(kLinks + 12, kOben + 10,
                        translate("(Kampflog|Battle log)") + "  (" + std::to_string(anzahl) + ")",
                        rgb(255, 255, 255));
    platform::drawing_font(platform::Font::Small9);
    platform::draw_text(kLinks + 12, kOben + 30,
                        eingepasst(translate("(W/S, Bild auf/ab: blättern   Esc, Leertaste, F3: "
                                             "schließen   Datei: |W/S, page up/down: scroll   "
                                             "Esc, space, F3: close   file: )") +
                                       kampflog_pfad(),
                                   innen),
                        rgb(165, 165, 165));
    // Stops at 32 lines or at the end of the log, whichever comes first.
    for (int i = 0; i < kKampflogZeilen && oben + i < anzahl; ++i) {
        const std::string& z = G.kampflog[static_cast<std::size_t>(oben + i)];
        platform::draw_text(kLinks + 12, kTextOben + kZeilenhoehe * i, eingepasst(z, innen),
                            rgb(240, 126, 15));
    }
    // An empty log shows a grey placeholder on the first text row instead.
    if (anzahl == 0)
        platform::draw_text(kLinks + 12, kTextOben,
                            translate("(Noch keine Meldung.|No message yet.)"), rgb(157, 157, 157));
    platform::drawing_font(platform::Font::Small9);
}

} // namespace tk
