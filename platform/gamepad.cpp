// The first gamepad, through SDL's game controller API (the stick or the pad's cross).
#include "platform/internal.h"

#include <deque>
#include <memory>

namespace tk::platform {
namespace detail {
namespace {

struct ControllerDeleter {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};
// The open controller; resetting it closes it through ControllerDeleter.
std::unique_ptr<SDL_GameController, ControllerDeleter> g_pad;

constexpr int kDeadZone = 16000; // of 32767: a stick must be pushed about half way

// Snapshot filled by examine_gamepad: x and y are -1, 0 or 1, and buttons are indexed by SDL's
// button numbers.
struct PadState {
    int x = 0, y = 0;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
};
PadState g_state;

// The virtual controller of the tests and the steps it still has to play.
int g_virtual_index = -1;
std::deque<PadStep> g_steps;

// Plays the front step on each call and counts down its polls, so a step with polls 3 lasts three
// examine calls; with the queue empty a default PadStep is applied. Axes are scaled by 32767, and
// `button` counts from 1 like gamepad_button, so 0 presses nothing.
void virtual_step_apply() {
    if (g_virtual_index < 0 || !g_pad) return;
    SDL_Joystick* j = SDL_GameControllerGetJoystick(g_pad.get());
    PadStep now;
    if (!g_steps.empty()) {
        now = g_steps.front();
        if (--g_steps.front().polls <= 0) g_steps.pop_front();
    }
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(now.x * 32767));
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(now.y * 32767));
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        SDL_JoystickSetVirtualButton(j, b, now.button == b + 1 ? 1 : 0);
}

bool controllers_on() {
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

// The pad's cross overrides the stick, and minus is tested first, so both directions pressed give
// -1; an axis of -20000 gives -1, one of 10000 gives 0.
int direction(Sint16 axis, bool minus, bool plus) {
    if (minus || axis < -kDeadZone) return -1;
    if (plus || axis > kDeadZone) return 1;
    return 0;
}

} // namespace

// Opens the lowest-index joystick that SDL treats as a game controller; nothing happens while one
// is open or the subsystem is not started.
void gamepad_open_first() {
    if (g_pad || !controllers_on()) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        g_pad.reset(SDL_GameControllerOpen(i));
        if (g_pad) return;
    }
}

void gamepad_close() {
    g_pad.reset();
    g_state = {};
}

void gamepad_event(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        gamepad_open_first();
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && g_pad &&
               !SDL_GameControllerGetAttached(g_pad.get())) {
        gamepad_close();
        gamepad_open_first();
    }
}

} // namespace detail

using namespace detail;

int gamepad_count() {
    if (!controllers_on()) return 0;
    int count = 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        count += SDL_IsGameController(i) ? 1 : 0;
    return count;
}

void examine_gamepad() {
    if (!g_pad) {
        g_state = {};
        return;
    }
    // The virtual values are set before SDL_GameControllerUpdate so this same call reads them.
    virtual_step_apply();
    SDL_GameControllerUpdate();
    SDL_GameController* c = g_pad.get();
    auto pressed = [c](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(c, b) != 0;
    };
    g_state.x = direction(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                          pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                          pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    g_state.y =
        direction(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY),
                  pressed(SDL_CONTROLLER_BUTTON_DPAD_UP), pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        g_state.buttons[static_cast<std::size_t>(b)] =
            pressed(static_cast<SDL_GameControllerButton>(b));
    }
}

int gamepad_axis_x() {
    return g_state.x;
}
int gamepad_axis_y() {
    return g_state.y;
}

bool attach_virtual_gamepad() {
    if (g_virtual_index >= 0) return true;
    if (!controllers_on() && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    // Axes and buttons in the order of SDL's standard controller, so it maps them as such.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return false;
    g_virtual_index = index;
    // Reopening picks the first game controller in SDL's list, which may be a real one rather than
    // the virtual one; true means some pad is open.
    gamepad_close();
    gamepad_open_first();
    return g_pad != nullptr;
}

void virtual_gamepad_steps(std::vector<PadStep> steps) {
    g_steps.assign(steps.begin(), steps.end());
}

void detach_virtual_gamepad() {
    if (g_virtual_index < 0) return;
    gamepad_close();
    // Closed before detaching so g_pad never holds a detached device; afterwards a real pad, if
    // any, is opened again.
    SDL_JoystickDetachVirtual(g_virtual_index);
    g_virtual_index = -1;
    g_steps.clear();
    gamepad_open_first();
}

// Button 1 is the pad's A (south), 2 B, 3 X, 4 Y, then back, guide, start, ...
bool gamepad_button(int button) {
    // Button n reads index n-1, so buttons outside 1 to SDL_CONTROLLER_BUTTON_MAX are simply
    // false.
    return button >= 1 && button <= SDL_CONTROLLER_BUTTON_MAX &&
           g_state.buttons[static_cast<std::size_t>(button - 1)];
}

} // namespace tk::platform
