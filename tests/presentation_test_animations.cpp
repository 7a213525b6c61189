// Animations frame by frame on the headless canvas: flights, walks, turns, explosions, and the
// traces they leave on the landscape.
#include "app/shows.h"
#include "battlefield/grid.h"
#include "battlefield/landscape_damage.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/show.h"
#include "core/show_animation.h"
#include "platform/platform.h"
#include "presentation/animations.h"
#include "presentation/robot_images.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tk {
namespace {

namespace pf = platform;

constexpr pf::Color kGras = pf::rgb(120, 160, 90);
constexpr pf::Color kGeschoss = pf::rgb(250, 20, 200);
constexpr pf::Color kRobot = pf::rgb(20, 200, 240);

pf::Color schirm_pixel(int x, int y) {
    auto s = pf::DrawingScope::screen();
    return pf::point(x, y);
}

pf::Color land_pixel(int x, int y) {
    auto b = pf::DrawingScope::picture(kLandschaftBild);
    return pf::point(x - 1, y); // the picture lies at (1, 0)
}

bool nah(pf::Color a, pf::Color b, int toleranz = 40) {
    return std::abs(a.r - b.r) <= toleranz && std::abs(a.g - b.g) <= toleranz &&
           std::abs(a.b - b.b) <= toleranz;
}

void sprite_fuellen(int slot, pf::Color c) {
    ASSERT_TRUE(pf::create_sprite(slot, 32, 32));
    auto ziel = pf::DrawingScope::sprite(slot);
    pf::clear(c);
}

// The drawn screen, calling back after every frame it shows.
class Zuschauer : public ScreenShow {
  public:
    std::function<void()> nach_dem_bild;
    int bilder = 0;
    void frame() override {
        ScreenShow::frame();
        ++bilder;
        if (nach_dem_bild) nach_dem_bild();
    }
};

class Animation : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht();
        test::bildschirm_oeffnen();
        G.frame_takt_aus = true;
        G.hgvolume = 0;
        G.sprites_geladen = true;
        ASSERT_TRUE(pf::create_picture(kLandschaftBild, 1023, 768));
        {
            auto b = pf::DrawingScope::picture(kLandschaftBild);
            pf::clear(kGras);
        }
        // Robot 0, a Hawk on plain field (10, 10): centre (306, 260).
        test::roboter(0, "Hawk", 0, 0, 10, 10);
        G.n = 0;
        sprite_fuellen(0, kRobot);
        // Projectiles are plain discs of one colour; smoke is left out so it hides nothing.
        for (int k : {1, 2, 3, 9, 11, 12, 13})
            sprite_fuellen(kWafSprite + k, kGeschoss);
        show_installieren(&schirm);
    }
    void TearDown() override {
        show_installieren(nullptr);
        pf::free_picture(kLandschaftBild);
        grafik_freigeben();
    }
    Zuschauer schirm;
};

TEST(AnimationsAblauf, FramesOfPathsAndTurns) {
    struct Fall {
        int x1, y1, x2, y2;
        const char* art;
        int tempo;
        int bilder;
    };
    const Fall faelle[] = {
        {0, 0, 0, 0, "AnimationRocket", 10, 2},      // one point at the start, the final frame
        {0, 0, 100, 0, "AnimationRocket", 10, 11},   // every tenth pixel, then the final frame
        {0, 0, 100, 0, "AnimationGun", 1, 101},      // every pixel
        {0, 0, 95, 40, "AnimationRocket", 10, 11},   // the last point at the end
        {0, 0, 28, 0, "AnimationRun", 10, 3},        // a walk has no final frame
        {0, 0, 0, -100, "Orbit", 20, 6},             // along y
        {0, 0, 150, 0, "AnimationBalRocket", 3, 33}, // 24 climbing at 3, 8 more at 10
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(strecke_schritte(f.x1, f.y1, f.x2, f.y2, f.art, f.tempo), f.bilder)
            << f.art << " to " << f.x2 << "," << f.y2 << " tempo " << f.tempo;

    struct Drehung {
        int von, bis, schritt;
        std::vector<int> winkel;
    };
    const Drehung drehungen[] = {
        {30, 90, 12, {42, 54, 66, 78, 90}},
        {30, 90, 25, {55, 80, 90}},
        {90, 30, -25, {65, 40, 30}},
        {30, 30, 5, {30}},
        {90, 30, 0, {30}}, // a step of 0 ends at once instead of never
    };
    test::neue_partie();
    G.frame_takt_aus = true;
    for (const Drehung& d : drehungen) {
        std::vector<int> gezeigt;
        drehung_ablaufen(0, d.von, d.bis, "AnimationSchwankt", d.schritt,
                         [&](const DrehPunkt& p) { gezeigt.push_back(p.winkel); });
        EXPECT_EQ(gezeigt, d.winkel) << d.von << " to " << d.bis << " by " << d.schritt;
        EXPECT_EQ(drehung_schritte(d.von, d.bis, d.schritt), static_cast<int>(d.winkel.size()));
    }
}

// Whoever watches, an animation takes the same frames and the same clock.
TEST_F(Animation, DrawnAndUnwatchedTakeTheSameFramesAndClock) {
    G.frame_takt_aus = false;
    struct Lauf {
        int bilder = 0;
        long long ms = 0;
    };
    const auto laufen = [&](Show& s, int& bilder) {
        show_installieren(&s);
        G.befehlmove[0] = Befehl::Rennen; // the step pause depends on the order
        G.frame_ende = 0;                 // each run starts a beat of its own
        const long long start = pf::elapsed_ms();
        const int a = G.a[0];
        s.path(G.n, 306, 260, 334, 260, "AnimationRun", 10);
        s.path(G.n, 100, 100, 400, 220, "AnimationBalRocket", 3);
        s.path(G.n, 100, 100, 400, 220, "AnimationMg", 100);
        s.turn(G.n, 0, 60, "AnimationTurn", 45);
        s.turn(G.n, -15, 15, "AnimationSchwankt", 5);
        EXPECT_EQ(G.a[0], a);
        return Lauf{bilder, pf::elapsed_ms() - start};
    };
    struct Zaehler : SilentShow {
        int bilder = 0;
        void frame() override {
            SilentShow::frame();
            ++bilder;
        }
    } still;
    const Lauf ungesehen = laufen(still, still.bilder);
    const Lauf gezeichnet = laufen(schirm, schirm.bilder);
    EXPECT_EQ(gezeichnet.bilder, ungesehen.bilder);
    EXPECT_EQ(gezeichnet.ms, ungesehen.ms);
    EXPECT_GT(ungesehen.bilder, 40);
}

TEST_F(Animation, ProjectileFliesFromStartToEndAndVanishes) {
    struct Bild {
        int x, y;
        bool sichtbar;
    };
    std::vector<Bild> bilder;
    schirm.nach_dem_bild = [&] {
        bilder.push_back({G.anim_x, G.anim_y, nah(schirm_pixel(G.anim_x, G.anim_y), kGeschoss)});
    };
    schirm.path(G.n, 100, 300, 400, 300, "AnimationRocket", 10);
    ASSERT_EQ(bilder.size(), 31u);
    EXPECT_EQ(bilder.front().x, 110);
    EXPECT_EQ(bilder[14].x, 250);
    EXPECT_EQ(bilder[29].x, 400);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(bilder[i].y, 300);
        EXPECT_TRUE(bilder[i].sichtbar) << "frame " << i;
    }
    // The final frame hides it: nothing of it is left at the target.
    EXPECT_EQ(bilder.back().x, -20);
    EXPECT_FALSE(nah(schirm_pixel(400, 300), kGeschoss));
    // Its trail of smoke stays behind.
    EXPECT_GT(G.partikel_nr, 20);
}

TEST_F(Animation, EveryWeaponKindFliesItsOwnPicture) {
    struct Fall {
        const char* art;
        int tempo;
        int bild; // sprite kind in the middle of the flight
    };
    const Fall faelle[] = {{"AnimationRocket", 10, 11},
                           {"AnimationGun", 15, 2},
                           {"AnimationMg", 100, 1},
                           {"AnimationBalRocket", 3, 12},
                           {"SwarmLauncher", 5, 3},
                           {"AnimationSmoke", 10, 9},
                           {"Orbit", 20, 13}};
    for (const Fall& f : faelle) {
        std::vector<int> arten;
        schirm.nach_dem_bild = [&] { arten.push_back(G.anim_art); };
        schirm.path(G.n, 200, 200, 500, 200, f.art, f.tempo);
        ASSERT_GE(arten.size(), 3u) << f.art;
        EXPECT_EQ(arten[(arten.size() - 1) / 2], f.bild) << f.art;
        EXPECT_EQ(G.anim_x, -20) << f.art;
    }
}

TEST_F(Animation, LobbedObjectRisesAndFallsAndTheBallisticMissileDives) {
    std::vector<int> hoehe;
    schirm.nach_dem_bild = [&] { hoehe.push_back(G.anim_hoehe); };
    schirm.path(G.n, 100, 300, 400, 300, "AnimationSmoke", 10);
    ASSERT_EQ(hoehe.size(), 31u);
    EXPECT_LE(hoehe.front(), 20);
    EXPECT_GE(hoehe[14], 55); // round(5 sqrt(150)) at the top of the arc
    EXPECT_LE(hoehe[29], 1);

    std::vector<int> groesse, arten;
    schirm.nach_dem_bild = [&] {
        groesse.push_back(G.anim_groesse);
        arten.push_back(G.anim_art);
    };
    schirm.path(G.n, 100, 300, 500, 300, "AnimationBalRocket", 3);
    EXPECT_EQ(groesse[23], 88);
    EXPECT_EQ(arten[23], 12);
    EXPECT_EQ(arten[24], 11);
    EXPECT_EQ(groesse[groesse.size() - 2], 16); // it comes down small onto the target
}

TEST_F(Animation, WalkingRobotIsDrawnBetweenTheFieldsAndLeavesFootprints) {
    std::vector<int> xs;
    std::vector<bool> gezeichnet;
    // Each step's sound pause shows the same picture again; one entry per picture.
    // The rules keep the robot on its field; the drawing shows it on its way.
    std::vector<int> regel_xs;
    schirm.nach_dem_bild = [&] {
        regel_xs.push_back(G.xpixel[0]);
        ASSERT_EQ(G.anzeige_rob, 0);
        if (!xs.empty() && xs.back() == G.anzeige_x) return;
        xs.push_back(G.anzeige_x);
        gezeichnet.push_back(nah(schirm_pixel(G.anzeige_x, G.anzeige_y), kRobot));
    };
    const int a = G.a[0];
    G.befehlmove[0] = Befehl::Gehen;
    // The rules place the robot first, then show the walk from where it stood.
    G.wf[0] = 11;
    rob_pixel_setzen(0);
    schirm.path(G.n, 306, 260, 334, 260, "AnimationRun", 10);
    EXPECT_EQ(xs, (std::vector<int>{316, 326, 334}));
    EXPECT_EQ(gezeichnet, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(G.a[0], a);
    EXPECT_EQ(G.xpixel[0], 334);
    EXPECT_EQ(G.anzeige_rob, -1);
    for (const int x : regel_xs)
        EXPECT_EQ(x, 334);

    // Footprints pressed into the ground within a few pixels of the way, and nowhere else.
    int spuren = 0;
    for (int y = 240; y <= 280; ++y)
        for (int x = 290; x <= 360; ++x)
            if (land_pixel(x, y) != kGras) {
                ++spuren;
                EXPECT_LT(land_pixel(x, y).g, kGras.g);
                EXPECT_LE(std::abs(y - 260), 7);
                EXPECT_TRUE(x >= 309 && x <= 341) << x;
            }
    EXPECT_GE(spuren, 6);
    EXPECT_LE(spuren, 24); // two marks of 2 x 2 at each of three points
}

TEST_F(Animation, TurnShowsEveryStepAndRestoresTheFacing) {
    std::vector<int> a;
    schirm.nach_dem_bild = [&] {
        EXPECT_EQ(G.a[0], 60); // the rules' facing; the drawing shows the turn
        if (a.empty() || a.back() != G.anzeige_a) a.push_back(G.anzeige_a); // not the pauses
    };
    G.a[0] = 60;
    schirm.turn(G.n, 0, 60, "AnimationTurn", 25);
    EXPECT_EQ(a, (std::vector<int>{25, 50, 60}));
    EXPECT_EQ(G.a[0], 60);
}

TEST_F(Animation, ExplosionGrowsFromBurstToFireballAndIsGone) {
    const int x = 500, y = 300;
    struct Fall {
        int art;
        int rauch;  // smoke entries started
        bool blitz; // the large flash in the first frame
    };
    for (const Fall f : {Fall{1, 8, false}, Fall{2, 21, true}}) {
        for (int i = 0; i < kPartikel; ++i)
            G.partikel_ende[i] = 0;
        G.explosion_x = x;
        G.explosion_y = y;
        G.explosion_art = f.art;
        G.explosion_phase = 0;
        std::vector<pf::Color> bei_25, bei_150;
        schirm.nach_dem_bild = [&] {
            bei_25.push_back(schirm_pixel(x + 25, y));
            bei_150.push_back(schirm_pixel(x + 150, y));
        };
        for (int i = 0; i < 3; ++i)
            schirm.frame();
        EXPECT_EQ(G.explosion_x, -1);
        // The fireball of radius 30 only in the second frame.
        EXPECT_TRUE(nah(bei_25[1], pf::rgb(255, 193, 0))) << f.art;
        EXPECT_TRUE(nah(bei_25[2], kGras)) << f.art;
        const auto hell = [](pf::Color c) { return c.r + c.g + c.b; };
        EXPECT_EQ(hell(bei_150[0]) > hell(kGras) + 150, f.blitz) << f.art;
        EXPECT_TRUE(nah(bei_150[1], kGras)) << f.art;
        int rauch = 0;
        for (int i = 0; i < 100; ++i)
            if (G.partikel_ende[i] > pf::elapsed_ms()) ++rauch;
        EXPECT_EQ(rauch, f.rauch) << f.art;
    }
}

TEST_F(Animation, CratersDarkenTheGroundExceptInWater) {
    G.feld_typ[12][10] = kWasser;
    struct Fall {
        const char* modus;
        int x, y;
        int min_dunkel, max_dunkel; // darkened points
        int max_splitter;           // debris points in the ground colour
    };
    const int wx = feld_xpixel(12, 10), wy = feld_ypixel(10);
    const Fall faelle[] = {
        {"explosion5", 306, 260, 1, 6, 2},
        {"explosion30", 306, 260, 5, 31, 8},
        {"explosion", 306, 260, 60, 401, 101},
        {"explosion", wx, wy, 0, 0, 0},
    };
    const Feldinfo ebene = feldinfo_von(kEbene, 0, false);
    const pf::Color spur = pf::rgb(ebene.farbe.r, ebene.farbe.g, ebene.farbe.b);
    for (const Fall& f : faelle) {
        {
            auto b = pf::DrawingScope::picture(kLandschaftBild);
            pf::clear(kGras);
        }
        Landschaden(f.x, f.y, f.modus);
        int dunkel = 0, splitter = 0, aussen = 0;
        for (int y = f.y - 40; y <= f.y + 40; ++y) {
            for (int x = f.x - 40; x <= f.x + 40; ++x) {
                const pf::Color c = land_pixel(x, y);
                const int d2 = (x - f.x) * (x - f.x) + (y - f.y) * (y - f.y);
                if (c == spur) {
                    ++splitter;
                } else if (c != kGras) {
                    ++dunkel;
                    EXPECT_LT(c.g, kGras.g);
                    if (d2 > 15 * 15) ++aussen;
                }
            }
        }
        EXPECT_GE(dunkel, f.min_dunkel) << f.modus;
        EXPECT_LE(dunkel, f.max_dunkel) << f.modus;
        EXPECT_LE(splitter, f.max_splitter) << f.modus;
        EXPECT_EQ(aussen, 0) << f.modus;
    }

    // Traces pile up: the same spot darkened again is darker again.
    {
        auto b = pf::DrawingScope::picture(kLandschaftBild);
        pf::clear(kGras);
    }
    for (int i = 0; i < 30; ++i)
        Landschaden(306, 260, "explosion");
    int sehr_dunkel = 0;
    for (int y = 255; y <= 265; ++y)
        for (int x = 301; x <= 311; ++x)
            if (land_pixel(x, y).g < kGras.g / 4) ++sehr_dunkel;
    EXPECT_GT(sehr_dunkel, 60);

    // Nothing is painted below the grid, under the message window.
    Landschaden(306, spielfeld_unten - 2, "explosion");
    for (int y = spielfeld_unten; y < spielfeld_unten + 32; ++y)
        for (int x = 270; x <= 340; ++x)
            ASSERT_EQ(land_pixel(x, y), kGras) << x << "," << y;
}

TEST_F(Animation, WalkingInWaterMakesRipplesThatFade) {
    G.feld_typ[10][10] = kWasser;
    const long long start = pf::elapsed_ms();
    Landschaden(306, 260, "laufen");
    int wellen = 0;
    int wx = 0, wy = 0;
    for (int i = 0; i < kWellen; ++i) {
        if (G.wellen_bis[i] <= start) continue;
        ++wellen;
        EXPECT_GE(G.wellen_bis[i], start + 200);
        EXPECT_LT(G.wellen_bis[i], start + 500);
        wx = G.wellen_x[i];
        wy = G.wellen_y[i];
    }
    ASSERT_EQ(wellen, 2);
    // No footprints in water.
    EXPECT_EQ(land_pixel(wx, wy), kGras);

    // The ring around the ripple pales as its time runs out, and then it is gone. Nothing
    // else is drawn near it.
    G.n = -1;
    G.sichtbar[0] = -99;
    const pf::Color punkt = pf::rgb(64, 84, 248);
    const auto ring = [&](bool mit_punkt) {
        int staerke = 0;
        for (int y = wy - 12; y <= wy + 12; ++y)
            for (int x = wx - 12; x <= wx + 12; ++x) {
                const pf::Color c = schirm_pixel(x, y);
                if (c == punkt && !mit_punkt) continue;
                staerke = std::max(staerke, std::abs(c.b - kGras.b));
            }
        return staerke;
    };
    schirm.frame();
    const int frisch = ring(false);
    EXPECT_TRUE(schirm_pixel(wx, wy) == punkt);
    pf::delay(150);
    schirm.frame();
    const int spaeter = ring(false);
    pf::delay(400);
    schirm.frame();
    EXPECT_GT(frisch, 60);
    EXPECT_LT(spaeter, frisch);
    EXPECT_EQ(ring(true), 0);
}

TEST_F(Animation, RunawayAnimationsSetTheErrorLineAndGoOn) {
    G.fehlertext.clear();
    schirm.turn(G.n, 0, 200, "AnimationSchwankt", 1);
    EXPECT_EQ(G.fehlertext, "Fehler!!!  überlauf animation drehung");
    G.fehlertext.clear();
    schirm.path(G.n, 0, 300, 2100, 300, "AnimationGun", 500);
    EXPECT_EQ(G.fehlertext, "Fehler!!!  überlauf animation strecke");
}

TEST_F(Animation, EffectsReuseTheirTwoEntries) {
    effekt("innenschaden", 300, 200);
    EXPECT_EQ(G.partikel_x[100], 300);
    EXPECT_EQ(G.partikel_alpha[100], 255);
    EXPECT_GE(G.partikel_alpha[99], 200);
    effekt("hijack", 320, 210);
    EXPECT_EQ(G.partikel_x[100], 320);
    EXPECT_EQ(G.partikel_x[99], 320);
    EXPECT_LE(G.partikel_ende[100], pf::elapsed_ms() + 300);
    EXPECT_LT(G.partikel_alpha[99], 151);
    const long long ende = G.partikel_ende[100];
    effekt("unbekannt", 10, 10);
    EXPECT_EQ(G.partikel_ende[100], ende);
}

} // namespace
} // namespace tk
