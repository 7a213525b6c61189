#pragma once
// The host's seats and the handshake, without sockets: messages in, decisions out.
//
// The host is player 1 on seat 0; each machine that joins takes the next free seat, up to four.
// A seat keeps its machine's rejoin token for the whole battle: a machine that drops and comes
// back with the token gets the same seat, and nobody else can take it meanwhile.

#include "net/messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace tk::net {

// What a machine says about itself in its Hello.
struct Versions {
    std::uint16_t protocol = kProtocolVersion;
    std::string game;
    std::uint64_t catalogue = 0;
};

Hello hello(const Versions& ours, std::uint64_t rejoin_token = 0);
// A rejoin token as a person types it (16 hex digits), and back: nullopt for anything else
// and for 0, which means "no token".
std::string token_text(std::uint64_t token);
std::optional<std::uint64_t> parse_token(std::string_view text);
// The first thing in which their Hello differs from ours, as a refusal naming it; both sides
// check, so both can tell their player.
std::optional<Refusal> check_hello(const Versions& ours, const Hello& theirs);

class Seats {
  public:
    // token_seed: where the rejoin tokens come from (the caller takes it from the machine's
    // randomness, a test from a fixed number).
    Seats(Versions ours, std::uint64_t token_seed);

    struct Decision {
        std::optional<int> seat; // the seat given; empty: refused
        Message answer;          // a SeatGrant or a Refusal, to be sent to the peer
        bool rejoined = false;   // the seat was held for this machine since it dropped
    };
    // A peer (the platform's peer number) has sent its Hello.
    Decision join(int peer, const Hello& theirs);
    // The peer's connection is gone; its seat waits for its token.
    void leave(int peer);

    std::optional<int> seat_of(int peer) const;
    bool taken(int seat) const;   // given to a machine, connected or not (seat 0: the host)
    bool present(int seat) const; // its machine is connected (seat 0 always)

    // A peer may send input and chat only for its own seat: nullopt when it does, else the
    // refusal to send back (and to write to the log).
    std::optional<Refusal> check_input(int peer, const Input& input) const;
    std::optional<Refusal> check_chat(int peer, const Chat& chat) const;

  private:
    struct Place {
        bool taken = false;
        int peer = -1; // -1: nobody connected on it
        std::uint64_t token = 0;
    };
    std::optional<Refusal> check_sender(int peer, int seat, const char* what) const;
    std::uint64_t new_token();

    Versions ours_;
    std::mt19937_64 tokens_;
    std::array<Place, kSeats> places_{};
};

} // namespace tk::net
