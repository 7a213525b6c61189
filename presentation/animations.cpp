// Path and turn animations: what moves at each frame point of the course that the rules'
// screen walks (core/show_animation.h). The frames themselves, their sounds and pauses belong
// to that course, so painting here never changes the game's pacing.
#include "presentation/animations.h"

#include "battlefield/landscape_damage.h"
#include "core/game_state.h"
#include "core/show_animation.h"
#include "platform/platform.h"
#include "presentation/draw_util.h"
#include "presentation/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {

using zeichnen::zufall;

constexpr int kVersteckt = -20; // anim_x of no projectile (with anim_y 0)
constexpr int kKapselBild = 8;  // the escape capsule shows the small rocket picture
constexpr int kOrbitGroesse = 96;

bool roboter_ok(int r) {
    return r >= 0 && r < kRobotSlots;
}

// The drawing shows robot r from its rules' place and facing on, until the animation ends.
void anzeige_beginnen(int r) {
    G.anzeige_rob = r;
    G.anzeige_x = G.xpixel[r];
    G.anzeige_y = G.ypixel[r];
    G.anzeige_a = G.a[r];
}

// The direction of the flight in the game's degrees (0 = east, counter-clockwise on screen).
int flugrichtung(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return G.schusswinkel_abs;
    const double w = std::atan2(double(y1 - y2), double(x2 - x1)) * 180.0 / 3.14159265358979;
    return static_cast<int>(std::lround(w));
}

// One flight or walk: the state that lives from frame point to frame point.
class Strecke {
  public:
    Strecke(int r, int x1, int y1, int x2, int y2, const std::string& art)
        : art_(art), n_(r), winkel_alt_(G.schusswinkel_abs),
          richtung_(flugrichtung(x1, y1, x2, y2)) {
        if ((art == "AnimationRun" || art == "AnimationJumpRocket") && roboter_ok(n_))
            anzeige_beginnen(n_);
        G.anim_hoehe = 0;
        G.anim_groesse = art == "AnimationBalRocket" ? 16 : 32;
        G.partikel_nr = -1;
    }

    void punkt(const StreckenPunkt& p) {
        if (p.schluss) {
            G.anim_groesse = 32;
            G.anim_x = kVersteckt;
            G.anim_y = 0;
            G.schusswinkel_abs = winkel_alt_;
            return;
        }
        if (art_ == "AnimationRun") {
            gehen(p);
        } else if (art_ == "AnimationJumpRocket") {
            springen(p);
        } else {
            fliegen(p);
        }
    }

    // The rules' drawing direction comes back as it was; the walker is shown where the rules
    // have it again (they set its place before the walk, and one that bumps into another
    // bounces back).
    void ende() {
        G.anzeige_rob = -1;
        G.schusswinkel_abs = winkel_alt_;
    }

  private:
    void gehen(const StreckenPunkt& p) {
        if (!roboter_ok(n_)) return;
        G.anzeige_x = p.x;
        G.anzeige_y = p.y;
        // The body sways from step to step, unless it runs or is built too steady for it.
        const bool ruhig =
            G.befehlmove[n_] == Befehl::Rennen || G.robart[n_] == 8 || G.robart[n_] == 11;
        if (ruhig) {
            wiegen_ = 0;
        } else if (p.nr == 0 || wiegen_ == 0) {
            wiegen_ = zufall(20) - 10;
        } else {
            wiegen_ = -wiegen_;
        }
        G.anzeige_a += wiegen_;
        Landschaden(p.x, p.y, G.haltung[n_] == 3 ? "schweben" : "laufen", n_);
        if (G.haltung[n_] > 3 && G.partikel_nr < 95) {
            for (int i = 1; i <= 5; ++i)
                spur_partikel(G.partikel_nr + i, p.x, p.y, Spur::Gehen, zufall(10) - 32,
                              zufall(32));
            G.partikel_nr += 5;
        }
    }

    void springen(const StreckenPunkt& p) {
        if (G.anim_groesse < 45) ++G.anim_groesse;
        G.anim_hoehe = G.anim_groesse;
        G.anim_art = 0;
        spur_partikel(naechster_rauch(), p.x, p.y, Spur::Rakete, zufall(10) - 32, zufall(32));
        if (!roboter_ok(n_)) return;
        G.anzeige_x = p.x;
        G.anzeige_y = p.y;
    }

    void fliegen(const StreckenPunkt& p) {
        G.anim_x = p.x;
        G.anim_y = p.y;
        bool schwingt = true;
        if (art_ == "AnimationSmoke") {
            G.anim_art = 9;
            G.anim_groesse += p.rest > p.m ? 1 : -1;
            const int bogen = std::max(p.m - std::abs(p.rest - p.m), 0);
            G.anim_hoehe = std::max(1, static_cast<int>(std::lround(5 * std::sqrt(bogen))));
        } else if (art_ == "AnimationRocket") {
            rakete(p, 11, 32);
        } else if (art_ == "AnimationBalRocket") {
            ballistisch(p);
            schwingt = !p.sinkt;
        } else if (art_ == "SwarmLauncher") {
            G.anim_art = 3;
            G.anim_groesse = 32;
            const int i = naechster_rauch();
            spur_partikel(i, p.x, p.y, Spur::Dicht, zufall(10) - 32, zufall(32));
        } else if (art_ == "Eject") {
            G.anim_art = kKapselBild;
            G.anim_groesse = p.k / 10 + 32;
            const int i = naechster_rauch();
            spur_partikel(i, p.x, p.y, Spur::Dicht, std::min(p.k, 300), 300);
        } else if (art_ == "Orbit") {
            G.anim_art = 13;
            // It comes down from far above, large, and shrinks to the point of impact; its
            // small picture and smoke are not blown up beyond what still looks sharp.
            G.anim_groesse = std::clamp(p.rest, 8, kOrbitGroesse);
            const int i = naechster_rauch();
            spur_partikel(i, p.x, p.y, Spur::Dicht, std::clamp(100 - p.k / 4, 20, 100), 160);
        } else if (art_ == "AnimationGun") {
            G.anim_art = 2;
            G.anim_groesse = 32;
        } else if (art_ == "AnimationMg") {
            G.anim_art = 1;
            G.anim_groesse = 32;
            // The bullets scatter: one random direction for the whole burst.
            if (p.nr == 0) richtung_ = zufall(360);
            schwingt = false;
        } else {
            return;
        }

        if (art_ == "SwarmLauncher") {
            schwung_ = schwung_ >= 359 ? 0 : schwung_ + 1;
        } else if (schwingt) {
            if (takt_ == 0) takt_ = 2;
            schwung_ += takt_;
            if (schwung_ <= -20) takt_ = 2;
            if (schwung_ >= 20) takt_ = -2;
        } else {
            schwung_ = 0;
        }
        G.schusswinkel_abs = richtung_ + schwung_;
    }

    void rakete(const StreckenPunkt& p, int bild, int groesse) {
        G.anim_art = bild;
        G.anim_groesse = groesse;
        G.anim_hoehe = 0;
        spur_partikel(naechster_rauch(), p.x, p.y, Spur::Rakete, zufall(10) - 32, zufall(32));
    }

    // Climbs (growing toward the viewer) until the turn, then dives onto the target.
    void ballistisch(const StreckenPunkt& p) {
        if (!p.sinkt) {
            G.anim_art = 12;
            G.anim_groesse = std::min(G.anim_groesse + 3, 88);
        } else {
            G.anim_art = 11;
            if (G.anim_groesse > 16 && p.rest < 200)
                G.anim_groesse = std::max(G.anim_groesse - 8, 16);
        }
        G.anim_hoehe = G.anim_groesse == 16 ? 5 : G.anim_groesse;
        spur_partikel(naechster_rauch(), p.x, p.y, Spur::Rakete, zufall(10) - 32, zufall(32));
    }

    const std::string& art_;
    const int n_;
    const int winkel_alt_;
    int richtung_;
    int wiegen_ = 0; // the walker's sway
    int schwung_ = 0, takt_ = 0;
};

// The animated robot is shown apart from where the rules have it, until the animation ends
// (also when the program ends in the middle of it).
struct AnzeigeEnde {
    ~AnzeigeEnde() { G.anzeige_rob = -1; }
};

} // namespace

void animation_strecke(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo) {
    const AnzeigeEnde anzeige_ende;
    Strecke s(r, x1, y1, x2, y2, art);
    strecke_ablaufen(r, x1, y1, x2, y2, art, tempo, [&s](const StreckenPunkt& p) { s.punkt(p); });
    s.ende();
}

void animation_drehung(int r, int von, int bis, const std::string& art, int schritt) {
    const int n = r;
    if (!roboter_ok(n)) {
        drehung_ablaufen(r, von, bis, art, schritt);
        return;
    }
    const AnzeigeEnde anzeige_ende;
    anzeige_beginnen(n);
    const bool drehen = art == "AnimationTurn";
    drehung_ablaufen(r, von, bis, art, schritt, [&](const DrehPunkt& d) {
        if (drehen) {
            G.anzeige_a = d.winkel;
            Landschaden(G.xpixel[n], G.ypixel[n], G.haltung[n] == 3 ? "schweben" : "laufen", n);
        } else if (art == "AnimationSchwankt") {
            G.anzeige_a = d.winkel + zufall(5);
        }
    });
}

} // namespace tk
