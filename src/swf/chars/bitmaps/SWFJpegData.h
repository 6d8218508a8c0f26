#pragma once
// The JPEG data of DefineBits, DefineBitsJPEG2, DefineBitsJPEG3 and JPEGTables, which the tags
// hold without the outer markers that the file wraps around it.
#include <cstdint>
#include <span>
#include <vector>

namespace brv {

class TBitsEngine;

// Data that begins with FF D8 (a complete JPEG stream) is written after FF D9 FF D8; PNG and GIF
// data (which DefineBitsJPEG2 and 3 may hold from SWF 8 on) is written unchanged; any other data
// is wrapped in FF D8 ... FF D9.
void WriteJpegData(TBitsEngine& be, std::span<const uint8_t> data);
// The rest of `be` without its outer markers: after FF D9 FF D8 when it begins with FF D9,
// unchanged for PNG or GIF data, otherwise without its first and last two bytes. Fewer than four
// bytes of JPEG data throw SwfError.
std::vector<uint8_t> ReadJpegData(TBitsEngine& be);

}  // namespace brv
