#pragma once
// 64-bit FNV-1a checksums: of the rules' state after each decision of a network battle, of the
// robot catalogue for the handshake, and of a landscape pair. Values go in as fixed-width
// little-endian bytes and texts with their lengths, never as memory, so padding, pointers and
// the machine's byte order cannot change a checksum.

#include "core/game_state.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tk::net {

class Fnv1a {
  public:
    void byte(std::uint8_t b) {
        hash_ ^= b;
        hash_ *= 0x100000001B3ull;
    }
    void bytes(std::span<const std::uint8_t> b);
    void i32(std::int32_t v);
    // A 32-bit value in one step rather than byte by byte: four times fewer multiplications for
    // the state's tables. Each step is still one-to-one in the hash before it, so a single
    // changed value always changes the result.
    void word(std::uint32_t v) {
        hash_ ^= v;
        hash_ *= 0x100000001B3ull;
    }
    void i64(std::int64_t v);
    void text(std::string_view s); // its length first, so "ab","c" differs from "a","bc"
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The tables the rules play on: robots' records, the event list, smoke, the shot record, the
// clock, whose turn it is, the mission and the terrain. Leaves out what differs between
// machines that play the same battle: language, controls, settings, drawing and message texts.
std::uint64_t state_checksum(const GameState& g);
// The built-in robot catalogue, as its data stream.
std::uint64_t catalogue_checksum();
std::uint64_t landscape_checksum(std::span<const std::uint8_t> picture,
                                 std::span<const std::uint8_t> terrain);

// A checksum as 16 hex digits, for log lines and the names of received files.
std::string pruefsumme_hex(std::uint64_t wert);

} // namespace tk::net
