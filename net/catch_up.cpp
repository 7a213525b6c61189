// A network battle's seats handed to the computer and back, and a machine that comes back
// into its seat catching up on the battle so far.
#include "net/lockstep.h"

#include "core/game_state.h"
#include "core/limits.h"
#include "net/lockstep_detail.h"

namespace tk::net {

using namespace lockstep_detail;

void Lockstep::seat_gone(int seat, bool silent) {
    const auto s = static_cast<std::size_t>(seat);
    if (!playing_[s] || gone_[s]) return;
    say(spieler_text(seat) + (silent ? translate("( antwortet nicht| is silent)")
                                     : translate("( hat die Schlacht verlassen| left)")));
    if (stopping_ || ending_) {
        playing_[s] = false;
        return;
    }
    if (!is_host_ || seat == 0) {
        stop(kNetworkExit, spieler_text(seat) + translate("( fehlt| is missing)"));
    }
    // The host hands the seat to the computer at a poll nobody can have passed yet.
    gone_[s] = true;
    if (const int peer = peer_of_[s]; peer >= 0) {
        seats_->leave(peer);
        net_->disconnect(peer);
        peer_of_[s] = -1;
    }
}

void Lockstep::take_overs_due() {
    if (is_host_) {
        // Every machine waits at a person's poll of the host's that the host has not finished,
        // and at a person's poll of the gone seat's after its last checksum: the first such poll
        // is the switch. A seat without a person's robot has no such poll: it is handed over
        // kVorlauf polls ahead, which no machine can have passed.
        const bool frei = nur_computer(player_of_poll());
        const int owner = owner_of_poll();
        for (int seat = 1; seat < kSeats; ++seat) {
            const auto s = static_cast<std::size_t>(seat);
            if (!gone_[s] || !playing_[s]) continue;
            if (static_cast<long long>(poll_) <= horizon_[s]) continue;
            if (!frei && (owner == 0 || owner == seat)) {
                send_out(TakeOver{static_cast<std::uint8_t>(seat), true,
                                  static_cast<std::uint32_t>(poll_)});
                take_over(seat);
            } else if (nur_computer(seat) && !geplant_[s]) {
                geplant_[s] = true;
                hand_over_later(seat, true);
            }
        }
        // A seat whose machine came back is given back ahead, after any take-over under way.
        for (int seat = 1; seat < kSeats; ++seat) {
            const auto s = static_cast<std::size_t>(seat);
            if (!back_[s] || playing_[s]) continue;
            back_[s] = false;
            hand_over_later(seat, false);
        }
    }
    while (!hand_overs_.empty() && hand_overs_.begin()->first <= poll_) {
        const auto [poll, wer] = *hand_overs_.begin();
        hand_overs_.erase(hand_overs_.begin());
        if (poll < poll_) say("Netzwerk: Übergabe zu spät für Eingabe " + std::to_string(poll));
        if (wer.second)
            take_over(wer.first);
        else
            give_back(wer.first);
    }
    if (is_host_) {
        while (hold_until_ > platform::wall_ms())
            service(5);
    }
}

void Lockstep::hand_over_later(int seat, bool computer) {
    const std::uint64_t wann = poll_ + static_cast<std::uint64_t>(kVorlauf);
    send_out(TakeOver{static_cast<std::uint8_t>(seat), computer, static_cast<std::uint32_t>(wann)});
    hand_overs_.insert({wann, {seat, computer}});
}

void Lockstep::take_over(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    // A seat handed over at once while its later hand-over was on the way stays as it is.
    if (!playing_[s]) return;
    playing_[s] = false;
    geplant_[s] = false;
    // A person's robots (a person's automove included) get the value of a computer robot.
    comp_before_[s].clear();
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (G.spieler[r] == seat && G.comp[r] >= -98) {
            comp_before_[s].push_back({i, G.comp[r]});
            G.comp[r] = -100;
        }
    }
    value_stale_ = true;
    stream_line(poll_, seat, "takeover", ReplayKind::TakeOver);
    say(translate(
            "(der Computer übernimmt die Roboter von|the computer takes over the robots of) ") +
        spieler_text(seat));
    if (!is_host_) return;
    if (const int peer = waiting_peer_[s]; peer >= 0) {
        send_catch_up(peer, seat);
    } else if (options_.hold_ms > 0) {
        hold_until_ = platform::wall_ms() + options_.hold_ms;
    }
}

void Lockstep::give_back(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    if (playing_[s]) return;
    playing_[s] = true;
    silent_[s] = false;
    // The robots the computer took over, as long as they are still the seat's and the computer's.
    for (const auto& [i, comp] : comp_before_[s]) {
        const auto r = static_cast<std::size_t>(i);
        if (i <= G.maxrobG && G.spieler[r] == seat && G.comp[r] == -100) G.comp[r] = comp;
    }
    comp_before_[s].clear();
    value_stale_ = true;
    stream_line(poll_, seat, "giveback", ReplayKind::GiveBack);
    say(spieler_text(seat) + translate("( spielt wieder selbst| plays again)"));
}

void Lockstep::rejoined(int peer, int seat) {
    const auto s = static_cast<std::size_t>(seat);
    say(spieler_text(seat) + translate("( ist zurück| is back)"));
    if (playing_[s]) {
        // Not yet taken over: the battle so far follows once it is.
        waiting_peer_[s] = peer;
        return;
    }
    send_catch_up(peer, seat);
}

void Lockstep::send_catch_up(int peer, int seat) {
    const auto s = static_cast<std::size_t>(seat);
    waiting_peer_[s] = -1;
    send_to(peer, *setup_);
    for (const Replay& r : played_)
        send_to(peer, r);
    // Inputs already here for polls the host has not played yet.
    for (const auto& [wo, lines] : inputs_)
        for (const std::string& line : lines)
            if (const auto e = parse_input_line(line))
                send_to(peer, Input{static_cast<std::uint8_t>(wo.second),
                                    static_cast<std::uint32_t>(wo.first),
                                    static_cast<std::uint32_t>(wo.first), *e});
    CatchUp c;
    c.present = static_cast<std::uint32_t>(poll_);
    for (std::size_t i = 0; i < kSeats; ++i)
        c.horizon[i] = static_cast<std::int32_t>(i == 0 ? last_done_ : horizon_[i]);
    send_to(peer, c);
    net_->flush();
    peer_of_[s] = peer;
    gone_[s] = false;
    back_[s] = true;
    hold_until_ = 0;
}

bool Lockstep::catch_up(std::string* error) {
    const long long ende = platform::wall_ms() + 2LL * options_.timeout_ms;
    while (!caught_up_ && platform::wall_ms() < ende && !host_gone_) {
        if (auto e = net_->poll(20)) handle(*e);
    }
    if (caught_up_) return true;
    if (error)
        *error = translate("(die bisherige Schlacht kam nicht an|the battle so far did not come)");
    return false;
}

} // namespace tk::net
