// The sound slots: the game's own WAV reader, which every sound file passes, and the record of
// what was played.
#include "platform/audio_wav.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tk {
namespace {

namespace p = platform;
using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of v as two bytes, least significant first, the byte order RIFF uses for
// every number; higher bits are dropped, so 0x12345 gives 0x45, 0x23.
void u16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Writes the low half and then the high half, so 0x00011000 becomes 00 10 01 00.
void u32(Bytes& b, std::uint32_t v) {
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
}
// Copies exactly four characters and no terminator, as each chunk id is four bytes.
void tag(Bytes& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

// The defaults are format tag 1, mono, 22050 Hz and 16 bit, so wav({}, n) builds a plain 16-bit
// mono file.
struct Format {
    int format_tag = 1, channels = 1, rate = 22050, bits = 16;
};

// A WAV file with `data_bytes` bytes of samples (a ramp), a LIST chunk in between.
Bytes wav(Format f, std::uint32_t data_bytes) {
    Bytes b;
    tag(b, "RIFF");
    u32(b, 0); // filled below
    tag(b, "WAVE");
    tag(b, "fmt ");
    // The fmt chunk body is 16 bytes. It puts the format tag at offset 20, channels at 22, rate at
    // 24 and bits at 34, the offsets the broken-file cases patch.
    u32(b, 16);
    u16(b, static_cast<std::uint32_t>(f.format_tag));
    u16(b, static_cast<std::uint32_t>(f.channels));
    u32(b, static_cast<std::uint32_t>(f.rate));
    // Byte rate is rate * channels * bits / 8. For the defaults that is 22050 * 1 * 16 / 8 =
    // 44100.
    u32(b, static_cast<std::uint32_t>(f.rate * f.channels * f.bits / 8));
    u16(b, static_cast<std::uint32_t>(f.channels * f.bits / 8));
    u16(b, static_cast<std::uint32_t>(f.bits));
    tag(b, "LIST");
    // The reader must step over the three declared bytes and the pad byte to reach the data tag at
    // offset 48, with its size at 52 and samples from 56.
    u32(b, 3); // odd: padded to 4
    b.insert(b.end(), {'a', 'b', 'c', 0});
    tag(b, "data");
    u32(b, data_bytes);
    // A ramp of i * 7 cut to one byte, so the samples are not all equal.
    for (std::uint32_t i = 0; i < data_bytes; ++i)
        b.push_back(static_cast<std::uint8_t>(i * 7));
    // The RIFF size excludes its own tag and size field. With 1000 data bytes: 56 + 1000 - 8 =
    // 1048, written little-endian at offset 4.
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i)
        b[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    return b;
}

// Each call overwrites the same s.wav in the temp folder, then hands its path to the platform
// loader.
bool laden(int slot, const Bytes& b) {
    const std::string pfad = test::temp_ordner() + "s.wav";
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return p::load_sound(slot, pfad);
}

TEST(WavLesen, PlayableFormatsGiveWholeFrames) {
    struct Fall {
        Format f;
        std::uint32_t bytes;
        p::detail::SampleKind kind;
        std::size_t samples_bytes; // after reading
    };
    using K = p::detail::SampleKind;
    const Fall faelle[] = {
        {{1, 1, 22050, 16}, 1000, K::S16, 1000},
        {{1, 2, 44100, 16}, 1002, K::S16, 1000}, // a cut frame at the end is dropped
        {{1, 1, 8000, 8}, 7, K::U8, 7},
        {{1, 1, 48000, 24}, 9, K::S32, 12}, // 24 bit is widened
        {{1, 2, 48000, 32}, 16, K::S32, 16},
        {{3, 1, 44100, 32}, 8, K::F32, 8},
    };
    // Expected sizes follow whole frames. 1002 bytes of 16-bit stereo hold 250 four-byte frames,
    // so 1000 remain. Nine 24-bit bytes are three samples, stored as four bytes each, so 12.
    for (const Fall& fall : faelle) {
        const Bytes b = wav(fall.f, fall.bytes);
        const auto r = p::detail::read_wav(b);
        ASSERT_TRUE(r.ok) << fall.f.bits << " bit: " << r.error;
        EXPECT_EQ(r.samples.kind, fall.kind);
        EXPECT_EQ(r.samples.channels, fall.f.channels);
        EXPECT_EQ(r.samples.rate, fall.f.rate);
        EXPECT_EQ(r.samples.data.size(), fall.samples_bytes);
    }
}

TEST(WavLesen, BrokenFilesAreRefusedWithAReason) {
    const Bytes gut = wav({}, 400);
    // Copies the good file and overwrites bytes starting at offset at, leaving its length
    // unchanged.
    auto geaendert = [&](std::size_t at, std::initializer_list<std::uint8_t> neu) {
        Bytes b = gut;
        std::copy(neu.begin(), neu.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    struct Fall {
        const char* was;
        Bytes bytes;
        const char* grund;
    };
    const std::string text = "this is a text file, not a sound";
    // Offset 8 is the form type and 12 the fmt tag. One data byte is less than a two-byte frame,
    // so it counts as no samples.
    const Fall faelle[] = {
        {"empty", {}, "empty"},
        {"text", Bytes(text.begin(), text.end()), "not a WAV"},
        {"RIFF of another kind", geaendert(8, {'A', 'V', 'I', ' '}), "not a WAV"},
        {"cut off in the samples", Bytes(gut.begin(), gut.end() - 100), "cut off"},
        {"cut off in the header", Bytes(gut.begin(), gut.begin() + 30), "cut off"},
        {"data chunk of 4 GB", geaendert(52, {0xF0, 0xFF, 0xFF, 0xFF}), "cut off"},
        {"no samples", wav({}, 1), "no samples"},
        {"ADPCM", geaendert(20, {2, 0}), "unsupported sample format"},
        {"12 bit", geaendert(34, {12, 0}), "unsupported sample format"},
        {"no channels", geaendert(22, {0, 0}), "channel"},
        {"rate 0", geaendert(24, {0, 0, 0, 0}), "rate"},
        {"no data chunk", geaendert(48, {'d', 'a', 't', 'x'}), "no data chunk"},
        {"no format chunk", geaendert(12, {'f', 'm', 't', 'x'}), "no format chunk"},
    };
    for (const Fall& fall : faelle) {
        const auto r = p::detail::read_wav(fall.bytes);
        EXPECT_FALSE(r.ok) << fall.was;
        // The reason only has to occur somewhere in the error text.
        EXPECT_NE(r.error.find(fall.grund), std::string::npos) << fall.was << ": " << r.error;
    }
}

class Klangplatz : public ::testing::Test {
  protected:
    void SetUp() override {
        test::plattform_headless();
        // Clearing the record here makes every size checked below count only this test's plays.
        p::clear_sounds_played();
    }
    void TearDown() override {
        // Slots 3 and 4 are the only ones the tests load.
        p::free_sound(3);
        p::free_sound(4);
    }
};

TEST_F(Klangplatz, EveryPlayIsRecordedWithVolumeFrequencyAndLoop) {
    ASSERT_TRUE(laden(3, wav({}, 2000)));
    p::sound_volume(3, 150); // above 100 counts as 100
    p::play_sound(3);
    p::sound_volume(3, 30);
    p::sound_frequency(3, 50000);
    p::play_sound(3, true);
    p::play_sound(9); // an empty slot plays nothing
    const auto& r = p::sounds_played();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].slot, 3);
    EXPECT_EQ(r[0].volume, 100);
    // No frequency was set before the first play, so the entry records 0. Each entry keeps the
    // volume, frequency and loop in force at its own play.
    EXPECT_EQ(r[0].frequency, 0);
    EXPECT_FALSE(r[0].loop);
    EXPECT_EQ(r[1].volume, 30);
    EXPECT_EQ(r[1].frequency, 50000);
    EXPECT_TRUE(r[1].loop);
}

TEST_F(Klangplatz, AFailedLoadKeepsWhatTheSlotHeldAndSaysWhy) {
    ASSERT_TRUE(laden(4, wav({}, 2000)));
    const std::string t = "no sound";
    EXPECT_FALSE(laden(4, Bytes(t.begin(), t.end())));
    EXPECT_EQ(p::sound_error(), "not a WAV file");
    // The slot still holds the sound from the first load after the failed one.
    EXPECT_TRUE(p::sound_exists(4));
    EXPECT_FALSE(p::load_sound(4, test::temp_ordner() + "missing.wav"));
    EXPECT_NE(p::sound_error().find("missing"), std::string::npos);
}

TEST_F(Klangplatz, EveryGeneratedSoundLoadsAndPlays) {
    const std::filesystem::path daten = TESSAROK_TEST_DATA;
    // Without a generated wav folder there is nothing to check.
    if (!std::filesystem::exists(daten / "wav")) GTEST_SKIP() << "no generated data";
    int anzahl = 0;
    for (const char* ordner : {"wav", "hgs", "hgs/Spannung"})
        for (const auto& e : std::filesystem::directory_iterator(daten / ordner)) {
            if (!e.is_regular_file()) continue;
            EXPECT_TRUE(p::load_sound(3, e.path().string()))
                << e.path() << ": " << p::sound_error();
            if (std::string(ordner) == "wav") p::sound_frequency(3, 35000); // converted too
            p::play_sound(3);
            ++anzahl;
        }
    EXPECT_GE(anzahl, 44); // 39 effects and the intro tune, 3 pieces, 2 tension sounds
    // Every file counted was loaded and played once, so the record matches the count, because
    // SetUp cleared it.
    EXPECT_EQ(static_cast<int>(p::sounds_played().size()), anzahl);
}

} // namespace
} // namespace tk
