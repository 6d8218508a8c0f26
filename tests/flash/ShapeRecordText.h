#pragma once
// Shape records as short texts ("move 200 100", "line 2000 0", "curve 0 41 -29 29", "end"), so that
// the shape tests compare whole drawings and their failures read as drawings.
#include <string>
#include <vector>

#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFShapeRecord.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv::test {

inline std::string RecordText(const TSWFShapeRecord& record) {
    auto pair = [](int32_t a, int32_t b) { return std::to_string(a) + " " + std::to_string(b); };
    switch (record.ShapeRecType) {
        case kStyleChangeRecord: {
            const auto& style = static_cast<const TSWFStyleChangeRecord&>(record);
            return style.StateMoveTo ? "move " + pair(style.X, style.Y) : "style";
        }
        case kStraightEdgeRecord: {
            const auto& line = static_cast<const TSWFStraightEdgeRecord&>(record);
            return "line " + pair(line.X, line.Y);
        }
        case kCurvedEdgeRecord: {
            const auto& curve = static_cast<const TSWFCurvedEdgeRecord&>(record);
            return "curve " + pair(curve.ControlX, curve.ControlY) + " " +
                   pair(curve.AnchorX, curve.AnchorY);
        }
        default:
            return "end";
    }
}

inline std::vector<std::string> RecordTexts(const TSWFShapeRecordList& records) {
    std::vector<std::string> texts;
    for (const auto& record : records) {
        texts.push_back(RecordText(*record));
    }
    return texts;
}

// How many records of a kind the list holds.
inline int CountRecords(const TSWFShapeRecordList& records, int type) {
    int count = 0;
    for (const auto& record : records) {
        count += record->ShapeRecType == type ? 1 : 0;
    }
    return count;
}

}  // namespace brv::test
