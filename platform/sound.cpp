// Sound effects in numbered slots through SDL_mixer. Each slot plays on a channel of its own,
// so a slot can be stopped, turned down or asked whether it still plays. Playing a slot at
// another frequency uses a copy resampled once per frequency.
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

// A resampled copy; the chunk points into `samples`, so it is declared after them and
// freed before them.
struct Variant {
    std::vector<Uint8> samples;
    ChunkPtr chunk;
};

struct Sound {
    ChunkPtr chunk;      // in the device's format
    int recorded_hz = 0; // the file's own sample rate
    int volume = MIX_MAX_VOLUME;
    int frequency = 0; // 0 = as recorded
    bool looped = false;
    std::map<int, std::unique_ptr<Variant>> variants;
};

bool g_open = false;
int g_device_hz = 0;
Uint16 g_device_format = 0;
int g_device_channels = 0;
std::unordered_map<int, Sound> g_sounds;
std::unordered_map<int, int> g_channels; // slot -> mixer channel, kept while the device is open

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
    if (hz <= 0 || s.recorded_hz <= 0) return s.chunk.get();
    auto it = s.variants.find(hz);
    if (it == s.variants.end()) {
        // The loaded samples are at the device rate; reading them as if they had been
        // recorded at device * hz / recorded and converting back gives the pitch change.
        const long long from = static_cast<long long>(g_device_hz) * hz / s.recorded_hz;
        auto v = std::make_unique<Variant>();
        SDL_AudioCVT cvt{};
        const int built =
            from < 1000 || from > 1000000
                ? -1
                : SDL_BuildAudioCVT(&cvt, g_device_format, static_cast<Uint8>(g_device_channels),
                                    static_cast<int>(from), g_device_format,
                                    static_cast<Uint8>(g_device_channels), g_device_hz);
        if (built == 1) {
            cvt.len = static_cast<int>(s.chunk->alen);
            v->samples.resize(static_cast<std::size_t>(cvt.len) * cvt.len_mult);
            std::copy(s.chunk->abuf, s.chunk->abuf + s.chunk->alen, v->samples.begin());
            cvt.buf = v->samples.data();
            if (SDL_ConvertAudio(&cvt) == 0) {
                v->samples.resize(static_cast<std::size_t>(cvt.len_cvt));
                v->chunk.reset(
                    Mix_QuickLoad_RAW(v->samples.data(), static_cast<Uint32>(v->samples.size())));
            }
        }
        it = s.variants.emplace(hz, std::move(v)).first;
    }
    return it->second->chunk ? it->second->chunk.get() : s.chunk.get();
}

// SDL allocates what the chunk headers claim; a file that claims more than it holds (a cut-off
// or garbage header) is refused here first. The RIFF chunks must fit into the file.
bool wav_chunks_sane(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") ||
        !std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE"))
        return false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const auto length = static_cast<std::uint32_t>(read_int32_le(&bytes[at + 4]));
        if (length > bytes.size() - at - 8) return false;
        at += 8 + length + (length & 1); // chunks are padded to even lengths
    }
    return true;
}

void start(int slot, Sound& s) {
    const int channel = channel_of(slot);
    Mix_Volume(channel, s.volume);
    Mix_PlayChannel(channel, chunk_at(s, s.frequency), s.looped ? -1 : 0);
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
    if (!g_open) return false;
    auto bytes = read_file(path);
    return bytes && detail::load_sound_bytes(slot, *bytes);
}

bool detail::load_sound_bytes(int slot, std::span<const std::uint8_t> bytes) {
    if (!g_open || bytes.size() > static_cast<std::size_t>(INT32_MAX) || !wav_chunks_sane(bytes))
        return false;
    // The file's own rate is needed for frequency changes; the mixer converts it away.
    SDL_AudioSpec wav_format{};
    Uint8* raw = nullptr;
    Uint32 raw_len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav_format, &raw, &raw_len)) return false;
    SDL_FreeWAV(raw);
    ChunkPtr chunk{
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
    if (!chunk) return false;
    free_sound(slot);
    Sound s;
    s.chunk = std::move(chunk);
    s.recorded_hz = wav_format.freq;
    g_sounds.emplace(slot, std::move(s));
    return true;
}

void play_sound(int slot, bool loop) {
    Sound* s = find(slot);
    if (!s) return;
    s->looped = loop;
    start(slot, *s);
}

void sound_volume(int slot, int volume) {
    Sound* s = find(slot);
    if (!s) return;
    s->volume = std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100;
    Mix_Volume(channel_of(slot), s->volume);
}

void sound_frequency(int slot, int hz) {
    Sound* s = find(slot);
    if (!s) return;
    const int before = s->frequency;
    s->frequency = hz > 0 ? hz : 0;
    // A playing sound changes its pitch at once: it starts again with the resampled copy.
    if (before != s->frequency && sound_playing(slot)) start(slot, *s);
}

void stop_sound(int slot) {
    if (find(slot)) Mix_HaltChannel(channel_of(slot));
}

void free_sound(int slot) {
    if (!find(slot)) return;
    Mix_HaltChannel(channel_of(slot)); // the mixer must let go of the chunk first
    g_sounds.erase(slot);
}

bool sound_exists(int slot) {
    return find(slot) != nullptr;
}

bool sound_playing(int slot) {
    return find(slot) && Mix_Playing(channel_of(slot)) != 0;
}

} // namespace tk::platform
