// One frame of the battle screen: three passes over a cleared screen, then the frame pacing,
// the status and text lines, the screenshot and the flip.
#include "presentation/battlefield_draw.h"

#include "battlefield/grid.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/show.h"
#include "core/translate.h"
#include "presentation/draw_util.h"
#include "presentation/frame_parts.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace tk {

using namespace zeichnen;
namespace pf = platform;

namespace {

// The robot that an animation moves or turns is painted where the animation shows it; every
// part of the picture finds it there. Its rules' place is back before anything else runs, so
// no rule ever reads a place that only the drawn frames have.
class AnzeigeLage {
  public:
    AnzeigeLage() : r_(G.anzeige_rob >= 0 && G.anzeige_rob < kRobotSlots ? G.anzeige_rob : -1) {
        tauschen();
    }
    ~AnzeigeLage() { tauschen(); }
    AnzeigeLage(const AnzeigeLage&) = delete;
    AnzeigeLage& operator=(const AnzeigeLage&) = delete;

  private:
    void tauschen() {
        if (r_ < 0) return;
        std::swap(G.xpixel[r_], G.anzeige_x);
        std::swap(G.ypixel[r_], G.anzeige_y);
        std::swap(G.a[r_], G.anzeige_a);
    }
    const int r_;
};

} // namespace

void malen_spielfeld(const std::string& modus) {
    if (modus == "init") {
        hexfeld_maske_erstellen();
        return;
    }
    frame_beginnen();
    // In the background nothing is drawn and nothing waits.
    if (!pf::is_screen_active()) return;

    const AnzeigeLage lage;
    {
        auto schirm = pf::DrawingScope::screen();
        rahmen::karte_malen();
        if (G.sprites_geladen) rahmen::sprites_malen();
        rahmen::beschriftung_malen();
    }

    frame_takt();
    if (!pf::is_screen_active()) return;
    {
        auto schirm = pf::DrawingScope::screen();
        rahmen::statuszeile_malen();
        malen_textzeilen(10, 10);
    }
    if (G.bildschirmfoto == 1) {
        G.bildschirmfoto = 0;
        // The player is told where the picture went, or that it went nowhere.
        const std::string datei = benutzerordner() + "tktessarokscreenshot.bmp";
        if (G.speichern_aus || !pf::save_screenshot(datei)) {
            log("malen_spielfeld: screenshot nicht gespeichert");
            meldung("print",
                    translate("(Bildschirmfoto NICHT gespeichert: |screenshot NOT saved: )") +
                        datei);
        } else {
            meldung("print",
                    translate("(Bildschirmfoto gespeichert: |screenshot saved: )") + datei);
        }
    }
    pf::flip();
}

void hexfeld_maske_erstellen() {
    if (!pf::is_screen_active()) return;
    auto schirm = pf::DrawingScope::screen();
    const int cx = feld_xstart + 5 * feld_xabstand;
    const int cy = feld_ystart + 6 * feld_yabstand;
    pf::drawing_mode(pf::Mode::Default);
    pf::box(cx - feld_maskengroesse, cy - feld_maskengroesse, 2 * feld_maskengroesse,
            2 * feld_maskengroesse, kSchwarz);
    int ex[6], ey[6];
    for (int k = 0; k < 6; ++k) {
        const double w = (30 + 60 * k) * std::numbers::pi / 180.0;
        ex[k] = cx + static_cast<int>(std::lround(feld_radius * std::cos(w)));
        ey[k] = cy + static_cast<int>(std::lround(feld_radius * std::sin(w)));
    }
    for (int k = 0; k < 6; ++k)
        pf::line_xy(ex[k], ey[k], ex[(k + 1) % 6], ey[(k + 1) % 6], kWeiss);
    pf::fill_area(cx, cy, kWeiss, kWeiss);

    // The hit test keeps the exact polygon mask; the drawn one is only compared with it, as
    // line rasterising may differ by a pixel on the slanted edges.
    int abweichungen = 0;
    const int halb = feld_maskengroesse / 2;
    for (int lx = 0; lx < kMaskenSeite; ++lx) {
        for (int ly = 0; ly < kMaskenSeite; ++ly) {
            const pf::Color c = pf::point(cx - halb + lx, cy - halb + ly);
            const int gezeichnet = (c.r | c.g | c.b) != 0 ? -1 : 0;
            if (gezeichnet != G.feld_maske[lx][ly]) ++abweichungen;
            pf::plot(50 + lx, 100 + ly, G.feld_maske[lx][ly] != 0 ? kWeiss : kSchwarz);
        }
    }
    if (abweichungen > 0)
        log("hexfeld maske: " + std::to_string(abweichungen) + " Punkte weichen ab");
}

} // namespace tk
