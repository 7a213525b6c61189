// Two-language texts, the line buffers and the modal boxes.
#include "battlefield/grid.h"
#include "core/game_state.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "presentation/dialog_draw.h"
#include "presentation/floating_texts.h"
#include "presentation/message_window.h"
#include "tests/test_support.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tk::platform::detail {
// Declared here so the test can drive the headless platform's scripted keyboard; true presses the
// key and false releases it.
void script_press_key(Key k, bool down);
}

namespace tk {
namespace {

class Texts : public ::testing::Test {
  protected:
    void SetUp() override { test::neue_partie(); }
};

// translate keeps the part before '|' of each "(...|...)" group when G.englisch is 0 and the part
// after it when -1, copying text outside groups. A group closes at the first ')' after its '|', so
// brackets before the bar stay as text: in the Rüstung case German gets "Rüstung ( vorn / hinten
// )", English gets "Armor ( font / back ", and " :   ( " follows both.
TEST_F(Texts, TranslatePicksTheLanguage) {
    struct Fall {
        const char* text;
        const char* deutsch;
        const char* englisch;
    };
    // The bracket with no bar, the plain text and the unclosed "(a|b" come back unchanged in both
    // languages.
    const Fall faelle[] = {
        {"(Spieler|Player) ", "Spieler ", "Player "},
        {"  [(Warscheinlichkeit|Probability):", "  [Warscheinlichkeit:", "  [Probability:"},
        {"  (Gruppenfeuer|group fire) (auf|at)", "  Gruppenfeuer auf", "  group fire at"},
        {"Smoke100 (2)", "Smoke100 (2)", "Smoke100 (2)"},
        {"(Rüstung ( vorn / hinten )|Armor ( font / back ) :   ( ",
         "Rüstung ( vorn / hinten ) :   ( ", "Armor ( font / back  :   ( "},
        {"no group", "no group", "no group"},
        {"(a|b", "(a|b", "(a|b"},
    };
    for (const Fall& f : faelle) {
        G.englisch = 0;
        EXPECT_EQ(translate(f.text), f.deutsch) << f.text;
        G.englisch = -1;
        EXPECT_EQ(translate(f.text), f.englisch) << f.text;
    }
}

// Twelve groups are more than translate accepts without complaint: it writes the overflow message
// into G.fehlertext yet still translates every group, giving twelve 'b's.
TEST_F(Texts, ManyGroupsSetTheErrorLineButStillTranslate) {
    std::string t;
    for (int i = 0; i < 12; ++i)
        t += "(a|b)";
    G.englisch = -1;
    EXPECT_EQ(translate(t), std::string(12, 'b'));
    EXPECT_EQ(G.fehlertext, "Fehler!!!  überlauf translate");
}

TEST_F(Texts, PrintingScrollsAndBackingUpOverwrites) {
    for (int i = 1; i <= 7; ++i)
        meldung("print", "line " + std::to_string(i));
    EXPECT_EQ(G.meldung[0], "line 2");
    EXPECT_EQ(G.meldung[5], "line 7");

    meldung("CLS");
    meldung("print", "a");
    meldung("print", "b");
    // "y-2" moves the print position back two lines, so c and d overwrite a and b instead of
    // following them.
    meldung("y-2");
    meldung("print", "c");
    meldung("print", "d");
    EXPECT_EQ(G.meldung[0], "c");
    EXPECT_EQ(G.meldung[1], "d");
    meldung("y-4"); // the panel's command does nothing here
    meldung("print", "e");
    EXPECT_EQ(G.meldung[2], "e");
}

// A line starting "$Taste" survives cls while the menu waits for a key. "alt" rewrites the marker
// after '$' ("$TasteTaste drücken" becomes "$altTaste drücken", "$Hilftext hilfe" becomes "$alt
// hilfe"), and a second "alt" leaves such lines alone.
TEST_F(Texts, ClsKeepsAKeyPromptAndAltMarksOldLines) {
    meldung("print", "$TasteTaste drücken");
    meldung("print", "$Hilftext hilfe");
    G.meG = Menu::WarteTaste;
    meldung("cls");
    EXPECT_EQ(G.meldung[0], "$TasteTaste drücken");
    G.meG = Menu::Haupt;
    meldung("alt");
    EXPECT_EQ(G.meldung[0], "$altTaste drücken");
    EXPECT_EQ(G.meldung[1], "$alt hilfe");
    meldung("alt");
    EXPECT_EQ(G.meldung[0], "$altTaste drücken");
    // In the main menu cls clears the kept line too and puts the write position back to 0.
    meldung("cls");
    EXPECT_EQ(G.meldung[0], "");
    EXPECT_EQ(G.meldungzeile, 0);
}

TEST_F(Texts, RobotPanelOnlyForAVisibleRobot) {
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    // G.meldungrob does not yet name robot 0, so this print leaves the panel empty.
    robmeldung("print", "x");
    EXPECT_EQ(G.robmeldung[0], "");
    G.meldungrob = 0;
    robmeldung("print", "x");
    robmeldung("print", "y");
    robmeldung("print", "z");
    robmeldung("y-4");
    robmeldung("print", "w");
    EXPECT_EQ(G.robmeldung[0], "w");
    // With sichtbar at -99 the panel ignores commands, so cls leaves w standing.
    G.sichtbar[0] = -99;
    robmeldung("cls");
    EXPECT_EQ(G.robmeldung[0], "w");
}

// flugtext writes into a ring, so the 22nd text lands in slot 0; the default mode gives dx 1, dy
// -1 and "speed" gives dx -2.
TEST_F(Texts, FloatingTextsRingAndExpire) {
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    G.zielG = 0;
    for (int i = 0; i < 22; ++i)
        flugtext("", "t" + std::to_string(i));
    EXPECT_EQ(G.flugtexte[0].text, "t21"); // the oldest was overwritten
    EXPECT_EQ(G.flugtexte[0].dx, 1);
    EXPECT_EQ(G.flugtexte[0].dy, -1);
    flugtext("speed", "fast");
    EXPECT_EQ(G.flugtexte[1].dx, -2);
    // The virtual clock moves 5001 ms on, and the next drawing pass marks every text expired.
    platform::delay(5001);
    auto bild = platform::DrawingScope::screen();
    flugtexte_malen();
    for (const auto& f : G.flugtexte)
        EXPECT_EQ(f.ablauf, 0);
}

// Group fire: the texts rising from one robot do not cover each other; another robot's text
// starts at its own robot.
TEST_F(Texts, FloatingTextsOfOneRobotDoNotPileUp) {
    test::roboter(0, "Hammer", 0, 0, 10, 10);
    test::roboter(1, "Hawk", 1, 0, 20, 10);
    for (const char* modus : {"", "speed"}) {
        SCOPED_TRACE(modus);
        // Each mode starts from an empty ring with the write index at 0, so the four texts fill
        // slots 0 to 3 in order.
        for (auto& f : G.flugtexte)
            f = FlugText{};
        G.flugtext_naechster = 0;
        G.zielG = 0;
        for (const char* t : {"Cömputer Dämage", "Gyro Dämage", "Sensor Dämage"})
            flugtext(modus, t);
        G.zielG = 1;
        flugtext(modus, "Engine");
        const auto& f = G.flugtexte;
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                // Two boxes are apart when one ends left of, right of, above or below the other;
                // touching edges count as apart.
                const bool getrennt =
                    f[i].x + f[i].breite <= f[j].x || f[j].x + f[j].breite <= f[i].x ||
                    f[i].y + f[i].hoehe <= f[j].y || f[j].y + f[j].hoehe <= f[i].y;
                EXPECT_TRUE(getrennt) << i << " " << j;
            }
        EXPECT_EQ(f[3].y, G.ypixel[1]); // the other robot's first text starts at its robot
        flugtext(modus, "Engine 2");    // and its second moves back, not the first
        EXPECT_EQ(f[3].y, G.ypixel[1]);
        EXPECT_GT(f[4].y, f[3].y);
    }
}

// The smallest box holding every pixel of colour c in the window.
struct Rahmen {
    // These start values mean "nothing found": x1 stays -1 when no pixel matches, which the tests
    // check as x1 < 0, and 1 << 20 lies beyond any screen coordinate, so the first match replaces
    // it.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int breite() const { return x1 - x0 + 1; }
};
// Scans every pixel of the w by h window at (x, y) with platform::point and widens the box to each
// pixel equal to c.
Rahmen umriss(int x, int y, int w, int h, platform::Color c) {
    Rahmen r;
    for (int i = x; i < x + w; ++i)
        for (int j = y; j < y + h; ++j)
            if (platform::point(i, j) == c) {
                r.x0 = std::min(r.x0, i), r.y0 = std::min(r.y0, j);
                r.x1 = std::max(r.x1, i), r.y1 = std::max(r.y1, j);
            }
    return r;
}

// Ten wide letters widen the gap between the two fonts' widths; the white box must lie closer to
// the Small7 width than to Small9, and no pixel near the text may carry side 0's colour.
TEST_F(Texts, FloatingTextsAreWhiteInTheLabelFont) {
    test::roboter(0, "Hawk", 0, 0, 10, 10); // side 0: red
    G.zielG = 0;
    const std::string t = "WWWWWWWWWW";
    flugtext("", t);
    auto bild = platform::DrawingScope::screen();
    platform::clear(platform::rgb(0, 0, 0));
    flugtexte_malen();
    const auto& f = G.flugtexte[0];
    const Rahmen weiss = umriss(f.x - 5, f.y - 5, 200, 30, platform::rgb(255, 255, 255));
    ASSERT_GT(weiss.x1, 0) << "no white text";
    const Rgb seite = G.spielerfarbe[0];
    EXPECT_LT(umriss(f.x - 5, f.y - 5, 200, 30, platform::rgb(seite.r, seite.g, seite.b)).x1, 0);
    platform::drawing_font(platform::Font::Small7);
    const int klein = platform::text_width(t);
    platform::drawing_font(platform::Font::Small9);
    const int normal = platform::text_width(t);
    // With equal widths the comparison below could not tell the fonts apart.
    ASSERT_NE(klein, normal);
    EXPECT_LT(std::abs(weiss.breite() - klein), std::abs(weiss.breite() - normal))
        << weiss.breite() << " wide: label font " << klein << ", normal " << normal;
}

// The screen is cleared to black first, so black inside the side-coloured box would mean text
// drawn in black; the box is sought 5 pixels below the playing field, from x 31.
TEST_F(Texts, AKeyPromptIsWrittenInTheBackgroundColourOnTheSideColour) {
    test::roboter(0, "Hawk", 0, 0, 10, 10);
    G.n = 0;
    G.meG = Menu::Keins;
    meldung("cls");
    meldung("print", "$Taste  press Key ");
    auto bild = platform::DrawingScope::screen();
    platform::clear(platform::rgb(0, 0, 0));
    meldungsfenster_malen();
    const Rgb h = G.hintergrundfarbe;
    const Rgb s = G.spielerfarbe[0];
    const int y0 = spielfeld_unten + 5;
    const Rahmen box = umriss(31, y0, 200, 15, platform::rgb(s.r, s.g, s.b));
    ASSERT_GT(box.breite(), 20) << "the side box";
    const Rahmen text =
        umriss(box.x0, box.y0, box.breite(), box.y1 - box.y0 + 1, platform::rgb(h.r, h.g, h.b));
    EXPECT_GT(text.breite(), 10) << "the text in the background colour";
    EXPECT_LT(umriss(box.x0, box.y0, box.breite(), box.y1 - box.y0 + 1, platform::rgb(0, 0, 0)).x1,
              0)
        << "no black text on the box";
}

TEST_F(Texts, LeftAltAndF4EndTheProgramFromABoxOrAList) {
    const auto halten = [](bool unten) {
        platform::detail::script_press_key(platform::Key::LeftAlt, unten);
        platform::detail::script_press_key(platform::Key::F4, unten);
    };
    halten(true);
    EXPECT_THROW(box_fragen("Frage", "/ja/nein/"), ProgrammEnde);
    halten(true);
    G.liste[0][0] = "Liste";
    G.liste[0][1] = "eins";
    G.listenzeilen = 1;
    G.listenbreite = 300;
    EXPECT_THROW(liste_warten(), ProgrammEnde);
    // After both keys are released, examine_keyboard reads the new key state, and box_fragen
    // returns its usual headless answer.
    halten(false);
    platform::examine_keyboard();
    G.boxtext.clear();
    EXPECT_EQ(box_fragen("Frage", "/ja/nein/"), 0) << "without the keys the box waits as usual";
}

TEST_F(Texts, MessageBoxWithThreeButtonsIs162High) {
    G.boxtext = "Frage";
    G.boxknoepfe = "/eins/zwei/drei/";
    G.mausx = 0;
    G.mausy = 0;
    {
        auto bild = platform::DrawingScope::screen();
        platform::clear(platform::rgb(0, 0, 0));
        box_malen();
    }
    auto bild = platform::DrawingScope::screen();
    // The white outline runs from y 98 to 98 + 162 - 1.
    EXPECT_EQ(platform::point(500, 98), platform::rgb(255, 255, 255));
    EXPECT_EQ(platform::point(500, 98 + 161), platform::rgb(255, 255, 255));
    EXPECT_NE(platform::point(500, 98 + 162), platform::rgb(255, 255, 255));
}

// At y 148 + 36 + 10 = 194 the mouse hits row 1, the second button counted from 0; at 219 it is in
// the gap and nothing is chosen.
TEST_F(Texts, MouseBetweenButtonsChoosesNothing) {
    G.boxtext = "Frage";
    G.boxknoepfe = "/eins/zwei/drei/";
    G.mausx = 400;
    G.mausy = 148 + 36 + 35; // in the gap below the second button
    EXPECT_FALSE(box_treffer());
    G.mausy = 148 + 36 + 10;
    EXPECT_TRUE(box_treffer());
    EXPECT_EQ(G.boxzeile, 1);
}

// With no player answering, box_fragen returns 0, the first button, and clears the box text.
TEST_F(Texts, UnansweredBoxTakesTheFirstButtonHeadless) {
    EXPECT_EQ(box_fragen("Frage", "/ja/nein/"), 0);
    EXPECT_TRUE(G.boxtext.empty());
}

} // namespace
} // namespace tk
