#pragma once
// Fill-style and line-style arrays as shapes, style-change records, fonts and morph shapes store
// them: the style count (one byte below 255, else the byte 255 and a 16-bit count), the styles,
// the bit counts of the indices that refer to them, and deep copies.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "swf/shapes/SWFFillStyle.h"
#include "swf/shapes/SWFLineStyle.h"

namespace brv {

class TBitsEngine;

// The largest style count whose index bit count (GetBitsCount) still fits the 4-bit field.
constexpr size_t kMaxStyleCount = 0x7FFF;

size_t ReadStyleCount(TBitsEngine& be);
// Throws SwfError for counts above kMaxStyleCount.
void WriteStyleCount(TBitsEngine& be, size_t count);
// Bits that an index into `count` styles takes: the unsigned bit count of `count`.
int StyleIndexBits(size_t count);

// A new, empty fill of the class for `type`, or nullptr for a type without a class.
std::unique_ptr<TSWFFillStyle> CreateFillStyle(uint8_t type);
// Reads a type byte and the fill after it. A type without a class throws SwfError: the fill's
// length depends on its type, so nothing after it could be read.
std::unique_ptr<TSWFFillStyle> ReadFillStyle(TBitsEngine& be, bool hasAlpha);

// Appends the counted styles read from `be` to `list`.
void ReadFillStyles(TBitsEngine& be, TSWFFillStyleList& list, bool hasAlpha);
// Line styles are TSWFLineStyle2 when `lineStyle2` (DefineShape4), else TSWFLineStyle whose
// colours are RGBA when `hasAlpha`.
void ReadLineStyles(TBitsEngine& be, TSWFLineStyleList& list, bool hasAlpha, bool lineStyle2);
// Write the count and the styles; each fill gets HasAlpha := hasAlpha, each line style's colour
// the alpha flag `hasAlpha`.
void WriteFillStyles(TBitsEngine& be, const TSWFFillStyleList& list, bool hasAlpha);
void WriteLineStyles(TBitsEngine& be, const TSWFLineStyleList& list, bool hasAlpha);

// Deep copies, each style of the same class as its original.
TSWFFillStyleList CopyFillStyles(const TSWFFillStyleList& source);
TSWFLineStyleList CopyLineStyles(const TSWFLineStyleList& source);

}  // namespace brv
