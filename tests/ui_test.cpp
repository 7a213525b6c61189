// The command menu, the key reader, the game menu, settings, cheats and the pauses.

#include "computer/computer_turn.h"
#include "core/game_state.h"
#include "core/saved_game.h"
#include "core/settings_file.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "presentation/message_window.h"
#include "tests/test_support.h"
#include "ui/command_menu.h"
#include "ui/game_menu.h"
#include "ui/gamepad_hint.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The headless platform's input script; tests load their own scripts between cases.
namespace tk::platform::detail {
bool script_load(const std::string& path);
}

namespace tk {
namespace {

// Feeds the headless platform with script lines ("key d", "click X Y", ...).
void skript(const std::vector<std::string>& zeilen) {
    const std::string pfad = test::temp_ordner() + "eingabe.txt";
    {
        std::ofstream aus(pfad);
        for (const auto& z : zeilen)
            aus << z << "\r\n";
    }
    ASSERT_TRUE(platform::detail::script_load(pfad));
}

// Centre of button k of the message box.
std::string box_klick(int k) {
    return "click 500 " + std::to_string(148 + 36 * k + 17);
}

class Menue : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_partie();
        test::bildschirm_anschliessen();
        skript({});
        test::roboter(0, "Hawk", 0, 0, 5, 5);
        test::roboter(1, "Hawk", 1, 0, 10, 5);
        G.zielmenugitter_startG[0][0] = 0;
        G.zielmenugitter_startG[1][0] = 1;
        G.zeitnowG = 0;
        G.n = 0;
    }

    // One menu pass with the entry under the cursor chosen as given.
    std::string waehle(const std::string& menu, int x, int y = 0,
                       const std::string& taste = "space") {
        G.meG = menu_aus_wort(menu).value();
        const bool sofort = xmenu_aufbau();
        if (!sofort) {
            G.menux = x;
            G.menuy = y;
            G.taste = taste;
        }
        const std::optional<Menu> naechstes = xmenu_ausfuehren();
        if (!naechstes) return "";
        G.meG = *naechstes;
        return wort(*naechstes);
    }
};

TEST_F(Menue, HauptUndMoveMenue) {
    struct Fall {
        std::string menu;
        int haltung;
        int spalte;
        std::string naechstes;
        int zeit;
        std::string befehl;
    };
    const std::vector<Fall> faelle = {
        {"hauptMenu", 2, 0, "waffenwahlMenu", 0, ""},
        {"hauptMenu", 2, 1, "moveMenu", 0, ""},
        {"hauptMenu", 0, 1, "waitmoveMenu", 0, "standing up"},
        {"hauptMenu", 2, 2, "ENDE", 10, ""},
        {"hauptMenu", 2, 3, "ENDE", 30, ""},
        {"hauptMenu", 2, 4, "extrasMenu", 0, ""},
        {"hauptMenu", 2, 5, "statusMenu", 0, ""},
        {"moveMenu", 2, 0, "waitmoveMenu", 0, "turning left"},
        {"moveMenu", 2, 1, "waitmoveMenu", 0, "running"},
        {"moveMenu", 2, 2, "waitmoveMenu", 0, "turning right"},
        {"moveMenu", 2, 3, "waitmoveMenu", 0, "walking"},
        {"moveMenu", 2, 4, "waitmoveMenu", 0, "walking backward"},
        {"moveMenu", 3, 5, "waitmoveMenu", 0, "landing"},
        {"statusMenu", 2, 0, "ENDE", 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.menu + " " + std::to_string(f.spalte));
        G.haltung[0] = f.haltung;
        G.zeit[0] = 0;
        G.befehlmove[0] = Befehl::Keiner;
        G.zeitmove[0] = 0;
        EXPECT_EQ(waehle(f.menu, f.spalte), f.naechstes);
        EXPECT_EQ(G.zeit[0], f.zeit);
        EXPECT_EQ(wort(G.befehlmove[0]), f.befehl);
        if (!f.befehl.empty()) {
            EXPECT_GT(G.zeitmove[0], G.zeit[0]);
        }
    }
}

TEST_F(Menue, LiegenderRoboterZeigtAufstehen) {
    G.haltung[0] = 0;
    G.meG = Menu::Haupt;
    xmenu_aufbau();
    EXPECT_NE(G.meldung[2].find("stand up"), std::string::npos);
    EXPECT_EQ(G.menux, 1);
    EXPECT_EQ(G.menuxmax, 5);
}

TEST_F(Menue, StationaererRoboterDrehtNur) {
    test::roboter(0, "M.R.M.Launcher", 0, 0, 5, 5);
    G.meG = Menu::Move;
    xmenu_aufbau();
    EXPECT_NE(G.meldung[2].find("left/---/right/"), std::string::npos);
    EXPECT_EQ(G.menuxmax, 2);
    EXPECT_EQ(waehle("moveMenu", 1), ""); // "---" does nothing
    EXPECT_TRUE(G.befehlmove[0] == Befehl::Keiner);
    EXPECT_EQ(waehle("moveMenu", 2), "waitmoveMenu");
    EXPECT_EQ(G.befehlmove[0], Befehl::DrehungRechts);
}

TEST_F(Menue, WartenAufDenZug) {
    G.befehlmove[0] = Befehl::Gehen;
    G.zeitmove[0] = 25;
    G.zeit[0] = 5;
    EXPECT_EQ(waehle("waitmoveMenu", 1), "ENDE");
    EXPECT_EQ(G.zeit[0], 25); // waits until the move is due

    G.zeit[0] = 40; // the move is overdue: no time goes back
    EXPECT_EQ(waehle("waitmoveMenu", 1), "ENDE");
    EXPECT_EQ(G.zeit[0], 40);
    EXPECT_EQ(G.hinweistext, "TK_Xmenu WAITMOVE FEHLER zeit>zeitmove");

    EXPECT_EQ(waehle("waitmoveMenu", 4), "ENDE"); // stop
    EXPECT_EQ(G.zeit[0], 43);
    EXPECT_TRUE(G.befehlmove[0] == Befehl::Keiner);
    EXPECT_EQ(waehle("waitmoveMenu", 0), "waffenwahlMenu");
}

TEST_F(Menue, WaffenwahlMitZiffernUndCancel) {
    // Digit 2 twice selects and unselects slot 1.
    G.meG = Menu::Waffenwahl;
    xmenu_aufbau();
    EXPECT_EQ(G.zahltaste, 105);
    EXPECT_EQ(G.menuymax, 4); // the "cancel" slot
    G.taste = "zahl1-7";
    G.zahltaste = 2;
    EXPECT_EQ(xmenu_ausfuehren(), std::nullopt);
    EXPECT_EQ(G.wafwahl[1], 1);
    xmenu_aufbau();
    G.zahltaste = 2;
    xmenu_ausfuehren();
    EXPECT_EQ(G.wafwahl[1], 0);

    // A weapon still recycling cannot be selected, neither by digit nor by cursor.
    G.wafbereit[0][2] = 50;
    xmenu_aufbau();
    G.zahltaste = 3;
    xmenu_ausfuehren();
    EXPECT_EQ(G.wafwahl[2], 0);
    EXPECT_EQ(waehle("waffenwahlMenu", 0, 2), "");

    // Cancel with marks clears them and ends the turn without time.
    G.wafwahl[0] = 1;
    EXPECT_EQ(waehle("waffenwahlMenu", 0, 4), "ENDE");
    EXPECT_EQ(G.wafwahl[0], 0);
    EXPECT_EQ(G.zeit[0], 0);
    EXPECT_EQ(G.zahltaste, 9999);
}

TEST_F(Menue, EinzelschussTrifftMitMogelwort) {
    ASSERT_EQ(waehle("waffenwahlMenu", 0, 0), "zielwahlMenu");
    EXPECT_EQ(G.gruppenfeuer, 0);
    // The enemy column comes first; the own robots are listed last.
    G.meG = Menu::Zielwahl;
    xmenu_aufbau();
    EXPECT_EQ(G.zielmenugitter[0][0], 1);
    EXPECT_EQ(G.zielmenugitter[1][0], 0);
    G.menux = 0;
    G.menuy = 0;
    ASSERT_EQ(xmenu_ausfuehren(), Menu::NextWaffe);
    G.meG = Menu::NextWaffe;
    EXPECT_EQ(G.n2, 1);
    EXPECT_EQ(G.zielrob[0], 1);
    ASSERT_EQ(waehle("NextWaffeMenu", 0), "attackvorgabeMenu") << G.schuss_ablehnung;
    EXPECT_EQ(G.wafnr, 0);

    G.a[0] = 0;
    G.mogelwort = "armvoU20";
    G.meG = Menu::Attackvorgabe;
    EXPECT_FALSE(xmenu_aufbau()); // a single shot waits for a key
    EXPECT_EQ(G.zahltaste, 107);  // a visible robot can be aimed at
    EXPECT_NE(G.meldung[0].find("zielt mit L.R.Laser"), std::string::npos) << G.meldung[0];
    G.taste = "space";
    EXPECT_EQ(xmenu_ausfuehren(), Menu::NextWaffe);
    EXPECT_EQ(G.schaden_tab[0][0], 1); // the hit is recorded for the damage after the action
    EXPECT_EQ(G.zielzone, -1);
    EXPECT_EQ(G.a[0], 0);
    EXPECT_TRUE(G.mogelwort.empty());
    EXPECT_EQ(waehle("NextWaffeMenu", 0), "ENDE");
    EXPECT_EQ(G.zeit[0], 10); // 6 for the target, 4 for the weapon
}

TEST_F(Menue, GruppenfeuerWartetNurBeimErstenSchuss) {
    G.wafwahl[0] = G.wafwahl[1] = 1;
    ASSERT_EQ(waehle("waffenwahlMenu", 0, 2), "zielwahlMenu"); // the third joins by the cursor
    G.wafwahl[2] = 1;
    EXPECT_EQ(G.gruppenfeuer, 2);
    ASSERT_EQ(waehle("zielwahlMenu", 0, 0), "NextWaffeMenu");
    std::vector<bool> wartet;
    for (int schritt = 0; schritt < 20 && G.meG != Menu::Ende; ++schritt) {
        const Menu menu = G.meG; // the menu named by the previous choice
        const bool sofort = xmenu_aufbau();
        if (menu == Menu::Attackvorgabe) wartet.push_back(!sofort);
        G.taste = "space";
        if (const std::optional<Menu> naechstes = xmenu_ausfuehren()) G.meG = *naechstes;
    }
    EXPECT_EQ(G.meG, Menu::Ende);
    EXPECT_EQ(wartet, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(G.zeit[0], 6 + 3 * 4);
    EXPECT_NE(G.meldung[0].find("Gruppenfeuer auf"), std::string::npos);
}

TEST_F(Menue, GezielterSchuss) {
    G.wafwahl[0] = 1;
    G.n2 = 1;
    G.meG = Menu::Attackvorgabe;
    ASSERT_FALSE(xmenu_aufbau());
    for (int z = 0; z < 7; ++z)
        EXPECT_LE(G.zielchancen[z], 91);
    EXPECT_LE(G.schuss_chance, 95);
    G.taste = "zahl1-7";
    G.zahltaste = 3;
    G.mogelwort = "armvoU20";
    const long long start = platform::elapsed_ms();
    EXPECT_EQ(xmenu_ausfuehren(), Menu::NextWaffe);
    EXPECT_GE(platform::elapsed_ms() - start, 3000); // the count-down of three seconds
    EXPECT_EQ(G.zielzone, 2);
    EXPECT_EQ(G.schaden_tab[0][2], 2);
    EXPECT_NE(G.meldung[0].find("gezielter Schuss auf"), std::string::npos) << G.meldung[0];

    // A robot hidden by the fog cannot be aimed at.
    G.sichtbar[1] = -99;
    G.zahltaste = 9999;
    meldung("cls");
    xmenu_aufbau();
    EXPECT_EQ(G.zahltaste, 9999);
    EXPECT_NE(G.meldung[0].find("Koordinaten"), std::string::npos) << G.meldung[0];
}

TEST_F(Menue, ZielmenueBleibtOffenOhneGueltigesZiel) {
    test::roboter(2, "Hawk", 1, 0, 12, 5);
    test::roboter(3, "Rabbit", 1, 0, 14, 5);
    G.zielmenugitter_startG[1][1] = 2;
    G.zielmenugitter_startG[1][2] = 3;
    G.zeit[2] = kOutOfGame;
    G.tarnschirm[3] = -1;
    G.wafwahl[0] = 1;
    struct Fall {
        int x, y;
        std::string naechstes;
    };
    for (const Fall& f :
         {Fall{0, 3, ""}, Fall{0, 1, ""}, Fall{0, 2, ""}, Fall{0, 0, "NextWaffeMenu"}}) {
        SCOPED_TRACE(std::to_string(f.x) + "/" + std::to_string(f.y));
        EXPECT_EQ(waehle("zielwahlMenu", f.x, f.y), f.naechstes);
    }
    EXPECT_EQ(G.zeit[0], 6);

    // The wreck is not offered at all; the cloaked robot is, with the reason beside it, and
    // the reason tells no more than that it is cloaked.
    G.meG = Menu::Zielwahl;
    xmenu_aufbau();
    EXPECT_EQ(G.zielmenugitter[0][0], 1);
    EXPECT_EQ(G.zielmenugitter[0][1], 3);
    EXPECT_EQ(G.zielmenugitter[0][2], -1);
    for (const int sprache : {0, -1}) {
        G.englisch = sprache;
        G.menux = 0;
        G.menuy = 1;
        auto schirm = platform::DrawingScope::screen();
        platform::trace_texts(true);
        meldungsfenster_malen();
        platform::trace_texts(false);
        std::string grund;
        for (const platform::DrawnText& d : platform::traced_texts())
            if (d.text.find(sprache ? "cloaked" : "getarnt") != std::string::npos) grund = d.text;
        EXPECT_FALSE(grund.empty()) << sprache;
        EXPECT_EQ(grund.find("Rabbit"), std::string::npos) << grund;
        G.menuy = 0; // a robot that can be chosen has no reason
        platform::trace_texts(true);
        meldungsfenster_malen();
        platform::trace_texts(false);
        for (const platform::DrawnText& d : platform::traced_texts())
            EXPECT_EQ(d.text.find("cannot"), std::string::npos) << d.text;
    }
    G.englisch = 0;
}

TEST_F(Menue, FeldAlsZiel) {
    G.wafwahl[0] = 1;
    G.meG = Menu::Zielwahl;
    xmenu_aufbau();
    G.zielfeld_wf = 8;
    G.zielfeld_sf = 6;
    EXPECT_EQ(xmenu_ausfuehren(), Menu::NextWaffe);
    EXPECT_EQ(G.n2, 2); // the coordinate point after the last robot
    EXPECT_EQ(G.wf[2], 8);
    EXPECT_EQ(G.sf[2], 6);
    EXPECT_EQ(G.xpixel[2], 26 + 8 * 28);
    EXPECT_EQ(G.ypixel[2], 20 + 6 * 24);

    G.zielfeld_wf = 10; // a robot stands there
    G.zielfeld_sf = 5;
    xmenu_ausfuehren();
    EXPECT_EQ(G.n2, 1);
}

TEST_F(Menue, DerevuzuWirdGebucht) {
    test::roboter(0, "Elefant", 0, 0, 5, 5);
    G.wafwahl[0] = 1;
    EXPECT_EQ(waehle("zielwahlMenu", 0, 0), "ENDE");
    EXPECT_EQ(G.zeit[0], 20);
    EXPECT_EQ(G.ev_name[0], "E_Angriff");
    EXPECT_EQ(G.ev_zeit[0], 20);
    EXPECT_EQ(G.wafwahl[0], 0);
}

TEST_F(Menue, AbgelehnterSchuss) {
    G.a[0] = 180; // the target lies behind
    G.wafwahl[0] = 1;
    G.n2 = 1;
    ASSERT_EQ(waehle("NextWaffeMenu", 0), "attackmessageMenu");
    G.meG = Menu::Attackmessage;
    xmenu_aufbau();
    bool gefunden = false;
    for (const auto& z : G.meldung)
        gefunden |= z.find("L.R.Laser: ") != std::string::npos;
    EXPECT_TRUE(gefunden);
    G.ziel_xpixel = 7;
    EXPECT_EQ(xmenu_ausfuehren(), Menu::NextWaffe);
    EXPECT_EQ(G.ziel_xpixel, -1);
    EXPECT_EQ(G.zeit[0], 4); // the weapon's 4 units stay charged
}

TEST_F(Menue, ExtrasMenue) {
    G.extras[0] = {"SpeedJump90 (0)", "StatusSpy", "Hijack", "TarnSchirm", "cancel"};
    G.tarnbereit[0] = 12;
    G.meG = Menu::Extras;
    xmenu_aufbau();
    EXPECT_EQ(G.menuxmax, 4);
    EXPECT_NE(G.meldung[2].find("/n.a. (12 s)/cancel/"), std::string::npos) << G.meldung[2];

    EXPECT_EQ(waehle("extrasMenu", 0), "ENDE");
    EXPECT_TRUE(G.extra.empty()); // no jumps left
    EXPECT_EQ(waehle("extrasMenu", 3), "ENDE");
    EXPECT_EQ(G.extra, "TarnSchirm");
    G.extra.clear();
    EXPECT_EQ(waehle("extrasMenu", 4), "ENDE");
    EXPECT_TRUE(G.extra.empty());

    // StatusSpy: an empty cell keeps the target menu, a robot shows its status for 3 units.
    EXPECT_EQ(waehle("extrasMenu", 1), "zielwahlMenu2");
    EXPECT_EQ(waehle("zielwahlMenu2", 3, 3), "");
    EXPECT_EQ(waehle("zielwahlMenu2", 0, 0), "extras_StatusSpyMenu");
    EXPECT_EQ(G.n2, 1);
    EXPECT_EQ(waehle("extras_StatusSpyMenu", 0), "ENDE");
    EXPECT_EQ(G.zeit[0], 3);

    EXPECT_EQ(waehle("extrasMenu", 2), "zielwahlMenu3");
    EXPECT_EQ(waehle("zielwahlMenu3", 0, 0), "ENDE");
    EXPECT_EQ(G.extra, "Hijack");
}

// Whole passes of xmenu driven by scripted keys and clicks.
TEST_F(Menue, TastaturUndMaus) {
    struct Fall {
        std::string name;
        int steuerart;
        std::vector<std::string> eingabe;
        std::string naechstes;
        int zeit;
    };
    const std::vector<Fall> faelle = {
        {"asdw rechts", 0, {"key d", "key d", "key space"}, "ENDE", 30},
        {"asdw links umlaufend", 0, {"key a", "key a", "key space"}, "statusMenu", 0},
        {"asdw rechts umlaufend", 0, {"key a", "key a", "key d", "key space"}, "waffenwahlMenu", 0},
        {"cursor", 1, {"key a", "key space", "key right", "key return"}, "ENDE", 10},
        {"cursor keypad enter", 1, {"key left", "key padenter"}, "waffenwahlMenu", 0},
        {"maus", 2, {"move 165 680", "click 165 680"}, "ENDE", 10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        G.steuerart[0] = f.steuerart;
        G.zeit[0] = 0;
        G.meG = Menu::Haupt;
        skript(f.eingabe);
        xmenu();
        EXPECT_EQ(wort(G.meG), f.naechstes);
        EXPECT_EQ(G.zeit[0], f.zeit);
    }
}

TEST_F(Menue, ZiffernWaehlenWaffenImMenue) {
    G.meG = Menu::Waffenwahl;
    skript({"key 2", "key 3", "key s", "key space"});
    xmenu(); // digit 2: slot 1 marked, the menu stays
    EXPECT_EQ(G.meG, Menu::Waffenwahl);
    EXPECT_EQ(G.wafwahl[1], 1);
    xmenu();
    EXPECT_EQ(G.wafwahl[2], 1);
    xmenu(); // the cursor on slot 1 leads on to the target with both marked
    EXPECT_EQ(G.meG, Menu::Zielwahl);
    EXPECT_EQ(G.gruppenfeuer, 2);
}

TEST_F(Menue, TasteWartenStelltMenueWiederHer) {
    G.meG = Menu::Move;
    G.n = 1;
    skript({"key x", "key space"});
    taste_warten(0);
    EXPECT_EQ(G.meG, Menu::Move);
    EXPECT_EQ(G.n, 1);
    EXPECT_EQ(G.meldung[0], "$Taste Spieler 1: A/S/D/W + SPACE");
    EXPECT_EQ(G.meldung[1], "$Taste  drücke Taste ");
}

// The robot's own player goes on, whoever acted: the other player's keys do nothing.
TEST_F(Menue, TasteWartenLiestDenSpielerDesRoboters) {
    test::roboter(0, "Hawk", 0, 0, 5, 5);
    test::roboter(1, "Hammer", 1, 0, 9, 9);
    G.spieler[0] = 0;
    G.spieler[1] = 1;
    G.steuerart[0] = 0; // A/S/D/W + SPACE
    G.steuerart[1] = 1; // Cursor + ENTER
    struct Fall {
        std::string taste;
        bool geht_weiter;
    };
    for (const Fall& f : std::vector<Fall>{{"space", false}, {"return", true}}) {
        G.n = 0;
        skript({"key " + f.taste});
        const long long start = platform::elapsed_ms();
        taste_warten(1);
        // Without the right key the headless wait runs out and chooses by itself.
        EXPECT_EQ(platform::elapsed_ms() - start < 60000, f.geht_weiter) << f.taste;
        EXPECT_EQ(G.n, 0);
        EXPECT_EQ(G.meldung[0], "$Taste Spieler 2: Cursor + ENTER");
    }
}

TEST_F(Menue, TastenLeser) {
    struct Fall {
        int steuerart;
        std::string taste;
        std::string wort;
    };
    const std::vector<Fall> faelle = {
        {0, "a", "a"},          {0, "space", "space"},     {0, "left", ""},  {1, "a", ""},
        {1, "space", ""},       {1, "left", "a"},          {1, "down", "s"}, {1, "return", "space"},
        {2, "a", ""},           {0, "escape", "esc"},      {0, "f2", "f2"},  {0, "f12", "jkjgwj73"},
        {0, "f11", "armvou20"}, {1, "leftalt", "leftalt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.steuerart) + " " + f.taste);
        G.steuerart[0] = f.steuerart;
        skript({"key " + f.taste});
        EXPECT_EQ(tasten_lesen(0), f.wort);
        tasten_lesen(0); // release
    }
    EXPECT_EQ(G.mogelwort, "armvoU20");
    EXPECT_EQ(G.hinweistext, "MOGELN -1%");
}

TEST_F(Menue, ZiffernNurImZiffernmodus) {
    struct Fall {
        int modus;
        std::string taste;
        std::string wort;
        int zahltaste;
    };
    const std::vector<Fall> faelle = {
        {9999, "3", "", 9999},    {105, "3", "zahl1-7", 3},    {105, "6", "", 105},
        {107, "6", "zahl1-7", 6}, {107, "pad7", "zahl1-7", 7}, {105, "pad2", "zahl1-7", 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste + " in " + std::to_string(f.modus));
        G.zahltaste = f.modus;
        skript({"key " + f.taste});
        tasten_lesen(0); // pressed
        EXPECT_EQ(tasten_lesen(0), f.wort) << "released: digits count when let go";
        EXPECT_EQ(G.zahltaste, f.zahltaste);
    }
}

TEST_F(Menue, SpielmenueScreenshotUndBeenden) {
    G.mainpfadG = test::temp_ordner();
    G.benutzerpfad = test::temp_ordner(); // the screenshot goes into the user folder
    skript({box_klick(3)});
    spielmenu("xmenu");
    EXPECT_EQ(G.bildschirmfoto, 1);

    skript({box_klick(2), box_klick(1)}); // exit? no
    EXPECT_NO_THROW(spielmenu("xmenu"));
    EXPECT_TRUE(platform::file_exists(G.benutzerpfad + "tktessarokscreenshot.bmp"))
        << "the next drawing saves the screenshot";
    EXPECT_FALSE(platform::file_exists(G.mainpfadG + "tktessarokscreenshot.bmp"));
    G.benutzerpfad.clear();

    skript({box_klick(2), box_klick(0)});
    try {
        spielmenu("h_Delay");
        ADD_FAILURE() << "exit? yes ends the program";
    } catch (const ProgrammEnde& e) {
        EXPECT_EQ(e.grund, "Spiel beenden");
    }
}

TEST_F(Menue, SpielmenueSpeichertScenario) {
    G.mainpfadG = test::temp_ordner();
    ASSERT_TRUE(platform::make_directory(G.mainpfadG + "scenarios"));
    skript({box_klick(0), box_klick(0)}); // save, then confirm the notice
    spielmenu("xmenu");
    const auto zeilen = platform::read_lines(G.mainpfadG + "scenarios/scenario0.txt");
    ASSERT_TRUE(zeilen.has_value());
    EXPECT_EQ((*zeilen)[5], "1"); // maxrobG
}

// "save game" sits last but one in both game menus, so the buttons before it keep their places;
// it writes the state the current decision began with into the user folder.
TEST_F(Menue, SpielmenueSpeichertSpiel) {
    for (const auto& [ort, knopf] : {std::pair{"xmenu", 4}, std::pair{"h_Delay", 3}}) {
        SCOPED_TRACE(ort);
        G.benutzerpfad = test::temp_ordner();
        G.spielstand_anfang =
            std::make_shared<const std::vector<std::string>>(spielstand_aufnehmen(G));
        G.zeitnowG = 77; // the decision went on; the save holds where it began
        skript({box_klick(knopf), box_klick(0)}); // save, then confirm the notice
        spielmenu(ort);
        std::string meldung;
        const auto stand = spielstand_lesen(spielstand_pfad(), meldung);
        ASSERT_TRUE(stand) << meldung;
        EXPECT_EQ(stand->rumpf, *G.spielstand_anfang);
        G.zeitnowG = 0;
    }
    G.benutzerpfad.clear();
    G.spielstand_anfang.reset();
}

TEST_F(Menue, EscInDerPauseStopptAutomoves) {
    G.comp[1] = -1;
    G.auto_wf[1] = 3;
    skript({"key escape", box_klick(1)});
    h_Delay(100); // a short pause never opens the menu
    EXPECT_EQ(G.comp[1], -1);
    h_Delay(200);
    EXPECT_EQ(G.comp[1], 0);
    EXPECT_EQ(G.auto_wf[1], -1);
}

TEST_F(Menue, PauseZeichntBisZumEnde) {
    const long long start = platform::elapsed_ms();
    h_Delay(300);
    EXPECT_GE(platform::elapsed_ms() - start, 300);
    EXPECT_GE(G.frame_start, start + 300 - 35); // still drawing at the end of the pause
    const long long kurz = platform::elapsed_ms();
    h_Delay(0);
    EXPECT_GE(G.frame_start, kurz); // at least one frame
}

// Option list rows lie at y 112 + 36 i; the list is 400 pixels wide and centred.
std::string listen_klick(int zeile, int spalte = -1) {
    const int x = spalte < 0 ? 512 : 312 + 5 + 130 * spalte + 60;
    return "click " + std::to_string(x) + " " + std::to_string(112 + 36 * zeile + 17);
}

TEST_F(Menue, Einstellungen) {
    struct Fall {
        int zeile;
        int* wert;
        int vorher, nachher;
    };
    const std::vector<Fall> faelle = {
        {1, &G.moveinfotexte, 0, 1}, {1, &G.moveinfotexte, 1, 0}, {2, &G.wegpunkte, 0, 1},
        {3, &G.fow_aus, 0, -1},      {3, &G.fow_aus, -1, 0},      {4, &G.steuerart[1], 1, 2},
        {4, &G.steuerart[1], 2, 1},  {4, &G.steuerart[1], 0, 2},  {5, &G.waffenradius, -1, 0},
        {5, &G.waffenradius, 0, -1}, {6, &G.eventanzeige, 0, -2}, {6, &G.eventanzeige, -2, 0},
        {8, &G.robinfotexte, 0, 1},  {9, &G.robinfotexte, 1, 1},  {9, &G.lesehilfe, 1, 0},
        {10, &G.spieltempo, 1, 2},   {10, &G.spieltempo, 2, 4},   {10, &G.spieltempo, 4, 0},
        {10, &G.spieltempo, 0, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        *f.wert = f.vorher;
        skript({listen_klick(f.zeile)});
        einstellungen_menu(G.n);
        EXPECT_EQ(*f.wert, f.nachher);
    }
}

// A remembered setting changed in F1 is written at once; a change of another is not.
// Opened in a computer's turn, the list leaves the fog alone.
TEST_F(Menue, EinstellungenWerdenGemerkt) {
    const std::string ordner = test::temp_ordner() + "config/tessarok/";
    einstellungsdatei_festlegen(ordner);
    skript({listen_klick(1)});
    einstellungen_menu(G.n); // MoveInfoTexte is not remembered
    EXPECT_FALSE(platform::file_exists(G.einstellungsdatei));
    G.spieltempo = 1;
    skript({listen_klick(10)});
    einstellungen_menu(G.n);
    const auto zeilen = platform::read_lines(G.einstellungsdatei);
    ASSERT_TRUE(zeilen.has_value());
    const auto gelesen = einstellungen_aus_zeilen(*zeilen);
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_EQ(gelesen->tempo, 2);

    G.fow_aus = 0;
    skript({listen_klick(3), listen_klick(9)});
    einstellungen_menu(G.n, true);
    EXPECT_EQ(G.fow_aus, 0);
    EXPECT_EQ(G.lesehilfe, 0); // the click on the fog row chose nothing; the next one chose
    G.einstellungsdatei.clear();
}

TEST_F(Menue, EinstellungenLautstaerke) {
    G.hgsoundnrG = 0;          // a background sound plays
    G.hgsoundzeit = 1LL << 40; // and no other starts while the list waits
    G.hgvolume = 25;
    skript({listen_klick(7, 0)});
    einstellungen_menu(G.n); // "leiser" at 25 stops it
    EXPECT_EQ(G.hgvolume, 0);
    EXPECT_EQ(G.hgsoundnrG, -1);
    skript({listen_klick(7, 2)});
    einstellungen_menu(G.n); // "nächster Sound" is still offered and restarts at 75
    EXPECT_EQ(G.hgvolume, 75);
}

TEST_F(Menue, Mogelmenue) {
    test::roboter(2, "Hawk", 1, 0, 12, 5);
    G.maxrobG = 2;
    skript({box_klick(2)});
    EXPECT_EQ(mogel_menu(0), "");
    EXPECT_EQ(G.temp[0], 4000);
    EXPECT_EQ(G.hinweistext, "MOGELN temp von Hawk 4000");

    skript({box_klick(0)});
    EXPECT_EQ(mogel_menu(0), "jkjgwJ73");
    EXPECT_EQ(G.mogelwort, "jkjgwJ73");

    skript({box_klick(8)});
    mogel_menu(0);
    EXPECT_EQ(G.ausfall[0], -1);
    EXPECT_EQ(G.zeit[0], 100);

    skript({box_klick(6), "key space", "key space", "key space"}); // the loss is confirmed
    G.n = 2;
    mogel_menu(2); // robot 2 is scrap; sides 0 and 1 are both still there
    EXPECT_EQ(G.zeit[2], kOutOfGame);
    EXPECT_EQ(G.hinweistext, "MOGELN kaputt");
}

} // namespace
} // namespace tk

namespace tk {
namespace {

class Dialoge : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_partie();
        test::bildschirm_anschliessen();
        test::roboter(0, "Hawk", 0, 0, 5, 5);
        test::roboter(1, "Hawk", 1, 0, 10, 5);
        G.zeitnowG = 0;
        G.n = 0;
        G.meG = Menu::Haupt;
    }
};

// A right click on a free field gives an automove, unless a dialog lies over the battlefield.
TEST_F(Dialoge, RechtsklickErreichtDasSpielfeldNurOhneOffenenDialog) {
    struct Fall {
        const char* name;
        std::string boxtext;
        int listenzeilen;
        bool automove;
    };
    for (const Fall& f : std::vector<Fall>{{"no dialog", "", 0, true},
                                           {"message box", "TK_Tessarok xmenu()", 0, false},
                                           {"option list", "", 3, false}}) {
        G.comp[0] = 0;
        G.boxtext = f.boxtext;
        G.listenzeilen = f.listenzeilen;
        G.mausr = 1;
        G.mausx = 26 + 8 * 28 + 14;
        G.mausy = 20 + 5 * 24 + 12;
        cmenu_rechtsklick(G.n);
        EXPECT_EQ(G.comp[0] == -1, f.automove) << f.name;
    }
    G.boxtext.clear();
    G.listenzeilen = 0;
}

// After a dialog the menu shows the state as it is now, with the cursor where it was.
TEST_F(Dialoge, MenueWirdNachDemDialogNeuAufgebaut) {
    G.temp[0] = 10;
    xmenu_aufbau();
    G.menux = 3;
    G.temp[0] = 2000; // F9 "Temp=2000"
    xmenu_neu_aufbauen();
    EXPECT_NE(G.meldung[0].find("[2000 C°]"), std::string::npos) << G.meldung[0];
    EXPECT_EQ(G.menux, 3);
}

} // namespace
} // namespace tk

namespace tk {
namespace {

// The player's up/down keys step through a box's buttons (wrapping) and the choose key
// presses one; the mouse still works.
TEST_F(Dialoge, BoxMitDenTastenDesSpielers) {
    struct Fall {
        int steuerart;
        std::vector<std::string> eingabe;
        int wahl;
    };
    const std::vector<Fall> faelle = {
        {0, {"key s", "key s", "key space"}, 1},
        {0, {"key w", "key space"}, 2}, // up from nothing: the last button
        {0, {"key s", "key s", "key s", "key s", "key space"}, 0}, // wraps round
        {1, {"key down", "key return"}, 0},                        // cursor player
        {0, {box_klick(2)}, 2},                                    // the mouse as before
    };
    for (const Fall& f : faelle) {
        G.steuerart[0] = f.steuerart;
        skript(f.eingabe);
        EXPECT_EQ(box_fragen("Frage", "/eins/zwei/drei/"), f.wahl) << f.eingabe.front();
        platform::examine_keyboard(); // the choose key is let go
    }
}

TEST_F(Dialoge, OptionslisteMitDenTastenDesSpielers) {
    G.steuerart[0] = 0;
    G.listenzeilen = 3;
    G.listenspalten = 0;
    G.listenbreite = 300;
    G.liste[0][0] = "Liste";
    G.liste[0][1] = "a";
    G.liste[0][2] = "$Zwischentitel";
    G.liste[0][3] = "c";
    skript({"key s", "key s", "key space"});
    EXPECT_EQ(liste_warten().zeile, 3); // the title line is passed over
    EXPECT_EQ(G.listenzeilen, 0);
    platform::examine_keyboard(); // the choose key is let go
}

} // namespace
} // namespace tk

// ---------------------------------------------------------------- gamepad

namespace tk {
namespace {

using platform::PadStep;

// A pass of the command menu played on the virtual controller: the stick pushed dx, dy (one
// poll each, then let go), then button 2 pressed and let go.
void pad_waehlt(int dx, int dy) {
    std::vector<PadStep> s;
    for (int i = 0; i < std::abs(dx); ++i)
        s.insert(s.end(), {PadStep{1, dx > 0 ? 1 : -1, 0, 0}, PadStep{1, 0, 0, 0}});
    for (int i = 0; i < std::abs(dy); ++i)
        s.insert(s.end(), {PadStep{1, 0, dy > 0 ? 1 : -1, 0}, PadStep{1, 0, 0, 0}});
    s.insert(s.end(), {PadStep{2, 0, 0, 2}, PadStep{1, 0, 0, 0}});
    platform::virtual_gamepad_steps(s);
    xmenu();
}

class Gamepad : public Menue {
  protected:
    void SetUp() override {
        Menue::SetUp();
        if (!platform::attach_virtual_gamepad()) GTEST_SKIP() << "SDL has no virtual joystick";
        G.steuerart[0] = 3;
        G.mogelwort = "armvoU20"; // every shot hits
    }
    void TearDown() override { platform::detach_virtual_gamepad(); }
};

TEST_F(Gamepad, TheControllerIsCountedWhileAttached) {
    EXPECT_EQ(platform::gamepad_count(), 1);
    EXPECT_EQ(gamepad_hinweis(), "");
    platform::detach_virtual_gamepad();
    EXPECT_EQ(platform::gamepad_count(), 0);
    EXPECT_EQ(gamepad_hinweis(), "NO Gamepad!");
    ASSERT_TRUE(platform::attach_virtual_gamepad());
}

TEST_F(Gamepad, MovesTheRobot) {
    G.meG = Menu::Haupt;
    pad_waehlt(0, 0); // the cursor starts on "move"
    EXPECT_EQ(G.meG, Menu::Move);
    pad_waehlt(0, 0);
    EXPECT_EQ(G.meG, Menu::Waitmove);
    EXPECT_FALSE(G.befehlmove[0] == Befehl::Keiner);
}

TEST_F(Gamepad, AttacksWithOneWeaponAndInGroupFire) {
    for (const bool gruppe : {false, true}) {
        SCOPED_TRACE(gruppe ? "group fire" : "one weapon");
        G.zeit[0] = 0;
        G.wafbereit[0].fill(0);
        G.wafwahl.fill(0);
        G.meG = Menu::Haupt;
        pad_waehlt(-1, 0); // left from "move" to "attack"
        ASSERT_EQ(G.meG, Menu::Waffenwahl);
        if (gruppe) G.wafwahl[0] = G.wafwahl[1] = 1; // chosen with the digits before
        pad_waehlt(0, 0);
        ASSERT_EQ(G.meG, Menu::Zielwahl);
        EXPECT_EQ(G.gruppenfeuer, gruppe ? 2 : 0);
        pad_waehlt(0, 0); // the grid lists the enemies first: the cursor is on the Hawk
        EXPECT_EQ(G.n2, 1);
        int schuesse = 0;
        for (int pass = 0; pass < 12 && G.meG != Menu::Ende; ++pass) {
            if (G.meG == Menu::Attackvorgabe) ++schuesse;
            pad_waehlt(0, 0);
        }
        EXPECT_EQ(G.meG, Menu::Ende);
        EXPECT_EQ(schuesse, gruppe ? 2 : 1);
        EXPECT_GT(G.zeit[0], 0);
    }
}

} // namespace
} // namespace tk

// ---------------------------------------------------------------- no stale screens

namespace tk {
namespace {

// Texts drawn by the frames while the command menu waits for the script's input. Returns the
// texts of the frames after the last one that still showed the dialog named by its title (a
// frame ends with the status line at the bottom right, "... f/s t=...").
std::vector<std::string> texte_nach_dialog(const std::vector<std::string>& eingabe,
                                           const std::string& dialog_titel) {
    skript(eingabe);
    platform::trace_texts(true);
    xmenu_eingabe(G.n);
    platform::trace_texts(false);
    const auto& alle = platform::traced_texts();
    std::size_t ab = 0;
    bool gesehen = false;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].text.find(dialog_titel) != std::string::npos) {
            ab = i + 1;
            gesehen = true;
        } else if (gesehen && ab > 0 && alle[i].text.find("f/s t=") != std::string::npos &&
                   alle[ab - 1].text.find(dialog_titel) != std::string::npos) {
            ab = i + 1; // the rest of the frame that showed the dialog
        }
    }
    EXPECT_TRUE(gesehen) << dialog_titel << " was never drawn";
    std::vector<std::string> danach;
    for (std::size_t i = ab; i < alle.size(); ++i)
        danach.push_back(alle[i].text);
    return danach;
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
    return std::any_of(texte.begin(), texte.end(),
                       [&teil](const std::string& t) { return t.find(teil) != std::string::npos; });
}

class Anzeige : public Menue {
  protected:
    void SetUp() override {
        Menue::SetUp();
        G.meG = Menu::Haupt;
        platform::examine_keyboard(); // no key of an earlier test still held
        platform::examine_mouse();
        skript({});
        G.steuerart[0] = 0;
        G.temp[0] = 10;
        xmenu_aufbau();
    }
};

// A right click gave an automove; "Stop Automoves" from the game menu takes it off the menu.
TEST_F(Anzeige, StopAutomovesTakesAutomoveOffTheMenu) {
    G.mausr = 1;
    G.mausx = 26 + 8 * 28 + 14;
    G.mausy = 20 + 5 * 24 + 12;
    cmenu_rechtsklick(G.n);
    G.mausr = 0;
    ASSERT_EQ(G.comp[0], -1);
    ASSERT_NE(G.meldung[1].find("/automove/"), std::string::npos) << G.meldung[1];
    const auto danach = texte_nach_dialog({"key escape", "button 2", "wait 500", "key space"},
                                          "TK_Tessarok xmenu()");
    EXPECT_EQ(G.comp[0], 0);
    EXPECT_TRUE(enthaelt(danach, "move")) << "the main menu is shown again";
    // The button itself; the help line names "automove=R-Maus" anyway.
    EXPECT_EQ(std::count(danach.begin(), danach.end(), "automove"), 0);
}

// F9 "Temp=2000": the menu's header shows the new heat at once.
TEST_F(Anzeige, CheatedHeatShowsInTheHeader) {
    const auto danach =
        texte_nach_dialog({"key f9", "button 4", "wait 500", "key space"}, "F9 Mogeloptionen");
    EXPECT_EQ(G.temp[0], 2000);
    EXPECT_TRUE(enthaelt(danach, "[2000 C°]"));
    EXPECT_FALSE(enthaelt(danach, "[10 C°]"));
}

// The main menu's help line names the battle log's key, and its plain brackets survive.
TEST_F(Anzeige, HelpLineNamesTheBattleLog) {
    for (const int sprache : {0, -1}) {
        G.englisch = sprache;
        meldung("cls");
        xmenu_aufbau();
        std::string hilfe;
        for (const std::string& z : G.meldung)
            if (z.starts_with("$Hilftext")) hilfe = z;
        EXPECT_NE(hilfe.find(sprache ? "battle log=F3" : "Kampflog=F3"), std::string::npos)
            << hilfe;
        EXPECT_NE(hilfe.find("(automove=R-Maus) (spezial=F9)"), std::string::npos) << hilfe;
    }
    G.englisch = 0;
}

// The F1 list closed with "- cancel -" is drawn no more over the battlefield.
TEST_F(Anzeige, AClosedOptionListIsNotDrawnAgain) {
    const int abbrechen = 12; // the last row of the settings list
    const auto danach = texte_nach_dialog(
        {"key f1", "wait 100", "move 500 " + std::to_string(112 + 36 * abbrechen + 17),
         "click 500 " + std::to_string(112 + 36 * abbrechen + 17), "wait 500", "key space"},
        "F1 Einstellungen");
    EXPECT_FALSE(enthaelt(danach, "- cancel -"));
    EXPECT_FALSE(enthaelt(danach, "FOW-Nebel"));
    EXPECT_TRUE(enthaelt(danach, "move"));
}

} // namespace
} // namespace tk
