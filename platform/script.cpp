// The input script of headless runs: one event per line.
//   wait MS            the following events happen only after MS more ms of platform clock
//   key NAME           pushed at the next keyboard poll, released at the one after
//   click X Y [left|right|middle]   pressed at the next mouse poll, released at the one after
//   move X Y           the mouse moves there at the next mouse poll
//   button N           answers a message box with its N-th button (in the order of the lines)
// Empty lines and lines starting with '#' are skipped.
// With TESSAROK_SCRIPT_TRACE set, every event is written to stderr with the clock when it is
// played, which is how a script is fitted to a battle.
#include "platform/internal.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <vector>

namespace tk::platform::detail {
namespace {

enum class Kind { Wait, Key, Click, Move };

struct Event {
    Kind kind;
    int a = 0, b = 0, c = 0; // wait: a = ms; click/move: a, b = x, y, c = button; key: a = key
    std::string text;        // the script line, for the trace
};

std::vector<Event> g_events;
std::size_t g_next = 0;
std::deque<int> g_answers;
long long g_since = 0; // clock from which the next wait counts
Key g_held_key = Key::None;
int g_held_button = 0;
bool g_trace = false;

void played(const Event& e) {
    if (g_trace) std::fprintf(stderr, "[script] %lld ms: %s\n", elapsed_ms(), e.text.c_str());
}

bool parse_line(const std::string& line, std::vector<Event>& events, std::deque<int>& answers) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word[0] == '#') return true;
    std::string rest;
    if (word == "wait") {
        int ms = -1;
        if (!(in >> ms) || ms < 0) return false;
        events.push_back({Kind::Wait, ms, 0, 0, line});
    } else if (word == "key") {
        std::string name;
        if (!(in >> name)) return false;
        auto k = key_from_name(name);
        if (!k) return false;
        events.push_back({Kind::Key, static_cast<int>(*k), 0, 0, line});
    } else if (word == "click" || word == "move") {
        int x = 0, y = 0;
        if (!(in >> x >> y)) return false;
        int button = 1;
        std::string which;
        if (word == "click" && in >> which) {
            if (which == "left") {
                button = 1;
            } else if (which == "right") {
                button = 2;
            } else if (which == "middle") {
                button = 3;
            } else {
                return false;
            }
        }
        events.push_back({word == "click" ? Kind::Click : Kind::Move, x, y, button, line});
    } else if (word == "button") {
        int n = 0;
        if (!(in >> n) || n < 1) return false;
        answers.push_back(n);
    } else {
        return false;
    }
    return !(in >> rest); // nothing may follow
}

} // namespace

bool script_load(const std::string& path) {
    script_reset();
    auto bytes = read_file(path);
    if (!bytes) return false;
    std::string error;
    if (script_load_bytes(*bytes, &error)) return true;
    std::fprintf(stderr, "%s:%s\n", path.c_str(), error.c_str());
    return false;
}

bool script_load_bytes(std::span<const std::uint8_t> bytes, std::string* error) {
    script_reset();
    const std::vector<std::string> lines = lines_from_bytes(bytes);
    std::vector<Event> events;
    std::deque<int> answers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!parse_line(lines[i], events, answers)) {
            if (error)
                *error = std::to_string(i + 1) + ": cannot read script line \"" + lines[i] + "\"";
            return false;
        }
    }
    g_events = std::move(events);
    g_answers = std::move(answers);
    g_since = elapsed_ms();
    g_trace = std::getenv("TESSAROK_SCRIPT_TRACE") != nullptr;
    return true;
}

void script_reset() {
    g_events.clear();
    g_answers.clear();
    g_next = 0;
    g_since = 0;
    g_held_key = Key::None;
    g_held_button = 0;
}

int script_next_answer() {
    if (g_answers.empty()) return 0;
    const int n = g_answers.front();
    g_answers.pop_front();
    return n;
}

bool script_step(ScriptChannel channel, int only) {
    // A press from the previous poll of this channel is released first, and that is the step.
    // A poll that looks for one key or button only touches that one.
    if (channel == ScriptChannel::Keyboard && g_held_key != Key::None &&
        (only == 0 || only == static_cast<int>(g_held_key))) {
        script_press_key(g_held_key, false);
        g_held_key = Key::None;
        return true;
    }
    if (channel == ScriptChannel::Mouse && g_held_button != 0 &&
        (only == 0 || only == g_held_button)) {
        script_mouse(mouse_x(), mouse_y(), g_held_button, false, true);
        g_held_button = 0;
        return true;
    }
    if (only != 0 && (g_held_key != Key::None || g_held_button != 0)) return false;
    bool changed = false;
    while (g_next < g_events.size()) {
        const Event& e = g_events[g_next];
        switch (e.kind) {
        case Kind::Wait:
            if (elapsed_ms() < g_since + e.a) return changed;
            g_since += e.a; // waits add up exactly, however late the poll came
            ++g_next;
            continue;
        case Kind::Move:
            if (channel != ScriptChannel::Mouse || only != 0) return changed;
            script_mouse(e.a, e.b, 0, false, false);
            played(e);
            changed = true;
            ++g_next;
            g_since = elapsed_ms();
            continue;
        case Kind::Click:
            if (channel != ScriptChannel::Mouse || (only != 0 && only != e.c)) return changed;
            script_mouse(e.a, e.b, e.c, true, true);
            played(e);
            g_held_button = e.c;
            ++g_next;
            g_since = elapsed_ms();
            return true;
        case Kind::Key:
            if (channel != ScriptChannel::Keyboard || (only != 0 && only != e.a)) return changed;
            script_press_key(static_cast<Key>(e.a), true);
            played(e);
            g_held_key = static_cast<Key>(e.a);
            ++g_next;
            g_since = elapsed_ms();
            return true;
        }
    }
    return changed;
}

void script_play_remote(ScriptChannel channel, int only, const std::vector<std::string>& lines) {
    // The press held from the last poll of this channel goes up as the script's would; the
    // other machine's inputs of this poll follow.
    if (channel == ScriptChannel::Keyboard && g_held_key != Key::None &&
        (only == 0 || only == static_cast<int>(g_held_key))) {
        script_press_key(g_held_key, false);
        g_held_key = Key::None;
    }
    if (channel == ScriptChannel::Mouse && g_held_button != 0 &&
        (only == 0 || only == g_held_button)) {
        script_mouse(mouse_x(), mouse_y(), g_held_button, false, true);
        g_held_button = 0;
    }
    std::vector<Event> events;
    std::deque<int> answers;
    for (const std::string& line : lines) {
        events.clear();
        if (!parse_line(line, events, answers) || events.empty()) continue;
        const Event& e = events.front();
        if (e.kind == Kind::Move && channel == ScriptChannel::Mouse) {
            script_mouse(e.a, e.b, 0, false, false);
        } else if (e.kind == Kind::Click && channel == ScriptChannel::Mouse) {
            script_mouse(e.a, e.b, e.c, true, true);
            g_held_button = e.c;
        } else if (e.kind == Kind::Key && channel == ScriptChannel::Keyboard) {
            script_press_key(static_cast<Key>(e.a), true);
            g_held_key = static_cast<Key>(e.a);
        }
    }
}

// A press still held only waits for its release, which no screen needs to wait for.
bool script_pending() {
    return g_next < g_events.size();
}

} // namespace tk::platform::detail

namespace tk::platform {

bool script_input_left() {
    return !config().headless || detail::script_pending();
}

} // namespace tk::platform
