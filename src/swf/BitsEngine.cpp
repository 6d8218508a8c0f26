/*
 * Encodes and decodes the values of an SWF file, from little-endian integers to bit-packed
 * rectangles, matrices and colour transforms. Writing appends to a byte vector held by pointer,
 * and reading moves a position through a span that is not copied. Bit fields and byte fields take
 * turns on one bit buffer, so text and buffer writers flush it with padding first, bit-packed
 * records flush it at their end, and byte readers drop what is left in it. Each record's reader
 * takes its fields in the order in which its writer puts them.
 */
#include "swf/BitsEngine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "swf/SWFColor.h"
#include "swf/SWFColorTransform.h"
#include "swf/SWFMatrix.h"
#include "swf/SWFRect.h"
#include "swf/SwfError.h"

namespace brv {

namespace {
// The widest field that a 5-bit count announces (RECT and MATRIX).
constexpr int kMaxFieldBits = 31;

// The bit count of a group of RECT or MATRIX fields; values that need more bits than a 5-bit count
// announces throw SwfError naming the record and the values.
int CountedFieldBits(std::initializer_list<int32_t> values, const char* what) {
    // One count covers the whole group, so the value that needs the most bits sets the width for
    // all of them.
    const int bits = GetSBitsCountFor(values, kMaxFieldBits);
    if (bits > kMaxFieldBits) {
        std::string list;
        for (int32_t value : values) {
            list += (list.empty() ? "" : ", ") + std::to_string(value);
        }
        throw SwfError(std::string(what) + " (" + list + ") needs " + std::to_string(bits) +
                       " bits, more than the " + std::to_string(kMaxFieldBits) +
                       " that its bit-count field can announce");
    }
    return bits;
}

// Index 0 is the lowest byte, which holds red, and index 3 is alpha: 0x80332211 gives 0x11 for
// index 0 and 0x80 for index 3.
uint8_t ColorByte(uint32_t color, int index) {
    return static_cast<uint8_t>(color >> (8 * index));
}
}  // namespace

// The caller's data must outlive the reader, which only views it. Without a context the reader
// makes its own, so context_ is not null after construction.
TBitsEngine::TBitsEngine(std::span<const uint8_t> in, size_t baseOffset,
                         std::shared_ptr<TSWFReadContext> context)
    : in_(in),
      base_(baseOffset),
      context_(context ? std::move(context) : std::make_shared<TSWFReadContext>()) {}

// ---------------------------------------------------------------- writing

void TBitsEngine::FlushPendingBits(bool pad) {
    if (bitCount_ > 0 && pad && out_ != nullptr) {
        // The pending bits move to the high end of the byte and zeros fill the rest: the three
        // bits 101 become 0xA0. Without pad they are discarded.
        out_->push_back(static_cast<uint8_t>(bitBuffer_ << (8 - bitCount_)));
    }
    bitBuffer_ = 0;
    bitCount_ = 0;
}

void TBitsEngine::WriteSingle(float x) {
    WriteDWord(std::bit_cast<uint32_t>(x));
}

// The low half goes out first, as ReadDouble expects: 1.0 is written as the words 0 and
// 0x3FF00000.
void TBitsEngine::WriteDouble(double x) {
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    WriteDWord(static_cast<uint32_t>(bits));
    WriteDWord(static_cast<uint32_t>(bits >> 32));
}

void TBitsEngine::WriteRGB(uint32_t color) {
    WriteByte(ColorByte(color, 0));
    WriteByte(ColorByte(color, 1));
    WriteByte(ColorByte(color, 2));
}

void TBitsEngine::WriteRGBA(uint32_t color) {
    WriteRGB(color);
    WriteByte(ColorByte(color, 3));
}

void TBitsEngine::WriteString(std::string_view text, bool nullTerminated) {
    // Checked before the flush, so a refused text leaves the output as it was. Without a
    // terminator NUL characters are allowed.
    if (nullTerminated && text.find('\0') != std::string_view::npos) {
        throw SwfError("a text holds a NUL character, which would end it early: \"" +
                       std::string(text.substr(0, std::min<size_t>(text.find('\0'), 40))) +
                       "\"...");
    }
    FlushBits(true);
    out_->insert(out_->end(), text.begin(), text.end());
    if (nullTerminated) {
        out_->push_back(0);
    }
}

// Zero bytes in the data are not checked, unlike in WriteString. The data must not lie in the
// output vector itself, because a vector cannot insert a range of its own elements.
void TBitsEngine::WriteBuffer(std::span<const uint8_t> data, bool nullTerminated) {
    FlushBits(true);
    out_->insert(out_->end(), data.begin(), data.end());
    if (nullTerminated) {
        out_->push_back(0);
    }
}

// The order is both x values, then both y values, not left, top, right, bottom. For 0, 11000, 0,
// 8000 the widest value needs 15 bits with its sign, so the record takes 5 + 4 x 15 = 65 bits,
// padded to 9 bytes.
void TBitsEngine::WriteRect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax) {
    const int n = CountedFieldBits({xMin, xMax, yMin, yMax}, "a rectangle");
    WriteBits(n, 5);
    WriteSBits(xMin, n);
    WriteSBits(xMax, n);
    WriteSBits(yMin, n);
    WriteSBits(yMax, n);
    FlushBits(true);
}

void TBitsEngine::WriteRect(const TRectLTRB& rect) {
    const TNormalRect r = NormalizeRect(rect, false);
    WriteRect(r.XMin, r.XMax, r.YMin, r.YMax);
}

void TBitsEngine::WriteRect(const TSWFRect& rect) {
    WriteRect(rect.XMin(), rect.XMax(), rect.YMin(), rect.YMax());
}

void TBitsEngine::WriteMatrix(const TSWFMatrix& m) {
    WriteBit(m.HasScale);
    if (m.HasScale) {
        const int n = CountedFieldBits({m.ScaleX, m.ScaleY}, "a matrix's scale");
        WriteBits(n, 5);
        WriteSBits(m.ScaleX, n);
        WriteSBits(m.ScaleY, n);
    }
    WriteBit(m.HasRotate);
    if (m.HasRotate) {
        const int n = CountedFieldBits({m.RotateSkew0, m.RotateSkew1}, "a matrix's rotation");
        WriteBits(n, 5);
        WriteSBits(m.RotateSkew0, n);
        WriteSBits(m.RotateSkew1, n);
    }
    const int n = CountedFieldBits({m.TranslateX, m.TranslateY}, "a matrix's translation");
    WriteBits(n, 5);
    // Unlike scale and rotation, the translation has no presence bit: its count is always written,
    // and a count of 0 says that no fields follow.
    if (n != 0) {
        WriteSBits(m.TranslateX, n);
        WriteSBits(m.TranslateY, n);
    }
    FlushBits(true);
}

void TBitsEngine::WriteColorTransform(const TSWFColorTransform& t, bool withAlpha) {
    // A transform without alpha terms leaves alpha alone in a record that has them.
    const int32_t addA = t.HasAlpha() ? t.AddA() : 0;
    // 256 is 1.0 in the 8.8 fixed point of the multiply terms. It also counts towards the field
    // width below when alpha is written.
    const int32_t multA = t.HasAlpha() ? t.MultA() : 256;
    const int32_t addMax = withAlpha ? MaxAbs4(t.AddR(), t.AddG(), t.AddB(), addA)
                                     : MaxAbs4(t.AddR(), t.AddG(), t.AddB(), 0);
    const int32_t multMax = withAlpha ? MaxAbs4(t.MultR(), t.MultG(), t.MultB(), multA)
                                      : MaxAbs4(t.MultR(), t.MultG(), t.MultB(), 0);
    const int a = t.HasAdd() ? GetSBitsCount(addMax, 1) : 0;
    const int m = t.HasMult() ? GetSBitsCount(multMax, 1) : 0;
    // Both groups share one width, and an absent group counts as 0. An add term of 255 needs 9
    // bits and a multiply term of 256 needs 10, so all terms take 10.
    const int n = std::max(a, m);
    WriteBit(t.HasAdd());
    WriteBit(t.HasMult());
    if (t.HasAdd() || t.HasMult()) {
        WriteBits(n, 4);
        // The multiply terms precede the add terms, although the add flag precedes the multiply
        // flag.
        if (t.HasMult()) {
            WriteSBits(t.MultR(), n);
            WriteSBits(t.MultG(), n);
            WriteSBits(t.MultB(), n);
            if (withAlpha) {
                WriteSBits(multA, n);
            }
        }
        if (t.HasAdd()) {
            WriteSBits(t.AddR(), n);
            WriteSBits(t.AddG(), n);
            WriteSBits(t.AddB(), n);
            if (withAlpha) {
                WriteSBits(addA, n);
            }
        }
    }
    FlushBits(true);
}

// Counted from where this writer began, not from the start of the vector. Bits still pending are
// not included.
size_t TBitsEngine::WritePosition() const {
    return out_->size() - writeBase_;
}

// Takes a position as WritePosition gives it, and both bytes must already have been written. The
// address is worked out at each call because a growing vector may move its storage.
void TBitsEngine::PatchWord(size_t position, uint16_t w) {
    uint8_t* at = out_->data() + writeBase_ + position;
    at[0] = static_cast<uint8_t>(w);
    at[1] = static_cast<uint8_t>(w >> 8);
}

void TBitsEngine::PatchDWord(size_t position, uint32_t d) {
    uint8_t* at = out_->data() + writeBase_ + position;
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(d >> (8 * i));
    }
}

// The flush comes first so that the body starts on a whole byte and its positions count from 0.
// Both writers append to the same vector but keep their own pending bits, so flush the body writer
// before going on with this one.
TBitsEngine TBitsEngine::BodyWriter() {
    FlushBits(true);
    return TBitsEngine(*out_, out_->size());
}

// ---------------------------------------------------------------- reading

void TBitsEngine::ThrowShort(size_t length) const {
    // base_ turns the local position into one in the enclosing data. The subtraction relies on
    // pos_ never passing the end.
    throw SwfError("unexpected end of data at byte " + std::to_string(base_ + pos_) + ": " +
                   std::to_string(length) + " more bytes needed, " +
                   std::to_string(in_.size() - pos_) + " left");
}

// Clearing the bit count drops the unread bits of a byte already begun, since byte fields start on
// a byte boundary.
uint8_t TBitsEngine::ReadByte() {
    bitCount_ = 0;
    Need(1);
    return in_[pos_++];
}

uint16_t TBitsEngine::ReadWord() {
    bitCount_ = 0;
    Need(2);
    const uint16_t w = static_cast<uint16_t>(in_[pos_] | in_[pos_ + 1] << 8);
    pos_ += 2;
    return w;
}

uint32_t TBitsEngine::ReadDWord() {
    bitCount_ = 0;
    Need(4);
    uint32_t d = 0;
    // Starts from the last byte, the highest: 78 56 34 12 becomes 0x12345678.
    for (int i = 3; i >= 0; --i) {
        d = d << 8 | in_[pos_ + i];
    }
    pos_ += 4;
    return d;
}

float TBitsEngine::ReadSingle() {
    return std::bit_cast<float>(ReadDWord());
}

double TBitsEngine::ReadDouble() {
    // Two statements fix the order of the reads; within one expression the compiler could make
    // either call first.
    const uint64_t low = ReadDWord();
    const uint64_t high = ReadDWord();
    return std::bit_cast<double>(high << 32 | low);
}

// Alpha comes back as 0, so a caller that needs an opaque colour must set it.
uint32_t TBitsEngine::ReadRGB() {
    const auto bytes = ReadBytes(3);
    return SWFRGBA(bytes[0], bytes[1], bytes[2], 0);
}

uint32_t TBitsEngine::ReadRGBA() {
    const auto bytes = ReadBytes(4);
    return SWFRGBA(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string TBitsEngine::ReadString() {
    bitCount_ = 0;
    const auto* begin = in_.data() + pos_;
    // An empty range may have no data pointer at all: memchr must not see it.
    const void* zero = pos_ < in_.size() ? std::memchr(begin, 0, in_.size() - pos_) : nullptr;
    if (zero == nullptr) {
        throw SwfError("string without terminating 0 byte at byte " + std::to_string(base_ + pos_));
    }
    const size_t length = static_cast<const uint8_t*>(zero) - begin;
    std::string text(reinterpret_cast<const char*>(begin), length);
    // Steps over the terminator too: "AB" and its 0 byte move the position by 3.
    pos_ += length + 1;
    return text;
}

std::string TBitsEngine::ReadStringLen(size_t length) {
    const auto bytes = ReadBytes(length);
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The text ends at the first NUL, but the whole length has been consumed: five bytes "ab",
    // NUL, "cd" give "ab" and move the position by 5.
    if (const size_t zero = text.find('\0'); zero != std::string::npos) {
        text.resize(zero);
    }
    return text;
}

// Returns a view into the input, valid only as long as that data. The length check must precede
// subspan, which does not check its range.
std::span<const uint8_t> TBitsEngine::ReadBytes(size_t length) {
    bitCount_ = 0;
    Need(length);
    const auto bytes = in_.subspan(pos_, length);
    pos_ += length;
    return bytes;
}

TSWFRect TBitsEngine::ReadRect() {
    const int n = static_cast<int>(GetBits(5));
    const int32_t xMin = GetSBits(n);
    const int32_t xMax = GetSBits(n);
    const int32_t yMin = GetSBits(n);
    const int32_t yMax = GetSBits(n);
    FlushBits(false);
    return TSWFRect(xMin, xMax, yMin, yMax);
}

void TBitsEngine::ReadMatrix(TSWFMatrix& m) {
    // Resets the matrix first, so a group absent from the record keeps its default values instead
    // of those of an earlier read.
    m = TSWFMatrix();
    m.HasScale = GetBit();
    if (m.HasScale) {
        const int n = static_cast<int>(GetBits(5));
        m.ScaleX = GetSBits(n);
        m.ScaleY = GetSBits(n);
    }
    m.HasRotate = GetBit();
    if (m.HasRotate) {
        const int n = static_cast<int>(GetBits(5));
        m.RotateSkew0 = GetSBits(n);
        m.RotateSkew1 = GetSBits(n);
    }
    const int n = static_cast<int>(GetBits(5));
    m.TranslateX = GetSBits(n);
    m.TranslateY = GetSBits(n);
    FlushBits(false);
}

void TBitsEngine::ReadColorTransform(TSWFColorTransform& t, bool withAlpha) {
    // Terms are stored as read (no clamping), so that a transform read from a file is written back
    // with the same values.
    t = TSWFColorTransform();
    t.hasAdd_ = GetBit();
    t.hasMult_ = GetBit();
    t.hasAlpha_ = withAlpha;
    // With neither flag set the record holds no count, just as WriteColorTransform leaves it out;
    // reading one would take bits of the padding or of what follows.
    const int n = (t.hasAdd_ || t.hasMult_) ? static_cast<int>(GetBits(4)) : 0;
    if (t.hasMult_) {
        t.multR_ = GetSBits(n);
        t.multG_ = GetSBits(n);
        t.multB_ = GetSBits(n);
        t.multA_ = withAlpha ? GetSBits(n) : 0;
    }
    if (t.hasAdd_) {
        t.addR_ = GetSBits(n);
        t.addG_ = GetSBits(n);
        t.addB_ = GetSBits(n);
        t.addA_ = withAlpha ? GetSBits(n) : 0;
    }
    FlushBits(false);
}

// The sub-reader cannot read past its block, and this reader moves past the whole block at once,
// however much of it is read. With base 100 and position 20 the sub-reader's base is 120, so its
// errors still name positions in the enclosing data.
TBitsEngine TBitsEngine::SubReader(size_t length) {
    bitCount_ = 0;
    Need(length);
    TBitsEngine sub(in_.subspan(pos_, length), base_ + pos_, context_);
    pos_ += length;
    return sub;
}

void TBitsEngine::Seek(size_t position) {
    // The position counts from the start of this reader's data, without base_. The end itself is
    // allowed, and a refused seek changes nothing.
    if (position > in_.size()) {
        throw SwfError("seek to byte " + std::to_string(base_ + position) +
                       " outside the data (ends at " + std::to_string(base_ + in_.size()) + ")");
    }
    bitCount_ = 0;
    pos_ = position;
}

}  // namespace brv
