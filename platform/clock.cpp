// The platform clock: wall time, or under --fast a virtual clock that waits advance.
//
// A speed other than 1 shortens only the wall time the clock takes, never the clock itself:
// at speed 4 a wait of 100 ms sleeps 25 ms and the clock runs four times as fast meanwhile, so
// every wait still ends at the same clock as at speed 1. At speed 0 waits take no wall time at
// all, as under --fast, while the rest runs at wall speed.
#include "platform/internal.h"

#include <chrono>
#include <thread>

namespace tk::platform {
namespace {

using Clock = std::chrono::steady_clock;

bool g_virtual = false;
long long g_virtual_ms = 0;
int g_speed = 1;
// The clock in microseconds at the wall time g_base, the last change of speed.
long long g_base_us = 0;
Clock::time_point g_base = Clock::now();

long long wall_us_since_base() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - g_base).count();
}

long long clock_us() {
    return g_base_us + wall_us_since_base() * (g_speed > 0 ? g_speed : 1);
}

} // namespace

namespace detail {

void reset_clock(bool virtual_clock) {
    g_virtual = virtual_clock;
    g_virtual_ms = 0;
    g_speed = 1;
    g_base_us = 0;
    g_base = Clock::now();
}

} // namespace detail

long long elapsed_ms() {
    if (g_virtual) return g_virtual_ms;
    return clock_us() / 1000;
}

void delay(int ms) {
    if (ms <= 0) return;
    if (g_virtual) {
        g_virtual_ms += ms;
        return;
    }
    if (g_speed == 0) {
        g_base_us += ms * 1000LL;
        return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(ms * 1000LL / g_speed));
}

void set_speed(int speed) {
    if (speed != 0 && speed != 2 && speed != 4) speed = 1;
    if (speed == g_speed) return;
    g_base_us = clock_us();
    g_base = Clock::now();
    g_speed = speed;
}

int speed() {
    return g_speed;
}

} // namespace tk::platform
