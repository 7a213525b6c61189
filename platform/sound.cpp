// Sound effects in numbered slots through SDL_mixer. Every file is read and checked by the
// game's own WAV reader; the mixer only gets the checked samples, converted to its format. Each
// slot plays on a channel of its own, so a slot can be stopped, turned down or asked whether it
// still plays. Playing a slot at another frequency uses a copy converted once per frequency.
//
// Without a sound device the slots are still read, checked and played: nothing is heard, but
// every play is recorded like on a device, so headless runs can be checked.
#include "platform/audio_wav.h"
#include "platform/internal.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tk::platform {
namespace detail {
namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// Samples in the device's format and the chunk that plays them. The chunk points into
// `samples` (Mix_QuickLoad_RAW does not copy), so it is declared after them and freed first.
struct Converted {
    std::vector<Uint8> samples;
    ChunkPtr chunk;
};

struct Sound {
    WavSamples wav;                 // the checked samples of the file
    std::unique_ptr<Converted> own; // at the recorded rate; null without a device
    int volume = 100;               // 0..100
    int frequency = 0;              // 0 = as recorded
    bool looped = false;
    std::map<int, std::unique_ptr<Converted>> variants;
};

// A converted copy larger than this is not made; the slot plays at its own pitch instead.
constexpr long long kMaxConverted = 256LL << 20;

bool g_open = false;
int g_device_hz = 0;
Uint16 g_device_format = 0;
int g_device_channels = 0;
std::unordered_map<int, Sound> g_sounds;
std::unordered_map<int, int> g_channels; // slot -> mixer channel, kept while the device is open
std::vector<SoundPlay> g_played;
std::string g_error;

SDL_AudioFormat sdl_format(SampleKind k) {
    switch (k) {
    case SampleKind::U8:
        return AUDIO_U8;
    case SampleKind::S16:
        return AUDIO_S16LSB;
    case SampleKind::S32:
        return AUDIO_S32LSB;
    case SampleKind::F32:
        return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

// The samples, read as if recorded at `rate`, in the device's format and rate.
std::unique_ptr<Converted> convert(const WavSamples& w, int rate) {
    if (!g_open || rate < 1000 || rate > 1000000) return nullptr;
    SDL_AudioCVT cvt{};
    const int built =
        SDL_BuildAudioCVT(&cvt, sdl_format(w.kind), static_cast<Uint8>(w.channels), rate,
                          g_device_format, static_cast<Uint8>(g_device_channels), g_device_hz);
    if (built < 0) return nullptr;
    const auto len = static_cast<long long>(w.data.size());
    const long long room = built == 1 ? len * cvt.len_mult : len;
    if (len > INT32_MAX || room > kMaxConverted) return nullptr;
    auto c = std::make_unique<Converted>();
    c->samples.resize(static_cast<std::size_t>(room));
    std::copy(w.data.begin(), w.data.end(), c->samples.begin());
    if (built == 1) {
        cvt.len = static_cast<int>(len);
        cvt.buf = c->samples.data();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c->samples.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    if (c->samples.empty()) return nullptr;
    c->chunk.reset(Mix_QuickLoad_RAW(c->samples.data(), static_cast<Uint32>(c->samples.size())));
    if (!c->chunk) return nullptr;
    return c;
}

int channel_of(int slot) {
    if (auto it = g_channels.find(slot); it != g_channels.end()) return it->second;
    const int channel = static_cast<int>(g_channels.size());
    if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 16);
    g_channels.emplace(slot, channel);
    return channel;
}

Sound* find(int slot) {
    auto it = g_sounds.find(slot);
    return it == g_sounds.end() ? nullptr : &it->second;
}

// The chunk that sounds like the recording played at `hz` samples per second.
Mix_Chunk* chunk_at(Sound& s, int hz) {
    Mix_Chunk* own = s.own ? s.own->chunk.get() : nullptr;
    if (hz <= 0 || hz == s.wav.rate) return own;
    auto it = s.variants.find(hz);
    if (it == s.variants.end()) it = s.variants.emplace(hz, convert(s.wav, hz)).first;
    return it->second ? it->second->chunk.get() : own;
}

int mixer_volume(int volume) {
    return volume * MIX_MAX_VOLUME / 100;
}

void start(int slot, Sound& s) {
    if (!g_open) return;
    Mix_Chunk* chunk = chunk_at(s, s.frequency);
    if (!chunk) return;
    const int channel = channel_of(slot);
    Mix_Volume(channel, mixer_volume(s.volume));
    Mix_PlayChannel(channel, chunk, s.looped ? -1 : 0);
}

} // namespace

void close_sound() {
    if (g_open) {
        Mix_HaltChannel(-1);
        g_sounds.clear();
        g_channels.clear();
        Mix_CloseAudio();
    }
    g_sounds.clear();
    g_open = false;
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace detail

using namespace detail;

bool init_sound() {
    if (g_open) return true;
    // No sound device is no reason to stop: the game plays on silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
        return true;
    }
    Mix_QuerySpec(&g_device_hz, &g_device_format, &g_device_channels);
    g_open = true;
    return true;
}

bool sound_available() {
    return g_open;
}

bool load_sound(int slot, const std::string& path) {
    auto bytes = read_file(path);
    if (!bytes) {
        g_error = "file missing or unreadable";
        return false;
    }
    return detail::load_sound_bytes(slot, *bytes);
}

bool detail::load_sound_bytes(int slot, std::span<const std::uint8_t> bytes) {
    WavResult r = read_wav(bytes);
    if (!r.ok) {
        g_error = r.error;
        return false;
    }
    Sound s;
    if (g_open) {
        s.own = convert(r.samples, r.samples.rate);
        if (!s.own) {
            g_error = "the sound device cannot play it";
            return false;
        }
    }
    s.wav = std::move(r.samples);
    free_sound(slot);
    g_sounds.emplace(slot, std::move(s));
    g_error.clear();
    return true;
}

const std::string& sound_error() {
    return g_error;
}

void play_sound(int slot, bool loop) {
    Sound* s = find(slot);
    if (!s) return;
    s->looped = loop;
    // A day of playing fills a few megabytes; beyond a million plays the record stops growing.
    if (g_played.size() < 1'000'000)
        g_played.push_back({elapsed_ms(), slot, s->volume, s->frequency, loop});
    start(slot, *s);
}

void sound_volume(int slot, int volume) {
    Sound* s = find(slot);
    if (!s) return;
    s->volume = std::clamp(volume, 0, 100);
    if (g_open) Mix_Volume(channel_of(slot), mixer_volume(s->volume));
}

void sound_frequency(int slot, int hz) {
    Sound* s = find(slot);
    if (!s) return;
    const int before = s->frequency;
    s->frequency = hz > 0 ? hz : 0;
    // A playing sound changes its pitch at once: it starts again with the converted copy.
    if (before != s->frequency && sound_playing(slot)) start(slot, *s);
}

void stop_sound(int slot) {
    if (g_open && find(slot)) Mix_HaltChannel(channel_of(slot));
}

void free_sound(int slot) {
    if (!find(slot)) return;
    if (g_open) Mix_HaltChannel(channel_of(slot)); // the mixer must let go of the chunk first
    g_sounds.erase(slot);
}

bool sound_exists(int slot) {
    return find(slot) != nullptr;
}

bool sound_playing(int slot) {
    return g_open && find(slot) && Mix_Playing(channel_of(slot)) != 0;
}

const std::vector<SoundPlay>& sounds_played() {
    return g_played;
}

void clear_sounds_played() {
    g_played.clear();
}

} // namespace tk::platform
