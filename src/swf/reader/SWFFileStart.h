#pragma once
// The first bytes of every SWF file, read the same way by the whole reader and by the quick look
// at a file's frame rectangle: the signature ("FWS" plain, "CWS" with a zlib body), the version
// and the file length; everything after them is compressed in a "CWS" file.
#include <cstddef>
#include <cstdint>
#include <span>

namespace brv {

class TBitsEngine;
struct TSWFHeader;

inline constexpr size_t kSWFFileStartBytes = 8;

enum class TSWFSignature { None, Plain, Compressed };

// What the file's first bytes say it is; None for anything too short to be an SWF file.
TSWFSignature SWFSignatureOf(std::span<const uint8_t> file);

// Reads the signature, version and file length into `header`.
void ReadSWFFileStart(TBitsEngine& be, TSWFHeader& header);

}  // namespace brv
