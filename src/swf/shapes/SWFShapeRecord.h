#pragma once
// The root of the shape records (the drawing of shapes, glyphs and morph shapes) and the end
// record.
#include <memory>
#include <vector>

namespace brv {

class TBitsEngine;

// ShapeRecType values.
constexpr int kEndShapeRecord = 0;
constexpr int kStyleChangeRecord = 1;
constexpr int kStraightEdgeRecord = 2;
constexpr int kCurvedEdgeRecord = 3;

class TSWFShapeRecord {
  public:
    virtual ~TSWFShapeRecord() = default;

    // Copies every field from a record of the same type; another type throws SwfError.
    virtual void Assign(const TSWFShapeRecord& source);
    // Writes the record's bits (no alignment).
    virtual void WriteToStream(TBitsEngine& be) = 0;
    // A deep copy made through CreateShapeRecord and Assign.
    std::unique_ptr<TSWFShapeRecord> Clone() const;

    const int ShapeRecType;

  protected:
    explicit TSWFShapeRecord(int type) : ShapeRecType(type) {}
};

using TSWFShapeRecordList = std::vector<std::unique_ptr<TSWFShapeRecord>>;

class TSWFEndShapeRecord : public TSWFShapeRecord {
  public:
    TSWFEndShapeRecord() : TSWFShapeRecord(kEndShapeRecord) {}

    // Six 0 bits: not an edge, no state flags.
    void WriteToStream(TBitsEngine& be) override;
};

// A new, empty record of `type` (0 to 3); any other type throws SwfError.
std::unique_ptr<TSWFShapeRecord> CreateShapeRecord(int type);

}  // namespace brv
