// Keyboard, mouse and window events. SDL events and the input script both change the live
// state; each examine_* call takes a snapshot of it, so the game sees a press that was
// released again before it looked.
#include "platform/internal.h"

#include <array>
#include <deque>

namespace tk::platform {
namespace detail {
namespace {

struct KeyState {
    bool live = false;             // down right now
    bool pressed_latch = false;    // went down since the last examine
    bool released_pending = false; // went up since the last examine
    bool held = false;             // snapshot: key_pushed
    bool released = false;         // snapshot: key_released
};

struct MouseState {
    int x = 0, y = 0;
    std::array<bool, 4> live{}, latch{}, held{}; // index 1 left, 2 right, 3 middle
};

std::array<KeyState, static_cast<std::size_t>(Key::Count)> g_keys;
MouseState g_mouse;
bool g_quit = false;
std::deque<WindowEvent> g_window_events;
long long g_next_tick = -1;
InputHook* g_hook = nullptr;
std::uint64_t g_polls = 0;
bool g_remote_poll = false; // the poll under way plays another machine's input

void key_change(Key k, bool down) {
    KeyState& s = g_keys[static_cast<std::size_t>(k)];
    if (down && !s.live) s.pressed_latch = true;
    if (!down && s.live) s.released_pending = true;
    s.live = down;
}

// SDL counts 1 left, 2 middle, 3 right; the game 1 left, 2 right, 3 middle.
int game_button(Uint8 sdl_button) {
    switch (sdl_button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

void button_change(int button, bool down) {
    if (button < 1 || button > 3) return;
    if (down) g_mouse.latch[button] = true;
    g_mouse.live[button] = down;
    if (button == 1) push_window_event(down ? WindowEvent::LeftDown : WindowEvent::LeftUp);
    if (button == 2) push_window_event(down ? WindowEvent::RightDown : WindowEvent::RightUp);
}

void handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        g_quit = true;
        push_window_event(WindowEvent::Close);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            g_quit = true;
            push_window_event(WindowEvent::Close);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) break;
        if (auto k = key_from_scancode(e.key.keysym.scancode))
            key_change(*k, e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // With a logical size set, SDL already hands over canvas coordinates.
        g_mouse.x = e.motion.x;
        g_mouse.y = e.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        g_mouse.x = e.button.x;
        g_mouse.y = e.button.y;
        button_change(game_button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        break;
    default:
        gamepad_event(e);
        break;
    }
}

void pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
}

// A poll's input: this machine's devices and script, or what another machine consumed there.
void take_input(const InputPoll& poll, ScriptChannel channel, int only = 0) {
    if (poll.remote()) {
        script_play_remote(channel, only, *poll.remote());
    } else {
        pump();
        script_step(channel, only);
    }
}

} // namespace

InputPoll::InputPoll(PollKind kind) {
    const std::uint64_t number = g_polls++;
    if (g_hook != nullptr) remote_ = g_hook->poll_begin(number, kind);
    g_remote_poll = remote_.has_value();
}

InputPoll::~InputPoll() {
    g_remote_poll = false;
    if (g_hook != nullptr) g_hook->poll_end();
}

void report_consumed(const std::string& line) {
    if (g_hook != nullptr && !g_remote_poll) g_hook->consumed(line);
}

void push_window_event(WindowEvent e) {
    if (g_window_events.size() >= 64) g_window_events.pop_front();
    g_window_events.push_back(e);
}

void reset_input() {
    g_keys = {};
    g_mouse = {};
    g_quit = false;
    g_window_events.clear();
    g_next_tick = -1;
    g_polls = 0;
}

void script_press_key(Key k, bool down) {
    key_change(k, down);
}

void script_mouse(int x, int y, int button, bool down, bool change_button) {
    g_mouse.x = x;
    g_mouse.y = y;
    if (change_button) button_change(button, down);
}

} // namespace detail

using namespace detail;

void set_input_hook(InputHook* hook) {
    g_hook = hook;
}

void restart_poll_count() {
    g_polls = 0;
}

std::uint64_t polls_so_far() {
    return g_polls;
}

void examine_keyboard() {
    const InputPoll poll(PollKind::Keyboard);
    take_input(poll, ScriptChannel::Keyboard);
    for (std::size_t i = 0; i < g_keys.size(); ++i) {
        KeyState& s = g_keys[i];
        if (s.pressed_latch) record_key(static_cast<Key>(i));
        s.held = s.live || s.pressed_latch;
        s.released = s.released_pending;
        s.pressed_latch = false;
        s.released_pending = false;
    }
    g_window_events.clear(); // a polling screen does not want them later
}

bool key_pushed(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < g_keys.size() && g_keys[i].held;
}

bool key_looked_at(Key k) {
    const InputPoll poll(PollKind::Keyboard);
    take_input(poll, ScriptChannel::Keyboard, static_cast<int>(k));
    auto i = static_cast<std::size_t>(k);
    if (i >= g_keys.size()) return false;
    KeyState& s = g_keys[i];
    // Only this key's press is taken; releases and other keys wait for the next full poll.
    const bool down = s.live || s.pressed_latch;
    if (s.pressed_latch) record_key(k);
    s.pressed_latch = false;
    return down;
}

bool key_released(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < g_keys.size() && g_keys[i].released;
}

void examine_mouse() {
    const InputPoll poll(PollKind::Mouse);
    take_input(poll, ScriptChannel::Mouse);
    int geklickt = 0;
    for (int b = 1; b <= 3; ++b) {
        if (g_mouse.latch[b] && geklickt == 0) geklickt = b;
        g_mouse.held[b] = g_mouse.live[b] || g_mouse.latch[b];
        g_mouse.latch[b] = false;
    }
    record_mouse(g_mouse.x, g_mouse.y, geklickt);
    g_window_events.clear();
}

void examine_mouse_for(int button) {
    const InputPoll poll(PollKind::Mouse);
    take_input(poll, ScriptChannel::Mouse, button);
    if (button < 1 || button > 3) return;
    // A look for one button takes only its click; where the mouse went, the next poll tells.
    if (g_mouse.latch[button]) record_mouse(g_mouse.x, g_mouse.y, button);
    g_mouse.held[button] = g_mouse.live[button] || g_mouse.latch[button];
    g_mouse.latch[button] = false;
}

int mouse_x() {
    return g_mouse.x;
}
int mouse_y() {
    return g_mouse.y;
}
bool mouse_button(int button) {
    return button >= 1 && button <= 3 && g_mouse.held[button];
}

bool quit_requested() {
    pump();
    return g_quit || stop_signal() != 0;
}

WindowEvent wait_window_event(int timer_ms) {
    if (timer_ms < 1) timer_ms = 1;
    if (g_next_tick < 0) g_next_tick = elapsed_ms() + timer_ms;
    for (;;) {
        pump();
        if (stop_signal() != 0) return WindowEvent::Close;
        if (g_window_events.empty()) script_step(ScriptChannel::Mouse);
        if (!g_window_events.empty()) {
            const WindowEvent e = g_window_events.front();
            g_window_events.pop_front();
            return e;
        }
        const long long now = elapsed_ms();
        if (now >= g_next_tick) {
            g_next_tick = now + timer_ms;
            return WindowEvent::Timer;
        }
        const long long wait = g_next_tick - now;
        if (config().fast || config().headless) {
            delay(static_cast<int>(wait));
            continue;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) {
            handle(e);
            if (g_window_events.empty()) return WindowEvent::Other;
        }
    }
}

} // namespace tk::platform
