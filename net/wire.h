#pragma once
// Bytes on the wire: little-endian integers and length-prefixed, bounded strings. The reader
// never reads past its bytes and never allocates more than a string's bound; its first failure
// sticks, with the reason, and every later read returns zero or empty.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tk::net {

class ByteWriter {
  public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void u64(std::uint64_t v);
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // A u32 length, then the bytes.
    void bytes(std::span<const std::uint8_t> b);
    void text(const std::string& s) {
        bytes({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
    }
    std::vector<std::uint8_t>& out() { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    // A u32 length of at most max, then the bytes; what names the field in a refusal.
    std::vector<std::uint8_t> bytes(std::size_t max, const char* what);
    std::string text(std::size_t max, const char* what);
    // Fails the read with a reason (the first one is kept).
    void fail(std::string reason);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t left() const { return bytes_.size() - pos_; }

  private:
    bool take(std::size_t n);
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace tk::net
