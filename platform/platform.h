#pragma once
// The game's only door to the machine: display, drawing, sprites, pictures, input, sound,
// message boxes, files, programs, clock and random numbers. Only platform/ includes SDL.
//
// Drawing works like a pen on a current target (the screen canvas, a sprite or a picture):
// open a target with a DrawingScope, set colours, mode and font, then draw.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk::platform {

// ---------------------------------------------------------------- start and end
struct Config {
    bool headless = false;   // dummy video and audio drivers, no window
    bool fast = false;       // virtual clock: waits cost no wall time
    bool window = false;     // a window instead of full screen
    std::string script_file; // headless input script ("" = none)
    std::string record_file; // --record: consumed input written as a script ("" = none)
    std::uint32_t seed = 0;  // seeds both random number generators
    bool seeded = false;     // false: seed from the wall clock
};

// Each returns false when the service cannot be started; the caller shows the message.
bool init(const Config& config); // video subsystem, event queue, timers, random generators
bool init_sprites();             // keyboard, mouse and sprite system
bool init_sound();               // false only if sound is demanded and broken; no device is fine
bool init_sprite3d();
bool init_fonts(); // font system and fontconfig; false when a font is missing
void shutdown();   // frees everything the platform still holds

const Config& config();

// ---------------------------------------------------------------- screen
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

bool open_screen(const std::string& title); // full screen (or --window) at logical 1024 x 768
void close_screen();
bool screen_open();
bool is_screen_active();
void flip(); // shows the canvas
long available_screen_memory();
void show_cursor(bool visible); // the system mouse pointer; hidden while the screen is open

// Window events for screens that wait for input instead of polling it. A timer event comes
// every timer_ms of platform clock while nothing else happens.
enum class WindowEvent { Timer, LeftDown, LeftUp, RightDown, RightUp, Close, Other };
WindowEvent wait_window_event(int timer_ms = 250);

// ---------------------------------------------------------------- colours and drawing
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};
constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b), 255};
}

enum class Font { Arial16, Arial10, Small30, Small20, Small12, Small9, Small8, Small7, Count };

enum class Mode {
    Default,     // filled boxes and circles, text on an opaque background
    Transparent, // text without background
    Outlined,    // boxes and circles as outlines
    OutlinedTransparent,
};

// Opens a drawing target for the lifetime of the scope and restores the previous one.
class DrawingScope {
  public:
    static DrawingScope screen();
    static DrawingScope sprite(int slot);
    static DrawingScope picture(int slot);
    DrawingScope(DrawingScope&& other) noexcept;
    DrawingScope& operator=(DrawingScope&&) = delete;
    DrawingScope(const DrawingScope&) = delete;
    ~DrawingScope();
    bool ok() const { return ok_; }

  private:
    DrawingScope(int kind, int slot);
    int previous_kind_ = 0, previous_slot_ = 0;
    bool ok_ = false, active_ = false;
};

void drawing_mode(Mode mode);
void front_color(Color c);
void back_color(Color c);
void drawing_font(Font f);
int target_width();
int target_height();

// Line from (x, y) spanning w pixels across and h down; negative extents go left or up,
// an extent of 1 or -1 is one pixel, nothing is drawn when w or h is 0.
void line(int x, int y, int w, int h, Color c);
void line_xy(int x1, int y1, int x2, int y2, Color c); // end points inclusive
// Negative w or h extends left or up from (x, y) over the same pixels as line(): w = -3
// covers x - 2 .. x.
void box(int x, int y, int w, int h, Color c);
void circle(int x, int y, int radius, Color c);
void ellipse(int x, int y, int rx, int ry, Color c);
// A filled disc blended with fill.a over the picture, with an anti-aliased rim, whatever the
// drawing mode.
void smooth_disc(int x, int y, int radius, Color fill, Color rim);
void plot(int x, int y, Color c);
Color point(int x, int y); // reads a pixel of the target; black outside
void fill_area(int x, int y, Color border, Color fill); // flood fill up to the border colour
void clear(Color c);
// Draws text with the current font, colours and mode; returns the x after the text.
int draw_text(int x, int y, std::string_view text);
int draw_text(int x, int y, std::string_view text, Color front);
int text_width(std::string_view text);
int text_height();
// Tests follow where texts land: while the trace is on, every drawn text is kept with its box.
struct DrawnText {
    int x, y, w, h;
    std::string text;
};
void trace_texts(bool on); // switching it on starts an empty trace
const std::vector<DrawnText>& traced_texts();

// ---------------------------------------------------------------- pictures (numbered slots)
bool load_picture(int slot, const std::string& path); // BMP, PNG or JPEG, chosen by content
// The same, but an uncompressed BMP is decoded only when first drawn or drawn into (a run that
// never shows it does not pay for its pixels); now only its header and length are checked. A
// body that fails later gives a black picture of the header's size. Other files load at once.
bool load_picture_on_first_use(int slot, const std::string& path);
bool create_picture(int slot, int w, int h);
void free_picture(int slot);
bool picture_exists(int slot);
int picture_width(int slot);
int picture_height(int slot);
void draw_picture(int slot, int x, int y);
void draw_picture_scaled(int slot, int x, int y, int w, int h);
void draw_picture_transparent(int slot, int x, int y, Color transparent);
void draw_picture_alpha(int slot, int x, int y, int alpha); // 0 invisible .. 255 opaque
bool save_screenshot(const std::string& path);              // the screen canvas as BMP

// ---------------------------------------------------------------- sprites (numbered slots)
enum class Blend { Normal, Shadow };
bool load_sprite(int slot, const std::string& path, Color transparent = rgb(0, 0, 0));
bool create_sprite(int slot, int w, int h);
bool grab_sprite(int slot, int x, int y, int w, int h); // copies a region of the screen
void transparent_sprite_color(int slot, Color c);
void free_sprite(int slot);
bool sprite_exists(int slot);
int sprite_width(int slot);
int sprite_height(int slot);
void display_sprite(int slot, int x, int y, int alpha = 255);
// Draws with its top left at (x, y), zoomed to w x h (0 = own size), rotated by angle degrees
// (counter-clockwise on the screen) about its centre.
void display_sprite_ex(int slot, int x, int y, int w, int h, int angle, int alpha = 255,
                       Blend blend = Blend::Normal);
int sprite_count();
// Stored turns and the platform's own blending make sprites on the screen cheaper without
// changing a pixel; off, every sprite goes through the software renderer (for comparisons).
void sprite_shortcuts(bool on);

// ---------------------------------------------------------------- input
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6,
    Pad7, Pad8, Pad9, PadEnter, Plus, Minus, Delete, Insert, Home, End, PageUp, PageDown,
    LeftAlt, RightAlt, Period,
    Count
};
// clang-format on
std::string key_name(Key k); // lower-case name, e.g. "a", "space", "f1", "left"
std::optional<Key> key_from_name(std::string_view name);

void examine_keyboard();  // polls events; key state since the last poll
bool key_pushed(Key k);   // held now
bool key_released(Key k); // released since the last poll
void examine_mouse();
// Looks for one key only: polls, and says whether k is down. A scripted press of another key
// stays for a later poll, so looking for Esc never eats the Space a menu waits for.
bool key_looked_at(Key k);
// Polls the mouse for one button only (1 left, 2 right, 3 middle); scripted moves and clicks of
// other buttons stay for a later poll.
void examine_mouse_for(int button);
int mouse_x(); // logical coordinates
int mouse_y();
bool mouse_button(int button); // 1 left, 2 right, 3 middle
bool quit_requested();         // window closed, or a stop signal came
// The signal that asked the program to stop (SIGINT, SIGTERM, SIGHUP), or 0. Set by the
// handler init() installs; the game ends at its next frame or input poll.
int stop_signal();

int gamepad_count();
void examine_gamepad();
int gamepad_axis_x(); // -1, 0, 1
int gamepad_axis_y();
bool gamepad_button(int button); // 1..
// Tests play a game controller through SDL's virtual joystick: attach one (false when SDL
// cannot), then give it steps, each held for a number of gamepad polls: the stick's direction
// (-1, 0, 1 per axis) and the button held (0 none). After the last step the pad rests.
struct PadStep {
    int polls = 1;
    int x = 0, y = 0;
    int button = 0;
};
bool attach_virtual_gamepad();
void virtual_gamepad_steps(std::vector<PadStep> steps);
void detach_virtual_gamepad();

// ---------------------------------------------------------------- sound (numbered slots)
bool sound_available();
bool load_sound(int slot, const std::string& path);
void play_sound(int slot, bool loop = false);
void sound_volume(int slot, int volume); // 0..100
void sound_frequency(int slot, int hz);
void stop_sound(int slot);
void free_sound(int slot);
bool sound_exists(int slot);
bool sound_playing(int slot);
// Why the last load_sound failed ("not a WAV file", "cut off: ...", ...).
const std::string& sound_error();
// Every play_sound of a loaded slot, with the slot's volume and frequency (0 = as recorded) at
// that moment, whether a device plays it or not; tests read it.
struct SoundPlay {
    long long ms; // the platform clock
    int slot;
    int volume;
    int frequency;
    bool loop;
};
const std::vector<SoundPlay>& sounds_played();
void clear_sounds_played();

// ---------------------------------------------------------------- message boxes
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };
Answer message_box(const std::string& title, const std::string& text,
                   Buttons buttons = Buttons::Ok);
// The script's next `button` answer (1-based) for a box the game draws itself; 0 when the
// script has none (always 0 outside headless runs).
int scripted_answer();
// False in a headless run once its input script (if any) has nothing more to play: nobody is
// left to click. Always true with a window.
bool script_input_left();

// ---------------------------------------------------------------- input points (network play)
// Every input poll (a keyboard or mouse look, a message box's answer) is numbered from 0. A
// network game installs a hook that decides, poll by poll, whether this machine's own input
// (devices, script) is read there or the inputs another machine consumed at the same poll are
// played instead; it also hears every input a local poll consumed.
enum class PollKind { Keyboard, Mouse, Answer };
class InputHook {
  public:
    virtual ~InputHook() = default;
    // nullopt: read this machine's input; else the script lines ("key NAME", "click X Y left",
    // "move X Y", "button N") consumed elsewhere at this poll. May wait, and may end the program.
    virtual std::optional<std::vector<std::string>> poll_begin(std::uint64_t poll,
                                                               PollKind kind) = 0;
    // An input a local poll consumed, as a script line.
    virtual void consumed(const std::string& line) = 0;
    virtual void poll_end() = 0;
};
void set_input_hook(InputHook* hook); // nullptr: every poll reads this machine's input
// The next poll is number 0: machines that met after menus of their own count a battle's
// polls from the same start.
void restart_poll_count();
std::uint64_t polls_so_far();

// ---------------------------------------------------------------- files and folders
// Every path may use '/' or '\\' between folders.
std::string working_directory(); // with a trailing '/'
bool file_exists(const std::string& path);
bool is_directory(const std::string& path);
long long file_size(const std::string& path); // -1 when missing
bool delete_file(const std::string& path);
bool rename_file(const std::string& from, const std::string& to);
bool make_directory(const std::string& path);
// Names (not paths) of the entries in dir that match pattern ('*' and '?', letters in any
// case), sorted.
std::vector<std::string> list_directory(const std::string& dir, const std::string& pattern);
std::optional<std::vector<std::uint8_t>> read_file(const std::string& path);
// Text lines, split at CR LF (a lone LF is accepted too), without the line ends.
std::optional<std::vector<std::string>> read_lines(const std::string& path);
std::vector<std::string> lines_from_bytes(std::span<const std::uint8_t> bytes); // the same split
// Writes the lines, each ended by CR LF, into a temporary file beside `path` and renames it
// to `path` once all is on disk, so a failed write never replaces a good file.
bool write_lines(const std::string& path, const std::vector<std::string>& lines);
// The bytes, written the same way: whole or not at all.
bool write_file(const std::string& path, std::span<const std::uint8_t> bytes);
std::int32_t read_int32_le(const std::uint8_t* p);

// The user's data home: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share;
// "" when neither is set. With a trailing '/'.
std::string user_data_home();
// The user's config home: $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config;
// "" when neither is set. With a trailing '/'.
std::string user_config_home();
// The folder of the running program file, with a trailing '/'; "" when it cannot be found.
std::string program_folder();
// Copies the files of the folder `from` (not its sub-folders) into the new folder `to`, whole
// or not at all: they go into a temporary folder beside `to` that is renamed at the end. False
// when `to` exists already or anything failed; nothing is left behind then.
bool copy_folder(const std::string& from, const std::string& to);

// A text file kept open, lines ended by CR LF; flushed every 50 ms of wall time and at the end.
class LineWriter {
  public:
    LineWriter();                                 // not open: ok() is false
    explicit LineWriter(const std::string& path); // creates the file empty
    LineWriter(LineWriter&&) noexcept;
    LineWriter& operator=(LineWriter&&) noexcept;
    ~LineWriter();
    bool ok() const;
    // Appends the line; a writer whose last write failed first opens its file again at the end.
    void write_line(std::string_view line);
    void flush(); // everything written so far reaches the file now

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// ---------------------------------------------------------------- programs
// Starts a program in a folder and waits for its end; returns its exit code or -1.
int run_program(const std::string& path, const std::vector<std::string>& args,
                const std::string& folder);

// ---------------------------------------------------------------- clock and random numbers
long long elapsed_ms(); // the platform clock (virtual under --fast)
// The wall clock, for time-outs that must run on under --fast (a peer that stays silent).
long long wall_ms();
void delay(int ms); // waits through the platform clock
// How fast the clock runs against the wall clock: 1, 2 or 4 (a wait of ms takes ms / speed of
// wall time), or 0 (waits take no wall time at all). The clock a wait ends at is the same at
// every speed. Under --fast no wait takes wall time anyway. Anything else counts as 1.
void set_speed(int speed);
int speed();
// A network battle with a window: from now on the clock is virtual as under --fast, counted from
// `start_ms`, so that every machine takes the same course whatever its frames cost; each wait
// still takes its wall time (divided by the speed), so the battle goes at the pace a person
// sees. false: back to the wall clock. Under --fast the clock is virtual already.
void clock_in_step(bool on, long long start_ms = 0);
// While true, waits of a clock in step take no wall time (a machine catching up on a battle).
void clock_hurry(bool on);
int random(int max); // rules: 0..max inclusive, from the dice set below
// The rules' dice. Without any set, random() draws from the seeded generator (--seed); a test
// sets its own to say "the next roll is 31" instead of searching for a seed that rolls it.
class Dice {
  public:
    virtual ~Dice() = default;
    virtual int roll(int max) = 0; // 0..max; random() clamps what it gets
};
void set_dice(Dice* dice); // nullptr: the seeded generator again
// Dice that roll the given numbers first, then go on with the seeded generator. Unset again
// when destroyed.
class SetDice : public Dice {
  public:
    SetDice(std::initializer_list<int> rolls = {});
    ~SetDice() override;
    void next(int roll);
    int roll(int max) override;

  private:
    std::deque<int> rolls_;
};
// The dice set now (nullptr: the seeded generator).
Dice* current_dice();
// Dice of their own that start where the seeded generator stands now (or the own dice set
// now): a copy of the battle rolls what the battle would roll next, and the battle's own
// generator does not move.
class OwnDice : public Dice {
  public:
    OwnDice();
    OwnDice(const OwnDice&);
    OwnDice& operator=(const OwnDice&);
    ~OwnDice() override;
    int roll(int max) override;

  private:
    struct Generator;
    std::unique_ptr<Generator> gen_;
};
int random_looks(int max); // looks: 0..max inclusive, never touches the rules' generator
// The rules' seeded generator as text, and set back from such text, so that a saved game goes
// on with the dice where they stood. set_dice_state leaves the generator as it was and returns
// false for text that is no such state.
std::string dice_state();
bool set_dice_state(const std::string& state);
void seed_random(std::uint32_t seed);

} // namespace tk::platform
