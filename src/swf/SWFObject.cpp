#include "swf/SWFObject.h"

#include "swf/BitsEngine.h"
#include "swf/TagFactory.h"

namespace brv {

namespace {
constexpr uint16_t kTagEnd = 0;
constexpr uint16_t kTagShowFrame = 1;
constexpr size_t kLongestShortBody = 62;
}  // namespace

void TSWFObject::Assign(const TBasedSWFObject& source) {
    BodySize = AssignSource<TSWFObject>(source).BodySize;
}

void TSWFObject::ReadFromStream(TBitsEngine&) {}

void TSWFObject::WriteTagBody(TBitsEngine&) {}

void TSWFObject::WriteToStream(TBitsEngine& be) {
    if (TagID == kTagEnd || TagID == kTagShowFrame) {
        be.WriteWord(static_cast<uint16_t>(TagID << 6));
        return;
    }
    std::vector<uint8_t> body;
    TBitsEngine bodyWriter(body);
    WriteTagBody(bodyWriter);
    bodyWriter.FlushBits(true);
    BodySize = static_cast<int32_t>(body.size());
    be.FlushBits(true);
    WriteTagFromBody(be.Output(), HeaderCode(), body);
}

std::unique_ptr<TSWFObject> TSWFObject::Clone() const {
    auto copy = CreateTagByCode(HeaderCode());
    copy->Assign(*this);
    return copy;
}

bool NeedsLongHeader(uint16_t code, size_t length) {
    constexpr uint16_t kDefineBitsLossless = 20, kDefineBitsLossless2 = 36, kDefineVideoStream = 60;
    return length > kLongestShortBody || code == kDefineBitsLossless ||
           code == kDefineBitsLossless2 || code == kDefineVideoStream;
}

void WriteTagHeader(std::vector<uint8_t>& out, uint16_t code, size_t length) {
    TBitsEngine be(out);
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
