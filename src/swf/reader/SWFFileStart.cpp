/*
 * Classifies a file by its first three bytes without consuming them and, separately, reads the
 * uncompressed start fields through a bit reader.
 */
#include "swf/reader/SWFFileStart.h"

#include <string_view>

#include "swf/BasedSWFStream.h"
#include "swf/BitsEngine.h"

namespace brv {

namespace {

constexpr size_t kShortestFile = 4;  // signature and version

}  // namespace

TSWFSignature SWFSignatureOf(std::span<const uint8_t> file) {
    if (file.size() < kShortestFile) {
        return TSWFSignature::None;
    }
    // The length is given because the file bytes have no terminating zero.
    const std::string_view signature(reinterpret_cast<const char*>(file.data()), 3);
    if (signature == "FWS") {
        return TSWFSignature::Plain;
    }
    return signature == "CWS" ? TSWFSignature::Compressed : TSWFSignature::None;
}

void ReadSWFFileStart(TBitsEngine& be, TSWFHeader& header) {
    // Stored order: 3 + 1 + 4 bytes, which add up to kSWFFileStartBytes.
    header.Signature = be.ReadStringLen(3);
    header.Version = be.ReadByte();
    header.FileLength = be.ReadDWord();
}

}  // namespace brv
