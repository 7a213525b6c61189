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
// clock_in_step: the virtual clock, paced against the wall clock (g_pace_base at g_pace_ms).
bool g_paced = false;
bool g_hurry = false;
long long g_pace_ms = 0;
Clock::time_point g_pace_base = Clock::now();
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

// Sleeps until the wall clock has caught up with the virtual one. A machine that falls behind
// (slow frames) goes on at its pace from there instead of rushing to catch up.
void pace() {
    if (g_hurry) {
        g_pace_ms = g_virtual_ms;
        g_pace_base = Clock::now();
        return;
    }
    const long long voraus_ms = (g_virtual_ms - g_pace_ms) / (g_speed > 0 ? g_speed : 1);
    const auto ziel = g_pace_base + std::chrono::milliseconds(g_speed == 0 ? 0 : voraus_ms);
    const auto jetzt = Clock::now();
    if (ziel > jetzt) {
        std::this_thread::sleep_until(ziel);
    } else if (jetzt - ziel > std::chrono::milliseconds(50) || g_speed == 0) {
        g_pace_ms = g_virtual_ms;
        g_pace_base = jetzt;
    }
}

} // namespace

namespace detail {

void reset_clock(bool virtual_clock) {
    g_paced = false;
    g_virtual = virtual_clock;
    g_virtual_ms = 0;
    g_speed = 1;
    g_base_us = 0;
    g_base = Clock::now();
}

} // namespace detail

long long wall_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

long long elapsed_ms() {
    if (g_virtual) return g_virtual_ms;
    return clock_us() / 1000;
}

void delay(int ms) {
    if (ms <= 0) return;
    if (g_virtual) {
        g_virtual_ms += ms;
        if (g_paced) pace();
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
    g_pace_ms = g_virtual_ms;
    g_pace_base = Clock::now();
    g_base_us = clock_us();
    g_base = Clock::now();
    g_speed = speed;
}

int speed() {
    return g_speed;
}

void clock_hurry(bool on) {
    g_hurry = on;
}

void clock_in_step(bool on, long long start_ms) {
    if (config().fast) return;
    if (on) {
        g_virtual = true;
        g_paced = true;
        g_virtual_ms = start_ms;
        g_pace_ms = start_ms;
        g_pace_base = Clock::now();
        return;
    }
    if (!g_paced) return;
    // The wall clock goes on from where the virtual one stands.
    g_paced = false;
    g_virtual = false;
    g_base_us = g_virtual_ms * 1000;
    g_base = Clock::now();
}

} // namespace tk::platform
