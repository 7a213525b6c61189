#pragma once
// Shared pieces of the platform's own files; nothing outside platform/ includes this.

#include "platform/platform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tk::platform::detail {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

// Every surface of the platform has this layout, so pixels are plain 0xAARRGGBB words.
inline constexpr std::uint32_t kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

SurfacePtr make_surface(int w, int h);   // opaque black; null on failure
SurfacePtr to_canvas_format(SurfacePtr); // converts to kPixelFormat; null on failure

inline std::uint32_t pack(Color c) {
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
           std::uint32_t{c.b};
}
inline Color unpack(std::uint32_t p) {
    return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                 static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}
inline std::uint32_t* pixel_row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// A picture or a sprite: its pixels, a renderer to draw primitives into it (made when first
// needed) and, for sprites, the texture the screen's sprite pass uses.
// A sprite turned once and kept: most robots face the same way frame after frame.
struct TurnedTexture {
    int angle = 0, w = 0, h = 0; // the turn and the drawn size it was made for
    int box_w = 0, box_h = 0;    // the size of the turned picture, centred like the drawn one
    TexturePtr texture;
    std::vector<std::uint32_t> pixels; // the texture's pixels, for blend_onto_canvas
};

struct Image {
    explicit Image(SurfacePtr s) : surface(std::move(s)) {}
    SurfacePtr surface; // null while a picture waits to be decoded (see `later`)
    RendererPtr renderer;
    TexturePtr texture;
    std::vector<std::uint32_t> keyed;  // the texture's pixels: the transparent colour see-through
    std::vector<TurnedTexture> turned; // made from `texture`; oldest first
    // Turns lately drawn without the store, each with the frame it was drawn in.
    std::vector<std::pair<int, long long>> missed;
    Color transparent = rgb(0, 0, 0);
    bool texture_dirty = true;
    // A picture loaded on first use: its file's bytes (the file may be gone or renumbered by
    // then) and the size its header gives.
    std::vector<std::uint8_t> later;
    int later_w = 0, later_h = 0;
};

// ---- canvas and drawing targets (canvas.cpp)
bool create_canvas();
void destroy_canvas();
SDL_Surface* canvas();
SDL_Renderer* canvas_renderer();
SDL_Surface* target_surface();   // null when the current target does not exist
SDL_Renderer* target_renderer(); // null when the current target does not exist
bool target_is_canvas();
Mode current_mode();
Color current_front();
Color current_back();
Font current_font();
SDL_Renderer* renderer_for(Image& image);

// ---- sprites blended onto the canvas by the platform itself (sprite_blend.cpp)
// Draws w x h pixels zoomed to dst with the software renderer's arithmetic for a translucent,
// zoomed or shadow copy; false (and nothing drawn) where it does not apply.
bool blend_onto_canvas(const std::uint32_t* pixels, int w, int h, const SDL_Rect& dst, int alpha,
                       Blend blend);
bool sprite_shortcuts_on();

// ---- slots (sprites.cpp, pictures.cpp)
Image* find_sprite(int slot);
Image* find_picture(int slot);
void free_all_sprites();
void free_all_pictures();

// ---- pictures from bytes (image_readers.cpp): BMP, PNG or JPEG by content; null if unreadable
SurfacePtr decode_image(std::span<const std::uint8_t> bytes);
SurfacePtr load_image_file(const std::string& path);
// The size of an uncompressed 24- or 32-bit BMP whose bytes cover its pixels, read from its
// header alone; false for any other picture.
bool probe_plain_bmp(std::span<const std::uint8_t> bytes, int& w, int& h);

// ---- text (fonts.cpp, text.cpp)
void close_fonts();
TTF_Font* font_handle(Font f);
void clear_text_cache();

// ---- screen (presenter.cpp)
SDL_Window* window();
long long frames_shown(); // calls of flip() so far, shown or not (headless)

// ---- input (input.cpp, script.cpp, gamepad.cpp)
void reset_input();
enum class ScriptChannel { Keyboard, Mouse };
bool script_load(const std::string& path);
// The same from the file's bytes; a refused line is described in *error ("LINE: ...").
bool script_load_bytes(std::span<const std::uint8_t> bytes, std::string* error);
void script_reset();
// One step of the script for a poll of this channel; returns true when it changed the input.
// only != 0: the poll looks for one key (its number) or mouse button, and every other event
// stays in the script for a later poll.
bool script_step(ScriptChannel channel, int only = 0);
int script_next_answer(); // the next `button` answer (1-based) or 0
// Plays inputs another machine consumed at this poll (network play) instead of the script's.
void script_play_remote(ScriptChannel channel, int only, const std::vector<std::string>& lines);
// One numbered input poll: asks the input hook whether it is this machine's (remote() empty)
// or another's, and tells the hook when it is over.
class InputPoll {
  public:
    explicit InputPoll(PollKind kind);
    ~InputPoll();
    InputPoll(const InputPoll&) = delete;
    InputPoll& operator=(const InputPoll&) = delete;
    const std::optional<std::vector<std::string>>& remote() const { return remote_; }

  private:
    std::optional<std::vector<std::string>> remote_;
};
// A consumed input (a script line) for the hook, when the poll is this machine's.
void report_consumed(const std::string& line);
bool script_pending(); // events still to play

// ---- --record (record.cpp): consumed input as script lines, with waits between them
bool record_open(const std::string& path);
void record_close();
void record_line(const std::string& line);
void record_key(Key k);
void record_mouse(int x, int y, int pressed_button); // 0: only where the mouse is
void record_answer(int number);
void script_press_key(Key k, bool down);
void script_mouse(int x, int y, int button, bool down, bool change_button);
void gamepad_open_first();
void gamepad_close();
void gamepad_event(const SDL_Event& e);
std::optional<Key> key_from_scancode(SDL_Scancode code);
void push_window_event(WindowEvent e);

// ---- sound (sound.cpp)
void close_sound();
// A WAV file's bytes into a slot (replacing what it held), checked by the game's own reader;
// false (with sound_error() saying why) when it is no playable WAV. Without a sound device the
// checked samples are kept all the same, so the slot plays silently.
bool load_sound_bytes(int slot, std::span<const std::uint8_t> bytes);

// ---- files (files.cpp)
std::string native_path(const std::string& path); // '\' becomes '/'

// ---- clock and random numbers (clock.cpp, random.cpp)
void reset_clock(bool virtual_clock);
void seed_generators(std::uint32_t seed);

} // namespace tk::platform::detail
