#pragma once
// TBitsEngine writes or reads the bit-packed and byte-aligned primitives of the SWF format.
//
// A writing engine appends to a byte vector it does not own; a reading engine reads a byte range it
// does not own and throws SwfError rather than read past the range's end. Bit fields are packed
// most significant bit first; multi-byte integers are little-endian.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "swf/Numeric.h"

namespace brv {

class TSWFRect;
class TSWFMatrix;
class TSWFColorTransform;

// State shared by every engine that reads one file (the outer body and each tag's sub-range).
struct TSWFReadContext {
    // Glyph count of the last DefineFont read: DefineFontInfo reads that many codes.
    int LastFontGlyphCount = 0;
};

class TBitsEngine {
  public:
    // Writing engine: appends to `out`.
    static TBitsEngine Writer(std::vector<uint8_t>& out) { return TBitsEngine(out, 0); }
    // Reading engine over `in`; `baseOffset` is the position of in[0] in the file, for messages.
    explicit TBitsEngine(std::span<const uint8_t> in, size_t baseOffset = 0,
                         std::shared_ptr<TSWFReadContext> context = nullptr);
    // A vector alone does not say whether it is read or written: use Writer() to write it and a
    // span (or a const vector) to read it.
    explicit TBitsEngine(std::vector<uint8_t>& ambiguous) = delete;

    bool IsWriting() const { return out_ != nullptr; }

    // ---- writing
    // Inline: shape records and matrices write many short fields.
    [[gnu::always_inline]] void WriteBits(uint32_t value, int count) {
        if (count <= 0) {
            return;
        }
        const uint64_t mask = count >= 32 ? 0xFFFFFFFFull : ((1ull << count) - 1);
        const uint64_t acc = (uint64_t{bitBuffer_} << count) | (value & mask);
        int total = bitCount_ + count;
        while (total >= 8) {
            total -= 8;
            out_->push_back(static_cast<uint8_t>(acc >> total));
        }
        bitCount_ = total;
        bitBuffer_ = static_cast<uint32_t>(acc & ((1u << total) - 1));
    }
    [[gnu::always_inline]] void WriteSBits(int32_t value, int count) {
        WriteBits(static_cast<uint32_t>(value), count);
    }
    [[gnu::always_inline]] void WriteBit(bool flag) { WriteBits(flag ? 1 : 0, 1); }
    // With bits buffered: pad with zero bits to the byte boundary (pad) or drop them (reading).
    void FlushBits(bool pad = true) {
        if (bitCount_ > 0) {
            FlushPendingBits(pad);
        }
    }
    [[gnu::always_inline]] void WriteByte(uint8_t b) {
        if (bitCount_ > 0) {
            WriteBits(b, 8);
        } else {
            out_->push_back(b);
        }
    }
    [[gnu::always_inline]] void WriteWord(uint16_t w) {
        FlushBits(true);
        out_->push_back(static_cast<uint8_t>(w));
        out_->push_back(static_cast<uint8_t>(w >> 8));
    }
    void WriteDWord(uint32_t d) {
        FlushBits(true);
        for (int i = 0; i < 4; ++i) {
            out_->push_back(static_cast<uint8_t>(d >> (8 * i)));
        }
    }
    void WriteFixed(double x) { WriteDWord(static_cast<uint32_t>(FloatToFixed(x))); }
    void WriteFixed8(double x) { WriteWord(FrameRateToWord(x)); }
    void WriteSingle(float x);
    void WriteDouble(double x);  // little-endian IEEE double
    void WriteRGB(uint32_t color);
    void WriteRGBA(uint32_t color);
    // The text's bytes as stored, then a 0 byte when nullTerminated.
    void WriteString(std::string_view text, bool nullTerminated = true);
    void WriteBuffer(std::span<const uint8_t> data, bool nullTerminated = false);
    void WriteRect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax);
    void WriteRect(const TRectLTRB& rect);
    void WriteRect(const TSWFRect& rect);
    void WriteMatrix(const TSWFMatrix& matrix);
    void WriteColorTransform(const TSWFColorTransform& transform, bool withAlpha);
    // Bytes written so far (buffered bits not counted), counted from where this writer began.
    size_t WritePosition() const;
    // Overwrites earlier output, for lengths and offsets known only later; positions are
    // counted like WritePosition().
    void PatchWord(size_t position, uint16_t w);
    void PatchDWord(size_t position, uint32_t d);
    // A writer that appends to the same output from its current end (after padding the bits
    // buffered here), with positions counted from there: a body written in place after a
    // header whose length field is patched afterwards, with no copy of its own.
    TBitsEngine BodyWriter();
    std::vector<uint8_t>& Output() { return *out_; }

    // ---- reading
    // Inline: shape records and matrices read many short fields.
    [[gnu::always_inline]] uint32_t GetBits(int count) {
        if (count <= 0) {
            return 0;
        }
        // The unread low bits of the current byte, then as many whole bytes as the rest needs
        // (at most 7 + 32 bits in all).
        uint64_t acc = bitBuffer_ & ((1u << bitCount_) - 1);
        int have = bitCount_;
        if (count > have) {
            const size_t bytes = static_cast<size_t>(count - have + 7) / 8;
            Need(bytes);
            for (size_t i = 0; i < bytes; ++i) {
                acc = acc << 8 | in_[pos_++];
            }
            have += static_cast<int>(8 * bytes);
        }
        bitCount_ = have - count;
        bitBuffer_ = static_cast<uint32_t>(acc & ((1u << bitCount_) - 1));
        const uint64_t mask = count >= 32 ? 0xFFFFFFFFull : ((1ull << count) - 1);
        return static_cast<uint32_t>((acc >> bitCount_) & mask);
    }
    [[gnu::always_inline]] int32_t GetSBits(int count) {
        const uint32_t raw = GetBits(count);
        if (count <= 0 || count >= 32) {
            return static_cast<int32_t>(raw);
        }
        const uint32_t sign = 1u << (count - 1);
        return static_cast<int32_t>((raw ^ sign) - sign);
    }
    bool GetBit() { return GetBits(1) != 0; }
    uint8_t ReadByte();
    uint16_t ReadWord();
    uint32_t ReadDWord();
    double ReadFixed() { return FixedToFloat(static_cast<int32_t>(ReadDWord())); }
    double ReadFixed8() { return WordToFrameRate(ReadWord()); }
    float ReadSingle();
    double ReadDouble();
    uint32_t ReadRGB();
    uint32_t ReadRGBA();
    // Bytes up to a 0 byte (consumed, not kept); the end of the range also ends the text.
    std::string ReadString();
    // `length` bytes; the text ends at a 0 byte inside them.
    std::string ReadStringLen(size_t length);
    std::span<const uint8_t> ReadBytes(size_t length);
    TSWFRect ReadRect();
    void ReadMatrix(TSWFMatrix& matrix);
    void ReadColorTransform(TSWFColorTransform& transform, bool withAlpha);

    // A reading engine over the next `length` bytes, which this engine then skips.
    TBitsEngine SubReader(size_t length);
    size_t Position() const { return pos_; }
    void Seek(size_t position);
    void Skip(size_t length) { Seek(pos_ + Need(length)); }
    size_t Size() const { return in_.size(); }
    size_t Remaining() const { return in_.size() - pos_; }
    bool AtEnd() const { return pos_ >= in_.size(); }
    size_t FileOffset() const { return base_ + pos_; }
    std::span<const uint8_t> Input() const { return in_; }
    TSWFReadContext& Context() { return *context_; }
    const std::shared_ptr<TSWFReadContext>& SharedContext() const { return context_; }

  private:
    void FlushPendingBits(bool pad);
    TBitsEngine(std::vector<uint8_t>& out, size_t writeBase) : out_(&out), writeBase_(writeBase) {}
    // Throws unless `length` bytes remain.
    size_t Need(size_t length) const {
        if (length > in_.size() - pos_) {
            ThrowShort(length);
        }
        return length;
    }
    [[noreturn]] void ThrowShort(size_t length) const;

    std::vector<uint8_t>* out_ = nullptr;
    size_t writeBase_ = 0;
    std::span<const uint8_t> in_;
    size_t pos_ = 0;
    size_t base_ = 0;
    std::shared_ptr<TSWFReadContext> context_;
    uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
};

}  // namespace brv
