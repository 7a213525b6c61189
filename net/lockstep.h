#pragma once
// A network battle in lockstep on the input stream. Every machine plays the same battle from the
// same seed and scenario; each input poll belongs to the player of the robot whose turn it is
// (G.n). That player's machine reads its own input there and sends what it consumed, tagged with
// the poll's number; the others wait for it and play it instead of their own. After every poll
// every machine sends a checksum of the rules' state, and the first one that differs stops the
// battle everywhere. Machines never send state. The host (seat 0) relays between the others.

#include "net/messages.h"
#include "net/seats.h"
#include "platform/network.h"
#include "platform/platform.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tk::net {

struct LockstepOptions {
    platform::NetAddress address;
    int players = 2;                           // host: machines in the battle, itself included
    int timeout_ms = platform::kPeerTimeoutMs; // silence after which a seat is given up
    Versions versions;
    // Test only: this machine changes the rules' state at this poll (-1: never).
    long long desync_at = -1;
    // Test only: this machine stops itself (SIGSTOP) at this poll, as a machine that hangs.
    long long stall_at = -1;
    // Joining: the token of an earlier join into this battle (0: the one kept in the user
    // folder for this address, if any).
    std::uint64_t rejoin_token = 0;
    // Test only: after a take-over the host waits this long (ms) for the machine to come back.
    int hold_ms = 0;
};

// Ends the program (core/program_end.h) with this code when the machines went apart.
inline constexpr int kOutOfSyncExit = 6;
// ... when the host left, or a seat stayed silent and nobody could take it over.
inline constexpr int kNetworkExit = 7;

class Lockstep final : public platform::InputHook {
  public:
    // Host: waits until options.players - 1 machines have joined (at most six time-outs) and
    // sends them the setup. nullptr with *error set when that fails.
    static std::unique_ptr<Lockstep> host(const LockstepOptions& options, const BattleSetup& setup,
                                          std::string* error);
    // Joins the host at options.address; *setup receives the battle's setup.
    static std::unique_ptr<Lockstep> join(const LockstepOptions& options, BattleSetup* setup,
                                          std::string* error);
    ~Lockstep() override;

    int seat() const { return seat_; }
    std::uint64_t token() const { return token_; } // this machine's rejoin token (guest)
    // Whether the seat's machine is still there (a guest knows only the host's).
    bool seat_connected(int seat) const {
        if (!is_host_) return !host_gone_;
        return seat == 0 ||
               (seat > 0 && seat < kSeats && peer_of_[static_cast<std::size_t>(seat)] >= 0);
    }
    // Writes the rules' state as JSON to a path (the program's dump), for an out-of-sync stop.
    void set_state_writer(std::function<bool(const std::string&)> writer) {
        write_state_ = std::move(writer);
    }
    // Messages beside the battle's own (the setup's landscape pair): the handler is given those
    // the lockstep does not take, with the sender's seat, and says whether it took them.
    void set_other_messages(std::function<bool(int seat, const Message&)> handler) {
        other_ = std::move(handler);
    }
    // A chat line of this machine's player to every machine, shown here too; false (nothing
    // sent) for an empty line, one too long or not printable.
    bool chat(const std::string& text);
    // Host: to the machine on the seat; a guest: to the host.
    void send_to_seat(int seat, const Message& m);
    // Reads what came in for up to wait_ms and sends what is queued.
    void pump(int wait_ms);
    // The battle is over on this machine: tells the others, lets the host relay until every
    // machine is done (bounded by the time-out), and closes.
    void battle_over();
    // Every input played so far, "poll player clock input" a line; a script per player can be
    // cut from it.
    bool write_inputs(const std::string& path) const { return write_stream(path); }

    // platform::InputHook
    std::optional<std::vector<std::string>> poll_begin(std::uint64_t poll,
                                                       platform::PollKind kind) override;
    void consumed(const std::string& line) override;
    void poll_end() override;

  private:
    Lockstep(LockstepOptions options, std::unique_ptr<platform::NetHost> net, int seat);

    int player_of_poll() const; // the player of the robot in turn (0..3)
    int owner_of_poll() const;  // the seat whose machine reads the poll's input
    // Every robot of the player is steered by the computer: its polls take no input.
    bool nur_computer(int spieler) const;
    // Guest: waits while the poll is more than kVorlauf ahead of the host's last one.
    void host_abwarten(std::uint64_t poll);
    // Host: the seat is handed over ahead of every machine, on the host as well.
    void hand_over_later(int seat, bool computer);
    void service(int wait_ms);
    void handle(const platform::NetEvent& e);
    void handle_message(int peer, const Message& m);
    void send_to(int peer, const Message& m);
    void send_out(const Message& m, int except_peer = -1);
    void compare(std::uint64_t poll, int seat, std::uint64_t value);
    [[noreturn]] void out_of_sync(std::uint64_t poll, int clock, int seat, std::uint64_t expected,
                                  std::uint64_t got, bool tell_others);
    [[noreturn]] void stop(int code, const std::string& reason);
    // A seat's machine is gone: the host schedules the take-over, a guest ends.
    // silent: timed out; otherwise the machine left.
    void seat_gone(int seat, bool silent);
    void take_overs_due(); // at the poll under way: the take-overs that fall on it
    void take_over(int seat);
    void give_back(int seat);
    // Host: a machine came back into its seat; it is sent the battle so far.
    void rejoined(int peer, int seat);
    void send_catch_up(int peer, int seat);
    // Rejoining guest: reads the host's replay up to its CatchUp (bounded).
    bool catch_up(std::string* error);
    void send_checksum(std::uint64_t poll);
    void chat_zeigen(const Chat& c); // in the message window and the log
    void chat_tippen();              // the chat line typed on this machine
    // The message window's newest line, as it is (a chat line is not translated); the line
    // being typed stays the newest.
    void fensterzeile(const std::string& zeile);
    void tippzeile_zeigen();
    bool tippzeile_ist_neueste() const; // the line being typed is still the window's newest
    void flush();
    void stream_line(std::uint64_t poll, int seat, const std::string& line,
                     ReplayKind kind = ReplayKind::Input);
    bool write_stream(const std::string& path) const;

    LockstepOptions options_;
    std::unique_ptr<platform::NetHost> net_;
    int seat_ = 0;
    bool is_host_ = false;
    std::unique_ptr<Seats> seats_;            // host only
    std::array<int, kSeats> peer_of_{};       // host: the peer on each seat (-1 none)
    int host_peer_ = -1;                      // client
    std::array<bool, kSeats> playing_{};      // a machine plays the seat
    std::array<long long, kSeats> horizon_{}; // last poll whose checksum came from the seat
    std::array<bool, kSeats> done_{};         // the seat's machine has ended its battle
    bool host_gone_ = false;
    std::array<bool, kSeats> gone_{};    // host: the seat's machine is gone, not yet taken over
    std::array<bool, kSeats> silent_{};  // guest: the seat was reported silent
    std::array<bool, kSeats> geplant_{}; // host: the seat's take-over is on the way
    // Poll, seat and whether the computer takes it over (else gives it back).
    std::multimap<std::uint64_t, std::pair<int, bool>> hand_overs_;
    // Each seat's robots the computer took over, with the comp value each had.
    std::array<std::vector<std::pair<int, int>>, kSeats> comp_before_{};
    std::uint64_t token_ = 0;              // guest
    std::optional<BattleSetup> setup_;     // host: for a machine that rejoins
    std::array<int, kSeats> waiting_peer_; // host: came back before its take-over (-1 none)
    std::array<bool, kSeats> back_{};      // host: came back, the seat is to be given back
    long long hold_until_ = 0;             // host, test only: see LockstepOptions::hold_ms
    // Rejoining guest: the inputs played before the host's poll `present_`, played silently.
    std::map<std::uint64_t, std::vector<std::string>> replay_;
    long long present_ = -1;
    bool caught_up_ = false;

    // The poll under way.
    std::uint64_t poll_ = 0;
    bool local_ = false;
    int player_ = 0;
    std::uint64_t value_ = 0;
    // The checksum is taken anew where the clock, the robot in turn or an input changed since.
    int value_clock_ = -1000000, value_n_ = -2;
    bool value_stale_ = true;
    bool recomputed_ = false;
    long long last_flush_ms_ = 0;
    long long last_done_ = -1; // the last poll this machine has finished
    long long last_sent_ = -1; // the last poll whose checksum it sent
    std::vector<std::string> taken_;

    std::map<std::pair<std::uint64_t, int>, std::vector<std::string>> inputs_; // (poll, seat)
    std::map<std::uint64_t, std::pair<std::uint64_t, int>> ours_; // poll: checksum, clock
    std::map<std::uint64_t, std::vector<std::pair<int, std::uint64_t>>> theirs_;
    std::vector<std::string> stream_; // every input played: "poll seat clock line"
    std::vector<Replay> played_;      // the same, for a machine that rejoins
    std::function<bool(const std::string&)> write_state_;
    std::function<bool(int, const Message&)> other_;
    bool stopping_ = false;
    platform::ChatTyping tippen_{kMaxChatText};
    int tipp_index_ = -1;   // the message window's line that shows the chat line being typed
    std::string tipp_text_; // what it shows
    bool ending_ = false;   // the battle is over here: the last checksums are compared
};

} // namespace tk::net
