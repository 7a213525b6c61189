// The front screens: the title menu, the help pages, the setup screen's actions, its drawing and
// info card, the landscape list and the landscape creator.

#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/program_end.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/dialog_draw.h"
#include "presentation/intro.h"
#include "setup/deployment_modes.h"
#include "setup/help_text.h"
#include "setup/landscape_choice.h"
#include "setup/robot_selection.h"
#include "setup/setup_screen.h"
#include "setup/title_menu.h"
#include "tests/e2e_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tk::platform::detail {
bool script_load(const std::string& path);
}

namespace tk {
namespace {

namespace fs = std::filesystem;
namespace pf = platform;

void skript(const std::vector<std::string>& zeilen) {
    const std::string pfad = test::temp_ordner() + "eingabe.txt";
    {
        std::ofstream aus(pfad);
        for (const auto& z : zeilen)
            aus << z << "\r\n";
    }
    ASSERT_TRUE(pf::detail::script_load(pfad));
}

// Pixels of colour c in the rectangle.
int zaehle(int x, int y, int w, int h, pf::Color c) {
    auto schirm = pf::DrawingScope::screen();
    int n = 0;
    for (int i = x; i < x + w; ++i)
        for (int j = y; j < y + h; ++j)
            if (pf::point(i, j) == c) ++n;
    return n;
}

// Landscapes land0..land(n-1) in a user folder of their own; the pictures come from the
// build's data folder.
class Aufstellung : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_partie();
        skript({});
        G.mainpfadG = std::string(TESSAROK_TEST_DATA) + "/";
        daten_ = test::datenordner_mit_landschaft();
        G.benutzerpfad = daten_;
    }
    void landschaften(int anzahl) {
        for (int i = 1; i < anzahl; ++i)
            for (const char* e : {".bmp", ".dat"})
                fs::copy_file(daten_ + "land/land0" + e,
                              daten_ + "land/land" + std::to_string(i) + e,
                              fs::copy_options::overwrite_existing);
    }
    // Marks landscape i so that a renamed file can be told apart.
    void markieren(int i) {
        std::ofstream(daten_ + "land/land" + std::to_string(i) + ".dat",
                      std::ios::binary | std::ios::app)
            << "\r\nnr" << i << "\r\n";
    }
    std::string daten_;
};

TEST(Hilfe, ElfSeitenUndKeinKaputterText) {
    EXPECT_TRUE(hilfeseite_lesen(0).zeilen.empty());
    EXPECT_FALSE(hilfeseite_lesen(0).letzte);
    for (int p = 1; p <= 11; ++p) {
        const Hilfeseite s = hilfeseite_lesen(p);
        EXPECT_FALSE(s.zeilen.empty()) << p;
        EXPECT_EQ(s.letzte, p == 11) << p;
    }
    EXPECT_EQ(hilfeseite_lesen(11).zeilen.back(), "Viel Spass...");
    // A bracket inside a two-language line would end its group early and leave the rest of
    // the other language on the screen.
    test::neue_partie();
    for (int englisch : {0, -1}) {
        G.englisch = englisch;
        for (std::string_view z : hilfetext())
            EXPECT_EQ(translate(z).find('|'), std::string::npos) << z;
    }
}

TEST(Titelmenue, KnoepfeNurEchtInnen) {
    struct Fall {
        int x, y, knopf;
    } faelle[] = {{916, 676, 0},  {915, 690, -1}, {1019, 704, 0}, {1020, 690, -1}, {960, 705, -1},
                  {960, 720, 1},  {6, 711, 2},    {90, 720, -1},  {134, 700, 3},   {100, 690, 3},
                  {500, 500, -1}, {5, 676, -1},   {916, 641, 4},  {1019, 669, 4},  {960, 672, -1},
                  {916, 606, 5},  {960, 634, 5},  {960, 635, -1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(titelknopf_bei(f.x, f.y), f.knopf) << f.x << "," << f.y;
}

// The strip's two caption lines are drawn in the current language, beside the logo, inside the
// strip and clear of the buttons on the right.
TEST(Titelmenue, TitelzeilenInDerSprache) {
    test::neue_partie();
    test::bildschirm_oeffnen();
    ASSERT_TRUE(pf::create_picture(kTitelBild2, 830, 100));
    std::vector<std::string> gesehen;
    for (const int sprache : {0, -1}) {
        G.englisch = sprache;
        pf::trace_texts(true);
        titelmenue_zeichnen(500, 500);
        pf::trace_texts(false);
        std::vector<pf::DrawnText> zeilen;
        for (const pf::DrawnText& d : pf::traced_texts())
            if (d.y > 667 && d.x >= 95 + 100 && d.x + d.w <= 95 + 830) zeilen.push_back(d);
        ASSERT_EQ(zeilen.size(), 2u) << sprache;
        for (const pf::DrawnText& d : zeilen) {
            EXPECT_LT(d.x + d.w, 915) << d.text;
            EXPECT_LE(d.y + d.h, 667 + 100) << d.text;
            gesehen.push_back(d.text);
        }
        EXPECT_LE(zeilen[0].y + zeilen[0].h, zeilen[1].y);
    }
    EXPECT_EQ(gesehen[2], "2 to 4 sides, 13 robot types, every action costs time.");
    EXPECT_NE(gesehen[0], gesehen[2]);
    EXPECT_NE(gesehen[1], gesehen[3]);
    pf::free_picture(kTitelBild2);
    G.englisch = 0;
}

TEST(Titelmenue, HoverFarbeHilfeseiteUndSprache) {
    test::neue_partie();
    test::bildschirm_oeffnen();
    G.mainpfadG = std::string(TESSAROK_TEST_DATA) + "/";
    ASSERT_TRUE(pf::load_picture(kTitelBild, G.mainpfadG + "bmp/TessarokIntroPart1.bmp"));
    const pf::Color orange = pf::rgb(255, 174, 0), grau = pf::rgb(187, 187, 187);
    G.hilfeseite = 0;
    // Each button lights up under the mouse and only then.
    const int knoepfe[5][4] = {{915, 675, 105, 30},
                               {915, 710, 105, 30},
                               {5, 710, 85, 30},
                               {5, 675, 130, 30},
                               {915, 640, 105, 30}};
    for (int k = 0; k < 5; ++k) {
        const auto& b = knoepfe[k];
        EXPECT_EQ(titelmenue_zeichnen(b[0] + b[2] - 3, b[1] + b[3] - 3), k);
        EXPECT_GT(zaehle(b[0] + 4, b[1] + 5, b[2] - 14, 20, orange), 2) << k;
        titelmenue_zeichnen(500, 500);
        EXPECT_EQ(zaehle(b[0] + 4, b[1] + 5, b[2] - 14, 20, orange), 0) << k;
        EXPECT_GT(zaehle(b[0] + 4, b[1] + 5, b[2] - 14, 20, grau), 2) << k;
    }
    // Page 0 has no help box; page 1 has it with its grey edges and its text.
    EXPECT_EQ(zaehle(91, 50, 400, 20, pf::rgb(255, 187, 0)), 0);
    G.hilfeseite = 1;
    titelmenue_zeichnen(500, 500);
    {
        auto schirm = pf::DrawingScope::screen();
        EXPECT_EQ(pf::point(300, 40), pf::rgb(170, 170, 170));
        EXPECT_EQ(pf::point(80, 200), pf::rgb(170, 170, 170));
        EXPECT_EQ(pf::point(600, 340), pf::rgb(0, 0, 0));
    }
    EXPECT_GT(zaehle(91, 50, 400, 16, pf::rgb(255, 187, 0)), 20);
    // The language button changes the captions.
    const auto bild = [] {
        std::vector<pf::Color> p;
        auto schirm = pf::DrawingScope::screen();
        for (int x = 915; x < 1020; ++x)
            for (int y = 675; y < 705; ++y)
                p.push_back(pf::point(x, y));
        return p;
    };
    G.englisch = 0;
    titelmenue_zeichnen(500, 500);
    const auto deutsch = bild();
    G.englisch = -1;
    titelmenue_zeichnen(500, 500);
    EXPECT_NE(bild(), deutsch);
    pf::free_picture(kTitelBild);
    G.hilfeseite = 0;
    G.englisch = 0;
}

TEST_F(Aufstellung, AktionenDerListe) {
    landschaften(3);
    landschaften_zaehlen();
    ASSERT_EQ(G.landmax, 2);
    const auto klick = [](int art, int nr) {
        G.wahl_art = art;
        G.wahl_nr = nr;
        return wahl_aktion();
    };
    // Adding fills from the top; a seventh robot finds no row.
    for (int t : {0, 1, 2, 3, 4, 5, 6})
        klick(1, t);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(G.spielerliste[r][0], G.typname[r]);
    EXPECT_EQ(G.spielerliste[5][1], "HUMAN");
    // Removing row 1 moves the rows below it up.
    klick(2, 1);
    EXPECT_EQ(G.spielerliste[0][0], G.typname[0]);
    EXPECT_EQ(G.spielerliste[1][0], G.typname[2]);
    EXPECT_EQ(G.spielerliste[4][0], G.typname[5]);
    EXPECT_EQ(G.spielerliste[5][0], "");
    // The control cycles through the person, the classic and the veteran computer player.
    for (const char* steuerung : {"CPU", "CPU+", "HUMAN"}) {
        klick(3, 0);
        EXPECT_EQ(G.spielerliste[0][1], steuerung);
    }
    klick(3, 5); // a free row has no control to switch
    EXPECT_EQ(G.spielerliste[5][1], "");
    // Random and secret robots draw from all 13 types.
    for (int r = 0; r < 6; ++r)
        klick(2, 0);
    {
        pf::SetDice wuerfel{12, 7};
        pf::set_dice(&wuerfel);
        klick(1, 13);
        klick(1, 14);
    }
    EXPECT_EQ(G.spielerliste[0][0], G.typname[12]);
    EXPECT_EQ(G.spielerliste[1][0], "$G" + G.typname[7]);
    EXPECT_EQ(gezeigter_name(G.spielerliste[1][0]), translate("(GEHEIM|SECRET)"));
    // The gamepad method needs a gamepad.
    G.gamepads = 0;
    klick(4, 3);
    EXPECT_EQ(G.steuerwahl, 0);
    klick(4, 2);
    EXPECT_EQ(G.steuerwahl, 2);
    G.gamepads = 1;
    klick(4, 3);
    EXPECT_EQ(G.steuerwahl, 3);
    // The landscape buttons wrap around.
    klick(6, 0);
    EXPECT_EQ(G.landnr, 2);
    klick(6, 1);
    EXPECT_EQ(G.landnr, 0);
    EXPECT_EQ(klick(5, 0), 1);
}

TEST_F(Aufstellung, ListeWirdZuRoboternUndStartgitter) {
    G.maxrobG = -1;
    G.spielerliste[0] = {"$GDefence Bug", "HUMAN"};
    G.spielerliste[1] = {"Hawk", "CPU"};
    G.spielerliste[2] = {"$GHawk", "HUMAN"};
    G.spielerliste[3] = {"Defence Bug", "CPU+"};
    EXPECT_TRUE(liste_uebernehmen(0));
    G.spielerliste[0] = {"Hammer", "CPU+"};
    EXPECT_TRUE(liste_uebernehmen(2));
    EXPECT_FALSE(liste_uebernehmen(3));
    ASSERT_EQ(G.maxrobG, 4);
    // A Defence Bug keeps the veteran when chosen; a person's choice becomes the computer.
    const std::string namen[] = {"Defence Bug", "Hawk", "Hawk", "Defence Bug", "Hammer"};
    const int comp[] = {-100, -100, 0, -100, -100}, seite[] = {0, 0, 0, 0, 2};
    const bool veteran[] = {false, false, false, true, true};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(G.name[i], namen[i]) << i;
        EXPECT_EQ(G.comp[i], comp[i]) << i;
        EXPECT_EQ(G.spieler[i], seite[i]) << i;
        EXPECT_EQ(G.veteran[i], veteran[i]) << i;
    }
    for (const auto& zeile : G.spielerliste)
        EXPECT_EQ(zeile[0], "");
    startgitter_fuellen();
    EXPECT_EQ(G.zielmenugitter_startG[0][0], 0);
    EXPECT_EQ(G.zielmenugitter_startG[0][2], 2);
    EXPECT_EQ(G.zielmenugitter_startG[0][3], 3);
    EXPECT_EQ(G.zielmenugitter_startG[0][4], -1);
    EXPECT_EQ(G.zielmenugitter_startG[2][0], 4);
    EXPECT_EQ(G.zielmenugitter_startG[1][0], -1);
}

// A whole setup pass driven by clicks at the screen's places.
std::string typ_klick(int t) {
    return "click 60 " + std::to_string(100 + 32 * t + 10);
}
const std::string kWeiter = "click 220 655";

TEST_F(Aufstellung, EineUnlesbareLandschaftBehaeltDieRoboter) {
    // Landscape 0 cannot be read: starting on it is refused, the robots of both players stay,
    // and the second player chooses landscape 1 and starts.
    landschaften(2);
    std::ofstream(daten_ + "land/land0.bmp", std::ios::trunc) << "kein Bild";
    landschaften_zaehlen();
    G.landnr = 0;
    skript({typ_klick(0), kWeiter, typ_klick(1), kWeiter, kWeiter, "button 1", "click 960 515",
            kWeiter});
    EXPECT_EQ(init_wahle_Roboter(), 0);
    EXPECT_EQ(G.landnr, 1);
    ASSERT_EQ(G.maxrobG, 1);
    EXPECT_EQ(G.spieler[0], 0);
    EXPECT_EQ(G.spieler[1], 1);
}

TEST_F(Aufstellung, ZweiSpielerPruefungUndVierSpieler) {
    // Player 1 alone is refused; the pass starts again with player 1, and then four players
    // each bring a robot.
    skript({"click 60 110", kWeiter, kWeiter, "button 1", typ_klick(0), kWeiter, typ_klick(1),
            kWeiter, typ_klick(2), "click 320 505", kWeiter, typ_klick(10), kWeiter});
    EXPECT_EQ(init_wahle_Roboter(), 0);
    ASSERT_EQ(G.maxrobG, 3);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(G.spieler[i], i);
        EXPECT_EQ(G.zielmenugitter_startG[i][0], i);
    }
    EXPECT_EQ(G.comp[0], 0);
    EXPECT_EQ(G.comp[2], -100);
    EXPECT_EQ(G.comp[3], -100); // the Defence Bug
    EXPECT_EQ(G.name[3], "Defence Bug");
}

TEST_F(Aufstellung, OhneEingabeEndetDieAufstellung) {
    skript({typ_klick(0)});
    try {
        init_wahle_Roboter();
        FAIL() << "the setup should have ended the program";
    } catch (const ProgrammEnde& e) {
        EXPECT_EQ(e.code, 0);
    }
}

TEST_F(Aufstellung, LandschaftenMitLueckeUndKaputte) {
    landschaften(4);
    fs::remove(daten_ + "land/land2.bmp");
    landschaften_zaehlen();
    EXPECT_EQ(G.landmax, 1);
    EXPECT_EQ(G.landnr, 0);
    EXPECT_TRUE(landschaft_lesbar(0));
    std::ofstream(daten_ + "land/land1.bmp", std::ios::trunc) << "kein Bild";
    EXPECT_FALSE(landschaft_lesbar(1));
    fs::resize_file(daten_ + "land/land0.dat", 100);
    EXPECT_FALSE(landschaft_lesbar(0));
    // Without land0 nothing can be played: the program ends after its message.
    fs::remove(daten_ + "land/land0.bmp");
    EXPECT_THROW(landschaften_zaehlen(), ProgrammEnde);
}

TEST_F(Aufstellung, LoeschenNummeriertUm) {
    landschaften(5);
    for (int i = 0; i < 5; ++i)
        markieren(i);
    const auto groesse = [&](int i) {
        return fs::file_size(daten_ + "land/land" + std::to_string(i) + ".dat");
    };
    const auto vier = groesse(4);
    landschaften_zaehlen();
    // Answered No: nothing happens.
    skript({"button 2"});
    G.landnr = 2;
    landschaft_loeschen();
    EXPECT_TRUE(fs::exists(daten_ + "land/land4.bmp"));
    // Yes: land4 takes the number 2.
    skript({"button 1", "button 1"});
    G.landnr = 2;
    landschaft_loeschen();
    EXPECT_EQ(G.landmax, 3);
    EXPECT_EQ(G.landnr, 0);
    EXPECT_EQ(G.vorschau_landnr, -1);
    EXPECT_FALSE(fs::exists(daten_ + "land/land4.bmp"));
    EXPECT_EQ(groesse(2), vier);
    // The last one goes without renaming.
    skript({"button 1", "button 1"});
    G.landnr = 3;
    landschaft_loeschen();
    EXPECT_EQ(G.landmax, 2);
    // Down to land0, which stays.
    for (int n = 2; n >= 1; --n) {
        skript({"button 1", "button 1"});
        G.landnr = n;
        landschaft_loeschen();
    }
    EXPECT_EQ(G.landmax, 0);
    G.landnr = 0;
    landschaft_loeschen();
    EXPECT_TRUE(fs::exists(daten_ + "land/land0.bmp"));
    EXPECT_EQ(G.landmax, 0);
}

TEST_F(Aufstellung, LandschaftsgeneratorFehltScheitertOderMachtEine) {
    G.mainpfadG = test::temp_ordner();
    landschaften_zaehlen();
    EXPECT_FALSE(landcreator_starten()); // missing: reported, the setup goes on
    const std::string programm = G.mainpfadG + kLandcreator;
    const auto schreiben = [&](const std::string& text) {
        std::ofstream(programm) << text;
        fs::permissions(programm, fs::perms::owner_all);
    };
    // It runs in the user folder and writes into its land/.
    schreiben("#!/bin/sh\ncp land/land0.bmp land/land1.bmp && cp land/land0.dat land/land1.dat\n");
    EXPECT_TRUE(landcreator_starten());
    landschaften_zaehlen();
    EXPECT_EQ(G.landmax, 1);
    schreiben("#!/bin/sh\nexit 3\n");
    EXPECT_TRUE(landcreator_starten());
    schreiben("not a program");
    fs::permissions(programm, fs::perms::owner_read);
    EXPECT_TRUE(landcreator_starten());
    landschaften_zaehlen();
    EXPECT_EQ(G.landmax, 1);
    if (!pf::screen_open()) pf::open_screen("test");
}

TEST_F(Aufstellung, BildschirmKarteTooltipUndBeschriftung) {
    landschaften(2);
    const pf::Color gelb = pf::rgb(254, 197, 1);
    for (int englisch : {0, -1}) {
        G.englisch = englisch;
        G.gamepads = 0;
        wahlbild_aufbauen();
        // Over type 3: its entry lights up and its card shows (3D picture framed in the
        // player's colour at the right, white texts at the card's lines).
        skript({"move 60 206"});
        pf::examine_mouse();
        wahl_zeichnen("");
        EXPECT_EQ(G.wahl_art, 1);
        EXPECT_EQ(G.wahl_nr, 3);
        EXPECT_GT(zaehle(40, 196, 100, 16, gelb), 3);
        EXPECT_GT(zaehle(700, 58, 320, 246, pf::rgb(204, 0, 0)), 200);
        for (int y : {250, 266, 282, 310})
            EXPECT_GT(zaehle(200, y, 200, 14, pf::rgb(255, 255, 255)), 10) << y;
        // No tooltip before the mouse has rested 500 ms; then it shows.
        const pf::Color tip = pf::rgb(251, 254, 217);
        EXPECT_EQ(zaehle(83, 267, 100, 30, tip), 0);
        pf::delay(600);
        wahl_zeichnen("");
        EXPECT_GT(zaehle(83, 267, 100, 30, tip), 1000);
        // Leaving to an empty place keeps the selection and the card.
        skript({"move 600 420"});
        pf::examine_mouse();
        wahl_zeichnen("");
        EXPECT_EQ(G.wahl_nr, 3);
        EXPECT_GT(zaehle(700, 58, 320, 246, pf::rgb(204, 0, 0)), 200);
        // Without a gamepad its row cannot be selected.
        skript({"move 480 555"});
        pf::examine_mouse();
        wahl_zeichnen("");
        EXPECT_EQ(G.wahl_art, 1);
        skript({"move 480 533"});
        pf::examine_mouse();
        wahl_zeichnen("");
        EXPECT_EQ(G.wahl_art, 4);
        EXPECT_EQ(G.wahl_nr, 2);
        // Over ">>" the large preview and its lines appear.
        skript({"move 960 515"});
        pf::examine_mouse();
        wahl_zeichnen("");
        EXPECT_EQ(G.wahl_art, 6);
        EXPECT_EQ(G.wahl_nr, 1);
        {
            auto schirm = pf::DrawingScope::screen();
            EXPECT_EQ(pf::point(800, 150), pf::rgb(80, 120, 60)); // the test landscape's green
        }
        EXPECT_GT(zaehle(688, 275, 150, 14, pf::rgb(255, 255, 255)), 5);
        wahlbild_freigeben();
    }
    G.englisch = 0;
}

TEST_F(Aufstellung, InfokarteZeilen) {
    // Types 8 and 11 say in red where they cannot go; 5 and 10 only turn.
    wahlbild_aufbauen();
    const pf::Color rot = pf::rgb(255, 0, 0);
    for (int t = 0; t < kRobotTypes; ++t) {
        {
            auto schirm = pf::DrawingScope::screen();
            pf::clear(pf::rgb(0, 0, 0));
            infokarte_zeichnen(t);
        }
        const bool rote_zeile = zaehle(200, 266, 150, 14, rot) > 10;
        EXPECT_EQ(rote_zeile, t == 8 || t == 11) << t;
    }
    wahlbild_freigeben();
}

bool ueberlappen(const pf::DrawnText& a, const pf::DrawnText& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every text of the card stands clear of the others (the weapon header above its first row,
// names before the damage figures) and ends left of the plate with the robot's picture, for
// every type in both languages.
TEST_F(Aufstellung, InfokarteTexteStehenFrei) {
    wahlbild_aufbauen();
    for (const int sprache : {0, -1}) {
        G.englisch = sprache;
        katalog_lesen();
        for (int t = 0; t < kRobotTypes; ++t) {
            {
                auto schirm = pf::DrawingScope::screen();
                pf::trace_texts(true);
                infokarte_zeichnen(t);
                pf::trace_texts(false);
            }
            const auto& texte = pf::traced_texts();
            ASSERT_GT(texte.size(), 8u);
            const std::string fall = (sprache ? "en " : "de ") + G.typname[t] + ": \"";
            for (std::size_t i = 0; i < texte.size(); ++i) {
                EXPECT_LT(texte[i].x + texte[i].w, 684) << fall << texte[i].text << "\"";
                for (std::size_t j = i + 1; j < texte.size(); ++j)
                    EXPECT_FALSE(ueberlappen(texte[i], texte[j]))
                        << fall << texte[i].text << "\" and \"" << texte[j].text << "\"";
            }
        }
    }
    G.englisch = 0;
    katalog_lesen();
    wahlbild_freigeben();
}

// "go on" stays inside its dark box, and the deployment choices inside their buttons, in
// both languages.
TEST_F(Aufstellung, WeiterUndAufstellungslisteInIhrenKaesten) {
    for (const int sprache : {0, -1}) {
        G.englisch = sprache;
        pf::trace_texts(true);
        wahlbild_aufbauen();
        pf::trace_texts(false);
        const std::string weiter = translate("(- weiter -|- go on -)");
        const auto& texte = pf::traced_texts();
        const auto d = std::find_if(texte.begin(), texte.end(),
                                    [&](const pf::DrawnText& t) { return t.text == weiter; });
        ASSERT_NE(d, texte.end());
        {
            auto bild = pf::DrawingScope::picture(kTitelBild);
            EXPECT_EQ(pf::point(d->x + d->w + 1, d->y + 2), pf::rgb(17, 17, 17)) << weiter;
        }
        wahlbild_freigeben();

        aufstellung_liste_fuellen();
        G.listenmarke_zeile = -1;
        auto schirm = pf::DrawingScope::screen();
        pf::trace_texts(true);
        liste_malen();
        pf::trace_texts(false);
        for (int i = 1; i <= G.listenzeilen; ++i) {
            if (G.liste[1][i].empty()) continue; // one wide button or a heading
            const int breite = (G.listenbreite - 10) / (G.listenspalten + 1);
            for (int j = 0; j <= G.listenspalten; ++j) {
                const int x = list_left() + 5 + breite * j;
                for (const pf::DrawnText& t : pf::traced_texts())
                    if (t.text == G.liste[j][i]) {
                        EXPECT_GE(t.x, x + 4) << t.text;
                        EXPECT_LE(t.x + t.w, x + breite - 2 - 4) << t.text;
                    }
            }
        }
    }
    G.englisch = 0;
}

} // namespace
} // namespace tk

namespace tk {
namespace {

TEST(Intro, LaeuftZwanzigSekundenOderBisZurTaste) {
    test::neue_partie();
    G.mainpfadG = std::string(TESSAROK_TEST_DATA) + "/";
    skript({});
    long long t0 = pf::elapsed_ms();
    intro();
    const long long dauer = pf::elapsed_ms() - t0;
    EXPECT_GE(dauer, 20000);
    EXPECT_LT(dauer, 21000);
    EXPECT_FALSE(pf::picture_exists(kTitelBild));
    EXPECT_FALSE(pf::sound_exists(kIntroSound));
    // A key during the second caption skips the rest.
    skript({"wait 5000", "key space"});
    t0 = pf::elapsed_ms();
    intro();
    EXPECT_LT(pf::elapsed_ms() - t0, 5500);
    // Without picture and tune it still runs, on black.
    G.mainpfadG = test::temp_ordner();
    skript({"key x"});
    intro();
    EXPECT_TRUE(pf::screen_open());
}

} // namespace
} // namespace tk

namespace tk {
namespace {

// The network entry takes what is typed key by key: letters, digits, '.' and with shift ':',
// Backspace takes one back; Return ends it and Escape drops it.
TEST(NetzEingabe, TastenWerdenZuText) {
    using K = pf::Key;
    std::string text;
    for (K k : {K::L, K::O, K::C, K::A, K::L, K::H, K::O, K::S, K::T, K::X, K::Backspace})
        EXPECT_EQ(netz_eingabe_taste(text, k, false), NetzSchritt::Weiter);
    netz_eingabe_taste(text, K::Period, true);
    for (K k : {K::Num7, K::Pad3, K::Num5, K::Num3, K::F1, K::Space})
        netz_eingabe_taste(text, k, false);
    EXPECT_EQ(text, "localhost:7353");
    EXPECT_EQ(netz_eingabe_taste(text, K::Return, false), NetzSchritt::Fertig);
    EXPECT_EQ(netz_eingabe_taste(text, K::Escape, false), NetzSchritt::Abbruch);
    std::string leer;
    netz_eingabe_taste(leer, K::Backspace, false);
    EXPECT_EQ(leer, "");
    std::string lang;
    for (int i = 0; i < 100; ++i)
        netz_eingabe_taste(lang, K::Num1, false);
    EXPECT_EQ(lang.size(), kNetzEingabeLaenge);
}

TEST(NetzEingabe, HostOderBeitreten) {
    struct Fall {
        const char* text;
        bool gilt, beitreten;
        const char* adresse;
    } faelle[] = {
        {"", true, false, "7353"},
        {"7400", true, false, "7400"},
        {"127.0.0.1:7400", true, true, "127.0.0.1:7400"},
        {"127.0.0.1", true, true, "127.0.0.1:7353"},
        {"99999", false, false, ""},
        {"127.0.0.1:", false, false, ""},
        {"127.0.0.1:0", false, false, ""},
    };
    for (const Fall& f : faelle) {
        const auto w = netz_wahl(f.text);
        ASSERT_EQ(w.has_value(), f.gilt) << f.text;
        if (!w) continue;
        EXPECT_EQ(w->beitreten, f.beitreten) << f.text;
        EXPECT_EQ(w->adresse, f.adresse) << f.text;
    }
}

} // namespace
} // namespace tk
