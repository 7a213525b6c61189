// The platform clock: wall time, or under --fast a virtual clock that waits advance.
#include "platform/internal.h"

#include <chrono>
#include <thread>

namespace tk::platform {
namespace {

using Clock = std::chrono::steady_clock;

bool g_virtual = false;
long long g_virtual_ms = 0;
Clock::time_point g_start = Clock::now();

} // namespace

namespace detail {

void reset_clock(bool virtual_clock) {
    g_virtual = virtual_clock;
    g_virtual_ms = 0;
    g_start = Clock::now();
}

} // namespace detail

long long elapsed_ms() {
    if (g_virtual) return g_virtual_ms;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - g_start).count();
}

void delay(int ms) {
    if (ms <= 0) return;
    if (g_virtual) {
        g_virtual_ms += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace tk::platform
