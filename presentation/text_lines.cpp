// The lines of text over every frame: the status line at the bottom right, and the hint,
// error and waiting lines with the event list.
#include "core/game_state.h"
#include "presentation/battlefield_draw.h"
#include "presentation/draw_util.h"
#include "presentation/frame_parts.h"

#include <cstdio>
#include <string>

namespace tk {

using namespace zeichnen;
namespace pf = platform;

namespace {

// The hint line stays for this many milliseconds, counted from the first frame that draws text
// lines, and it shows the seconds it has left.
constexpr long long kHinweisZyklus = 10000;

// Sets a black background before each text so that the line stays readable over the battlefield.
void text(int x, int y, const std::string& t, pf::Color vorn) {
    pf::back_color(kSchwarz);
    pf::draw_text(x, y, t, vorn);
}

} // namespace

// Builds the line from the background sound number. A number outside 0..kHgSounds-1 is shown raw,
// for example "hgsoundnrG=-1", so the sound arrays are never indexed with it.
std::string rahmen::statuszeile_text() {
    std::string t;
    const int nr = G.hgsoundnrG;
    if (nr >= 0 && nr < kHgSounds) {
        t = G.hgsound[nr] + " " + std::to_string(G.hgsoundlaenge[nr]) + " 1/10 sec.";
    } else {
        t = "hgsoundnrG=" + std::to_string(nr);
    }
    t += " K=" + std::to_string(G.hgsoundnrmaxG) + " last=" + std::to_string(G.letzter_sound) +
         " Vol=" + std::to_string(G.hgvolume) + " Delay=" + std::to_string(G.delay_zaehler) + " " +
         G.fps_text + "f/s t=" + std::to_string(G.zeitnowG);
    return t;
}

void rahmen::statuszeile_malen() {
    const std::string t = statuszeile_text();
    pf::drawing_font(pf::Font::Small9);
    pf::drawing_mode(pf::Mode::Default);
    // Right-aligned: x is the screen width minus the text's own width, so a longer line grows to
    // the left. The line sits 15 pixels above the bottom edge.
    text(pf::kScreenWidth - pf::text_width(t), pf::kScreenHeight - 15, t, kWeiss);
}

void malen_textzeilen(int x, int y) {
    const long long jetzt = pf::elapsed_ms();
    // A start of -1 means no cycle is running, so the first call after a reset starts a new one at
    // the current time.
    if (G.textzeilen_start < 0) G.textzeilen_start = jetzt;
    const long long vergangen = jetzt - G.textzeilen_start;
    // Once ten seconds have passed, for example at 10500 ms, the hint is dropped and the start is
    // reset to -1, so the next hint gets a full cycle.
    if (vergangen > kHinweisZyklus) {
        G.hinweistext.clear();
        G.textzeilen_start = -1;
    }
    pf::drawing_font(pf::Font::Small9);
    pf::drawing_mode(pf::Mode::Default);
    if (!G.hinweistext.empty()) {
        char rest[32];
        // Shows the remaining time in seconds: after 2400 ms the line ends in "7.6 s".
        std::snprintf(rest, sizeof rest, "%.1f",
                      static_cast<double>(kHinweisZyklus - vergangen) / 1000.0);
        text(x, y, G.hinweistext + "   " + rest + " s", kWeiss);
    }
    if (!G.fehlertext.empty()) text(x, y + 20, G.fehlertext, pf::rgb(255, 0, 0));
    // The waiting line of the tactical position search.
    if (!G.wartetext.empty()) text(200, 200, G.wartetext, pf::rgb(255, 0, 0));

    // The event list shows only when G.eventanzeige is -2 and neither the status menu nor an
    // aiming menu is open. It shows at most seven entries, 12 pixels apart.
    const Menu me = G.meG;
    if (G.eventanzeige == -2 && me != Menu::Status && me != Menu::Attackvorgabe &&
        me != Menu::Zielwahl) {
        pf::drawing_font(pf::Font::Small7);
        pf::drawing_mode(pf::Mode::Transparent);
        for (int i = 0; i < 7 && i < kEventSlots; ++i) {
            const std::string zeile =
                std::to_string(G.ev_zeit[i]) + " " + G.ev_name[i] + " " + G.ev_text[i];
            pf::draw_text(pf::kScreenWidth - 250, pf::kScreenHeight - 100 + 12 * i, zeile,
                          pf::rgb(255, 0, 0));
        }
    }
    // The event list switched to Small7, so the font is put back to Small9 for whatever is drawn
    // next.
    pf::drawing_font(pf::Font::Small9);
}

} // namespace tk
