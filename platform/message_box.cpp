// Modal message boxes. Headless, the box is written to stderr and answered by the script's
// next `button` line, or else by its first button.
#include "platform/internal.h"

#include <cstdio>
#include <cstdlib>

namespace tk::platform {
namespace {

Answer answer_for(Buttons buttons, int number) { // number is 1-based
    if (buttons == Buttons::Ok) return Answer::Ok;
    return number == 2 ? Answer::No : Answer::Yes;
}

// The answer another machine gave at this poll (network play): its `button` line, or none.
int remote_answer(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.rfind("button ", 0) != 0) continue;
        const int n = std::atoi(line.c_str() + 7);
        if (n > 0 && n < 100) return n;
    }
    return 0;
}

} // namespace

Answer message_box(const std::string& title, const std::string& text, Buttons buttons) {
    const detail::InputPoll poll(PollKind::Answer);
    if (poll.remote()) {
        std::fprintf(stderr, "[message box] %s: %s\n", title.c_str(), text.c_str());
        const int n = remote_answer(*poll.remote());
        detail::record_answer(n);
        return answer_for(buttons, n > 0 ? n : 1);
    }
    const int scripted = detail::script_next_answer();
    // After a stop signal nobody may be left to click: the box must not hold the end up.
    if (config().headless || scripted > 0 || stop_signal() != 0) {
        std::fprintf(stderr, "[message box] %s: %s\n", title.c_str(), text.c_str());
        detail::record_answer(scripted);
        return answer_for(buttons, scripted > 0 ? scripted : 1);
    }
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1,
         "OK"}};
    const SDL_MessageBoxButtonData yes_no[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
                                               {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "No"}};
    const bool is_ok = buttons == Buttons::Ok;
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = detail::window();
    box.title = title.c_str();
    box.message = text.c_str();
    box.numbuttons = is_ok ? 1 : 2;
    box.buttons = is_ok ? ok : yes_no;
    int pressed = 1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        // No way to show it (no display): say it on stderr and take the first button.
        std::fprintf(stderr, "[message box] %s: %s\n", title.c_str(), text.c_str());
        pressed = 1;
    }
    detail::record_answer(pressed < 1 ? 1 : pressed);
    return answer_for(buttons, pressed < 1 ? 1 : pressed);
}

int scripted_answer() {
    const detail::InputPoll poll(PollKind::Answer);
    if (poll.remote()) {
        const int n = remote_answer(*poll.remote());
        detail::record_answer(n);
        return n;
    }
    if (!config().headless) return 0;
    const int n = detail::script_next_answer();
    detail::record_answer(n);
    return n;
}

} // namespace tk::platform
