// The list of delayed events.
#include "battlefield/grid.h"
#include "core/events.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "presentation/event_markers.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace tk {
namespace {

class Events : public ::testing::Test {
  protected:
    // Each test starts from a new game with the clock at 0, so the due values given to add compare
    // directly with G.zeitnowG.
    void SetUp() override {
        test::neue_partie();
        G.zeitnowG = 0;
    }
    // Adds an event due at clock faellig carrying the values 3, 4, 5, 6 and 0; the test stops
    // unless ev_main returns 0.
    static void add(const std::string& name, int faellig) {
        ASSERT_EQ(ev_main(faellig, "ADD", name, "note", 3, 4, 5, 6, 0), 0);
    }
    // The slot to delete is passed through G.ev_nrG, not as an argument, and ev_main sets G.ev_nrG
    // back to -1 afterwards.
    static void loeschen(int slot) {
        G.ev_nrG = slot;
        ev_main(0, "EVENTLOSCHEN");
        EXPECT_EQ(G.ev_nrG, -1);
    }
};

TEST_F(Events, DeletedSlotIsReusedAndOthersStay) {
    add("A", 10);
    add("B", 20);
    add("C", 30);
    loeschen(0);
    EXPECT_EQ(G.ev_name[0], "");
    EXPECT_EQ(G.ev_zeit[0], kOutOfGame);
    EXPECT_EQ(G.ev_wert[0][1], -1);
    EXPECT_EQ(G.ev_name[1], "B");
    EXPECT_EQ(G.ev_name[2], "C");
    EXPECT_EQ(G.ev_anzahl, 2);
    // Slot 0 was freed while B and C kept their slots, so the next add fills slot 0, as D's value
    // 5 shows.
    add("D", 40);
    EXPECT_EQ(G.ev_name[0], "D");
    EXPECT_EQ(G.ev_wert[0][3], 5);
}

TEST_F(Events, DeletingBelowTheTopMovesTheTopEventDown) {
    add("A", 10);
    add("B", 20);
    add("C", 30);
    loeschen(0); // B and C stay in slots 1 and 2; slot 2 is now slot ev_anzahl
    ASSERT_EQ(G.ev_anzahl, 2);
    // Slot 1 lies below the top slot 2, so C, due at 30, moves down into slot 1, and the search at
    // clock 30 finds it there.
    loeschen(1);
    EXPECT_EQ(G.ev_name[1], "C");
    EXPECT_EQ(G.ev_zeit[1], 30);
    EXPECT_EQ(G.ev_name[2], "");
    EXPECT_EQ(G.ev_anzahl, 1);
    G.zeitnowG = 30;
    EXPECT_EQ(ev_main(0, "EVENTSUCHEN"), 1);
}

TEST_F(Events, DueEventsAreFoundInSlotOrderFromTheirClockValue) {
    add("A", 100);
    add("B", 100);
    // An event is due once the clock reaches its value: at 99 nothing is due (-1); at 100 both
    // are, and the lower slot 0 comes first.
    G.zeitnowG = 99;
    EXPECT_EQ(ev_main(0, "EVENTSUCHEN"), -1);
    G.zeitnowG = 100;
    EXPECT_EQ(ev_main(0, "EVENTSUCHEN"), 0);
    loeschen(0);
    EXPECT_EQ(ev_main(0, "EVENTSUCHEN"), 1);
    // An unknown command returns 0.
    EXPECT_EQ(ev_main(0, "QUATSCH"), 0);
}

TEST_F(Events, FullListRefusesEveryOperation) {
    // Ninety-nine adds fill the list; while it is full, add, search and delete each return -2 and
    // the count stays 99.
    for (int i = 0; i < 99; ++i)
        add("E_OrbitStrike", 500 + i);
    EXPECT_EQ(G.ev_anzahl, 99);
    EXPECT_TRUE(G.fehlertext.empty());
    EXPECT_EQ(ev_main(600, "ADD", "E_Angriff"), -2);
    EXPECT_EQ(G.fehlertext,
              "kann EVENT E_Angriff nicht anlegen ev_main: maximale Anzal von 99 erreicht !!!");
    G.zeitnowG = 1000;
    EXPECT_EQ(ev_main(0, "EVENTSUCHEN"), -2);
    G.ev_nrG = 0;
    EXPECT_EQ(ev_main(0, "EVENTLOSCHEN"), -2);
    EXPECT_EQ(G.ev_anzahl, 99);
}

// Pixels of a picture after drawing into it.
template <class F> std::vector<platform::Color> bild(F malen) {
    // Draws into picture 9001 (120 by 60, cleared white) and reads every pixel row by row before
    // the drawing scope closes and the picture is freed.
    constexpr int kSlot = 9001;
    platform::create_picture(kSlot, 120, 60);
    std::vector<platform::Color> pixel;
    {
        const auto scope = platform::DrawingScope::picture(kSlot);
        platform::clear(platform::rgb(255, 255, 255));
        malen();
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 120; ++x)
                pixel.push_back(platform::point(x, y));
    }
    platform::free_picture(kSlot);
    return pixel;
}

TEST_F(Events, MarkerCountsDownToTheStrike) {
    // Field (1, 1) has its centre at (68, 44).
    ASSERT_EQ(feld_xpixel(1, 1), 68);
    G.zeitnowG = 50;
    // Added at clock 50 and due at 80 on field (1, 1), the strike is 30 clocks away.
    ASSERT_EQ(ev_main(80, "ADD", "E_OrbitStrike", "", 1, 1, 0, 0, 0), 0);
    const auto referenz = [](const std::string& text) {
        return bild([&] {
            platform::drawing_mode(platform::Mode::Transparent);
            platform::drawing_font(platform::Font::Small9);
            // The expected marker: a black shadow one pixel down and right, under orange text in
            // the small font, both offset from the field centre.
            platform::draw_text(68 - 9, 44 - 9, text, platform::rgb(0, 0, 0));
            platform::draw_text(68 - 10, 44 - 10, text, platform::rgb(240, 126, 15));
        });
    };
    const auto marke = [] { return bild([] { ereignisziele_malen(); }); };
    // The marker reads clock minus due time: 50 - 80 gives OS:-30, and at clock 79 it reads OS:-1.
    EXPECT_EQ(marke(), referenz("OS:-30"));
    EXPECT_NE(marke(), referenz("OS:-31"));
    G.zeitnowG = 79;
    EXPECT_EQ(marke(), referenz("OS:-1"));
}

} // namespace
} // namespace tk
