#pragma once
// A strict reader of the bits and bytes of one record: every read past the end of the bytes it was
// given throws CursorPastEnd, so a tag whose fields need more than its declared length is noticed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace brv::test {

struct CursorPastEnd {};
// Thrown after a check has reported why the rest of a record cannot be read.
struct RecordUnreadable {};

class TMovieBitCursor {
  public:
    explicit TMovieBitCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return pos_ + (bit_ ? 1 : 0); }
    size_t Size() const { return bytes_.size(); }
    size_t Remaining() const { return bytes_.size() - Offset(); }
    void Align();

    uint32_t UB(unsigned bits);
    int32_t SB(unsigned bits);
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    // A NUL-terminated string; no NUL before the end reads past it.
    std::string String();
    void Skip(size_t count);
    // The next `count` bytes, consumed.
    std::span<const uint8_t> Take(size_t count);
    // Moves to a byte offset at or after the current one.
    void SeekForward(size_t offset);
    // The bytes from here to the end, consumed.
    std::span<const uint8_t> Rest();

  private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    unsigned bit_ = 0;  // bits of bytes_[pos_] already read
};

}  // namespace brv::test
