// Sprite pass of a battlefield frame: the projectile, robots with their shadows, forest, field
// smoke, particles and the weapon range disc.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "presentation/draw_util.h"
#include "presentation/frame_parts.h"
#include "presentation/robot_images.h"

#include <algorithm>

namespace tk::rahmen {

using namespace zeichnen;
namespace pf = platform;

namespace {

// Sprite slots taken from the weapon range: smoke 4, forest 6, flash 7, spark 10.
constexpr int kRauchSprite = kWafSprite + 4;
constexpr pf::Color kScheibe{111, 169, 248, 50}; // the range disc: light blue, faint
constexpr pf::Color kScheibenrand{111, 169, 248, 140};
constexpr int kWaldSprite = kWafSprite + 6;
constexpr int kBlitzSprite = kWafSprite + 7;
constexpr int kFunkeSprite = kWafSprite + 10;

// Alpha of a robot's picture from its visibility: cloaked robots shimmer, hidden ones vanish.
int sicht_alpha(int r, bool fliegt) {
    // Visibility -98 or higher is fully shown; -100 is faint (30 in flight, 10 on the ground),
    // -101 is 50, and -99 or anything below -101 gives 0, which hides it.
    const int s = G.sichtbar[r];
    if (s >= -98) return 255;
    if (s == -100) return fliegt ? 30 : 10;
    if (s == -101) return 50;
    return 0;
}

bool im_wald(int r) {
    // The grid bounds are checked before feld_typ is read, so a robot beyond xfeldmax or yfeldmax
    // is never taken as in forest.
    return platziert(r) && G.wf[r] <= xfeldmax && G.sf[r] <= yfeldmax &&
           G.feld_typ[G.wf[r]][G.sf[r]] == kWald;
}

void zeigen(int slot, int x, int y, int groesse, int winkel, int alpha,
            pf::Blend blend = pf::Blend::Normal) {
    // Alpha 0 or less draws nothing; this is how hidden robots and spent particles vanish.
    if (alpha <= 0) return;
    pf::display_sprite_ex(slot, x, y, groesse, groesse, winkel, alpha, blend);
}

void geschoss() {
    const int k = G.anim_art, s = G.anim_groesse;
    const int x = G.anim_x, y = G.anim_y;
    // Nothing has flown yet (size 0) or the flight is over (parked at (-20, 0)).
    if (s == 0 || (x == -20 && y == 0) || k < 0 || k >= kWafSprites) return;
    // The sprite is turned by the negated absolute shot angle.
    const int winkel = -G.schusswinkel_abs;
    // Every kind except 3 gets a shadow 32 wide, moved down by anim_hoehe from the shot.
    if (k != 3)
        zeigen(kWafSprite + k, x - 13, y + G.anim_hoehe - 11, 32, winkel, 150, pf::Blend::Shadow);
    // A negative anim size passes size 0 with a fixed 16-pixel offset; a positive size s is drawn
    // s wide, centred on (x, y), so s = 20 starts at x - 10.
    if (s < 0) {
        zeigen(kWafSprite + k, x - 16, y - 16, 0, winkel, 255);
    } else {
        zeigen(kWafSprite + k, x - s / 2, y - s / 2, s, winkel, 255);
    }
}

void liegende() {
    for (int i = 0; i <= letzter_robot(); ++i) {
        // Lying robots have haltung 0; robots that are not placed or are being set up are skipped.
        if (G.haltung[i] != 0 || !platziert(i) || wird_aufgestellt(i)) continue;
        const int x = G.xpixel[i], y = G.ypixel[i];
        // The shadow sits 2 right and 1 down from the picture. Hidden robots, robots in forest,
        // swarms and retro graphics get none.
        if (sichtbar(i) && !im_wald(i) && G.schwarm[i] != 1 && !retro())
            zeigen(i + kLiegendSprite, x - 14, y - 15, 0, -G.a[i], 230, pf::Blend::Shadow);
        // The picture is drawn even for a hidden robot; sicht_alpha then gives 0 or a faint alpha.
        zeigen(i + kLiegendSprite, x - 16, y - 16, 0, -G.a[i], sicht_alpha(i, false));
    }
}

void stehende() {
    for (int i = 0; i <= letzter_robot(); ++i) {
        // Standing robots have haltung 1 or 2.
        if ((G.haltung[i] != 1 && G.haltung[i] != 2) || wird_aufgestellt(i)) continue;
        const int x = G.xpixel[i], y = G.ypixel[i];
        if (sichtbar(i) && !im_wald(i) && !retro()) {
            const int t = G.robart[i];
            // The default shadow sits 5 right and 3 down; types 8 to 11 move it to 3 right and 1
            // down, and type 7 to 1 right and 1 down.
            int sx = x - 11, sy = y - 13;
            if (t >= 8 && t <= 11) {
                sx = x - 13;
                sy = y - 15;
            } else if (t == 7) {
                sx = x - 15;
                sy = y - 15;
            }
            zeigen(i, sx, sy, 0, -G.a[i], 200, pf::Blend::Shadow);
        }
        zeigen(i, x - 16, y - 16, 32, -G.a[i], sicht_alpha(i, false));
    }
}

// Runs after the standing and lying robots, so the forest sprite covers each visible robot on a
// forest field. Its turn of 0, 90, 180 or 270 degrees depends only on whether the field's column
// and row are even.
void wald() {
    if (retro()) return;
    for (int i = 0; i <= letzter_robot(); ++i) {
        if (!sichtbar(i) || !im_wald(i) || wird_aufgestellt(i)) continue;
        const int winkel = (gerade(G.wf[i]) ? 180 : 0) + (gerade(G.sf[i]) ? 90 : 0);
        zeigen(kWaldSprite, G.xpixel[i] - 16, G.ypixel[i] - 16, 0, winkel, 255);
    }
}

void fliegende() {
    // Flying robots (haltung 3) get all their shadows first and all their pictures after, so no
    // shadow lies over a flying robot. Shadows are moved by flug_dh in x and by half of it in y.
    for (int i = 0; i <= letzter_robot(); ++i) {
        if (G.haltung[i] != 3 || !sichtbar(i) || wird_aufgestellt(i)) continue;
        zeigen(i, G.xpixel[i] + G.flug_dx[i] + G.flug_dh[i] - 9,
               G.ypixel[i] + G.flug_dy[i] + G.flug_dh[i] / 2 - 12, 0, G.flug_dw[i] - G.a[i], 150,
               pf::Blend::Shadow);
    }
    for (int i = 0; i <= letzter_robot(); ++i) {
        if (G.haltung[i] != 3 || wird_aufgestellt(i)) continue;
        // A flying picture is drawn 38 wide, larger than the 32 of a standing one.
        zeigen(i, G.xpixel[i] + G.flug_dx[i] - 19, G.ypixel[i] + G.flug_dy[i] - 19, 38,
               G.flug_dw[i] - G.a[i], sicht_alpha(i, true));
    }
}

void feldrauch() {
    // rauch_takt counts 1, 2, 3 and then resets, so growth, fading and drift happen every third
    // frame.
    const bool aendern = ++G.rauch_takt > 2;
    if (aendern) G.rauch_takt = 0;
    const long long jetzt = pf::elapsed_ms();
    for (int fx = 0; fx < kFieldColumns; ++fx) {
        for (int fy = 0; fy < kFieldRows; ++fy) {
            // Only fields whose rauch_bis is later than zeitnowG give off smoke.
            if (G.rauch_bis[fx][fy] <= G.zeitnowG) continue;
            const int cx = feld_xpixel(fx, fy), cy = feld_ypixel(fy);
            for (RauchTeil& p : G.rauchteil[fx][fy]) {
                // An expired puff restarts at once for about 3 to 5 seconds with a new size, angle
                // and alpha, so a smoking field keeps a steady stream.
                if (p.ende < jetzt) {
                    p.ende = jetzt + zufall(2000) + 3000;
                    p.dx = p.dy = 0;
                    p.groesse = zufall(10) + 22;
                    p.winkel = zufall(360);
                    p.alpha = zufall(40) + 50;
                }
                if (aendern) {
                    p.groesse += 2;
                    p.alpha -= 4;
                    // A puff that fades below 25 is cut to 0 and expired, so it restarts on the
                    // next frame.
                    if (p.alpha < 25) {
                        p.alpha = 0;
                        p.ende = 0;
                    }
                    // Once a puff is larger than 40, it moves 1 right and 2 down each step.
                    if (p.groesse > 40) {
                        p.dx += 1;
                        p.dy += 2;
                    }
                }
                zeigen(kRauchSprite, cx + p.dx - p.groesse / 2, cy + p.dy - p.groesse / 2,
                       p.groesse, p.winkel, p.alpha);
            }
        }
    }
}

void springende() {
    // G.anim_groesse also sets the jump size here; 0 or less gives size argument 0 and fixed
    // offsets.
    const int j = G.anim_groesse;
    for (int i = 0; i <= letzter_robot(); ++i) {
        const int h = G.haltung[i];
        if ((h != 4 && h != 5) || !sichtbar(i) || wird_aufgestellt(i)) continue;
        const int x = G.xpixel[i] + G.flug_dx[i], y = G.ypixel[i] + G.flug_dy[i];
        // The shadow is anim_groesse wide, or 32 when that is 0 or less.
        const int schatten = j > 0 ? j : 32;
        // haltung 4 moves its shadow by anim_hoehe and turns it with the flight; haltung 5 uses a
        // fixed 33-pixel drop, the plain angle, a fainter shadow and a picture 45 wide.
        if (h == 4) {
            zeigen(i, x + G.flug_dh[i] - 9, y + G.flug_dh[i] / 2 + G.anim_hoehe - 12, schatten,
                   G.flug_dw[i] - G.a[i], 100, pf::Blend::Shadow);
        } else {
            zeigen(i, x + G.flug_dh[i] - 9, y + G.flug_dh[i] / 2 + 33, schatten, -G.a[i], 70,
                   pf::Blend::Shadow);
        }
        const int winkel = h == 4 ? G.flug_dw[i] - G.a[i] : -G.a[i];
        if (j <= 0) {
            zeigen(i, x - 16, y - 16, 0, winkel, 255);
        } else if (h == 4) {
            zeigen(i, x - j / 2, y - j / 2, j, winkel, 255);
        } else {
            zeigen(i, x - 23, y - 23, 45, winkel, 255);
        }
    }
}

void partikel() {
    const long long jetzt = pf::elapsed_ms();
    const bool ziehen = ++G.partikel_takt > 2;
    if (ziehen) G.partikel_takt = 0;
    // Indices 0..99 are smoke, 100..109 flashes and the rest sparks; each group has its own sprite
    // and its own ageing.
    for (int i = 0; i < kPartikel; ++i) {
        const bool rauch = i < 100;
        const bool blitz = i >= 100 && i < 110;
        int& alpha = G.partikel_alpha[i];
        int& groesse = G.partikel_groesse[i];
        // Only live entries are drawn, but the ageing below runs for every entry on every frame.
        if (G.partikel_ende[i] > jetzt) {
            const int slot = rauch ? kRauchSprite : (blitz ? kBlitzSprite : kFunkeSprite);
            // Smoke is drawn 32 wider than its stored size, so size 10 shows 42 wide.
            const int z = rauch ? groesse + 32 : groesse;
            if (z > 0)
                zeigen(slot, G.partikel_x[i] - z / 2, G.partikel_y[i] - z / 2, z,
                       G.partikel_winkel[i], alpha);
        }
        if (rauch) {
            // Smoke loses 2 alpha per frame down to 0. A flash loses 1 and is cut to 0 once below
            // 100, so from 150 it vanishes after 51 frames.
            alpha = std::max(alpha - 2, 0);
        } else if (blitz) {
            alpha -= 1;
            if (alpha < 100) alpha = 0;
        }
        // Smoke grows 2 and flashes 3 per frame, up to partikel_max; sparks keep their size.
        if (rauch || blitz) groesse = std::min(groesse + (rauch ? 2 : 3), G.partikel_max[i]);
        // Only smoke drifts, and only every third frame.
        if (rauch && ziehen) {
            G.partikel_x[i] += G.partikel_dx[i];
            G.partikel_y[i] += G.partikel_dy[i];
        }
    }
}

} // namespace

// Later calls draw over earlier ones: the shot, then lying, standing, forest cover, flying, field
// smoke, jumping, particles, and the range disc last.
void sprites_malen() {
    geschoss();
    liegende();
    stehende();
    wald();
    fliegende();
    feldrauch();
    springende();
    partikel();
    // Drawn, not a scaled sprite: a 32-pixel picture blown up to the range shows steps.
    if (const int r = waffenradius_von_n(); r > 0)
        pf::smooth_disc(G.xpixel[G.n], G.ypixel[G.n], r, kScheibe, kScheibenrand);
}

} // namespace tk::rahmen
