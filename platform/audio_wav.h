#pragma once
// The game's own reader of WAV files. Every sound file passes through it before the mixer sees
// a byte, so a broken file is refused here with a reason instead of deep inside a library.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tk::platform::detail {

enum class SampleKind { U8, S16, S32, F32 }; // little-endian; 24-bit PCM is widened to S32

struct WavSamples {
    SampleKind kind = SampleKind::S16;
    int channels = 0;
    int rate = 0;                   // samples per second and channel
    std::vector<std::uint8_t> data; // whole frames only
};

struct WavResult {
    bool ok = false;
    std::string error; // why the file was refused; empty when ok
    WavSamples samples;
};

// Reads a RIFF/WAVE file of PCM (8, 16, 24 or 32 bit) or 32-bit float samples, 1 to 8
// channels. Refuses anything else: not RIFF/WAVE, no format or data chunk, a chunk longer than
// the file (cut off), no samples at all, a format it cannot play.
WavResult read_wav(std::span<const std::uint8_t> bytes);

int bytes_per_sample(SampleKind k);

} // namespace tk::platform::detail
