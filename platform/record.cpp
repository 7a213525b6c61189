// --record: every input the game consumed, written in the input script's format, so that the
// same seed and the written file replay the same battle.
#include "platform/internal.h"

#include <cstdio>
#include <memory>

namespace tk::platform::detail {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::unique_ptr<std::FILE, FileCloser> g_file;
long long g_last = 0; // clock of the last written input
int g_mouse_x = -1, g_mouse_y = -1;

const char* button_name(int b) {
    return b == 2 ? "right" : b == 3 ? "middle" : "left";
}

} // namespace

bool record_open(const std::string& path) {
    g_file.reset(std::fopen(path.c_str(), "w"));
    g_last = elapsed_ms();
    g_mouse_x = g_mouse_y = -1;
    if (!g_file) return false;
    std::fprintf(g_file.get(), "# recorded input: replay with --script and the same --seed\n");
    return true;
}

void record_close() {
    g_file.reset();
}

void record_line(const std::string& line) {
    report_consumed(line);
    if (!g_file) return;
    const long long now = elapsed_ms();
    if (now > g_last) std::fprintf(g_file.get(), "wait %lld\n", now - g_last);
    g_last = now;
    std::fprintf(g_file.get(), "%s\n", line.c_str());
    std::fflush(g_file.get());
}

void record_key(Key k) {
    record_line("key " + key_name(k));
}

void record_mouse(int x, int y, int pressed_button) {
    if (pressed_button != 0) {
        record_line("click " + std::to_string(x) + " " + std::to_string(y) + " " +
                    button_name(pressed_button));
    } else if (x != g_mouse_x || y != g_mouse_y) {
        record_line("move " + std::to_string(x) + " " + std::to_string(y));
    }
    g_mouse_x = x;
    g_mouse_y = y;
}

void record_answer(int number) {
    if (number > 0) record_line("button " + std::to_string(number));
}

} // namespace tk::platform::detail
