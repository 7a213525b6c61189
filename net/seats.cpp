/*
 * Decides, without touching sockets, which peer gets which seat and whether its later input and
 * chat may pass. join checks the Hello against our versions, then either hands a disconnected seat
 * back to the holder of its rejoin token or gives the first free seat a fresh token, answering
 * with a SeatGrant or a Refusal. All methods share the places_ array. leave clears only a seat's
 * peer, so the seat stays taken with its token and only that token can reclaim it. Seat 0 is
 * marked taken at construction and never gets a peer, so seat_of and check_sender never attribute
 * it to a remote peer.
 */
#include "net/seats.h"

#include "core/log.h"
#include "net/checksum.h"

namespace tk::net {
namespace {

Refusal refusal(RefusalReason reason, std::string text) {
    return Refusal{reason, std::move(text)};
}

} // namespace

std::string token_text(std::uint64_t token) {
    return pruefsumme_hex(token);
}

// Accepts 1 to 16 hex digits of either case and shifts each digit in four bits at a time, so 16
// digits fill exactly 64 bits and cannot overflow; "1A" gives 26. Any other character yields
// nullopt, and so does a result of 0, including "0000".
std::optional<std::uint64_t> parse_token(std::string_view text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : text) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        v = v << 4 | static_cast<std::uint64_t>(d);
    }
    if (v == 0) return std::nullopt;
    return v;
}

Hello hello(const Versions& ours, std::uint64_t rejoin_token) {
    return Hello{ours.protocol, ours.game, ours.catalogue, rejoin_token};
}

// Checks protocol, then game version, then catalogue, and reports only the first mismatch, with
// our value before theirs in the text.
std::optional<Refusal> check_hello(const Versions& ours, const Hello& theirs) {
    if (theirs.protocol != ours.protocol)
        return refusal(RefusalReason::ProtocolVersion,
                       "(Protokollversion verschieden|protocol version differs): " +
                           std::to_string(ours.protocol) + " / " + std::to_string(theirs.protocol));
    if (theirs.game_version != ours.game)
        return refusal(RefusalReason::GameVersion,
                       "(Spielversion verschieden|game version differs): " + ours.game + " / " +
                           theirs.game_version);
    if (theirs.catalogue != ours.catalogue)
        return refusal(RefusalReason::Catalogue,
                       "(Roboterkatalog verschieden|robot catalogue differs): " +
                           pruefsumme_hex(ours.catalogue) + " / " +
                           pruefsumme_hex(theirs.catalogue));
    return std::nullopt;
}

// tokens_ is a mt19937_64 seeded with token_seed, so the same seed always yields the same sequence
// of tokens.
Seats::Seats(Versions ours, std::uint64_t token_seed)
    : ours_(std::move(ours)), tokens_(token_seed) {
    places_[0].taken = true; // the host
}

// Redraws whenever the generator yields 0, because a seat with token 0 could never be reclaimed:
// join treats a Hello carrying 0 as a fresh join.
std::uint64_t Seats::new_token() {
    std::uint64_t t = 0;
    while (t == 0) // 0 means "no token"
        t = tokens_();
    return t;
}

// The order matters: a version mismatch is refused first, then a peer that already holds a seat,
// so a second Hello cannot take a second seat. A nonzero token is matched only against taken seats
// from 1 up and never falls back to a free seat, so an unknown token is refused even when seats
// are free.
Seats::Decision Seats::join(int peer, const Hello& theirs) {
    Decision d;
    // Logs the refusal and returns d with seat left empty and rejoined false, which is how a
    // caller tells a refusal from a grant.
    auto refuse = [&](Refusal r) {
        log("Netzwerk: Beitritt abgelehnt: " + r.text);
        d.answer = std::move(r);
        return d;
    };
    if (auto r = check_hello(ours_, theirs)) return refuse(std::move(*r));
    if (seat_of(peer))
        return refuse(
            refusal(RefusalReason::SeatInUse, "(schon auf einem Platz|already on a seat)"));
    if (theirs.rejoin_token != 0) {
        for (int s = 1; s < kSeats; ++s) {
            Place& p = places_[static_cast<std::size_t>(s)];
            if (!p.taken || p.token != theirs.rejoin_token) continue;
            // A seat whose token matches but whose peer is still connected is refused, not taken
            // over; texts number seats from 1, so seat 2 reads "3".
            if (p.peer >= 0)
                return refuse(refusal(RefusalReason::SeatInUse,
                                      "(Platz besetzt|seat in use): " + std::to_string(s + 1)));
            // The seat keeps its existing token, so the machine's token stays valid for further
            // drops.
            p.peer = peer;
            d.seat = s;
            d.rejoined = true;
            d.answer = SeatGrant{static_cast<std::uint8_t>(s), p.token};
            return d;
        }
        return refuse(refusal(RefusalReason::UnknownToken,
                              "(unbekannte Rückkehrmarke|unknown rejoin token)"));
    }
    for (int s = 1; s < kSeats; ++s) {
        Place& p = places_[static_cast<std::size_t>(s)];
        if (p.taken) continue;
        // Assigning a whole Place overwrites any old peer and token; taken seats are skipped even
        // while disconnected, which keeps them for their tokens.
        p = Place{true, peer, new_token()};
        d.seat = s;
        d.answer = SeatGrant{static_cast<std::uint8_t>(s), p.token};
        return d;
    }
    return refuse(refusal(RefusalReason::Full, "(alle vier Plätze besetzt|all four seats taken)"));
}

// Clears the peer only, keeping taken and token; a negative peer changes nothing.
void Seats::leave(int peer) {
    for (Place& p : places_)
        if (p.peer == peer && peer >= 0) p.peer = -1;
}

// Searches from seat 1, so the host's seat 0 is never returned, and a negative peer, which means
// nobody, is never found.
std::optional<int> Seats::seat_of(int peer) const {
    if (peer < 0) return std::nullopt;
    for (int s = 1; s < kSeats; ++s)
        if (places_[static_cast<std::size_t>(s)].peer == peer) return s;
    return std::nullopt;
}

bool Seats::taken(int seat) const {
    return seat >= 0 && seat < kSeats && places_[static_cast<std::size_t>(seat)].taken;
}

// Seat 0 counts as present without a lookup; an out-of-range seat is neither taken nor present.
bool Seats::present(int seat) const {
    return seat == 0 || (taken(seat) && places_[static_cast<std::size_t>(seat)].peer >= 0);
}

// Passes only when the peer sits on exactly the seat named in the message; a peer with no seat is
// refused as well, and the refusal is logged with the peer number.
std::optional<Refusal> Seats::check_sender(int peer, int seat, const char* what) const {
    const auto own = seat_of(peer);
    if (own && *own == seat) return std::nullopt;
    Refusal r = refusal(RefusalReason::WrongSeat,
                        std::string(what) + " (für einen fremden Platz|for another seat): " +
                            std::to_string(seat + 1));
    log("Netzwerk: Verbindung " + std::to_string(peer) + ": " + r.text);
    return r;
}

std::optional<Refusal> Seats::check_input(int peer, const Input& input) const {
    return check_sender(peer, input.seat, "(Eingabe|input)");
}

std::optional<Refusal> Seats::check_chat(int peer, const Chat& chat) const {
    return check_sender(peer, chat.seat, "(Chat|chat)");
}

} // namespace tk::net
