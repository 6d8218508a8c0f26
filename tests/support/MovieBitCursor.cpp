/*
 * Reads little-endian integers, packed bit fields, strings and byte runs from one span, taking
 * bits from the top of each byte down. The state is a byte position and the count of bits used in
 * that byte; whole-byte reads go through Align first, so the rest of a half-read byte is dropped.
 * The position never passes the end of the span, which keeps the subtraction in Skip from
 * wrapping.
 */
#include "MovieBitCursor.h"

namespace brv::test {

void TMovieBitCursor::Align() {
    if (bit_ != 0) {
        bit_ = 0;
        ++pos_;
    }
}

uint32_t TMovieBitCursor::UB(unsigned bits) {
    uint64_t value = 0;
    for (unsigned i = 0; i < bits; ++i) {
        if (pos_ >= bytes_.size()) {
            throw CursorPastEnd{};
        }
        value = (value << 1) | ((bytes_[pos_] >> (7 - bit_)) & 1u);
        if (++bit_ == 8) {
            bit_ = 0;
            ++pos_;
        }
    }
    return static_cast<uint32_t>(value);
}

int32_t TMovieBitCursor::SB(unsigned bits) {
    uint32_t value = UB(bits);
    // Copies the sign bit upward: the 5 bits 11110 read as 30 and become -2. Widths 0 and 32 are
    // left out because the shifts would be invalid for them.
    if (bits > 0 && bits < 32 && (value & (1u << (bits - 1))) != 0) {
        value |= ~0u << bits;
    }
    return static_cast<int32_t>(value);
}

uint8_t TMovieBitCursor::U8() {
    Align();
    if (pos_ >= bytes_.size()) {
        throw CursorPastEnd{};
    }
    return bytes_[pos_++];
}

uint16_t TMovieBitCursor::U16() {
    uint16_t low = U8();
    return static_cast<uint16_t>(low | (U8() << 8));
}

uint32_t TMovieBitCursor::U32() {
    uint32_t low = U16();
    return low | (static_cast<uint32_t>(U16()) << 16);
}

std::string TMovieBitCursor::String() {
    std::string text;
    for (uint8_t c = U8(); c != 0; c = U8()) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

void TMovieBitCursor::Skip(size_t count) {
    Align();
    if (count > bytes_.size() - pos_) {
        throw CursorPastEnd{};
    }
    pos_ += count;
}

std::span<const uint8_t> TMovieBitCursor::Take(size_t count) {
    Align();
    const size_t from = pos_;
    Skip(count);
    return bytes_.subspan(from, count);
}

void TMovieBitCursor::SeekForward(size_t offset) {
    Align();
    if (offset < pos_) {
        throw RecordUnreadable{};
    }
    Skip(offset - pos_);
}

std::span<const uint8_t> TMovieBitCursor::Rest() {
    Align();
    auto rest = bytes_.subspan(pos_);
    pos_ = bytes_.size();
    return rest;
}

}  // namespace brv::test
