/*
 * Reads, writes and describes three small tags with fixed-size bodies: two of them are a pair of
 * 16-bit words, the third is a flag byte with padding. Nothing in a body marks its fields, so each
 * ReadFromStream must take them in the order its WriteTagBody puts them.
 */
#include "swf/tags/SWFPlayerSettings.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint8_t kHasMetadata = 0x10;
constexpr uint8_t kUseNetwork = 0x01;
constexpr size_t kFileAttributesPadding = 3;
}  // namespace

void TSWFScriptLimits::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFScriptLimits::ReadFromStream(TBitsEngine& be) {
    MaxRecursionDepth = be.ReadWord();
    ScriptTimeoutSeconds = be.ReadWord();
}

void TSWFScriptLimits::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(MaxRecursionDepth);
    be.WriteWord(ScriptTimeoutSeconds);
}

std::string TSWFScriptLimits::Summary() const {
    return "recursion " + std::to_string(MaxRecursionDepth) + ", timeout " +
           std::to_string(ScriptTimeoutSeconds) + " s";
}

void TSWFSetTabIndex::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFSetTabIndex::ReadFromStream(TBitsEngine& be) {
    Depth = be.ReadWord();
    TabIndex = be.ReadWord();
}

void TSWFSetTabIndex::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(Depth);
    be.WriteWord(TabIndex);
}

std::string TSWFSetTabIndex::Summary() const {
    return "depth " + std::to_string(Depth) + ", tab index " + std::to_string(TabIndex);
}

void TSWFFileAttributes::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFFileAttributes::ReadFromStream(TBitsEngine& be) {
    const uint8_t flags = be.ReadByte();
    HasMetadata = (flags & kHasMetadata) != 0;
    UseNetwork = (flags & kUseNetwork) != 0;
    // The padding is passed over unchecked and written as zeros, so other values in it do not
    // survive a read and a write.
    be.Skip(kFileAttributesPadding);
}

void TSWFFileAttributes::WriteTagBody(TBitsEngine& be) {
    // Both flags together give 0x10 | 0x01 = 0x11. With the padding the body is 1 + 3 = 4 bytes,
    // whatever the flags are.
    be.WriteByte((HasMetadata ? kHasMetadata : 0) | (UseNetwork ? kUseNetwork : 0));
    for (size_t i = 0; i < kFileAttributesPadding; ++i) {
        be.WriteByte(0);
    }
}

std::string TSWFFileAttributes::Summary() const {
    return std::string(HasMetadata ? "metadata" : "no metadata") +
           (UseNetwork ? ", network" : ", local files");
}

}  // namespace brv
