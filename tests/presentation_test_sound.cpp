// What a player hears: which slot plays when, at which volume and frequency, as the platform
// records it; and the pause that a step sound takes, heard or not.
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/show.h"
#include "platform/platform.h"
#include "presentation/frame_parts.h"
#include "presentation/sound.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tk {
namespace {

namespace fs = std::filesystem;
namespace p = platform;

const std::string kDaten = std::string(TESSAROK_TEST_DATA) + "/";

class Klang : public ::testing::Test {
  protected:
    void SetUp() override {
        // Returning here skips the test before any sounds are loaded or any robot is placed.
        if (!fs::exists(kDaten + "wav")) GTEST_SKIP() << "no generated data";
        test::neue_schlacht(0); // open ground everywhere
        test::bildschirm_anschliessen();
        // sounds_laden reads the wav folder under G.mainpfadG, so the path has to be set first.
        // The broken-file test relies on this when it points the path at a damaged copy and loads
        // again.
        G.mainpfadG = kDaten;
        sounds_laden();
        test::roboter(0, "Hammer", 0, 0, 10, 10);
        G.n = 0;
        // 1 << 40 ms is roughly 35 years, so the music's next start never comes due while a test
        // runs.
        G.hgsoundzeit = 1LL << 40; // no background music in between
        p::clear_sounds_played();
    }
    void TearDown() override {
        sounds_freigeben();
        show_installieren(nullptr);
        G.mainpfadG.clear();
    }
    // Clears the platform's record, plays one named sound through whichever show is installed, and
    // returns only the plays that this call caused. Each case therefore sees its own plays and not
    // those of earlier cases.
    static std::vector<p::SoundPlay> gespielt(const std::string& name) {
        p::clear_sounds_played();
        show().sound(name);
        return p::sounds_played();
    }
};

TEST_F(Klang, EveryTypeWalksWithItsOwnSound) {
    struct Fall {
        const char* typ;
        int slot, volume, frequency;
    };
    // Some types share a slot and differ only in how they are played. GUN 016 and Elefant both use
    // slot 21 at different frequencies. M.R.M.Launcher and Defence Bug both use slot 28, and
    // Defence Bug is also quieter.
    const Fall faelle[] = {
        {"DozoVir", 15, 30, 0},         {"Hawk", 16, 30, 0},
        {"BlackBird", 17, 30, 0},       {"RoroDore", 18, 30, 0},
        {"AirViper", 19, 30, 0},        {"Tubs", 20, 30, 0},
        {"GUN 016", 21, 30, 50000},     {"Elefant", 21, 30, 35000},
        {"ZividUdozoz", 22, 30, 0},     {"Rabbit", 23, 30, 0},
        {"Hammer", 24, 30, 0},          {"M.R.M.Launcher", 28, 30, 22000},
        {"Defence Bug", 28, 15, 42000},
    };
    for (const Fall& f : faelle) {
        // Each case puts a new robot 0 of the listed type on the same open field (10, 10), so only
        // the type changes between cases.
        test::roboter(0, f.typ, 0, 0, 10, 10);
        const auto r = gespielt("movesound");
        ASSERT_EQ(r.size(), 1u) << f.typ;
        EXPECT_EQ(r[0].slot, f.slot) << f.typ;
        EXPECT_EQ(r[0].volume, f.volume) << f.typ;
        EXPECT_EQ(r[0].frequency, f.frequency) << f.typ;
        EXPECT_FALSE(r[0].loop);
        EXPECT_EQ(G.letzter_sound, f.slot);
    }
    // With a type name that has no walking sound, nothing plays and the notice line names both the
    // sound and the type.
    G.name[0] = "Unbekannt";
    EXPECT_TRUE(gespielt("movesound").empty());
    EXPECT_EQ(G.hinweistext, "movesound Unbekannt unbekannt");
}

TEST_F(Klang, WaterAndForestReplaceTheStepAndALandingIsLouder) {
    struct Fall {
        int gelaende;
        const char* name;
        int slot, volume;
    };
    // On water and in forest, both a step and a landing play the terrain's slot (26 or 27) at 30.
    // Only open ground gives the louder landing, slot 41 at 60. movesoundNoDelay on open ground
    // falls back to the Hammer's own slot 24.
    const Fall faelle[] = {
        {kWasser, "movesound", 26, 30},   {kWald, "movesound", 27, 30},
        {kEbene, "landingsound", 41, 60}, {kWasser, "landingsound", 26, 30},
        {kWald, "landingsound", 27, 30},  {kEbene, "movesoundNoDelay", 24, 30},
    };
    for (const Fall& f : faelle) {
        G.feld_typ[10][10] = f.gelaende;
        const auto r = gespielt(f.name);
        ASSERT_EQ(r.size(), 1u) << f.name << " " << f.gelaende;
        EXPECT_EQ(r[0].slot, f.slot) << f.name << " " << f.gelaende;
        EXPECT_EQ(r[0].volume, f.volume) << f.name << " " << f.gelaende;
    }
}

TEST_F(Klang, PebblesRollUnderWalkersOnRockyGround) {
    // Counts the plays in slots 33 to 35. leise and laut are passed by reference and never reset,
    // so they widen over every call in this test, including the cliff and Defence Bug loops.
    auto steinchen = [](const std::vector<p::SoundPlay>& r, int& leise, int& laut) {
        int anzahl = 0;
        for (const auto& s : r)
            if (s.slot >= 33 && s.slot <= 35) {
                ++anzahl;
                leise = std::min(leise, s.volume);
                laut = std::max(laut, s.volume);
            }
        return anzahl;
    };
    // Pebbles on the middle mountain are random, so the bounds are loose. Over 60 steps the count
    // must be above 20 and below 60, so some steps have pebbles and some do not.
    constexpr int kSchritte = 60;
    // Middle mountain: pebbles in about three of five steps, 6..18 loud.
    G.feld_typ[10][10] = kBergMitte;
    int mit = 0, leise = 100, laut = 0;
    for (int i = 0; i < kSchritte; ++i)
        mit += steinchen(gespielt("movesoundNoDelay"), leise, laut);
    EXPECT_GT(mit, kSchritte / 3);
    EXPECT_LT(mit, kSchritte);
    EXPECT_GE(leise, 6);
    EXPECT_LE(laut, 18);
    // Cliffs: in every step.
    G.feld_typ[10][10] = kKlippen;
    mit = 0;
    for (int i = 0; i < kSchritte; ++i)
        mit += steinchen(gespielt("movesoundNoDelay"), leise, laut);
    EXPECT_EQ(mit, kSchritte);
    // laut still holds the mountain maximum, so this bound covers both kinds of ground.
    EXPECT_LE(laut, 24);
    // A robot that cannot walk turns on the spot without them.
    test::roboter(0, "Defence Bug", 0, 0, 10, 10);
    mit = 0;
    for (int i = 0; i < kSchritte; ++i)
        mit += steinchen(gespielt("movesoundNoDelay"), leise, laut);
    EXPECT_EQ(mit, 0);
}

TEST_F(Klang, EffectsPlayByNameOnceAtVolume30) {
    const std::pair<const char*, int> faelle[] = {
        {"rocketsound", 3},         {"mgsound", 4},           {"lasersound", 5},
        {"lasergunsound", 6},       {"gunsound", 7},          {"treffersound", 8},
        {"explosionsound", 9},      {"metalhitsound", 10},    {"neustartsound", 11},
        {"ausfallsound", 12},       {"alarmsound", 13},       {"fliegtsound", 14},
        {"wasserfallsound", 25},    {"lukesound", 29},        {"wurfsound", 30},
        {"explosionkurzsound", 31}, {"fallsound", 32},        {"acknowledsound", 36},
        {"deniedsound", 37},        {"rocketorbitsound", 38}, {"beepsound", 39},
    };
    for (const auto& [name, slot] : faelle) {
        const auto r = gespielt(name);
        ASSERT_EQ(r.size(), 1u) << name;
        EXPECT_EQ(r[0].slot, slot) << name;
        EXPECT_EQ(r[0].volume, 30) << name;
        EXPECT_FALSE(r[0].loop) << name;
        EXPECT_EQ(G.letzter_sound, slot);
    }
    // An unknown effect name plays nothing.
    EXPECT_TRUE(gespielt("nosuchsound").empty());
}

// The step pause is part of the game's pacing: drawn or silent, it takes the same clock.
TEST_F(Klang, AStepPauses250MsRunningAnd400OtherwiseHeardOrNot) {
    struct Fall {
        const char* befehl;
        const char* name;
        int mindestens, hoechstens;
    };
    // The step sounds movesound and landingsound pause 250 to 290 ms under "running" and 400 to
    // 440 ms under any other command, including the empty word. movesoundNoDelay and plain effects
    // take no time at all.
    const Fall faelle[] = {
        {"running", "movesound", 250, 290},    {"walking", "movesound", 400, 440},
        {"running", "landingsound", 250, 290}, {"", "landingsound", 400, 440},
        {"running", "movesoundNoDelay", 0, 0}, {"", "lasersound", 0, 0},
    };
    for (const Fall& f : faelle) {
        // value() throws if the word maps to no command, so the empty word must map to one too.
        G.befehlmove[0] = befehl_aus_wort(f.befehl).value();
        long long dauer[2];
        // Pass 0 runs with no show installed and pass 1 with the screen attached. Both passes
        // measure the same call on the same clock.
        for (int gezeichnet = 0; gezeichnet < 2; ++gezeichnet) {
            if (gezeichnet)
                test::bildschirm_anschliessen();
            else
                show_installieren(nullptr);
            const long long vorher = p::elapsed_ms();
            show().sound(f.name);
            dauer[gezeichnet] = p::elapsed_ms() - vorher;
        }
        // The comparison is exact to the millisecond, so the pause must not depend on drawing.
        EXPECT_EQ(dauer[0], dauer[1]) << f.befehl << " " << f.name;
        EXPECT_GE(dauer[0], f.mindestens) << f.befehl << " " << f.name;
        EXPECT_LE(dauer[0], f.hoechstens) << f.befehl << " " << f.name;
    }
}

TEST_F(Klang, BrokenEffectFilesAreNamedInTheLogAndStaySilent) {
    // Working on a copy in a temporary folder keeps the generated data intact for the other tests.
    const std::string d = test::temp_ordner();
    fs::copy(kDaten + "wav", d + "wav");
    const std::string wav = d + "wav/";
    fs::remove(wav + "tks_mg.WAV");                                               // missing
    std::ofstream(wav + "tks_laser.WAV");                                         // empty
    fs::resize_file(wav + "tks_gun.WAV", fs::file_size(wav + "tks_gun.WAV") / 2); // cut off
    std::ofstream(wav + "tks_rocket.WAV") << "not a sound at all";                // no WAV
    // The sounds loaded in SetUp are freed before reloading from the damaged copy.
    sounds_freigeben();
    log_erstellen(d + "log.txt");
    G.protokoll = -1;
    G.mainpfadG = d;
    sounds_laden();
    // The log is flushed before the file is read, so everything sounds_laden wrote is on disk.
    log_flush();
    std::ifstream in(d + "log.txt");
    const std::string log_text((std::istreambuf_iterator<char>(in)), {});
    log_schliessen();
    // Each broken file gets its own log line, starting with "sound ", the file name and a colon.
    for (const char* datei : {"tks_mg.WAV", "tks_laser.WAV", "tks_gun.WAV", "tks_rocket.WAV"})
        EXPECT_NE(log_text.find(std::string("sound ") + datei + ": "), std::string::npos)
            << datei << "\n"
            << log_text;
    for (const char* name : {"mgsound", "lasersound", "gunsound", "rocketsound"})
        EXPECT_TRUE(gespielt(name).empty()) << name;
    // treffersound's file was left alone and still plays, so one bad file does not silence the
    // rest.
    EXPECT_EQ(gespielt("treffersound").size(), 1u); // the others play on
}

// ---------------------------------------------------------------- background sounds

class Hintergrund : public Klang {
  protected:
    // After Klang's setup, the data path is pointed at an empty temporary folder containing
    // hgs/Spannung. Each test then decides exactly which background pieces exist.
    void SetUp() override {
        Klang::SetUp();
        if (IsSkipped()) return;
        d_ = test::temp_ordner();
        G.mainpfadG = d_;
        fs::create_directories(d_ + "hgs/Spannung");
    }
    void TearDown() override {
        // The background slot is freed only when setup got past the skip.
        if (!IsSkipped()) p::free_sound(kHintergrundSlot);
        Klang::TearDown();
    }
    // A copy of a generated background piece under another name.
    void stueck(const std::string& name) {
        // The copy's content is always the same generated piece. Only the new name, which carries
        // the volume, differs.
        fs::copy_file(kDaten + "hgs/HGSound0_LAUT60_Patrol.WAV", d_ + "hgs/" + name);
    }
    std::string d_;
};

TEST_F(Hintergrund, TheFileNameGivesTheBaseVolume) {
    const std::pair<const char*, int> faelle[] = {
        {"HGSound0_LAUT40_x.WAV", 40},
        {"HGSound0_LAUT99_.WAV", 99},
        {"HGSound0_LAUT10_.WAV", 10},
        {"HGSound0_LAUT100_.WAV", 100},
        {"HGSound0_LAUT5_x.WAV", 100},
        {"HGSound0_LAUT101_x.WAV", 100},
        {"HGSound0.WAV", 100},
        {"HGSound0_LAUT40.WAV", 100},
        {"HGSound0_LAUTlaut_x.WAV", 100},
        {"HGSound0_LAUT4O_x.WAV", 100},
        {"HGSound0_LAUT_x.WAV", 100},
        {"Spannung\\HGSound2_LAUT99_SpannungExplosion.WAV", 99},
    };
    for (const auto& [datei, laut] : faelle)
        EXPECT_EQ(hg_grundlautstaerke(datei), laut) << datei;
}

TEST_F(Hintergrund, ARandomPieceLoopsAtItsVolumeTimesThePlayers) {
    stueck("HGSound0_LAUT40_x.WAV");
    // With an empty name a random piece is drawn. The folder holds only one piece, so the highest
    // index and the chosen index are both 0.
    hintergrundsound("");
    EXPECT_EQ(G.hgsoundnrmaxG, 0);
    EXPECT_EQ(G.hgsoundnrG, 0);
    // The stored length is the file size divided by 8812, truncated. The status line later shows
    // it in tenths of a second.
    EXPECT_EQ(G.hgsoundlaenge[0],
              static_cast<int>(fs::file_size(d_ + "hgs/" + G.hgsound[0]) / 8812));
    ASSERT_EQ(p::sounds_played().size(), 1u);
    const auto s = p::sounds_played()[0];
    EXPECT_EQ(s.slot, 40);
    EXPECT_EQ(s.volume, 30); // 40 x 75 / 100
    EXPECT_TRUE(s.loop);
    // Starting the music does not change G.letzter_sound, which stays 0.
    EXPECT_EQ(G.letzter_sound, 0);
}

TEST_F(Hintergrund, TensionSoundsAreLouderAndHoldTheMusicOff30Seconds) {
    stueck("HGSound0_LAUT40_x.WAV");
    fs::copy_file(kDaten + "hgs/Spannung/HGSound2_LAUT99_SpannungExplosion.WAV",
                  d_ + "hgs/Spannung/HGSound2_LAUT99_SpannungExplosion.WAV");
    show().background_now("Spannung\\HGSound2_LAUT99_SpannungExplosion.WAV");
    ASSERT_EQ(p::sounds_played().size(), 1u);
    EXPECT_EQ(p::sounds_played()[0].volume, 100); // 99 x 75 / 70, limited
    EXPECT_FALSE(p::sounds_played()[0].loop);
    // A tension sound holds the music off for 30 s from now. It does not enter the list of random
    // pieces.
    EXPECT_EQ(G.hgsoundzeit, p::elapsed_ms() + 30000);
    EXPECT_EQ(G.hgsound[0], "HGSound0_LAUT40_x.WAV"); // never drawn at random

    p::clear_sounds_played();
    // With the background volume at 0, a tension sound is not played at all.
    G.hgvolume = 0;
    show().background_now("Spannung\\HGSound2_LAUT99_SpannungExplosion.WAV");
    EXPECT_TRUE(p::sounds_played().empty());
}

TEST_F(Hintergrund, OtherFilesAreNamedAndLeftOut) {
    stueck("HGSound1_LAUT50_y.WAV");
    std::ofstream(d_ + "hgs/liesmich.txt") << "notes";
    ::testing::internal::CaptureStderr();
    hintergrundsound("");
    const std::string meldung = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(meldung.find("TK-trick: liesmich.txt ist keine wav Datei"), std::string::npos);
    EXPECT_EQ(G.hgsoundnrmaxG, 0);
    EXPECT_EQ(G.hgsound[0], "HGSound1_LAUT50_y.WAV");
    ASSERT_EQ(p::sounds_played().size(), 1u);
}

TEST_F(Hintergrund, AnEmptyFolderOrABrokenPieceLeavesTheGameSilent) {
    // An empty folder sets both indices to -1 and plays nothing.
    hintergrundsound("");
    EXPECT_EQ(G.hgsoundnrmaxG, -1);
    EXPECT_EQ(G.hgsoundnrG, -1);
    EXPECT_TRUE(p::sounds_played().empty());

    // This file holds only the four header bytes. It is still listed as piece 0, but with length
    // 0, and nothing is played.
    std::ofstream(d_ + "hgs/HGSound9_LAUT50_cut.WAV") << "RIFF";
    G.hgsoundnrG = -2; // read the folder again
    hintergrundsound("");
    EXPECT_EQ(G.hgsoundnrG, 0);
    EXPECT_EQ(G.hgsoundlaenge[0], 0); // replaced at the next frame
    EXPECT_TRUE(p::sounds_played().empty());
}

TEST_F(Hintergrund, AnEmpShotSilencesTheMusicForTenSeconds) {
    stueck("HGSound0_LAUT60_a.WAV");
    hintergrundsound("");
    ASSERT_TRUE(p::sound_exists(kHintergrundSlot));
    const std::string laenge = std::to_string(G.hgsoundlaenge[0]);
    // rfind with a start of 0 checks only the prefix, because the Delay value at the end varies.
    EXPECT_EQ(rahmen::statuszeile_text().rfind(
                  "HGSound0_LAUT60_a.WAV " + laenge + " 1/10 sec. K=0 last=0 Vol=75 Delay=", 0),
              0u)
        << rahmen::statuszeile_text();
    // A pause stops the music and frees its slot. It sets the index to -1 and the next start time
    // 10 s ahead.
    show().background_pause(10000);
    EXPECT_EQ(G.hgsoundnrG, -1);
    EXPECT_EQ(rahmen::statuszeile_text().rfind("hgsoundnrG=-1 K=0 last=0 Vol=75 Delay=", 0), 0u);
    EXPECT_FALSE(p::sound_exists(kHintergrundSlot));
    EXPECT_EQ(G.hgsoundzeit, p::elapsed_ms() + 10000);
    // The value 5 cannot result from now + 10000. It shows that the second pause, taken while
    // silent, leaves the start time untouched.
    G.hgsoundzeit = 5;
    show().background_pause(10000); // in silence nothing changes
    EXPECT_EQ(G.hgsoundzeit, 5);
}

} // namespace
} // namespace tk
