/*
 * Writes tags as a header followed by a body and copies them through the tag factory.
 * WriteToStream hands tags other than End and ShowFrame to WriteFramedTag, which reserves header
 * room, lets WriteTagBody append to the same output and fills in the header once the length is
 * known. WriteTagHeader and WriteTagFromBody serve bodies whose length is known beforehand. Both
 * paths ask NeedsLongHeader for the header form, so they agree unless the caller forces the long
 * one.
 */
#include "swf/SWFObject.h"

#include <cstring>

#include "swf/BitsEngine.h"
#include "swf/TagFactory.h"
#include "swf/tags/TagCodes.h"

namespace brv {

namespace {
constexpr size_t kLongestShortBody = 62;
constexpr size_t kShortHeader = 2, kLongHeader = 6;
constexpr uint32_t kLongLengthMark = 63;

void StoreLittleEndian(uint8_t* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}
}  // namespace

void TSWFObject::Assign(const TBasedSWFObject& source) {
    BodySize = AssignSource<TSWFObject>(source).BodySize;
}

void TSWFObject::ReadFromStream(TBitsEngine&) {}

void TSWFObject::WriteTagBody(TBitsEngine&) {}

void TSWFObject::WriteToStream(TBitsEngine& be) {
    if (TagID == TagCode::End || TagID == TagCode::ShowFrame) {
        // The low six bits, which hold the length, stay 0: these two tags are a bare short header.
        be.WriteWord(static_cast<uint16_t>(TagID << 6));
        return;
    }
    WriteFramedTag(be, *this, false);
}

std::unique_ptr<TSWFObject> TSWFObject::Clone() const {
    auto copy = CreateTagByCode(HeaderCode());
    copy->Assign(*this);
    return copy;
}

bool NeedsLongHeader(uint16_t code, size_t length) {
    constexpr uint16_t kDefineBitsLossless = 20, kDefineBitsLossless2 = 36, kDefineVideoStream = 60;
    // The short header has six bits for the length and the value 63 marks the long form, which
    // leaves 62 as the longest short body.
    return length > kLongestShortBody || code == kDefineBitsLossless ||
           code == kDefineBitsLossless2 || code == kDefineVideoStream;
}

void WriteFramedTag(TBitsEngine& be, TSWFObject& tag, bool forceLongHeader) {
    be.FlushBits(true);
    std::vector<uint8_t>& out = be.Output();
    // Kept as an index, not a pointer, because writing the body can reallocate the vector.
    const size_t headerAt = out.size();
    const uint16_t code = tag.HeaderCode();
    // Room for the header that the last known body size calls for (a tag read from a file knows
    // it; a new tag guesses short); a wrong guess moves the body once.
    const bool guessLong =
        forceLongHeader || NeedsLongHeader(code, static_cast<size_t>(tag.BodySize));
    const size_t room = guessLong ? kLongHeader : kShortHeader;
    out.resize(headerAt + room);
    TBitsEngine body = be.BodyWriter();
    tag.WriteTagBody(body);
    body.FlushBits(true);
    const size_t length = body.WritePosition();
    tag.BodySize = static_cast<int32_t>(length);
    const bool isLong = forceLongHeader || NeedsLongHeader(code, length);
    const size_t headerSize = isLong ? kLongHeader : kShortHeader;
    if (headerSize > room) {
        // Grown before the move so that the shifted body has space; the opposite case shrinks only
        // after the move, or the body's last bytes would be cut off. With room for 2 and a
        // 100-byte body the header needs 6, so the output grows by 4.
        out.resize(out.size() + headerSize - room);
    }
    uint8_t* header = out.data() + headerAt;
    if (headerSize != room) {
        std::memmove(header + headerSize, header + room, length);
    }
    if (headerSize < room) {
        out.resize(out.size() - (room - headerSize));
    }
    if (isLong) {
        StoreLittleEndian(header, code << 6 | kLongLengthMark, 2);
        StoreLittleEndian(header + 2, static_cast<uint32_t>(length), 4);
    } else {
        // Code 9 with length 3 gives 579 (0x0243), stored as the bytes 43 02.
        StoreLittleEndian(header, static_cast<uint32_t>(code << 6 | length), 2);
    }
}

void WriteTagHeader(std::vector<uint8_t>& out, uint16_t code, size_t length) {
    TBitsEngine be = TBitsEngine::Writer(out);
    if (NeedsLongHeader(code, length)) {
        be.WriteWord(static_cast<uint16_t>(code << 6 | 63));
        be.WriteDWord(static_cast<uint32_t>(length));
    } else {
        be.WriteWord(static_cast<uint16_t>(code << 6 | length));
    }
}

void WriteTagFromBody(std::vector<uint8_t>& out, uint16_t code, std::span<const uint8_t> body) {
    WriteTagHeader(out, code, body.size());
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace brv
