#pragma once
// Lists of shape records as shapes, glyphs and morph shapes store them: reading up to the end
// record, writing with the bit counts of the styles in force, and deep copies.
#include "swf/shapes/SWFShapeRecord.h"

namespace brv {

class TBitsEngine;
class TSWFDefineShape;

// Reads records up to and including the end record (which is appended too), then drops the bits
// left in the last byte. `numFillBits` and `numLineBits` are the index bit counts of the styles in
// force; a style-change record with new styles sets them for the records after it. The new style
// arrays take their colour format and line-style class from `shape`; without a shape (glyphs,
// morph shapes) colours are RGBA and line styles plain.
void ReadShapeRecords(TBitsEngine& be, TSWFShapeRecordList& list, int numFillBits, int numLineBits,
                      const TSWFDefineShape* shape);

// Writes the records of a shape: every style-change record gets `hasAlpha` and the bit counts in
// force, and, when it brings no new styles, loses the index flags that a bit count of 0 cannot
// hold; an end record is written only as the last record, and a list that does not end with one
// (or is empty) gets six 0 bits. Does not flush the last byte.
void WriteShapeRecords(TBitsEngine& be, const TSWFShapeRecordList& list, int numFillBits,
                       int numLineBits, bool hasAlpha);

// Deep copies, each record recreated by its type and Assign.
TSWFShapeRecordList CopyShapeRecords(const TSWFShapeRecordList& source);

}  // namespace brv
