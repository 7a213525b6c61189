// Drawing checks on the headless canvas: what a player sees of robots, shadows, damage,
// panels and frame timing.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/messages.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "presentation/message_window.h"
#include "presentation/robot_images.h"
#include "presentation/status.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tk {
namespace {

namespace pf = platform;

constexpr pf::Color kHintergrund = pf::rgb(251, 254, 217);
constexpr pf::Color kRobotFarbe = pf::rgb(200, 30, 30);

pf::Color pixel(int x, int y) {
    auto schirm = pf::DrawingScope::screen();
    return pf::point(x, y);
}

pf::Color sprite_pixel(int slot, int x, int y) {
    auto ziel = pf::DrawingScope::sprite(slot);
    return pf::point(x, y);
}

void sprite_fuellen(int slot, pf::Color c) {
    ASSERT_TRUE(pf::create_sprite(slot, 32, 32));
    auto ziel = pf::DrawingScope::sprite(slot);
    pf::clear(c);
}

// A 24-bit BMP whose pixels come from farbe(x, y).
template <class F> void bmp_schreiben(const std::string& pfad, int w, int h, F farbe) {
    const int zeile = (w * 3 + 3) / 4 * 4;
    const std::uint32_t groesse = 54 + zeile * h;
    std::vector<std::uint8_t> b(groesse, 0);
    const auto u32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, groesse);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<std::uint32_t>(w));
    u32(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    u32(34, static_cast<std::uint32_t>(zeile * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const pf::Color c = farbe(x, y);
            const int at = 54 + (h - 1 - y) * zeile + x * 3;
            b[at] = c.b;
            b[at + 1] = c.g;
            b[at + 2] = c.r;
        }
    }
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), groesse);
}

class Schirm : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_partie();
        test::bildschirm_oeffnen();
        G.mainpfadG = test::temp_ordner();
        std::filesystem::create_directories(G.mainpfadG + "bmp");
        G.frame_takt_aus = true;
        G.hgvolume = 0;
        G.sprites_geladen = true;
        for (int i = 0; i < kRobotSlots; ++i)
            G.sichtbar[i] = -99;
        // Robot 0, a Hawk of side 0 on plain field (10, 10): centre (306, 260).
        test::roboter(0, "Hawk", 0, 0, 10, 10);
        sprite_fuellen(0, kRobotFarbe);
        sprite_fuellen(kLiegendSprite, kRobotFarbe);
    }
    void TearDown() override { grafik_freigeben(); }
    int x() const { return G.xpixel[0]; }
    int y() const { return G.ypixel[0]; }
};

TEST_F(Schirm, RobotPictureFollowsVisibility) {
    struct Fall {
        int sichtbar;
        bool wie_robot;       // the pixel shows the robot's own colour
        bool wie_hintergrund; // the pixel shows the bare background
    };
    for (const Fall f : {Fall{-1, true, false}, Fall{-98, true, false}, Fall{-99, false, true},
                         Fall{-101, false, false}}) {
        G.sichtbar[0] = f.sichtbar;
        malen_spielfeld();
        const pf::Color c = pixel(x() + 4, y() + 4);
        EXPECT_EQ(c == kRobotFarbe, f.wie_robot) << "sichtbar " << f.sichtbar;
        EXPECT_EQ(c == kHintergrund, f.wie_hintergrund) << "sichtbar " << f.sichtbar;
    }
}

TEST_F(Schirm, HiddenRobotShowsNoMarksAtAll) {
    G.sichtbar[0] = -99;
    G.innenschaden[0] = 50;
    G.ausfall[0] = JA;
    malen_spielfeld();
    for (int dy = -14; dy <= 16; ++dy)
        for (int dx = -16; dx <= 20; ++dx)
            ASSERT_EQ(pixel(x() + dx, y() + dy), kHintergrund) << dx << "," << dy;
}

TEST_F(Schirm, ShadowOnlyOnOpenGroundInNormalGraphics) {
    G.sichtbar[0] = -1;
    struct Fall {
        int feld_typ;
        int retro;
        bool schatten;
    };
    for (const Fall f :
         {Fall{kEbene, NEIN, true}, Fall{kWald, NEIN, false}, Fall{kEbene, JA, false}}) {
        G.feld_typ[10][10] = f.feld_typ;
        G.retromodus = f.retro;
        malen_spielfeld();
        // Right of the robot's picture only its shadow can fall.
        const pf::Color c = pixel(x() + 18, y() + 10);
        EXPECT_EQ(c != kHintergrund, f.schatten) << f.feld_typ << " retro " << f.retro;
        if (f.schatten) {
            EXPECT_LT(c.r, kHintergrund.r);
        }
    }
}

TEST_F(Schirm, AutomoveLineShowsForHiddenRobotsButTheArrowDoesNot) {
    test::roboter(1, "Hawk", 1, 0, 10, 4); // straight above robot 0
    G.automodus[0] = Automodus::VollgasAngriff;
    G.auto_wf[0] = 20;
    G.auto_sf[0] = 10; // to the right of robot 0
    G.auto_rob[0] = 1;
    const pf::Color cyan = pf::rgb(0, 255, 255);
    for (int sicht : {-1, -99}) {
        G.sichtbar[0] = sicht;
        malen_spielfeld();
        EXPECT_EQ(pixel(x() + 100, y()), cyan) << sicht;
        EXPECT_EQ(pixel(x(), y() - 60) == pf::rgb(0, 0, 0), sicht == -1) << sicht;
    }
}

TEST_F(Schirm, DamageBarFollowsInternalDamage) {
    G.sichtbar[0] = -1;
    const pf::Color gruen = pf::rgb(0, 255, 0), rot = pf::rgb(218, 0, 0);
    struct Fall {
        int schaden;
        int rot; // red pixels from the left; -1 = no bar
    };
    for (const Fall f :
         {Fall{0, 0}, Fall{9, 0}, Fall{55, 5}, Fall{100, 10}, Fall{109, 10}, Fall{110, -1}}) {
        G.innenschaden[0] = f.schaden;
        malen_spielfeld();
        for (int i = 0; i < 10; ++i) {
            const pf::Color c = pixel(x() + i, y() - 12);
            if (f.rot < 0) {
                EXPECT_NE(c, rot) << f.schaden;
                EXPECT_NE(c, gruen) << f.schaden;
            } else {
                EXPECT_EQ(c, i < f.rot ? rot : gruen) << "schaden " << f.schaden << " x " << i;
            }
        }
    }
}

TEST_F(Schirm, DestroyedRobotHasNoDamageBar) {
    G.sichtbar[0] = -1;
    G.zeit[0] = kOutOfGame;
    G.haltung[0] = 0;
    malen_spielfeld();
    EXPECT_NE(pixel(x(), y() - 12), pf::rgb(0, 255, 0));
}

TEST(Frametakt, FramesNeverComeFasterThan25Ms) {
    test::neue_partie();
    test::bildschirm_oeffnen();
    G.hgvolume = 0;
    long long vorher = pf::elapsed_ms();
    for (int i = 0; i < 12; ++i) {
        malen_spielfeld();
        const long long jetzt = pf::elapsed_ms();
        EXPECT_GE(jetzt - vorher, 25) << "frame " << i;
        vorher = jetzt;
    }
}

TEST(Frametakt, DrawingLeavesTheRulesDiceAlone) {
    test::neue_partie();
    test::bildschirm_oeffnen();
    G.hgvolume = 0;
    G.frame_takt_aus = true;
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    G.haltung[0] = 3; // airborne robots wobble from frame to frame
    G.rauch_bis[6][6] = 1000;
    const auto wuerfe = [] {
        std::vector<int> w;
        for (int i = 0; i < 20; ++i)
            w.push_back(pf::random(1000));
        return w;
    };
    pf::seed_random(7);
    const auto ohne = wuerfe();
    pf::seed_random(7);
    for (int i = 0; i < 30; ++i)
        malen_spielfeld();
    EXPECT_EQ(wuerfe(), ohne);
}

TEST(Textzeilen, HintEndsWithTheRunningTenSecondCycle) {
    test::neue_partie();
    auto schirm = pf::DrawingScope::screen();
    malen_textzeilen(10, 10); // starts a cycle
    pf::delay(6000);
    G.hinweistext = "Hinweis";
    malen_textzeilen(10, 10);
    EXPECT_EQ(G.hinweistext, "Hinweis");
    pf::delay(4100); // past the end of the cycle, only 4.1 s after the hint was set
    malen_textzeilen(10, 10);
    EXPECT_EQ(G.hinweistext, "");
}

TEST(Textzeilen, TheWaitingLineIsDrawnWhileItIsSet) {
    test::neue_partie();
    const auto rot_bei_200 = [] {
        auto schirm = pf::DrawingScope::screen();
        pf::clear(pf::rgb(0, 0, 0));
        malen_textzeilen(10, 10);
        int rot = 0;
        for (int x = 200; x < 400; ++x)
            for (int y = 200; y < 215; ++y)
                rot += pf::point(x, y) == pf::rgb(255, 0, 0);
        return rot;
    };
    EXPECT_EQ(rot_bei_200(), 0);
    G.wartetext = "- warte - suche positionen für NR:3 Zeit:2";
    EXPECT_GT(rot_bei_200(), 20);
    G.wartetext.clear();
    EXPECT_EQ(rot_bei_200(), 0);
}

// ---------------------------------------------------------------- status panel

bool region_hat(int x0, int y0, int w, int h, pf::Color c) {
    auto schirm = pf::DrawingScope::screen();
    for (int x = x0; x < x0 + w; ++x)
        for (int y = y0; y < y0 + h; ++y)
            if (pf::point(x, y) == c) return true;
    return false;
}

// Small text on black seldom reaches its full colour: a pixel of the colour's hue, at least
// half as bright, will do.
bool region_hat_ton(int x0, int y0, int w, int h, pf::Color c) {
    auto schirm = pf::DrawingScope::screen();
    const int voll = std::max({c.r, c.g, c.b});
    for (int x = x0; x < x0 + w; ++x) {
        for (int y = y0; y < y0 + h; ++y) {
            const pf::Color p = pf::point(x, y);
            const int hell = std::max({p.r, p.g, p.b});
            if (hell * 2 < voll) continue;
            const auto nah = [&](int a, int b) {
                return std::abs(a * voll - b * hell) <= 3 * voll;
            };
            if (nah(p.r, c.r) && nah(p.g, c.g) && nah(p.b, c.b)) return true;
        }
    }
    return false;
}

class Status : public ::testing::Test {
  protected:
    static constexpr int kX = 1, kY = spielfeld_unten;
    void SetUp() override {
        test::neue_partie();
        test::bildschirm_oeffnen();
        test::roboter(0, "Hawk", 0, 0, 10, 10);
        test::roboter(1, "Hawk", 1, 0, 12, 10);
        G.n = 0;
        auto schirm = pf::DrawingScope::screen();
        pf::clear(kHintergrund);
    }
    void status(const std::string& modus, int r, int r2 = -1) {
        auto schirm = pf::DrawingScope::screen();
        pf::clear(kHintergrund);
        malen_status(kX, kY, r, modus, r2);
    }
};

TEST_F(Status, ValueColoursFollowTheThresholds) {
    const pf::Color gut = pf::rgb(0, 166, 0), mittel = pf::rgb(54, 166, 241),
                    warn = pf::rgb(253, 255, 2), schlecht = pf::rgb(220, 4, 0);
    struct Fall {
        int temp, schaden;
        pf::Color temp_farbe, schaden_farbe;
    };
    for (const Fall f : {Fall{750, 0, gut, gut}, Fall{751, 1, mittel, mittel},
                         Fall{1199, 70, mittel, mittel}, Fall{1200, 71, mittel, warn},
                         Fall{1000, 99, mittel, warn}, Fall{1100, 100, mittel, schlecht}}) {
        G.temp[0] = f.temp;
        G.innenschaden[0] = f.schaden;
        status("status", 0);
        const int vx = kX + 150; // the value column moves left when a wide value needs it
        EXPECT_TRUE(region_hat_ton(vx, kY + 9, 60, 11, f.temp_farbe)) << "temp " << f.temp;
        EXPECT_TRUE(region_hat_ton(vx, kY + 20, 60, 11, f.schaden_farbe))
            << "schaden " << f.schaden;
    }
}

TEST_F(Status, ZoneBarsShowArmourLeftAgainstItsStart) {
    G.zonemax[0][2] = 20;
    G.zone[0][2] = 10;
    G.zonemax[0][3] = 20;
    G.zone[0][3] = 0;
    status("status", 0);
    const int zx = kX + 254;
    const pf::Color gut = pf::rgb(0, 166, 0);
    // Zone 2: filled for the 10 points left, empty inside the outline for the lost ones.
    const int y2 = kY - 2 + 22 + 5;
    EXPECT_EQ(pixel(zx - 5, y2), gut);
    EXPECT_EQ(pixel(zx - 15, y2), pf::rgb(0, 0, 0));
    EXPECT_EQ(pixel(zx - 19, y2), pf::rgb(220, 4, 0)); // the outline's left edge
    // Zone 3 has nothing left: only the outline.
    EXPECT_EQ(pixel(zx - 5, kY - 2 + 33 + 5), pf::rgb(0, 0, 0));
}

TEST_F(Status, AimingShowsOnlyZonesAndChancesAtTheRight) {
    G.zielchancen.fill(0);
    G.zielchancen[2] = 40;
    status("zielen", 1, 0);
    // No general box, no systems box, no name.
    EXPECT_FALSE(region_hat(kX + 100, kY - 6, 110, 105, pf::rgb(0, 0, 0)));
    EXPECT_FALSE(region_hat(kX + 398, kY - 6, 100, 105, pf::rgb(0, 0, 0)));
    const int zx = kX + 760;
    const pf::Color orange = pf::rgb(255, 126, 0);
    EXPECT_TRUE(region_hat(zx + 15, kY - 2 + 22, 40, 11, orange));
    EXPECT_FALSE(region_hat(zx + 15, kY - 2 + 11, 40, 11, orange)); // chance 0: no figure
    // The key label of zone 2 is "3." on the attacker's side colour.
    EXPECT_TRUE(region_hat(zx + 3, kY - 2 + 22, 12, 11, pf::rgb(204, 0, 0)));
}

// The boxes of the panel as runs along two rows below every text where neither shows the
// background (the interference points may lie on a box, hardly on both rows of a gap).
std::vector<std::pair<int, int>> kasten_laeufe(int y) {
    auto schirm = pf::DrawingScope::screen();
    std::vector<std::pair<int, int>> laeufe;
    for (int x = 0; x < pf::kScreenWidth; ++x) {
        if (pf::point(x, y) == kHintergrund || pf::point(x, y + 1) == kHintergrund) continue;
        if (!laeufe.empty() && laeufe.back().second == x - 1)
            laeufe.back().second = x;
        else
            laeufe.emplace_back(x, x);
    }
    return laeufe;
}

// Every text of the panel lies inside one box (the name left of all of them), in both
// languages, for every type of the catalogue with the widest values it can show.
TEST_F(Status, EveryTextStaysInsideItsBox) {
    for (const int sprache : {0, -1}) {
        G.englisch = sprache;
        katalog_lesen(); // the zone names are translated when the catalogue is read
        for (int t = 0; t < kRobotTypes && !G.typname[t].empty(); ++t) {
            for (const char* modus : {"status", "statusspy"}) {
                test::roboter(0, G.typname[t], 0, 0, 10, 10);
                G.n = 0;
                G.temp[0] = 4000;
                G.innenschaden[0] = 100;
                G.zeitnowG = 5000;
                G.deckung[0] = 1000;
                G.tarnschirm[0] = 5150;
                G.meG = std::string(modus) == "status" ? Menu::Status : Menu::SpyStatus;
                pf::trace_texts(true);
                status(modus, 0);
                pf::trace_texts(false);
                const auto kaesten = kasten_laeufe(kY + 89);
                ASSERT_FALSE(kaesten.empty());
                const std::string fall =
                    std::string(sprache ? "en " : "de ") + G.typname[t] + " " + modus + ": \"";
                for (const pf::DrawnText& d : pf::traced_texts()) {
                    if (d.x < kaesten.front().first) { // the name and the spy's header
                        EXPECT_LT(d.x + d.w, kaesten.front().first) << fall << d.text << "\"";
                        continue;
                    }
                    const bool drin = std::any_of(kaesten.begin(), kaesten.end(), [&](auto k) {
                        return d.x >= k.first && d.x + d.w - 1 <= k.second;
                    });
                    EXPECT_TRUE(drin) << fall << d.text << "\" at " << d.x << ".." << d.x + d.w;
                }
            }
        }
    }
    G.englisch = 0;
    katalog_lesen();
}

bool ueberlappen(const pf::DrawnText& a, const pf::DrawnText& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The weapon menu's list: no column runs into the next, nothing passes the screen edge, for
// every type of the catalogue in both languages.
TEST_F(Status, WeaponMenuColumnsNeverRunIntoEachOther) {
    for (const int sprache : {0, -1}) {
        G.englisch = sprache;
        katalog_lesen();
        for (int t = 0; t < kRobotTypes && !G.typname[t].empty(); ++t) {
            test::roboter(0, G.typname[t], 0, 0, 10, 10);
            G.n = 0;
            G.meG = Menu::Waffenwahl;
            auto schirm = pf::DrawingScope::screen();
            pf::trace_texts(true);
            meldungsfenster_malen();
            pf::trace_texts(false);
            const auto& texte = pf::traced_texts();
            ASSERT_GT(texte.size(), 5u);
            for (std::size_t i = 0; i < texte.size(); ++i) {
                EXPECT_LE(texte[i].x + texte[i].w, pf::kScreenWidth) << texte[i].text;
                for (std::size_t j = i + 1; j < texte.size(); ++j) {
                    if (texte[i].y != texte[j].y) continue; // the slot numbers on the picture
                    EXPECT_FALSE(ueberlappen(texte[i], texte[j]))
                        << G.typname[t] << ": \"" << texte[i].text << "\" and \"" << texte[j].text
                        << "\"";
                }
            }
        }
    }
    G.englisch = 0;
    katalog_lesen();
}

// The robot panel stays on the screen beside robots at both edges, however long its lines,
// and never covers the message window below the battlefield.
TEST_F(Status, RobotPanelStaysOnTheScreen) {
    G.meG = Menu::Haupt;
    const std::string lang =
        "Hammer  aims with XL.R.BalMissile at  Defence Bug [HitChance 95 %] > 100 miss";
    const std::pair<int, int> felder[] = {{0, 10}, {1, 10}, {17, 10}, {33, 10}, {34, 10},
                                          {5, 0},  {5, 20}, {5, 23},  {6, 25},  {7, 26}};
    for (const auto& [wf, sf] : felder) {
        test::roboter(0, "Hammer", 0, 0, wf, sf);
        G.sichtbar[0] = -1;
        G.meldungrob = 0;
        robmeldung("cls");
        robmeldung("print", lang);
        robmeldung("print", "$Hilftext " + lang + lang);
        robmeldung("print", "$Taste  press Key ");
        auto schirm = pf::DrawingScope::screen();
        pf::trace_texts(true);
        robpanel_malen();
        pf::trace_texts(false);
        ASSERT_EQ(pf::traced_texts().size(), 3u);
        for (const pf::DrawnText& d : pf::traced_texts()) {
            EXPECT_GE(d.x, 0) << "field " << wf << ": " << d.text;
            EXPECT_LE(d.x + d.w, pf::kScreenWidth) << "field " << wf << ": " << d.text;
            EXPECT_GE(d.y, 0) << "field " << wf << "/" << sf << ": " << d.text;
            EXPECT_LE(d.y + d.h, 668) << "field " << wf << "/" << sf << ": " << d.text;
        }
    }
}

// ---------------------------------------------------------------- damage marks

TEST_F(Schirm, DamageMarksFallOnlyOnTheBody) {
    // Left half transparent, right half body.
    for (int slot : {0, kLiegendSprite}) {
        auto ziel = pf::DrawingScope::sprite(slot);
        pf::clear(pf::rgb(0, 0, 0));
        pf::drawing_mode(pf::Mode::Default);
        pf::box(16, 0, 16, 32, kRobotFarbe);
    }
    G.zielG = 0;
    G.explosionschaden[0] = 20;
    malen_schaden("explosiondirekt");
    for (int slot : {0, kLiegendSprite}) {
        int geaendert = 0;
        for (int px = 0; px < 32; ++px) {
            for (int py = 0; py < 32; ++py) {
                const pf::Color c = sprite_pixel(slot, px, py);
                if (px < 16) {
                    ASSERT_EQ(c, pf::rgb(0, 0, 0)) << slot << ":" << px << "," << py;
                }
                if (px >= 16 && c != kRobotFarbe) ++geaendert;
            }
        }
        EXPECT_GT(geaendert, 10) << slot;
        EXPECT_LE(geaendert, 141) << slot;
    }
}

TEST_F(Schirm, HijackRepaintsTheSideMarkForTheNewOwner) {
    test::roboter(1, "Hawk", 2, 0, 12, 10);
    G.n = 1; // the hijacker, side 2
    G.zielG = 0;
    malen_schaden("Hijack");
    for (int slot : {0, kLiegendSprite}) {
        EXPECT_EQ(sprite_pixel(slot, 16, 16), pf::rgb(0, 119, 0)) << slot;
        int geaendert = 0;
        for (int px = 0; px < 32; ++px)
            for (int py = 0; py < 32; ++py)
                if ((px - 16) * (px - 16) + (py - 16) * (py - 16) > 16 &&
                    sprite_pixel(slot, px, py) != kRobotFarbe)
                    ++geaendert;
        EXPECT_LE(geaendert, 6) << slot;
    }
}

// ---------------------------------------------------------------- pictures

TEST(Weichzeichnen, CornerAtTheOriginAveragesItsTwoNeighbours) {
    test::plattform_headless();
    ASSERT_TRUE(pf::create_picture(900, 4, 4));
    auto ziel = pf::DrawingScope::picture(900);
    pf::clear(pf::rgb(0, 0, 0));
    pf::plot(1, 0, pf::rgb(100, 40, 0));
    pf::plot(0, 1, pf::rgb(50, 0, 20));
    TK_weichzeichnen(0, 0, 2, 2, 0);
    EXPECT_EQ(pf::point(0, 0), pf::rgb(75, 20, 10));
    pf::free_picture(900);
}

class Robotbilder : public Schirm {
  protected:
    void SetUp() override {
        Schirm::SetUp();
        // Type 1 (Hawk): a grey body from row 4 down, black (transparent) around it.
        const auto koerper = [](int x, int y) {
            return (x >= 6 && x < 26 && y >= 4 && y < 28) ? pf::rgb(100, 100, 100)
                                                          : pf::rgb(0, 0, 0);
        };
        bmp_schreiben(G.mainpfadG + "bmp/rob1.bmp", 32, 32, koerper);
        bmp_schreiben(G.mainpfadG + "bmp/rob1L.bmp", 32, 32, koerper);
    }
};

TEST_F(Robotbilder, SpritesAreTintedInTheSideColourWithTheSideMark) {
    robbild_vorbereiten(0);
    ASSERT_TRUE(pf::sprite_exists(0));
    ASSERT_TRUE(pf::sprite_exists(kLiegendSprite));
    // round((0.3 * 204 + 100) / 1.3) = 124, round(100 / 1.3) = 77
    EXPECT_EQ(sprite_pixel(0, 8, 8), pf::rgb(124, 77, 77));
    EXPECT_EQ(sprite_pixel(0, 2, 2), pf::rgb(0, 0, 0));
    EXPECT_EQ(sprite_pixel(0, 16, 16), pf::rgb(204, 0, 0)); // side mark
    EXPECT_EQ(G.bild_oben[0], 12);                          // first body row 4
}

TEST_F(Robotbilder, RetroSpritesArePlainSilhouettes) {
    G.retromodus = JA;
    robbild_vorbereiten(0);
    for (int slot : {0, kLiegendSprite}) {
        EXPECT_EQ(sprite_pixel(slot, 8, 8), pf::rgb(204, 0, 0));
        EXPECT_EQ(sprite_pixel(slot, 16, 16), pf::rgb(204, 0, 0)); // no centre mark
        EXPECT_EQ(sprite_pixel(slot, 2, 2), pf::rgb(0, 0, 0));
    }
}

TEST_F(Robotbilder, MissingPicturesMakeEmptySpritesWithoutCrashing) {
    G.robart[0] = 4; // no files for type 4
    robbild_vorbereiten(0);
    EXPECT_FALSE(pf::sprite_exists(0));
    EXPECT_FALSE(pf::sprite_exists(kLiegendSprite));
    G.sichtbar[0] = -1;
    malen_spielfeld();
}

TEST_F(Robotbilder, LargeDrawingIsLoadedOnceAndMissingOnesDrawNothing) {
    const std::string datei = G.mainpfadG + "bmp/rob1_3D.bmp";
    bmp_schreiben(datei, 40, 20, [](int, int) { return pf::rgb(10, 200, 10); });
    auto schirm = pf::DrawingScope::screen();
    pf::clear(kHintergrund);
    malen_robzeichnung(0, 100, 100, 40, Rgb{0, 0, 255});
    EXPECT_EQ(pf::point(120, 120), pf::rgb(10, 200, 10));
    EXPECT_EQ(pf::point(98, 98), pf::rgb(0, 0, 255)); // the frame
    EXPECT_EQ(pf::point(100 + 80 + 1, 140 + 1), pf::rgb(0, 0, 255));

    std::filesystem::remove(datei); // cached: the second call does not read the file again
    pf::clear(kHintergrund);
    malen_robzeichnung(0, -1, 100, -1, Rgb{0, 0, 255});
    EXPECT_EQ(pf::point(1024 - 40 - 10 + 5, 105), pf::rgb(10, 200, 10));

    G.robart[0] = 2; // no picture for this type: nothing at all, not even the frame
    pf::clear(kHintergrund);
    malen_robzeichnung(0, 100, 100, 40, Rgb{0, 0, 255});
    EXPECT_FALSE(region_hat(90, 90, 120, 70, pf::rgb(0, 0, 255)));
}

} // namespace
} // namespace tk

namespace tk {
namespace {

// The weapon range is a round disc of the weapon's reach: tinted just inside it, untouched
// just outside, in every direction (a scaled 32-pixel sprite misses the diagonals by a step).
TEST_F(Schirm, WaffenreichweiteIstEineGlatteScheibe) {
    G.n = 0;
    G.wafweite[0][0] = 120;
    G.menux = G.menuy = 0;
    G.waffenradius = 1;
    G.sichtbar[0] = -1;
    malen_spielfeld();
    for (int grad = 0; grad < 360; grad += 15) {
        const double w = grad * 3.14159265358979 / 180.0;
        const auto punkt = [&](double abstand) {
            return pixel(x() + static_cast<int>(std::lround(abstand * std::cos(w))),
                         y() + static_cast<int>(std::lround(abstand * std::sin(w))));
        };
        EXPECT_NE(punkt(117), kHintergrund) << grad << " degrees, inside";
        EXPECT_EQ(punkt(123), kHintergrund) << grad << " degrees, outside";
    }
}

// A busy battle frame (robots standing, lying and flying at many angles, shadows, field smoke,
// smoke particles, clipped at the edges) is the same, pixel for pixel, with the platform's
// sprite shortcuts and without them, frame after frame.
TEST_F(Schirm, SpriteShortcutsLeaveTheBattleFrameAlone) {
    for (int i = 1; i < 12; ++i) {
        test::roboter(i, "Hawk", i % 2, 0, (i * 3) % 34, (i * 5) % 26);
        sprite_fuellen(i, pf::rgb(40 + 15 * i, 200 - 10 * i, 90));
        sprite_fuellen(i + kLiegendSprite, pf::rgb(90, 40 + 12 * i, 150));
        auto ziel = pf::DrawingScope::sprite(i);
        pf::clear(pf::rgb(0, 0, 0)); // a body with see-through corners
        pf::drawing_mode(pf::Mode::Default);
        pf::box(5, 3, 22, 26, pf::rgb(40 + 15 * i, 200 - 10 * i, 90));
    }
    for (int k = 0; k < kWafSprites; ++k) {
        ASSERT_TRUE(pf::create_sprite(kWafSprite + k, 32, 32));
        auto ziel = pf::DrawingScope::sprite(kWafSprite + k);
        pf::clear(pf::rgb(0, 0, 0));
        pf::drawing_mode(pf::Mode::Default);
        pf::circle(16, 16, 11, pf::rgb(150 + 7 * k, 150, 160 - 5 * k));
    }
    const auto vorher = std::make_unique<GameState>(G);
    const auto bilder = [&vorher](bool abkuerzungen) {
        pf::sprite_shortcuts(abkuerzungen);
        pf::seed_random(11);
        pf::delay(10000);
        G = *vorher; // blinking, counters and the frame rate as they were
        const long long jetzt = pf::elapsed_ms();
        for (int i = 0; i < 12; ++i) {
            G.sichtbar[i] = i % 5 == 4 ? -101 : -1;
            G.a[i] = 37 * i;
            G.haltung[i] = i % 4 == 3 ? 3 : (i % 3 == 2 ? 0 : 2);
        }
        G.wf[11] = 0; // at the left edge: clipped
        G.sf[11] = 0;
        rob_pixel_setzen(11);
        G.rauchteil = {};
        G.rauch_takt = 0;
        G.partikel_takt = 0;
        G.zeitnowG = 10;
        for (int f = 0; f < 6; ++f)
            G.rauch_bis[4 + f][6 + f % 3] = 1000;
        for (int i = 0; i < 100; ++i) {
            G.partikel_ende[i] = jetzt + 100000;
            G.partikel_alpha[i] = 120 + i;
            G.partikel_groesse[i] = i % 17;
            G.partikel_max[i] = 20;
            G.partikel_winkel[i] = i % 3 == 0 ? 0 : 13 * i;
            G.partikel_x[i] = (97 * i) % 1100 - 30;
            G.partikel_y[i] = 20 + (53 * i) % 620;
            G.partikel_dx[i] = i % 3 - 1;
            G.partikel_dy[i] = 1;
        }
        std::vector<pf::Color> bild;
        for (int frame = 0; frame < 4; ++frame) {
            malen_spielfeld();
            for (int y = 0; y < pf::kScreenHeight; ++y)
                for (int x = 0; x < pf::kScreenWidth; ++x)
                    bild.push_back(pixel(x, y));
        }
        pf::sprite_shortcuts(true);
        return bild;
    };
    const auto mit = bilder(true);
    const auto ohne = bilder(false);
    ASSERT_EQ(mit.size(), ohne.size());
    int anders = 0;
    std::size_t erstes = 0;
    for (std::size_t i = 0; i < mit.size(); ++i) {
        if (mit[i] == ohne[i]) continue;
        if (anders++ == 0) erstes = i;
    }
    const std::size_t seite = pf::kScreenWidth * pf::kScreenHeight;
    EXPECT_EQ(anders, 0) << "first at frame " << erstes / seite << ", x "
                         << erstes % seite % pf::kScreenWidth << ", y "
                         << erstes % seite / pf::kScreenWidth;
}

} // namespace
} // namespace tk

// ---------------------------------------------------------------- readable text

namespace tk {
namespace {

namespace pf = platform;

// Readable text on: the message window and the robot panel lie on a dark translucent backdrop;
// off: the pixels are those of the game as it always looked.
TEST(Lesehilfe, DarkBackdropOnlyWhenSwitchedOn) {
    test::neue_partie();
    test::roboter(0, "Hawk", 0, 0, 10, 10);
    G.n = 0;
    G.sichtbar[0] = -1;
    G.meG = Menu::Haupt;
    meldung("cls");
    meldung("print", "Hawk  aims with MG at  Hammer");
    meldung("print", "$Hilftext (Tasten|Keys): A/S/D/W");
    G.meldungrob = 0;
    robmeldung("cls");
    robmeldung("print", "Hawk schwankt!");
    const pf::Color schnee = pf::rgb(240, 240, 240);
    const auto malen = [&](int lesehilfe) {
        G.lesehilfe = lesehilfe;
        auto schirm = pf::DrawingScope::screen();
        pf::clear(schnee);
        meldungsfenster_malen();
        robpanel_malen();
        std::vector<pf::Color> p;
        for (int y = 0; y < pf::kScreenHeight; ++y)
            for (int x = 0; x < pf::kScreenWidth; ++x)
                p.push_back(pf::point(x, y));
        return p;
    };
    const auto aus = malen(0);
    const auto aus2 = malen(0);
    EXPECT_EQ(aus, aus2);
    const auto an = malen(1);
    const auto bei = [](const std::vector<pf::Color>& p, int x, int y) {
        return p[static_cast<std::size_t>(y * pf::kScreenWidth + x)];
    };
    // Left of the message lines: snow without the option, dark and translucent with it.
    EXPECT_EQ(bei(aus, 29, 690), schnee);
    EXPECT_LT(bei(an, 29, 690).r, 120);
    EXPECT_GT(bei(an, 29, 690).r, 40) << "translucent, not black";
    // The panel's own plate is darkened further.
    const int px = G.xpixel[0] - 1, py = G.ypixel[0] + 80;
    EXPECT_LT(bei(an, px, py).r, bei(aus, px, py).r);
    // Far from both, nothing changes; the option changed nothing else either.
    std::size_t anders = 0;
    for (std::size_t i = 0; i < an.size(); ++i)
        anders += an[i] != aus[i];
    EXPECT_LT(anders, 60000u);
    EXPECT_EQ(bei(an, 600, 300), schnee);
    G.lesehilfe = 0;
}

} // namespace
} // namespace tk
