// Two-language texts, the line buffers and the modal boxes.
#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/dialog_draw.h"
#include "presentation/floating_texts.h"
#include "tests/test_support.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

class Texts : public ::testing::Test {
  protected:
    void SetUp() override { test::neue_partie(); }
};

TEST_F(Texts, TranslatePicksTheLanguage) {
    struct Fall {
        const char* text;
        const char* deutsch;
        const char* englisch;
    };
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
    meldung("y-2");
    meldung("print", "c");
    meldung("print", "d");
    EXPECT_EQ(G.meldung[0], "c");
    EXPECT_EQ(G.meldung[1], "d");
    meldung("y-4"); // the panel's command does nothing here
    meldung("print", "e");
    EXPECT_EQ(G.meldung[2], "e");
}

TEST_F(Texts, ClsKeepsAKeyPromptAndAltMarksOldLines) {
    meldung("print", "$TasteTaste drücken");
    meldung("print", "$Hilftext hilfe");
    G.meG = "warteTasteMenu";
    meldung("cls");
    EXPECT_EQ(G.meldung[0], "$TasteTaste drücken");
    G.meG = "hauptMenu";
    meldung("alt");
    EXPECT_EQ(G.meldung[0], "$altTaste drücken");
    EXPECT_EQ(G.meldung[1], "$alt hilfe");
    meldung("alt");
    EXPECT_EQ(G.meldung[0], "$altTaste drücken");
    meldung("cls");
    EXPECT_EQ(G.meldung[0], "");
    EXPECT_EQ(G.meldungzeile, 0);
}

TEST_F(Texts, RobotPanelOnlyForAVisibleRobot) {
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    robmeldung("print", "x");
    EXPECT_EQ(G.robmeldung[0], "");
    G.meldungrob = 0;
    robmeldung("print", "x");
    robmeldung("print", "y");
    robmeldung("print", "z");
    robmeldung("y-4");
    robmeldung("print", "w");
    EXPECT_EQ(G.robmeldung[0], "w");
    G.sichtbar[0] = -99;
    robmeldung("cls");
    EXPECT_EQ(G.robmeldung[0], "w");
}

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
    platform::delay(5001);
    auto bild = platform::DrawingScope::screen();
    flugtexte_malen();
    for (const auto& f : G.flugtexte)
        EXPECT_EQ(f.ablauf, 0);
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

TEST_F(Texts, MouseBetweenButtonsChoosesNothing) {
    G.boxtext = "Frage";
    G.boxknoepfe = "/eins/zwei/drei/";
    G.boxwahl = -1;
    G.mausx = 400;
    G.mausy = 148 + 36 + 35; // in the gap below the second button
    box_treffer();
    EXPECT_EQ(G.boxwahl, -1);
    G.mausy = 148 + 36 + 10;
    box_treffer();
    EXPECT_EQ(G.boxwahl, 1);
}

TEST_F(Texts, UnansweredBoxTakesTheFirstButtonHeadless) {
    EXPECT_EQ(box_fragen("Frage", "/ja/nein/"), 0);
    EXPECT_TRUE(G.boxtext.empty());
}

} // namespace
} // namespace tk
