/*
 * Generates the frame points of a path and the angles of a turn, and hands each to a callback.
 * strecke_gehen and drehung_gehen only produce the points. strecke_ablaufen and drehung_ablaufen
 * run them at the game's pace, calling the optional painter, then a frame, then the sounds.
 * strecke_schritte and drehung_schritte run the same generators only to count, so their counts
 * follow the same walk. StreckenTon carries one path's sound state, so the flight sound plays
 * once.
 */
#include "core/show_animation.h"

#include "core/game_state.h"
#include "core/show.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdlib>

namespace tk {

namespace {

// Every pixel step beyond this sets G.fehlertext and adds one extra frame, whether or not that
// step is a frame point.
constexpr int kStreckeMax = 2000; // pixel steps before the path is taken for a runaway
constexpr int kDrehungMax = 100;  // turn steps likewise
// The ballistic missile climbs from size 16 by 3 a frame to 88, then dives at speed 10.
constexpr int kBalSteigen = (88 - 16 + 2) / 3;
// kBalSteigen is (88 - 16 + 2) / 3 = 24, so the turn comes at frame point nr 23; after it a frame
// point falls every 10 pixels.
constexpr int kBalSinkTempo = 10;

bool roboter_ok(int r) {
    return r >= 0 && r < kRobotSlots;
}

// Sounds of a path animation, played the same whether the animation is drawn or not, so that
// a sound that paces the game paces it alike.
class StreckenTon {
  public:
    StreckenTon(int n, const std::string& art) : n_(n), art_(art) {}

    void vor_dem_bild(const StreckenPunkt& p) {
        if (p.nr != 0) return;
        if (art_ == "AnimationJumpRocket" || art_ == "AnimationRocket" || art_ == "SwarmLauncher" ||
            art_ == "Eject")
            show().sound("rocketsound");
        else if (art_ == "AnimationSmoke" || art_ == "AnimationBalRocket")
            show().sound("wurfsound");
    }

    void nach_dem_bild(const StreckenPunkt& p, bool wende) {
        if (wende) show().sound("rocketsound");
        if (art_ != "AnimationRun") return;
        const int n = n_;
        if (!roboter_ok(n)) return;
        if (G.haltung[n] > 2 || G.befehlmove[n] == Befehl::Hochspringen) {
            if (!geflogen_) show().sound("fliegtsound");
            geflogen_ = true;
        } else if (G.robart[n] != 8 || p.nr == 0) {
            show().sound("movesound");
        }
    }

  private:
    const int n_;
    // A reference, so the StreckenTon must not outlive the art string it was built with.
    const std::string& art_;
    // Set at the first flying point, so "fliegtsound" plays once per path.
    bool geflogen_ = false;
};

// Walks the path and calls punkt at every frame point and schluss at its end; bild() is the
// frame after each.
template <class Punkt, class Bild>
void strecke_gehen(int x1, int y1, int x2, int y2, const std::string& art, int tempo, Punkt&& punkt,
                   Bild&& bild) {
    const int dx = x2 - x1, dy = y2 - y1;
    // Ties go to the y axis. Example: dx 10, dy -4 gives the x axis, laenge 10; at i 5, ox 5 and
    // oy -4 * 5 / 10 = -2, since integer division truncates.
    const bool x_achse = dx * dx > dy * dy;
    const int laenge = x_achse ? std::abs(dx) : std::abs(dy);
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    const bool ballistisch = art == "AnimationBalRocket";
    StreckenPunkt p;
    // Half the rounded straight-line length, truncated: a 3-4-5 path gives m 2.
    p.m = static_cast<int>(std::lround(std::sqrt(double(dx) * dx + double(dy) * dy))) / 2;
    int zaehler = 0;
    // A path of length 0 still makes one point at i 0.
    for (int i = laenge == 0 ? 0 : 1; i <= laenge; ++i) {
        int ox = 0, oy = 0;
        if (x_achse) {
            ox = sx * i;
            oy = dx != 0 ? dy * ox / dx : 0;
        } else {
            oy = sy * i;
            ox = dy != 0 ? dx * oy / dy : 0;
        }
        p.k = i;
        if (i > kStreckeMax) {
            G.fehlertext = "Fehler!!!  überlauf animation strecke";
            bild();
        }
        // Tempo below 1 counts as 1. With tempo 3 and laenge 10, frame points fall at i 3, 6, 9
        // and 10, because the end always gets one.
        if (++zaehler < std::max(tempo, 1) && i != laenge) continue;
        zaehler = 0;
        p.x = x1 + ox;
        p.y = y1 + oy;
        const double rx = x2 - p.x, ry = y2 - p.y;
        p.rest = static_cast<int>(std::lround(std::sqrt(rx * rx + ry * ry)));
        const bool wende = ballistisch && !p.sinkt && p.nr + 1 == kBalSteigen;
        punkt(p, wende);
        ++p.nr;
        if (wende) {
            p.sinkt = true;
            tempo = kBalSinkTempo;
        }
    }
    // Only "AnimationRun" ends without the schluss point.
    if (art != "AnimationRun") {
        p.schluss = true;
        punkt(p, false);
    }
}

template <class Schritt>
void drehung_gehen(int von, int bis, int schritt, Schritt&& schritt_machen) {
    DrehPunkt d;
    for (;;) {
        von += schritt;
        // A step of 0 would never arrive: it ends at once.
        const bool fertig = schritt == 0 || (schritt < 0 ? von < bis + 1 : von > bis - 1);
        if (fertig) von = bis;
        d.winkel = von;
        schritt_machen(d);
        ++d.nr;
        if (fertig) break;
    }
}

} // namespace

void strecke_ablaufen(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo,
                      const StreckenMaler& malen) {
    const SpeedScope spieltempo(SpeedScope::Pace::Game);
    StreckenTon ton(r, art);
    strecke_gehen(
        x1, y1, x2, y2, art, tempo,
        [&](const StreckenPunkt& p, bool wende) {
            // The schluss point is painted and framed but plays no sound.
            if (!p.schluss) ton.vor_dem_bild(p);
            if (malen) malen(p);
            show().frame();
            if (!p.schluss) ton.nach_dem_bild(p, wende);
        },
        [] { show().frame(); });
}

void drehung_ablaufen(int r, int von, int bis, const std::string& art, int schritt,
                      const DrehMaler& malen) {
    const SpeedScope spieltempo(SpeedScope::Pace::Game);
    const bool drehen = art == "AnimationTurn";
    bool geflogen = false;
    drehung_gehen(von, bis, schritt, [&](const DrehPunkt& d) {
        if (d.nr > kDrehungMax) {
            G.fehlertext = "Fehler!!!  überlauf animation drehung";
            show().frame();
        }
        if (malen) malen(d);
        show().frame();
        if (drehen) {
            const int n = r;
            // The frame is already shown; an out-of-range robot only skips the sounds.
            if (!roboter_ok(n)) return;
            if (G.haltung[n] < 3) {
                // A robot with G.stationaer 1 sounds only on the first step.
                if (G.stationaer[n] != 1 || d.nr == 0) show().sound("movesound");
            } else if (!geflogen) {
                show().sound("fliegtsound");
                geflogen = true;
            }
        } else if (art == "AnimationSchwankt") {
            platform::delay(20);
        }
    });
}

// Counts one frame per point and per overflow frame, as strecke_ablaufen draws them; the sounds'
// pauses are not counted.
int strecke_schritte(int x1, int y1, int x2, int y2, const std::string& art, int tempo) {
    int bilder = 0;
    strecke_gehen(
        x1, y1, x2, y2, art, tempo, [&](const StreckenPunkt&, bool) { ++bilder; },
        [&] { ++bilder; });
    return bilder;
}

int drehung_schritte(int von, int bis, int schritt) {
    int schritte = 0;
    drehung_gehen(von, bis, schritt, [&](const DrehPunkt&) { ++schritte; });
    return schritte;
}

} // namespace tk
