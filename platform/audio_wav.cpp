/*
 * Parses an in-memory RIFF/WAVE file into raw sample bytes plus kind, channel count and rate, or a
 * WavResult whose error says why it was refused. read_wav walks the chunk list once, keeping the
 * first fmt and first data chunk and skipping all others by their length. It then validates the
 * format fields and copies the samples; only 24-bit PCM is rewritten, widened into 32-bit slots.
 */
#include "platform/audio_wav.h"

#include <algorithm>
#include <cstring>

namespace tk::platform::detail {

namespace {

// The caller must make sure four bytes are readable at p.
std::uint32_t u32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

WavResult refused(std::string why) {
    WavResult r;
    r.error = std::move(why);
    return r;
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

} // namespace

// S32 and F32 both reach the default of 4, which also covers 24-bit input widened to S32.
int bytes_per_sample(SampleKind k) {
    switch (k) {
    case SampleKind::U8:
        return 1;
    case SampleKind::S16:
        return 2;
    default:
        return 4;
    }
}

WavResult read_wav(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return refused("empty file");
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return refused("not a WAV file");

    const std::uint8_t* fmt = nullptr;
    std::uint32_t fmt_len = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t data_len = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* head = bytes.data() + at;
        const std::uint32_t len = u32(head + 4);
        // Compares against the bytes left after the chunk header, so no addition can overflow; a
        // chunk ending exactly at the file's end passes.
        if (len > bytes.size() - at - 8) return refused("cut off: a chunk runs past the end");
        if (std::memcmp(head, "fmt ", 4) == 0 && !fmt) {
            fmt = head + 8;
            fmt_len = len;
        } else if (std::memcmp(head, "data", 4) == 0 && !data) {
            data = head + 8;
            data_len = len;
        }
        // Example: a 7-byte chunk at offset 12 moves at to 12 + 8 + 7 + 1 = 28. If the pad byte is
        // missing at the end, at passes the size and the loop stops.
        at += 8 + std::size_t{len} + (len & 1); // chunks are padded to even lengths
    }
    if (!fmt) return refused("no format chunk");
    // Sixteen bytes cover the tag, channels, rate and the bit depth at offset 14.
    if (fmt_len < 16) return refused("format chunk too short");
    if (!data) return refused("no data chunk");

    std::uint16_t tag = u16(fmt);
    const int channels = u16(fmt + 2);
    const std::uint32_t rate = u32(fmt + 4);
    const int bits = u16(fmt + 14);
    if (tag == kExtensible) {
        // The sub-format tag at offset 24 needs 26 bytes.
        if (fmt_len < 26) return refused("format chunk too short");
        tag = u16(fmt + 24); // the first two bytes of the sub-format GUID
    }
    if (channels < 1 || channels > 8) return refused("unsupported channel count");
    if (rate < 1000 || rate > 384000) return refused("unsupported sample rate");

    WavResult r;
    WavSamples& s = r.samples;
    s.channels = channels;
    s.rate = static_cast<int>(rate);
    int in_bytes = 0;
    // The frame size is computed from bits and channels; the chunk's own block alignment is not
    // read.
    if (tag == kPcm && bits == 8) {
        s.kind = SampleKind::U8;
        in_bytes = 1;
    } else if (tag == kPcm && bits == 16) {
        s.kind = SampleKind::S16;
        in_bytes = 2;
    } else if (tag == kPcm && bits == 24) {
        s.kind = SampleKind::S32;
        in_bytes = 3;
    } else if (tag == kPcm && bits == 32) {
        s.kind = SampleKind::S32;
        in_bytes = 4;
    } else if (tag == kFloat && bits == 32) {
        s.kind = SampleKind::F32;
        in_bytes = 4;
    } else {
        return refused("unsupported sample format");
    }

    const std::size_t frame = static_cast<std::size_t>(in_bytes) * channels;
    // A trailing partial frame is dropped: with 16-bit stereo, frame is 4, so 10 data bytes give 2
    // frames and 8 bytes are kept.
    const std::size_t frames = data_len / frame;
    if (frames == 0) return refused("no samples");
    const std::size_t values = frames * channels;
    // Each 3-byte value becomes 4 bytes with a zero low byte, shifting the sample up by 8 bits and
    // keeping its sign in the top byte: bytes 01 02 83 become 00 01 02 83.
    if (in_bytes == 3) {
        s.data.resize(values * 4);
        for (std::size_t i = 0; i < values; ++i) {
            const std::uint8_t* p = data + 3 * i;
            std::uint8_t* q = s.data.data() + 4 * i;
            q[0] = 0;
            q[1] = p[0];
            q[2] = p[1];
            q[3] = p[2];
        }
    } else {
        // The other formats already match their kind and are copied unchanged.
        s.data.assign(data, data + values * in_bytes);
    }
    r.ok = true;
    return r;
}

} // namespace tk::platform::detail
