#pragma once
// Glyph outlines of the font tags: shape records without styles of their own, drawn with fill
// style 1 and no line.
#include <vector>

#include "swf/shapes/SWFShapeRecord.h"

namespace brv {

class TBitsEngine;

// The byte 0x10 (one fill bit, no line bits), the records with every style-change record told to
// use one fill bit and no line bits, six 0 bits unless the last record is an end record (an empty
// glyph is just these bits), then a flush to the byte. An end record before the last is dropped.
void WriteGlyphShape(TBitsEngine& be, const TSWFShapeRecordList& records);
// The bit-count byte and the records up to the end record.
TSWFShapeRecordList ReadGlyphShape(TBitsEngine& be);
// Deep copies of a glyph table.
std::vector<TSWFShapeRecordList> CopyGlyphShapes(const std::vector<TSWFShapeRecordList>& source);

}  // namespace brv
