// The chat line of a network battle: typed on this machine, sent to every machine and shown in
// the message window, outside the rules' state.
#include "net/lockstep.h"

#include "core/game_state.h"
#include "core/messages.h"
#include "net/lockstep_detail.h"

namespace tk::net {

using namespace lockstep_detail;

bool Lockstep::chat(const std::string& text) {
    const Chat c{static_cast<std::uint8_t>(seat_), text};
    if (stopping_ || text.empty() || !read_message(encode(c)).message) return false;
    send_out(c);
    net_->flush();
    chat_zeigen(c);
    return true;
}

void Lockstep::chat_zeigen(const Chat& c) {
    // The message window's texts are no part of the rules' state: no checksum, no dump.
    const std::string zeile = "<" + spieler_text(c.seat) + "> " + c.text;
    fensterzeile(zeile);
    say(zeile);
}

bool Lockstep::tippzeile_ist_neueste() const {
    return tipp_index_ >= 0 && G.meldungzeile == tipp_index_ + 1 &&
           G.meldung[static_cast<std::size_t>(tipp_index_)] == tipp_text_;
}

void Lockstep::fensterzeile(const std::string& zeile) {
    if (tippzeile_ist_neueste()) {
        G.meldung[static_cast<std::size_t>(tipp_index_)] = zeile;
    } else {
        meldung("print", "");
        G.meldung[static_cast<std::size_t>(G.meldungzeile - 1)] = zeile;
    }
    tipp_index_ = -1;
    if (tippen_.open()) tippzeile_zeigen();
}

void Lockstep::tippzeile_zeigen() {
    if (!tippzeile_ist_neueste()) {
        meldung("print", "");
        tipp_index_ = G.meldungzeile - 1;
    }
    tipp_text_ = "> " + tippen_.text() + "_";
    G.meldung[static_cast<std::size_t>(tipp_index_)] = tipp_text_;
}

void Lockstep::chat_tippen() {
    using Step = platform::ChatTyping::Step;
    switch (tippen_.step()) {
    case Step::Nothing:
        return;
    case Step::Changed:
        return tippzeile_zeigen();
    case Step::Sent:
        if (!tippen_.text().empty()) {
            if (!chat(tippen_.text()))
                fensterzeile(translate("(Chat nicht gesendet|chat not sent)"));
            return;
        }
        [[fallthrough]]; // an empty line is dropped
    case Step::Dropped:
        // The line typed goes, as long as it is still the newest.
        if (tippzeile_ist_neueste()) {
            G.meldung[static_cast<std::size_t>(tipp_index_)].clear();
            meldung("y-1");
        }
        tipp_index_ = -1;
        return;
    }
}

} // namespace tk::net
