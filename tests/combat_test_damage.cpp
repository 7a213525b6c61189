// Hit zones, damage, destruction and the winner of a damage run.
#include "battlefield/grid.h"
#include "combat/damage.h"
#include "combat/destruction.h"
#include "combat/heat.h"
#include "core/game_state.h"
#include "movement/turn.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace tk {
namespace {

using test::kComputer;

class Schaden : public ::testing::Test {
  protected:
    void SetUp() override {
        test::neue_schlacht();
        // Robot 1 is the target; each side keeps a second robot so no single loss ends the game.
        test::roboter(0, "Hawk", 0, kComputer, 5, 10);
        test::roboter(1, "Hawk", 1, kComputer, 10, 10);
        test::roboter(2, "Hawk", 1, kComputer, 20, 20);
        test::roboter(3, "Hawk", 0, kComputer, 25, 20);
        // G.n is the acting robot and zielG the target; the damage functions read both from the
        // global state.
        G.n = 0;
        G.wafanimation[0][0] = 2;
        G.zielG = 1;
    }

    // Seed of the rules' dice whose first draw with maximum m satisfies passt.
    static std::uint32_t seed_mit(const std::function<bool(std::uint32_t)>& passt) {
        // Linear search; if no seed fits, ADD_FAILURE marks the test failed and seed 1 is returned
        // so the caller can still run.
        for (std::uint32_t s = 1; s < 200000; ++s)
            if (passt(s)) return s;
        ADD_FAILURE() << "no seed found";
        return 1;
    }
    // Reseeds the global generator, so every use disturbs later draws; tests reseed again before
    // the call under test.
    static int erster_wurf(std::uint32_t seed, int max) {
        platform::seed_random(seed);
        return platform::random(max);
    }

    // Only systems 0 to 5 are summed; slot 6 holds the crew value used by the destruction cases.
    static int systemverlust(int r) {
        int summe = 0;
        for (int s = 0; s < 6; ++s)
            summe += 100 - G.system[r][s];
        return summe;
    }
    // A destroyed weapon is recognised by the name "-" together with zero rounds.
    static bool waffe_zerstoert(int r) {
        for (int w = 0; w < kWeaponSlots; ++w)
            if (G.wafname[r][w] == "-" && G.wafanzahl[r][w] == 0) return true;
        return false;
    }
};

// The draw bounds 30, 110, 190 and 270 are running sums of the front weights 30, 80, 80 and 80;
// each listed draw is found by seed search and replayed through attack_trefferzone(0).
TEST_F(Schaden, FrontTableDrawBounds) {
    const std::map<int, int> erwartet{{0, 0},   {30, 0},  {31, 2},  {110, 2},
                                      {111, 3}, {190, 3}, {191, 4}, {270, 4}};
    std::set<int> gesehen;
    for (std::uint32_t s = 1; s < 400000 && gesehen.size() < erwartet.size(); ++s) {
        const int d = erster_wurf(s, 270);
        const auto it = erwartet.find(d);
        // Draws not in the table, and draws already checked, are skipped; the loop stops once all
        // eight are seen.
        if (it == erwartet.end() || gesehen.count(d)) continue;
        platform::seed_random(s);
        EXPECT_EQ(attack_trefferzone(0).zone, it->second) << "draw " << d;
        gesehen.insert(d);
    }
    EXPECT_EQ(gesehen.size(), erwartet.size());
    EXPECT_EQ(trefferseite(0), "front side");
    EXPECT_EQ(attack_trefferzone(0).gewichte[2], 80);
}

// -60..60 is front, 61..120 left, 121..180 back L, -61..-120 right and anything below -120 back R.
// The drawn zone must always carry weight on that side.
TEST_F(Schaden, SideTableLimits) {
    const std::vector<std::pair<int, std::string>> faelle{
        {-180, "back side R"}, {-121, "back side R"}, {-120, "right side"}, {-61, "right side"},
        {-60, "front side"},   {60, "front side"},    {61, "left side"},    {120, "left side"},
        {121, "back side L"},  {180, "back side L"},
    };
    for (const auto& [winkel, seite] : faelle) {
        const Seitentreffer t = attack_trefferzone(winkel);
        EXPECT_EQ(trefferseite(winkel), seite) << winkel;
        EXPECT_GT(t.gewichte[t.zone], 0) << "zone " << t.zone << " has no weight from " << winkel;
    }
}

// Damage 8 against armour 5 breaks it and passes 3 inside; with no armour all 8 go inside; armour
// 10 keeps 2 and passes nothing. Thirty seeds check that the system loss stays within its bounds.
TEST_F(Schaden, ArmourAndInternalDamage) {
    struct Fall {
        int panzer, schaden, panzer_danach, innen, smin, smax;
    };
    const std::vector<Fall> faelle{
        {5, 8, 0, 3, 8, 11}, // armour breaks, 3 gets through
        {0, 8, 0, 8, 8, 16}, // direct internal hit
        {10, 8, 2, 0, 0, 0}, // armour holds
    };
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        for (const auto& f : faelle) {
            // SetUp for every case, because each hit changes armour, systems and the statistics.
            SetUp();
            platform::seed_random(seed);
            G.zone[1][6] = f.panzer; // the back reaches a system with every draw
            G.wafschaden[0][0] = f.schaden;
            G.zielzone = 6; // aimed, so no weapon is hit instead
            attack_schaden_treffer(Schadensart::waffe, 0, 0);
            EXPECT_EQ(G.zone[1][6], f.panzer_danach);
            EXPECT_EQ(G.innenschaden[1], f.innen);
            // The battle statistics count the hit, armour or not.
            EXPECT_EQ(G.schaden_ausgeteilt[0], f.schaden);
            EXPECT_EQ(G.schaden_erlitten[1], f.schaden);
            EXPECT_EQ(G.schaden_erlitten[0], 0);
            const int verlust = systemverlust(1);
            EXPECT_GE(verlust, f.smin) << "armour " << f.panzer << " seed " << seed;
            EXPECT_LE(verlust, f.smax) << "armour " << f.panzer << " seed " << seed;
            EXPECT_EQ(G.zielzone, -1);
            EXPECT_EQ(G.trefferzone, -1);
        }
    }
}

// Kind 13 leaves armour, internal damage and systems untouched and only records a 90% shutdown
// chance with its message.
TEST_F(Schaden, EmpHitOnlyThreatensAShutdown) {
    const auto zonen = G.zone[1];
    G.wafanimation[0][0] = 13;
    G.wafschaden[0][0] = 5;
    G.zielzone = 3;
    attack_schaden_treffer(Schadensart::waffe, 0, 0);
    EXPECT_EQ(G.zone[1], zonen);
    EXPECT_EQ(G.innenschaden[1], 0);
    EXPECT_EQ(systemverlust(1), 0);
    EXPECT_EQ(G.schadenausfallG, "Probably Electronic Shut Down !");
    EXPECT_EQ(G.ausfallchance, 90);
}

TEST_F(Schaden, EmpShutdownFollowUpChargesTheTarget) {
    G.wafanimation[0][0] = 13;
    G.schaden_tab[0] = {1, 3, 3, 1, -1, -1, -1};
    G.trefferzahl = 1;
    // Find dice under which the 90 percent shutdown test succeeds.
    for (std::uint32_t seed = 1; seed < 50; ++seed) {
        // Each seed starts from a fresh battle, so a failed shutdown attempt leaves nothing
        // behind.
        SetUp();
        G.wafanimation[0][0] = 13;
        G.schaden_tab[0] = {1, 3, 3, 1, -1, -1, -1};
        G.trefferzahl = 1;
        platform::seed_random(seed);
        attack_schaden(Schadensart::waffe, 0);
        // Seeds where the 90% test fails are skipped; the first success is checked and ends the
        // test.
        if (G.ausfall[1] != JA) continue;
        EXPECT_GE(G.zeit[1], 50);
        EXPECT_LE(G.zeit[1], 100);
        EXPECT_EQ(G.n, 0) << "the acting robot is restored";
        EXPECT_EQ(G.schaden_tab[0][0], -1);
        return;
    }
    ADD_FAILURE() << "the shutdown never happened";
}

// nur_15 makes a 1-in-15 draw hit but not a 1-in-40 one, so an unaimed shot destroys a Hawk's
// weapon but misses a GUN 016's, which needs auch_40.
TEST_F(Schaden, WeaponHitChanceIsLowerForGun016) {
    const std::uint32_t nur_15 = seed_mit(
        [](std::uint32_t s) { return erster_wurf(s, 15) == 0 && erster_wurf(s, 40) != 0; });
    const std::uint32_t auch_40 = seed_mit([](std::uint32_t s) { return erster_wurf(s, 40) == 0; });
    struct Fall {
        const char* typ;
        std::uint32_t seed;
        int zielzone;
        bool zerstoert;
    };
    const std::vector<Fall> faelle{
        {"Hawk", nur_15, -1, true},
        {"Hawk", nur_15, 3, false}, // an aimed shot never hits a weapon
        {"GUN 016", nur_15, -1, false},
        {"GUN 016", auch_40, -1, true},
    };
    for (const auto& f : faelle) {
        SetUp();
        // Robot 1 is rebuilt with the case's type after SetUp has placed a Hawk there.
        test::roboter(1, f.typ, 1, kComputer, 10, 10);
        G.wafschaden[0][0] = 5;
        G.trefferzone = 3;
        G.zielzone = f.zielzone;
        platform::seed_random(f.seed);
        attack_schaden_treffer(Schadensart::waffe, 0, 0);
        EXPECT_EQ(waffe_zerstoert(1), f.zerstoert) << f.typ << " aimed " << f.zielzone;
    }
}

// The seed makes the weapon-hit draw succeed, but every slot is named "-" or "cancel", so no
// weapon can be hit and the shot leaves armour and insides unchanged.
TEST_F(Schaden, GrazingShotWhenNoWeaponIsLeft) {
    const std::uint32_t seed = seed_mit([](std::uint32_t s) { return erster_wurf(s, 15) == 0; });
    for (int w = 0; w < kWeaponSlots; ++w)
        G.wafname[1][w] = w % 2 ? "-" : "cancel";
    const auto zonen = G.zone[1];
    G.wafschaden[0][0] = 5;
    G.trefferzone = 3;
    platform::seed_random(seed);
    attack_schaden_treffer(Schadensart::waffe, 0, 0);
    EXPECT_EQ(G.zone[1], zonen);
    EXPECT_EQ(G.innenschaden[1], 0);
}

// A swarm loses units rather than armour: four hits add 20 to 40 internal damage in steps of 5,
// while zones and systems stay intact.
TEST_F(Schaden, SwarmLosesUnitsInsteadOfArmour) {
    test::roboter(1, "ZividUdozoz", 1, kComputer, 10, 10);
    ASSERT_EQ(G.schwarm[1], 1);
    const auto zonen = G.zone[1];
    G.wafanimation[0][0] = 8;
    G.schaden_tab[0] = {1, 3, -1, 4, -1, -1, -1};
    G.trefferzahl = 4;
    attack_schaden(Schadensart::waffe, 0);
    EXPECT_GE(G.innenschaden[1], 20);
    EXPECT_LE(G.innenschaden[1], 40);
    EXPECT_EQ(G.innenschaden[1] % 5, 0);
    EXPECT_EQ(G.zone[1], zonen);
    EXPECT_EQ(systemverlust(1), 0);
    // The statistics still count the full weapon damage of each of the four hits.
    EXPECT_EQ(G.schaden_erlitten[1], 4 * G.wafschaden[0][0]);
    EXPECT_EQ(G.schaden_tab[0][0], -1);
    EXPECT_EQ(G.schaden_tab[0][3], -1);
}

// With cockpit armour 0 and a single crew point, one cockpit hit drops the crew to 0;
// attack_totalschaden then removes the robot and adds the crew-loss suffix.
TEST_F(Schaden, SecondZorozEvizuHitEndsTheRobot) {
    G.zone[1][0] = 0;
    G.system[1][6] = 1;
    G.zonencode[0] = "666"; // every cockpit hit that gets through reaches the crew
    G.wafschaden[0][0] = 5;
    G.zielzone = 0;
    attack_schaden_treffer(Schadensart::waffe, 0, 0);
    EXPECT_EQ(G.system[1][6], 0);
    attack_totalschaden();
    EXPECT_EQ(G.zeit[1], kOutOfGame);
    EXPECT_EQ(G.name[1], "Hawk-kein ZorozEvizu ");
}

// Internal damage of 100 or more adds "-Schrott", taking precedence over a lost crew; 99 with crew
// left survives.
TEST_F(Schaden, DestructionLimits) {
    struct Fall {
        int innen, crew;
        bool zerstoert;
        std::string name;
    };
    const std::vector<Fall> faelle{
        {99, 2, false, "Hawk"},
        {100, 2, true, "Hawk-Schrott "},
        {40, 0, true, "Hawk-kein ZorozEvizu "},
        {100, 0, true, "Hawk-Schrott "},
    };
    for (const auto& f : faelle) {
        SetUp();
        G.innenschaden[1] = f.innen;
        G.system[1][6] = f.crew;
        G.befehlmove[1] = Befehl::Gehen;
        G.haltung[1] = 3;
        // Robot 0 is set up as chasing robot 1, so destruction must reset its automatic mode and
        // control.
        G.auto_rob[0] = 1; // robot 0 was chasing it
        G.automodus[0] = Automodus::VollgasAngriff;
        G.comp[0] = -101;
        G.meG = Menu::Haupt;
        attack_totalschaden();
        EXPECT_EQ(G.name[1], f.name);
        EXPECT_EQ(G.zeit[1] == kOutOfGame, f.zerstoert) << f.innen << "/" << f.crew;
        if (!f.zerstoert) continue;
        EXPECT_EQ(G.befehlmove[1], Befehl::Keiner);
        EXPECT_EQ(G.haltung[1], 0);
        EXPECT_EQ(G.automodus[0], Automodus::Keiner);
        EXPECT_EQ(G.comp[0], kComputer);
        EXPECT_EQ(G.meG, Menu::Ende);
        // -2 means the game goes on, since each side still has another robot.
        EXPECT_EQ(G.gewinner, -2);
    }
    // Already out: nothing changes.
    const std::string name = G.name[1];
    attack_totalschaden();
    EXPECT_EQ(G.name[1], name);
}

TEST_F(Schaden, WinnerIsDecidedInTheMiddleOfADamageRun) {
    // With robot 3 out and robot 0's crew at 0, side 0 has nothing left.
    G.zeit[3] = kOutOfGame; // robot 0 is the last of side 0
    G.system[0][6] = 0;
    G.explosionschaden[0] = 50;
    G.explosionschaden[1] = 50;
    // The end of the game is signalled by throwing ProgrammEnde, here with code 0.
    try {
        explosionsschaden_anwenden();
        FAIL() << "the game did not end";
    } catch (const ProgrammEnde& ende) {
        EXPECT_EQ(ende.code, 0);
    }
    EXPECT_EQ(G.gewinner, 1);
    // The throw stops the run midway: robot 1's 50 points remain pending and never reach its
    // internal damage.
    EXPECT_EQ(G.explosionschaden[1], 50) << "the rest of the run is not applied";
    EXPECT_EQ(G.innenschaden[1], 0);
    // At the end every robot's sichtbar becomes -1.
    for (int i = 0; i <= G.maxrobG; ++i)
        EXPECT_EQ(G.sichtbar[i], -1);
}

TEST_F(Schaden, NoRobotLeftEndsInADraw) {
    // Only robot 0 is left, and its crew is at 0; with zielG 0 its destruction removes the last
    // robot and ends the game as "draw".
    G.zeit[2] = G.zeit[3] = G.zeit[1] = kOutOfGame;
    G.system[0][6] = 0;
    G.zielG = 0;
    try {
        attack_totalschaden();
        FAIL() << "the game did not end";
    } catch (const ProgrammEnde& ende) {
        EXPECT_EQ(ende.grund, "draw");
    }
    EXPECT_EQ(G.gewinner, -1);
}

// An explosion row stores x, y and damage in columns 4 to 6. Robot 1 at 39 px gets the damage,
// while robot 0 at exactly 40 px does not.
TEST_F(Schaden, ExplosionDamageReachesRobotsWithin40Pixels) {
    G.schaden_tab[2][4] = G.xpixel[1] + 39;
    G.schaden_tab[2][5] = G.ypixel[1];
    G.schaden_tab[2][6] = 5;
    G.xpixel[0] = G.xpixel[1] + 79; // 40 from the centre
    G.ypixel[0] = G.ypixel[1];
    G.zeit[2] = kOutOfGame;
    G.xpixel[2] = G.xpixel[1] + 39;
    // The row is used up (set to -1) and the damage is only queued in explosionschaden.
    schaden_nach_aktion(G.n);
    EXPECT_EQ(G.explosionschaden[1], 5);
    EXPECT_EQ(G.explosionschaden[0], 0);
    EXPECT_EQ(G.explosionschaden[2], 0) << "robots out of the game are skipped";
    EXPECT_EQ(G.schaden_tab[2][4], -1);
    EXPECT_EQ(G.schaden_tab[2][6], -1);
    EXPECT_EQ(G.innenschaden[1], 0) << "the damage lands one pass later";
}

// The battle statistics: a shot's blast counts for the shooter, a generator's blast for no one.
TEST_F(Schaden, BlastDamageIsCountedForWhoSetItOff) {
    // A second side-1 robot keeps the game from ending while the blasts land.
    test::roboter(4, "Hawk", 1, kComputer, 30, 5); // side 1 lives on, whatever the blasts do
    // Robot 3 sets off the blast; the damage lands at the start of robot 0's turn but is credited
    // to robot 3.
    G.n = 3;
    G.schaden_tab[0][4] = G.xpixel[1];
    G.schaden_tab[0][5] = G.ypixel[1];
    G.schaden_tab[0][6] = 20;
    schaden_nach_aktion(G.n);
    G.n = 0; // the next robot's turn begins with the blast
    explosionsschaden_anwenden();
    EXPECT_GT(G.schaden_erlitten[1], 0);
    EXPECT_EQ(G.schaden_ausgeteilt[3], G.schaden_erlitten[1]);
    EXPECT_EQ(G.schaden_ausgeteilt[0], 0);

    // Robot 2 goes up next to robot 1.
    const int vorher = G.schaden_erlitten[1];
    G.n = 2;
    G.xpixel[2] = G.xpixel[1] + feld_xabstand;
    G.ypixel[2] = G.ypixel[1];
    // A robot's own explosion is credited to nobody: robot 3's total stays put and robot 2 gets
    // nothing.
    roboter_explosion(G.n);
    ASSERT_GT(G.explosionschaden[1], 0);
    explosionsschaden_anwenden();
    EXPECT_GT(G.schaden_erlitten[1], vorher);
    EXPECT_EQ(G.schaden_ausgeteilt[3], vorher) << "the old blast's shooter gets nothing more";
    EXPECT_EQ(G.schaden_ausgeteilt[2], 0);
}

TEST_F(Schaden, FallDamageUsesTheTumbledFields) {
    // Every zone starts at 100, so the total loss can be read off directly.
    G.haltung[1] = 0; // lying: no stagger or shutdown tests follow
    for (int z = 0; z < kZones; ++z)
        G.zone[1][z] = 100;
    attack_schaden(Schadensart::fallen, -1, 3);
    int verlust = 0;
    for (int z = 0; z < kZones; ++z)
        verlust += 100 - G.zone[1][z];
    // A fall over 3 fields may cost at most 14 armour per field in total, and must set no error
    // text.
    EXPECT_LE(verlust, 3 * 14);
    EXPECT_TRUE(G.fehlertext.empty()) << G.fehlertext;
}

} // namespace
} // namespace tk
