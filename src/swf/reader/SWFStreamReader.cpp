/*
 * Loads a movie in two steps and can write it back. LoadFromStream checks the signature, reads the
 * header and leaves in Body() just the uncompressed tag bytes; ReadBody then walks those bytes
 * into TagList, with an object per tag where wanted. MakeStream goes the other way and replaces
 * the body from TagList, using the old body for records without an object. FindFrame and
 * MoveResource work on TagList alone, so they need ReadBody to have run, and a move reaches the
 * body only through MakeStream.
 */
#include "swf/reader/SWFStreamReader.h"

#include <algorithm>
#include <iterator>

#include "base/FileBytes.h"
#include "base/Rounding.h"
#include "base/Zlib.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/TagFactory.h"
#include "swf/reader/SWFFileStart.h"
#include "swf/tags/TagCodes.h"

namespace brv {

namespace {

// The number of tag headers in a body, found by walking the headers alone: the tag list is
// sized once instead of regrowing through tens of thousands of tags. A damaged header ends the
// count (the reading proper reports it).
size_t CountTagHeaders(std::span<const uint8_t> body) {
    size_t count = 0;
    for (size_t pos = 0; pos + 2 <= body.size(); ++count) {
        // The header is a little-endian word whose low six bits are the length, so the first byte
        // is enough. The value 63 means that a 32-bit length follows.
        size_t length = body[pos] & 63;
        pos += 2;
        if (length == 63) {
            if (pos + 4 > body.size()) {
                break;
            }
            length = body[pos] | body[pos + 1] << 8 | body[pos + 2] << 16 |
                     static_cast<size_t>(body[pos + 3]) << 24;
            pos += 4;
        }
        // A length running past the end just ends the loop, with that header counted.
        pos += length;
    }
    return count;
}

// zlib cannot expand data by more than about 1032 times: a declared length beyond that is a lie
// and is never allocated.
constexpr size_t kMaxInflateRatio = 1032;

bool IsResourceDefinition(uint16_t code) {
    static constexpr uint16_t kCodes[] = {TagCode::DefineBits,         TagCode::JPEGTables,
                                          TagCode::DefineFont,         TagCode::DefineSound,
                                          TagCode::DefineBitsLossless, TagCode::DefineBitsJPEG2,
                                          TagCode::DefineBitsJPEG3,    TagCode::DefineBitsLossless2,
                                          TagCode::DefineFont2,        TagCode::DefineFont3};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

// The records only point at the sprite's objects: OwnedObject stays null, and the pointers are
// valid as long as the sprite lives. Frame, Position and IsLongHeader keep their defaults.
std::vector<TSWFTagInfo> SubTagRecords(const TSWFObject& sprite) {
    std::vector<TSWFTagInfo> records;
    for (TSWFObject* inner : sprite.InnerTags()) {
        TSWFTagInfo info;
        info.TagID = inner->HeaderCode();
        info.BodySize = inner->BodySize;
        info.TagObject = inner;
        records.push_back(std::move(info));
    }
    return records;
}

}  // namespace

TSWFStreamReader::TSWFStreamReader(const std::filesystem::path& fileName) {
    if (!fileName.empty()) {
        // The file bytes are gone when the constructor returns; LoadFromStream keeps its own copy
        // in Body().
        const std::vector<uint8_t> data = ReadFileBytes(fileName);
        LoadFromStream(data);
    }
}

TSWFStreamReader::TSWFStreamReader(std::span<const uint8_t> data) {
    LoadFromStream(data);
}

bool TSWFStreamReader::CheckHeader(std::span<const uint8_t> data) {
    const TSWFSignature signature = SWFSignatureOf(data);
    IsValid = signature != TSWFSignature::None;
    if (IsValid) {
        SetCompressed(signature == TSWFSignature::Compressed);
    }
    return IsValid;
}

void TSWFStreamReader::LoadFromStream(std::span<const uint8_t> data) {
    // Cleared before the check, so a reader used again for data that is not an SWF does not keep
    // the earlier movie's tags.
    TagList.clear();
    Body().clear();
    if (!CheckHeader(data)) {
        return;
    }
    TBitsEngine be(data);
    TSWFHeader& header = MutableHeader();
    ReadSWFFileStart(be,
                     header);  // SetCompressed above may have raised the version; the file decides
    if (!Compressed()) {
        ReadHeaderFields(be);
        const auto rest = be.ReadBytes(be.Remaining());
        Body().assign(rest.begin(), rest.end());
        return;
    }
    InflateBody(data.subspan(kSWFFileStartBytes), header.FileLength);
    // The frame fields are packed with the body: read them, then drop them in place (a copy
    // of the body would cost a fresh buffer as large as the movie).
    std::vector<uint8_t>& body = Body();
    // The second argument makes reported offsets count from the start of the file, whose first 8
    // bytes are not in this buffer. Position() still counts from the buffer's start, which is what
    // the erase below needs.
    TBitsEngine inner(std::span<const uint8_t>(body), kSWFFileStartBytes);
    ReadHeaderFields(inner);
    body.erase(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(inner.Position()));
}

void TSWFStreamReader::ReadHeaderFields(TBitsEngine& be) {
    const TSWFRect frame = be.ReadRect();
    SetFrameRect(frame.XMin(), frame.YMin(), frame.XMax(), frame.YMax());
    TSWFHeader& header = MutableHeader();
    // Kept as the raw 16-bit word, without conversion to frames per second.
    header.FrameRate = be.ReadWord();
    header.FrameCount = be.ReadWord();
}

void TSWFStreamReader::InflateBody(std::span<const uint8_t> packed, size_t declaredLength) {
    // The declared length includes the 8 uncompressed bytes, so a smaller value would wrap around
    // in the subtraction below.
    if (declaredLength < kSWFFileStartBytes) {
        throw SwfError("compressed SWF declares a file length of " +
                       std::to_string(declaredLength) + " bytes, shorter than its header");
    }
    const size_t wanted = declaredLength - kSWFFileStartBytes;
    // Checked before inflating, with 64 bytes of slack for tiny inputs. For 100 packed bytes the
    // quotient may be at most 164, so up to 170279 bytes pass and 170280 are refused. Dividing
    // also avoids the overflow that multiplying the packed size could cause.
    if (wanted / kMaxInflateRatio > packed.size() + 64) {
        throw SwfError("compressed SWF declares " + std::to_string(declaredLength) +
                       " bytes, more than its " + std::to_string(packed.size()) +
                       " compressed bytes can hold");
    }
    std::vector<uint8_t>& out = Body();
    try {
        ZlibInflatePrefixInto(out, packed, wanted, "compressed SWF body");
    } catch (const ZlibError& e) {
        throw SwfError("damaged compressed SWF body: " + e.Failure());
    }
    const size_t produced = out.size();
    if (produced < wanted) {
        throw SwfError("compressed SWF body ends after " + std::to_string(produced) +
                       " bytes; the header declares " + std::to_string(wanted));
    }
}

void TSWFStreamReader::ReadBody(TReadOptions options) {
    TagList.clear();
    const std::vector<uint8_t>& body = Body();
    TagList.reserve(CountTagHeaders(body));
    TBitsEngine be(body, HeaderSize());
    int frame = 1;
    while (!be.AtEnd()) {
        if (OnTagProgress) {
            // Reported before the tag is read, so the first call says 0. An empty body never
            // enters the loop, so there is no division by zero.
            OnTagProgress(static_cast<int>(RoundHalfEven(100.0 * be.Position() / body.size())), 0);
        }
        TSWFTagInfo info = ReadTagRecord(be, frame, options);
        // Raised after the record is made, so a ShowFrame belongs to the frame it ends: place,
        // ShowFrame, place get frames 1, 1 and 2.
        if (info.TagID == TagCode::ShowFrame) {
            ++frame;
        }
        TagList.push_back(std::move(info));
    }
}

TSWFTagInfo TSWFStreamReader::ReadTagRecord(TBitsEngine& be, int frame, TReadOptions options) {
    TSWFTagInfo info;
    info.Position = static_cast<int64_t>(be.Position());
    const uint16_t header = be.ReadWord();
    // The upper ten bits are the code, the lower six the length: 0x0243 is tag 9 with 3 body
    // bytes.
    info.TagID = header >> 6;
    uint32_t length = header & 63;
    if (length == 63) {
        info.IsLongHeader = true;
        length = be.ReadDWord();
    }
    info.Frame = frame;
    // The second test keeps the length within the int32_t of BodySize.
    if (length > be.Remaining() || length > 0x7FFFFFFF) {
        throw SwfError(TagName(info.TagID) + " tag at byte " + std::to_string(be.FileOffset()) +
                       " declares " + std::to_string(length) + " body bytes but only " +
                       std::to_string(be.Remaining()) + " remain");
    }
    info.BodySize = static_cast<int32_t>(length);
    TBitsEngine bodyReader = be.SubReader(length);
    bool createObject = options.CreateObjects;
    // The handler sees code, size, frame and position, but no object yet. If it clears the flag,
    // the record stays without an object and MakeStream copies the tag's bytes unchanged.
    if (createObject && OnReadTag) {
        OnReadTag(info, createObject);
    }
    if (!createObject) {
        return info;
    }
    info.OwnedObject = CreateTagByCode(info.TagID);
    info.TagObject = info.OwnedObject.get();
    info.TagObject->BodySize = info.BodySize;
    // An object with an empty body is not asked to read and stays as it was created.
    if (length > 0) {
        info.TagObject->SetReadOptions(Version(), options.ParseActions);
        try {
            info.TagObject->ReadFromStream(bodyReader);
        } catch (const SwfError& e) {
            // Offset minus position gives the place where this tag's body starts, however far the
            // reading got.
            throw SwfError(TagName(info.TagID) + " tag at byte " +
                           std::to_string(bodyReader.FileOffset() - bodyReader.Position()) +
                           " is damaged: " + e.what());
        }
    }
    if (info.TagID == TagCode::DefineSprite) {
        info.SubTags = SubTagRecords(*info.TagObject);
    }
    return info;
}

void TSWFStreamReader::MakeStream() {
    const std::vector<uint8_t>& old = Body();
    std::vector<uint8_t> fresh;
    fresh.reserve(old.size());
    TBitsEngine be = TBitsEngine::Writer(fresh);
    for (size_t i = 0; i < TagList.size(); ++i) {
        const TSWFTagInfo& info = TagList[i];
        if (OnTagProgress) {
            OnTagProgress(static_cast<int>(RoundHalfEven(100.0 * (i + 1) / TagList.size())), 1);
        }
        if (info.TagObject != nullptr) {
            info.TagObject->WriteToStream(be);
        } else {
            // Position is an offset into the old body, so that body must stay in place until the
            // loop is done; this is why the new one is built in a buffer of its own.
            const auto begin = old.begin() + info.Position;
            fresh.insert(fresh.end(), begin, begin + info.FullSize());
        }
    }
    UseOwnBody();
    Body() = std::move(fresh);
}

// Gives the index of the n-th ShowFrame, or the last index when there are fewer. With ShowFrames
// at 1 and 3 of four tags, frame 2 gives 3, and so does frame 5. An empty list gives 0, so callers
// must check the index before using it.
size_t TSWFStreamReader::FindFrame(int frame) const {
    if (frame <= 0 || TagList.empty()) {
        return 0;
    }
    int count = 0;
    for (size_t i = 0; i < TagList.size(); ++i) {
        if (TagList[i].TagID == TagCode::ShowFrame && ++count == frame) {
            return i;
        }
    }
    return TagList.size() - 1;
}

// Moves resource definitions found between startFrame and endFrame forward to just after the
// ShowFrame of toFrame, keeping their order. With ShowFrames at 1, 3 and 6, a font at 5 and the
// call (1, 2, 2), insertAt is 2 and the scan covers 4 to 5, so the font lands at index 2.
void TSWFStreamReader::MoveResource(int toFrame, int startFrame, int endFrame) {
    // Resources only move towards the start, so that they still come before their uses.
    toFrame = std::min(toFrame, startFrame);
    if (endFrame == -1) {
        endFrame = Header().FrameCount;
    }
    if (endFrame <= 0 || endFrame < startFrame) {
        endFrame = startFrame;
    }
    auto isShowFrame = [&](size_t index) {
        return index < TagList.size() && TagList[index].TagID == TagCode::ShowFrame;
    };
    size_t insertAt = FindFrame(toFrame);
    if (isShowFrame(insertAt)) {
        ++insertAt;
    }
    const size_t scanFrom = startFrame == toFrame ? insertAt + 1 : FindFrame(startFrame) + 1;
    size_t scanTo = FindFrame(endFrame + 1);
    if (isShowFrame(scanTo) && scanTo > 0) {
        --scanTo;
    }
    if (scanTo < scanFrom + 1 || scanTo >= TagList.size()) {
        return;
    }
    size_t moved = 0;
    for (size_t i = scanFrom; i <= scanTo; ++i) {
        if (!IsResourceDefinition(TagList[i].TagID)) {
            continue;
        }
        TSWFTagInfo record = std::move(TagList[i]);
        TagList.erase(TagList.begin() + static_cast<std::ptrdiff_t>(i));
        // The target is never behind i, so erasing and inserting leaves the tags after i at their
        // indexes and the loop can simply go on. Adding `moved` keeps the definitions in their
        // original order.
        TagList.insert(TagList.begin() + static_cast<std::ptrdiff_t>(insertAt + moved),
                       std::move(record));
        ++moved;
    }
}

}  // namespace brv
