// Deploying a new battle: the real program, headless, with clicks at the list's and the
// fields' places, and the deployment list and area on the canvas.
#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/messages.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/battlefield_draw.h"
#include "presentation/dialog_draw.h"
#include "setup/deployment.h"
#include "setup/deployment_modes.h"
#include "tests/e2e_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace tk::test {
namespace {

using nlohmann::json;

// A robot's place as the deployment log reports it: column wf, row sf and direction a in degrees.
// The defaulted == lets a whole place be compared in one expectation.
struct Platz {
    int wf, sf, a;
    friend bool operator==(const Platz&, const Platz&) = default;
};

// Corners and modus of the last area line in the log; every value stays -1 when the log names no
// area.
struct Area {
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1, modus = -1;
};

// What one headless run leaves behind: the logged places keyed by robot number, the area, the
// state dumped to s.json and the exit code, which stays -1 only if the run never set it.
struct Lauf {
    std::map<int, Platz> plaetze; // from the log, by robot
    Area area;                    // the last area the log names
    json zustand;
    int code = -1;
};

// A script click on the pixel where field (x, y) is drawn; the x pixel needs the row too, so both
// coordinates go into feld_xpixel.
std::string klick_feld(int x, int y) {
    return "click " + std::to_string(feld_xpixel(x, y)) + " " + std::to_string(feld_ypixel(y));
}

// The deployment list's option in row zeile, column spalte (rows with one option: spalte 0).
std::string klick_liste(int zeile, int spalte, bool eine_spalte = false) {
    // The list is 500 px wide and centred on a 1024 px screen, so its left edge is at 262; after a
    // 5 px margin, 490 px are shared by three options or taken by one. Row 2, column 1 gives x =
    // 262 + 5 + 163 + 81 = 511 and y = 112 + 72 + 17 = 201, the middle of a 36 px row.
    const int links = (1024 - 500) / 2;
    const int breite = eine_spalte ? 490 : 490 / 3;
    return "click " + std::to_string(links + 5 + breite * spalte + breite / 2) + " " +
           std::to_string(112 + 36 * zeile + 17);
}

// Four chosen robots, none placed: Hawk and BlackBird for side 0, Hammer and GUN 016 for side 1.
Lauf aufstellen_lassen(const std::vector<std::string>& skript) {
    // A data folder with a landscape, holding scenario 0 with the four robots; the last value of
    // each entry is the side that the comment above names.
    const std::string d = datenordner_mit_landschaft();
    scenario_schreiben(d, 0,
                       {{"Hawk", 0, -1, -1, -100, 0},
                        {"BlackBird", 0, -1, -1, -100, 0},
                        {"Hammer", 0, -1, -1, -100, 1},
                        {"GUN 016", 0, -1, -1, -100, 1}});
    // Seed 5 makes random placements repeat from run to run, and the state is dumped to s.json for
    // the checks afterwards.
    std::vector<std::string> args{"--headless",  "--fast", "--seed",       "5",
                                  "--data",      d,        "--scenario",   "0",
                                  "--max-clock", "0",      "--dump-state", d + "s.json"};
    // With an empty script no --script option is passed at all, so nobody answers; the first test
    // relies on this.
    if (!skript.empty()) {
        std::ofstream f(d + "skript.txt");
        for (const auto& z : skript)
            f << z << "\n";
        args.push_back("--script");
        args.push_back(d + "skript.txt");
    }
    Lauf l;
    l.code = spiel_starten(args, 120);
    // Every log line is matched against both patterns. A line "aufstellung: Roboter 2 Feld 30/3
    // Richtung 180" stores plaetze[2] = {30, 3, 180}; a later line for the same robot or a later
    // area line overwrites the earlier one.
    std::istringstream log(datei_lesen(d + "TkTessarok_LOG.txt"));
    const std::regex platz(R"(aufstellung: Roboter (\d+) Feld (-?\d+)/(-?\d+) Richtung (\d+))");
    const std::regex area(R"(aufstellung area (-?\d+)/(-?\d+) (-?\d+)/(-?\d+) modus (\d+))");
    for (std::string z; std::getline(log, z);) {
        std::smatch m;
        if (std::regex_search(z, m, platz))
            l.plaetze[std::stoi(m[1])] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
        if (std::regex_search(z, m, area))
            l.area = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                      std::stoi(m[5])};
    }
    l.zustand = json::parse(datei_lesen(d + "s.json"));
    return l;
}

// Both corners count as inside: with area 20/4 to 30/14, field 30/14 is in it.
bool in_area(const Platz& p, const Area& a) {
    return p.wf >= a.x1 && p.wf <= a.x2 && p.sf >= a.y1 && p.sf <= a.y2;
}

// Exactly four robots must be logged, each on the grid and no two on one field; the r2 > r test
// checks each pair once.
void alle_verschieden_und_auf_dem_feld(const Lauf& l) {
    ASSERT_EQ(l.plaetze.size(), 4u);
    for (const auto& [r, p] : l.plaetze) {
        EXPECT_TRUE(im_feld(p.wf, p.sf)) << r;
        for (const auto& [r2, p2] : l.plaetze)
            if (r2 > r) {
                EXPECT_FALSE(p.wf == p2.wf && p.sf == p2.sf) << r << " " << r2;
            }
    }
}

// With no script, robots 0 and 1 (side 0) face 0 degrees in columns 8 to 16, and robots 2 and 3
// face 180 degrees in columns 18 to 26.
TEST(Aufstellung, WithoutAnAnswerTheSidesTakeFixedHalves) {
    const Lauf l = aufstellen_lassen({});
    ASSERT_EQ(l.code, 0);
    alle_verschieden_und_auf_dem_feld(l);
    for (const auto& [r, p] : l.plaetze) {
        SCOPED_TRACE(r);
        const bool seite0 = r < 2;
        EXPECT_EQ(p.a, seite0 ? 0 : 180);
        EXPECT_GE(p.wf, seite0 ? 8 : 18);
        EXPECT_LE(p.wf, seite0 ? 16 : 26);
    }
}

TEST(Aufstellung, AllRandomPutsEveryRobotOnAFreeField) {
    // Row 2, column 0 of the list: the all-random option this test is named for.
    const Lauf l = aufstellen_lassen({klick_liste(2, 0)});
    ASSERT_EQ(l.code, 0);
    alle_verschieden_und_auf_dem_feld(l);
}

// The expected places show the order of turns: robot 0, then 2, then 1, then 3. A refused click
// does not use up a robot's turn, and the left key before robot 0's click turns it from 0 to 60
// degrees.
TEST(Aufstellung, AlternatingPlacesSideBySideWhereClickedAndRefusesBadFields) {
    const Lauf l = aufstellen_lassen({
        klick_liste(2, 1),
        "click 500 740", // below the grid: refused
        "key left",      // robot 0 turns to 60
        klick_feld(3, 3),
        klick_feld(17, 12), // the cliff: refused for robot 2
        klick_feld(30, 3),
        klick_feld(3, 3), // taken by robot 0: refused for robot 1
        klick_feld(4, 9),
        klick_feld(30, 9),
    });
    ASSERT_EQ(l.code, 0);
    alle_verschieden_und_auf_dem_feld(l);
    EXPECT_EQ(l.plaetze.at(0), (Platz{3, 3, 60}));
    EXPECT_EQ(l.plaetze.at(2), (Platz{30, 3, 180}));
    EXPECT_EQ(l.plaetze.at(1), (Platz{4, 9, 0}));
    EXPECT_EQ(l.plaetze.at(3), (Platz{30, 9, 180}));
}

// In secret mode side 0 places both of its robots before side 1 does, so robot 2 picks 12/8
// without seeing robot 0 there. Robot 0 keeps the field and robot 2 is put at a field
// feld_xabstand away from it.
TEST(Aufstellung, SecretlyTheLowerRobotKeepsAFieldChosenTwice) {
    const Lauf l = aufstellen_lassen({
        klick_liste(2, 2),
        klick_feld(12, 8),
        klick_feld(5, 20),
        klick_feld(12, 8), // robot 2 cannot see robot 0 there
        klick_feld(28, 20),
    });
    ASSERT_EQ(l.code, 0);
    alle_verschieden_und_auf_dem_feld(l);
    EXPECT_EQ(l.plaetze.at(0).wf, 12);
    EXPECT_EQ(l.plaetze.at(0).sf, 8);
    const Platz p = l.plaetze.at(2);
    EXPECT_EQ(feld_entfernung(12, 8, p.wf, p.sf), feld_xabstand);
}

// Rows 6 and 7 are single wide options, hence the true for eine_spalte. In the third case the 5/5
// to 7/7 area is too small, the 20/4 to 30/14 one is kept, and button 2 picks the normal
// positions. In every case only robots 0 and 1 are clicked, and side 1 must stand inside the area.
TEST(Aufstellung, MissionsAreSetAndSideTwoStandsInTheArea) {
    struct Fall {
        const char* name;
        std::vector<std::string> skript;
        std::string mission;
        int missionrob;
        Area area; // x1 = -1: the random one
    } faelle[] = {
        {"defend area",
         {klick_liste(6, 0, true), klick_feld(2, 2), klick_feld(2, 24)},
         "DEFEND AREA",
         -1,
         {}},
        {"protect robot",
         {klick_liste(7, 0, true), klick_feld(2, 2), klick_feld(2, 24)},
         "PROTECT ROBOT",
         0,
         {}},
        {"an area drawn by two clicks, after one too small, normal positions",
         {klick_liste(4, 2), klick_feld(5, 5), klick_feld(7, 7), klick_feld(20, 4),
          klick_feld(30, 14), "button 2", "wait 100", klick_feld(2, 2), klick_feld(2, 24)},
         "",
         -1,
         {20, 4, 30, 14, 2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = aufstellen_lassen(f.skript);
        ASSERT_EQ(l.code, 0);
        alle_verschieden_und_auf_dem_feld(l);
        EXPECT_EQ(l.zustand["mission"], f.mission);
        EXPECT_EQ(l.zustand["missionrob"], f.missionrob);
        // Only the drawn area has fixed corners; a random area is checked only through in_area
        // below.
        if (f.area.x1 >= 0) {
            EXPECT_EQ(l.area.x1, f.area.x1);
            EXPECT_EQ(l.area.y1, f.area.y1);
            EXPECT_EQ(l.area.x2, f.area.x2);
            EXPECT_EQ(l.area.y2, f.area.y2);
            EXPECT_EQ(l.area.modus, f.area.modus);
        }
        EXPECT_EQ(l.plaetze.at(0), (Platz{2, 2, 0}));
        EXPECT_EQ(l.plaetze.at(1), (Platz{2, 24, 0}));
        for (int r : {2, 3})
            EXPECT_TRUE(in_area(l.plaetze.at(r), l.area)) << r;
        if (f.mission == "DEFEND AREA") {
            // The mission field lies beyond the area, seen from the middle of the map.
            const int wf = l.zustand["mission_wf"];
            // The area's middle column is compared with half the map width: an area on the left
            // half needs the mission field at or beyond x2, one on the right half needs it at or
            // before x1.
            if ((l.area.x1 + l.area.x2) / 2 < xfeldmax / 2)
                EXPECT_GE(wf, l.area.x2);
            else
                EXPECT_LE(wf, l.area.x1);
        }
    }
}

namespace pf = platform;

// Draws onto a real screen surface with an empty bmp folder in a temporary main folder and volume
// 0; TearDown empties the list so later tests don't find it filled.
class AufstellungSchirm : public ::testing::Test {
  protected:
    void SetUp() override {
        neue_partie();
        G.mainpfadG = temp_ordner();
        std::filesystem::create_directories(G.mainpfadG + "bmp");
        G.frame_takt_aus = true;
        G.hgvolume = 0;
        G.englisch = -1;
        bildschirm_anschliessen();
    }
    void TearDown() override {
        for (auto& spalte : G.liste)
            spalte.fill("");
        G.listenzeilen = 0;
    }
    // The screen scope is held while the pixel is read.
    static pf::Color pixel(int x, int y) {
        auto schirm = pf::DrawingScope::screen();
        return pf::point(x, y);
    }
};

TEST_F(AufstellungSchirm, TheListShowsSevenRowsWithTwoLabels) {
    aufstellung_liste_fuellen();
    EXPECT_EQ(G.liste[0][1], "2 players fixed sides and random");
    EXPECT_EQ(G.liste[2][2], "sectetly");
    EXPECT_EQ(G.liste[0][3], "$ 2 players pl2:");
    G.listenmarke_zeile = 0;
    malen_spielfeld();
    const pf::Color grau = pf::rgb(128, 128, 128), schwarz = pf::rgb(0, 0, 0);
    // The top edge of a button in the middle column: rows with three options, the single
    // wide options of rows 1, 6 and 7, and none in the label rows 3 and 5.
    const int x = (1024 - 500) / 2 + 5 + 490 / 3;
    const struct {
        int zeile;
        bool knopf;
    } zeilen[] = {{1, true}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true}, {7, true}};
    for (const auto& z : zeilen)
        EXPECT_EQ(pixel(x + 20, 112 + 36 * z.zeile), z.knopf ? grau : schwarz) << z.zeile;
    // The title, in white, above the first row.
    bool weiss = false;
    // The first white pixel anywhere in the box from x 272 to 399 and y 100 to 124 is enough, and
    // the search stops there.
    for (int px = 272; px < 400 && !weiss; ++px)
        for (int py = 100; py < 125 && !weiss; ++py)
            weiss = pixel(px, py) == pf::rgb(255, 255, 255);
    EXPECT_TRUE(weiss);
}

TEST_F(AufstellungSchirm, TheAreaIsDrawnOnlyWhileItIsShown) {
    G.area_x1 = 5;
    G.area_y1 = 6;
    G.area_x2 = 14;
    G.area_y2 = 16;
    const pf::Color orange = pf::rgb(253, 125, 2);
    // Modus 0 hides the area and modes 1 and 2 draw it; the left edge is probed halfway between
    // the top and bottom rows.
    for (int modus : {0, 1, 2}) {
        G.area_modus = modus;
        malen_spielfeld();
        const int x1 = feld_xpixel(5, 6), y1 = feld_ypixel(6), y2 = feld_ypixel(16);
        EXPECT_EQ(pixel(x1, (y1 + y2) / 2) == orange, modus != 0) << modus;
    }
    // With x1 at -1 no area is drawn, even though the modus would show one.
    G.area_x1 = -1;
    G.area_modus = 1;
    malen_spielfeld();
    EXPECT_NE(pixel(feld_xpixel(5, 6), feld_ypixel(11)), orange);
}

// The player's mouse, played from a list: (button, x, y) per look; nobody once it is used up.
class Maus : public Show {
  public:
    // One poll of the button: taste 1 means pressed and 0 means released, at screen pixel x, y.
    struct Blick {
        int taste, x, y;
    };
    std::deque<Blick> blicke;
    // Each poll takes the front look. Once the queue is empty it returns -1 and leaves x and y
    // unchanged, which the code under test sees as nobody at the mouse.
    int maus_links(int& x, int& y) override {
        if (blicke.empty()) return -1;
        const Blick b = blicke.front();
        blicke.pop_front();
        x = b.x;
        y = b.y;
        return b.taste;
    }
};

// A click on field (x, y): down, then up.
void klick(Maus& m, int x, int y) {
    // Two looks per click, pressed then released, at the same pixel.
    m.blicke.push_back({1, feld_xpixel(x, y), feld_ypixel(y)});
    m.blicke.push_back({0, feld_xpixel(x, y), feld_ypixel(y)});
}

// True if any current message contains the text anywhere in it.
bool gemeldet(const std::string& text) {
    for (const auto& z : G.meldung)
        if (z.find(text) != std::string::npos) return true;
    return false;
}

class Klicks : public ::testing::Test {
  protected:
    Maus maus;
    void SetUp() override {
        neue_schlacht();
        G.protokoll = 0;
        // The Maus becomes the source of mouse polls; TearDown removes it before the fixture and
        // its queue are destroyed.
        show_installieren(&maus);
    }
    void TearDown() override { show_installieren(nullptr); }
};

// Robot 0 stands at 10/10. With a limit of 100, field 20/10 is refused as too far and 11/10 is
// taken; with no looks queued the result is -1/-1.
TEST_F(Klicks, PickingAFieldRefusesClicksBesideTheGridAndTooFarAway) {
    roboter(0, "Hawk", 0, 0, 10, 10);
    struct Fall {
        const char* name;
        std::string modus;
        int grenze;
        std::vector<std::pair<int, int>> felder; // {-1, -1}: a click below the grid
        std::pair<int, int> ergebnis;
        const char* meldung;
    } faelle[] = {
        {"beside the grid, then a field", "", 0, {{-1, -1}, {5, 5}}, {5, 5}, "No field"},
        {"too far, then near enough", "", 100, {{20, 10}, {11, 10}}, {11, 10}, "Too far away"},
        {"a target area", "TargetArea", 0, {{7, 8}}, {7, 8}, "Clicke NEUE TargetArea"},
        {"nobody clicks", "", 0, {}, {-1, -1}, "take position for"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Messages are cleared so that each case finds only its own message.
        meldung("cls");
        G.n = 0;
        G.klickgrenze = f.grenze;
        for (const auto& [x, y] : f.felder) {
            if (x < 0) {
                maus.blicke.push_back({1, 500, 740});
                maus.blicke.push_back({0, 500, 740});
            } else {
                klick(maus, x, y);
            }
        }
        const Feld geklickt = feld_anklicken(f.modus);
        EXPECT_EQ(std::make_pair(geklickt.x, geklickt.y), f.ergebnis);
        EXPECT_TRUE(gemeldet(f.meldung));
        // Looks left over by a case would otherwise be read by the next one.
        maus.blicke.clear();
    }
}

// The cases: dragged with the button held from 5/5 to 12/12; too small, then two separate corner
// clicks; corners below the grid refused; and no looks at all.
TEST_F(Klicks, AnAreaIsDraggedOrClickedAndRefusedWhenTooSmallOrOutside) {
    const auto px = [](int x, int y) { return std::make_pair(feld_xpixel(x, y), feld_ypixel(y)); };
    struct Fall {
        const char* name;
        std::vector<Maus::Blick> blicke;
        std::array<int, 4> area;
        const char* meldung; // nullptr: no error
    } faelle[] = {
        {"dragged",
         {{0, px(5, 5).first, px(5, 5).second},
          {1, px(5, 5).first, px(5, 5).second},
          {1, px(8, 9).first, px(8, 9).second},
          {1, px(12, 12).first, px(12, 12).second},
          {0, px(12, 12).first, px(12, 12).second}},
         {5, 5, 12, 12},
         nullptr},
        {"too small, then clicked corner by corner",
         {{1, px(5, 5).first, px(5, 5).second},
          {1, px(7, 7).first, px(7, 7).second},
          {0, px(7, 7).first, px(7, 7).second},
          {1, px(20, 3).first, px(20, 3).second},
          {0, px(20, 3).first, px(20, 3).second},
          {0, px(26, 9).first, px(26, 9).second},
          {1, px(26, 9).first, px(26, 9).second},
          {0, px(26, 9).first, px(26, 9).second}},
         {20, 3, 26, 9},
         "Fehler: Feld zu klein oder Ecken vertauscht"},
        {"a corner beside the grid",
         {{1, 500, 740},
          {0, 500, 740},
          {1, 700, 745},
          {0, 700, 745},
          {1, px(2, 2).first, px(2, 2).second},
          {1, px(9, 9).first, px(9, 9).second},
          {0, px(9, 9).first, px(9, 9).second}},
         {2, 2, 9, 9},
         "Fehler: Feldpunkt liegt ausserhalb"},
        {"nobody draws: the area stays", {}, {1, 2, 3, 4}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from corners 1/2 and 3/4, so the last case can show that nothing
        // changed them.
        G.area_x1 = 1, G.area_y1 = 2, G.area_x2 = 3, G.area_y2 = 4;
        maus.blicke.assign(f.blicke.begin(), f.blicke.end());
        area_zeichnen();
        EXPECT_EQ((std::array<int, 4>{G.area_x1, G.area_y1, G.area_x2, G.area_y2}), f.area);
        if (f.meldung) {
            EXPECT_TRUE(gemeldet(f.meldung));
        }
        // Reset between cases so the next case starts with no button state left from the one
        // before.
        G.mausl = 0;
    }
}

// A person who keeps clicking is not asked for ever for a robot that may take no field: it
// leaves the game at once, as it does when nobody answers.
TEST_F(Klicks, APersonIsNotAskedForARobotWithoutAnyField) {
    // Two hundred clicks make 400 looks; with every field a cliff, none of them may be read.
    for (int i = 0; i < 200; ++i)
        klick(maus, 3, 3);
    for (auto& spalte : G.feld_typ)
        spalte.fill(kKlippen);
    roboter(0, "Hammer", 0, 0, -1, -1);
    roboter(1, "Hammer", 1, 0, -1, -1);
    // Row 2, column 1: alternating placement, the same option klick_liste(2, 1) picks.
    aufstellen(2, 1); // placing in turn with the mouse
    for (int r = 0; r <= 1; ++r) {
        EXPECT_EQ(G.wf[r], -2) << r;
        EXPECT_EQ(G.zeit[r], kOutOfGame) << r;
    }
    EXPECT_EQ(maus.blicke.size(), 400u); // no click was asked for
}

// Nobody at the screen: every robot gets a field without a click, or leaves the game cleanly
// when the landscape has none for it.
TEST_F(Klicks, EveryModeEndsOnCrowdedOrBlockedMaps) {
    // Each case builds three computer robots for each of its sides. On plain ground each robot
    // must end on a field free for it, with its pixel position matching that field; on cliffs each
    // robot must get column -2 and be out of the game, and only then is an error text set.
    struct Fall {
        const char* name;
        int zeile, spalte;
        bool alles_klippen;
        int seiten; // robots of sides 0..seiten-1, three each
    } faelle[] = {
        {"fixed halves, a third side", 1, 0, false, 3},
        {"alternating, a third side", 2, 1, false, 3},
        {"secret", 2, 2, false, 2},
        {"area, side 1 without robots", 4, 1, false, 1},
        {"protect robot", 7, 0, false, 2},
        {"all random on cliffs only", 2, 0, true, 2},
        {"fixed halves on cliffs only", 1, 0, true, 2},
        {"area on cliffs only", 6, 0, true, 2},
        {"alternating on cliffs only", 2, 1, true, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The loop runs inside one test, so SetUp is called again to give each case a fresh battle
        // and mouse.
        SetUp();
        for (auto& spalte : G.feld_typ)
            spalte.fill(f.alles_klippen ? kKlippen : kEbene);
        int n = 0;
        for (int p = 0; p < f.seiten; ++p)
            for (int k = 0; k < 3; ++k)
                roboter(n++, "Hammer", p, kComputer, -1, -1);
        G.fehlertext.clear();
        aufstellen(f.zeile, f.spalte);
        for (int r = 0; r < n; ++r) {
            SCOPED_TRACE(r);
            if (f.alles_klippen) {
                EXPECT_EQ(G.wf[r], -2);
                EXPECT_EQ(G.zeit[r], kOutOfGame);
            } else {
                EXPECT_EQ(feld_frei(r, G.wf[r], G.sf[r]), kFeldFrei);
                EXPECT_EQ(G.xpixel[r], feld_xpixel(G.wf[r], G.sf[r]));
            }
        }
        EXPECT_EQ(G.fehlertext.empty(), !f.alles_klippen);
        EXPECT_NE(G.meG, Menu::Aufstellung);
        // Whatever the mode, deployment ends with no area left set and a menu other than the
        // deployment one.
        EXPECT_EQ(G.area_x1, -1);
        // Row 7 is the protect-robot option, which must set the mission with robot 0 as the one to
        // protect.
        if (f.zeile == 7) {
            EXPECT_EQ(G.mission, Mission::RoboterSchuetzen);
            EXPECT_EQ(G.missionrob, 0);
        }
    }
}

} // namespace
} // namespace tk::test
