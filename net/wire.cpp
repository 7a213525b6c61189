/*
 * Writes and reads little-endian integers, lowest byte first, and byte strings prefixed with a u32
 * length. Every ByteReader read goes through take, which refuses once an error is stored and
 * otherwise checks the remaining length. fail keeps only the first reason and moves pos_ to the
 * end, so left() becomes 0 and every later read returns zero or empty.
 */
#include "net/wire.h"

namespace tk::net {

// u16(0x1234) appends 0x34, then 0x12.
void ByteWriter::u16(std::uint16_t v) {
    for (int i = 0; i < 2; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::bytes(std::span<const std::uint8_t> b) {
    // text writes its strings through this same path, so strings and raw bytes share one layout.
    u32(static_cast<std::uint32_t>(b.size()));
    bytes_.insert(bytes_.end(), b.begin(), b.end());
}

void ByteReader::fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    pos_ = bytes_.size();
}

bool ByteReader::take(std::size_t n) {
    if (!ok()) return false;
    if (left() < n) {
        fail("cut off");
        return false;
    }
    return true;
}

std::uint8_t ByteReader::u8() {
    if (!take(1)) return 0;
    return bytes_[pos_++];
}

std::uint16_t ByteReader::u16() {
    if (!take(2)) return 0;
    std::uint16_t v = 0;
    for (int i = 0; i < 2; ++i)
        v = static_cast<std::uint16_t>(v | bytes_[pos_++] << (8 * i));
    return v;
}

std::uint32_t ByteReader::u32() {
    if (!take(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
    return v;
}

std::uint64_t ByteReader::u64() {
    if (!take(8)) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(bytes_[pos_++]) << (8 * i);
    return v;
}

std::vector<std::uint8_t> ByteReader::bytes(std::size_t max, const char* what) {
    // The announced length is checked against max before take, so an oversized length is refused
    // with the field name without allocating. A length within the bound but beyond what is left
    // fails as "cut off".
    const std::uint32_t n = u32();
    if (!ok()) return {};
    if (n > max) {
        fail(std::string(what) + " longer than " + std::to_string(max) + " bytes");
        return {};
    }
    if (!take(n)) return {};
    std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

// A failed read gives an empty string, which only ok() tells apart from an empty field.
std::string ByteReader::text(std::size_t max, const char* what) {
    const auto b = bytes(max, what);
    return {b.begin(), b.end()};
}

} // namespace tk::net
