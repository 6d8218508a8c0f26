// Shape records and record lists: bits written and read back, hand-worked from the record layouts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GoldenCase.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFShapeRecordList.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {
namespace {

using test::Hex;
using test::ToHex;

// A record as one line of text, so that whole lists compare at a glance.
std::string RecordText(const TSWFShapeRecord& record) {
    // ShapeRecType picks the class for the downcast, so it must match the object's real class. Any
    // value without its own case is taken as a style change.
    switch (record.ShapeRecType) {
        case kEndShapeRecord:
            return "end";
        case kStraightEdgeRecord: {
            const auto& e = static_cast<const TSWFStraightEdgeRecord&>(record);
            return "line " + std::to_string(e.X) + "," + std::to_string(e.Y);
        }
        case kCurvedEdgeRecord: {
            const auto& c = static_cast<const TSWFCurvedEdgeRecord&>(record);
            return "curve " + std::to_string(c.ControlX) + "," + std::to_string(c.ControlY) + " " +
                   std::to_string(c.AnchorX) + "," + std::to_string(c.AnchorY);
        }
        default: {
            const auto& s = static_cast<const TSWFStyleChangeRecord&>(record);
            std::string text = "style";
            // A field is shown just when its state flag is set, so a coordinate or index stored
            // without its flag does not appear in the text.
            if (s.StateMoveTo) {
                text += " move " + std::to_string(s.X) + "," + std::to_string(s.Y);
            }
            if (s.StateFillStyle0) {
                text += " f0=" + std::to_string(s.FillStyle0());
            }
            if (s.StateFillStyle1) {
                text += " f1=" + std::to_string(s.FillStyle1());
            }
            if (s.StateLineStyle) {
                text += " l=" + std::to_string(s.LineStyle());
            }
            if (s.StateNewStyles) {
                text += " new " + std::to_string(s.GetNewFillStyles().size()) + "/" +
                        std::to_string(s.GetNewLineStyles().size());
            }
            return text;
        }
    }
}

// Record lists written and read with given fill and line index widths.
struct TShapeRecordsKind {
    using Object = TSWFShapeRecordList;
    // The records do not carry these widths themselves, so writer and reader must be given the
    // same ones. They hold until a record with new styles replaces them.
    struct Context {
        int FillBits = 0;
        int LineBits = 0;
    };

    static std::vector<uint8_t> Write(Object& records, const Context& c) {
        return test::Written([&](TBitsEngine& writer) {
            // With true as the last argument, the style changes below that carry no fill or line
            // index come out with a move even if none was set. The row with three indices gets no
            // move.
            WriteShapeRecords(writer, records, c.FillBits, c.LineBits, true);
        });
    }
    static std::unique_ptr<Object> Read(const std::vector<uint8_t>& bytes, const Object&,
                                        const Context& c) {
        TBitsEngine reader(bytes);
        auto read = std::make_unique<Object>();
        ReadShapeRecords(reader, *read, c.FillBits, c.LineBits, nullptr);
        // After the end record just padding bits may be left, so this shows that the reader took
        // the whole list and stopped in its last byte.
        EXPECT_TRUE(reader.AtEnd());
        return read;
    }
    static std::unique_ptr<Object> Copy(const Object& records) {
        // The list holds its records through unique_ptr and cannot be copied by assignment, so the
        // records are cloned one by one into a new list.
        return std::make_unique<Object>(CloneList(records));
    }
    static std::string Describe(const Object& records) {
        std::string text;
        for (const auto& record : records) {
            text += (text.empty() ? "" : "; ") + RecordText(*record);
        }
        return text;
    }
};

// Starts from a default record, which has no state flags set, and lets the callback change what
// the case is about.
std::unique_ptr<TSWFStyleChangeRecord> StyleChange(
    const std::function<void(TSWFStyleChangeRecord&)>& fill) {
    auto record = std::make_unique<TSWFStyleChangeRecord>();
    fill(*record);
    return record;
}

// (name, version, records, bytes, index widths, the list that reading the bytes gives)
using TRecordCase = test::TGoldenCase<TShapeRecordsKind>;
using ShapeRecordGolden = test::TGolden<TShapeRecordsKind>;
using test::kAnyVersion;

// Takes over the record and puts an end record behind it, so that a row in the table names just
// the record it tests.
std::unique_ptr<TSWFShapeRecordList> List(std::unique_ptr<TSWFShapeRecord> record) {
    auto list = std::make_unique<TSWFShapeRecordList>();
    list->push_back(std::move(record));
    list->push_back(std::make_unique<TSWFEndShapeRecord>());
    return list;
}

// The last column is the list that reading gives, not the one that was built. They differ where
// writing drops or adds something: a zero line comes back as "end" alone, and a style change
// without flags comes back with a move.
const TRecordCase kRecordCases[] = {
    // 11 edge+straight, 0010 (NumBits 4 - 2), 0 not general, 0 horizontal, 0101; end 000000
    {"horizontal line",
     kAnyVersion,
     [] { return List(std::make_unique<TSWFStraightEdgeRecord>(5, 0)); },
     "C8 50 00",
     {0, 0},
     "line 5,0; end"},
    // 11, 0000 (NumBits 2), 1 general, 11 (-1), 01 (1); end
    {"general line",
     kAnyVersion,
     [] { return List(std::make_unique<TSWFStraightEdgeRecord>(-1, 1)); },
     "C3 A0 00",
     {0, 0},
     "line -1,1; end"},
    // 11, 0001 (NumBits 3), 0, 1 vertical, 101 (-3); end
    {"vertical line",
     kAnyVersion,
     [] { return List(std::make_unique<TSWFStraightEdgeRecord>(0, -3)); },
     "C5 A0 00",
     {0, 0},
     "line 0,-3; end"},
    // a zero-length line writes nothing: only the end record's six 0 bits
    {"zero line",
     kAnyVersion,
     [] { return List(std::make_unique<TSWFStraightEdgeRecord>(0, 0)); },
     "00",
     {0, 0},
     "end"},
    // 10 edge+curved, 0010 (NumBits 4), 0011 (3), 1100 (-4), 0000, 0111 (7); end
    {"curve",
     kAnyVersion,
     [] { return List(std::make_unique<TSWFCurvedEdgeRecord>(3, -4, 0, 7)); },
     "88 F0 1C 00",
     {0, 0},
     "curve 3,-4 0,7; end"},
    {"zero curve",
     kAnyVersion,
     [] { return List(std::make_unique<TSWFCurvedEdgeRecord>(0, 0, 0, 0)); },
     "00",
     {0, 0},
     "end"},
    // 0 00000 flags with StateMoveTo forced: 000001, 00010 (2 bits), 01 (1), 11 (-1); end
    {"move forced without style flags",
     kAnyVersion,
     [] {
         // StateMoveTo is left unset on purpose. Writing has to set it, and the move must then
         // carry these coordinates and not 0,0.
         return List(StyleChange([](TSWFStyleChangeRecord& r) {
             r.X = 1;
             r.Y = -1;
         }));
     },
     "04 4E 00",
     {0, 0},
     "style move 1,-1; end"},
    // 000001, 00000 (a move to 0,0 needs no bits); end
    {"forced move to origin",
     kAnyVersion,
     [] { return List(StyleChange([](TSWFStyleChangeRecord&) {})); },
     "04 00 00",
     {3, 3},
     "style move 0,0; end"},
    // 0, 0 new, 1 line, 1 fill1, 1 fill0, 0 move; 10 (fill0 2), 01 (fill1 1), 11 (line 3); end
    {"indices in their bit counts",
     kAnyVersion,
     [] {
         // The flags go out as line, fill1, fill0 but the indices as fill0, fill1, line. Three
         // different values make a swap visible in the bytes.
         return List(StyleChange([](TSWFStyleChangeRecord& r) {
             r.SetFillStyle0(2);
             r.SetFillStyle1(1);
             r.SetLineStyle(3);
         }));
     },
     "3A 70 00",
     {2, 2},
     "style f0=2 f1=1 l=3; end"},
    // 010001 (new styles, forced move), 00000, flush; 01 fill: 00 type, RGBA 11 22 33 44;
    // 00 lines; 0001 0000 (new bit counts); end 000000
    {"new styles",
     kAnyVersion,
     [] {
         // Asking for NewFillStyles() also sets StateNewStyles. One fill and no lines give the new
         // widths 1 and 0, which is the 10 near the end of the bytes.
         return List(StyleChange([](TSWFStyleChangeRecord& r) {
             auto fill = std::make_unique<TSWFColorFill>();
             fill->Color.SetRGBA(0x44332211);
             r.NewFillStyles().push_back(std::move(fill));
         }));
     },
     "44 00 01 00 11 22 33 44 00 10 00",
     {0, 0},
     "style move 0,0 new 1/0; end"},
};

BRV_GOLDEN_TESTS(ShapeRecordGolden)
INSTANTIATE_TEST_SUITE_P(Records, ShapeRecordGolden, ::testing::ValuesIn(kRecordCases),
                         test::GoldenCaseName);

// Makes one straight edge for each pair of deltas. No end record is added, so that the tests can
// choose whether and where the list has one.
TSWFShapeRecordList Lines(std::initializer_list<std::pair<int, int>> deltas) {
    TSWFShapeRecordList list;
    for (const auto& [x, y] : deltas) {
        list.push_back(std::make_unique<TSWFStraightEdgeRecord>(x, y));
    }
    return list;
}

// Zero widths are enough here because the lists passed in hold edges and end records, which have
// no style indices.
std::string WrittenHex(const TSWFShapeRecordList& list) {
    return ToHex(
        test::Written([&](TBitsEngine& writer) { WriteShapeRecords(writer, list, 0, 0, false); }));
}

TEST(ShapeRecordList, EndRecordOnlyAtTheEnd) {
    // (5,0): 11 0010 0 0 0101; (0,5): 11 0010 0 1 0101; end 000000
    const std::string expected = ToHex(Hex("C8 5C 95 00"));

    // Here the last record is an edge, so the writer must both skip the inner end record and add
    // one of its own after the edge.
    TSWFShapeRecordList middleEnd = Lines({{5, 0}});
    middleEnd.push_back(std::make_unique<TSWFEndShapeRecord>());
    middleEnd.push_back(std::make_unique<TSWFStraightEdgeRecord>(0, 5));
    EXPECT_EQ(WrittenHex(middleEnd), expected) << "an end record in the middle is dropped";

    EXPECT_EQ(WrittenHex(Lines({{5, 0}, {0, 5}})), expected) << "a missing end record is added";

    TSWFShapeRecordList withEnd = Lines({{5, 0}, {0, 5}});
    withEnd.push_back(std::make_unique<TSWFEndShapeRecord>());
    EXPECT_EQ(WrittenHex(withEnd), expected) << "a final end record is written once";

    EXPECT_EQ(WrittenHex({}), "00") << "an empty list is six 0 bits";
}

TEST(ShapeRecordList, StyleChangeWithoutNewStylesLosesFlagsThatZeroBitsCannotHold) {
    TSWFShapeRecordList list;
    auto record = std::make_unique<TSWFStyleChangeRecord>();
    record->SetFillStyle0(1);
    record->SetFillStyle1(1);
    record->SetLineStyle(1);
    // The list takes over the record, so a plain pointer is kept to look at its flags after
    // writing. It is valid as long as the list is.
    auto* style = record.get();
    list.push_back(std::move(record));

    std::vector<uint8_t> out;
    TBitsEngine writer = TBitsEngine::Writer(out);
    // Fill indices get 0 bits and the line index 1 bit. Index 1 cannot be held in 0 bits, so the
    // writer clears both fill flags in the record itself; the line flag stays.
    WriteShapeRecords(writer, list, 0, 1, false);
    // The list is 13 bits long: 6 flags, 1 index bit and 6 end bits. Flushing pads the second byte
    // before the bytes are compared.
    writer.FlushBits(true);
    // 0 0 new, 1 line, 0 fill1, 0 fill0, 0 move; line index 1 in 1 bit; end 000000
    EXPECT_EQ(ToHex(out), ToHex(Hex("22 00")));
    EXPECT_FALSE(style->StateFillStyle0);
    EXPECT_FALSE(style->StateFillStyle1);
    EXPECT_TRUE(style->StateLineStyle);
}

TEST(ShapeRecordList, NewStylesSetTheBitCountsOfTheRecordsAfterThem) {
    TSWFShapeRecordList list;
    auto first = std::make_unique<TSWFStyleChangeRecord>();
    for (int i = 0; i < 3; ++i) {
        first->NewFillStyles().push_back(std::make_unique<TSWFColorFill>());
    }
    auto second = std::make_unique<TSWFStyleChangeRecord>();
    // Index 3 is the last of the three new fills and needs both bits. With the 0 bits that the
    // list starts with, the flag would be lost.
    second->SetFillStyle1(3);
    auto* firstRecord = first.get();
    list.push_back(std::move(first));
    list.push_back(std::move(second));

    std::vector<uint8_t> out;
    TBitsEngine writer = TBitsEngine::Writer(out);
    WriteShapeRecords(writer, list, 0, 0, true);
    writer.FlushBits(true);
    // 010001 00000 (forced move), flush; 03 fills, each 00 and black RGBA; 00 lines; 0010 0000
    // (2 fill bits); 000100 (fill1) 11 (index 3 in 2 bits); end 000000
    EXPECT_EQ(ToHex(out), ToHex(Hex("44 00 03 00000000FF 00000000FF 00000000FF 00 20 13 00")));
    // Writing stores the widths it worked out in the record: indices 0 to 3 take 2 bits, and
    // without line styles 0 bits do.
    EXPECT_EQ(firstRecord->NumFillBits, 2);
    EXPECT_EQ(firstRecord->NumLineBits, 0);

    TBitsEngine reader{std::span<const uint8_t>(out)};
    TSWFShapeRecordList read;
    // Starts from the same zero widths as the writer. The 2 bits for the second record must come
    // from the first one.
    ReadShapeRecords(reader, read, 0, 0, nullptr);
    EXPECT_EQ(TShapeRecordsKind::Describe(read), "style move 0,0 new 3/0; style f1=3; end");
}

TEST(ShapeRecordList, FieldsAtTheLimitsOfTheirWidths) {
    // Writes a single record without the list writer, so no end record follows and the bytes show
    // its fields alone.
    const auto written = [](std::unique_ptr<TSWFShapeRecord> record) {
        return ToHex(test::Written([&](TBitsEngine& writer) { record->WriteToStream(writer); }));
    };
    // 65535 takes 17 bits (16 + sign), the most the 4-bit field announces: 11 1111 1, 65535 and
    // -65535 in 17 bits.
    EXPECT_EQ(written(std::make_unique<TSWFStraightEdgeRecord>(65535, -65535)),
              "FE FF FF 80 00 80");
    // -65536 fits 17 signed bits although its magnitude and a sign bit make 18: 11 1111 0 0,
    // 1 0000 0000 0000 0000, padded.
    EXPECT_EQ(written(std::make_unique<TSWFStraightEdgeRecord>(-65536, 0)), "FC 80 00 00");
    // One step past each limit: 17 signed bits hold -65536 to 65535. These values need 18, and the
    // 4-bit field, which stores the width less 2, ends at 15 + 2 = 17.
    EXPECT_THROW(written(std::make_unique<TSWFStraightEdgeRecord>(65536, 0)), SwfError);
    EXPECT_THROW(written(std::make_unique<TSWFCurvedEdgeRecord>(0, 0, 0, -65537)), SwfError);

    // A move to -2^30 takes the full 31 bits; 2^30 does not fit.
    auto farMove = std::make_unique<TSWFStyleChangeRecord>();
    farMove->StateMoveTo = true;
    // The width of a move is a 5-bit number, so it ends at 31 bits, which hold -2^30 to 2^30 - 1.
    farMove->X = -(1 << 30);
    // 000001, 11111 (31), 1 and 30 zeros, 31 zeros, padded: 73 bits
    EXPECT_EQ(written(std::move(farMove)), "07 F0 00 00 00 00 00 00 00 00");
    auto tooFar = std::make_unique<TSWFStyleChangeRecord>();
    tooFar->StateMoveTo = true;
    // X stays 0, so Y alone drives the width that both coordinates share up to 32.
    tooFar->Y = 1 << 30;
    EXPECT_THROW(written(std::move(tooFar)), SwfError);
}

TEST(ShapeRecordList, TruncatedRecordsThrow) {
    // A vertical line (C5 A0 00 with its end record) cut short, and a list without an end record.
    for (const char* bytes : {"C5", "C5 A0", "C8 50"}) {
        const auto data = Hex(bytes);
        TBitsEngine reader(data);
        TSWFShapeRecordList read;
        EXPECT_THROW(ReadShapeRecords(reader, read, 0, 0, nullptr), SwfError) << bytes;
    }
}

TEST(ShapeRecords, SettersSetTheirStateFlags) {
    TSWFStyleChangeRecord record;
    record.SetFillStyle0(4);
    EXPECT_TRUE(record.StateFillStyle0);
    EXPECT_FALSE(record.StateFillStyle1 || record.StateLineStyle || record.StateNewStyles);
    record.SetFillStyle1(5);
    record.SetLineStyle(6);
    EXPECT_TRUE(record.StateFillStyle1 && record.StateLineStyle);
    EXPECT_FALSE(record.StateNewStyles);
    // Asking for the list is enough to set the flag, even though no style is added. Code that just
    // wants to look uses GetNewLineStyles(), as RecordText() does.
    record.NewLineStyles();
    EXPECT_TRUE(record.StateNewStyles);
}

}  // namespace
}  // namespace brv
