// Video tags (DefineVideoStream, VideoFrame) and morph shapes (DefineMorphShape and
// DefineMorphShape2 with their fill and line styles).
#include <gtest/gtest.h>

#include "CharCases.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/chars/video/SWFDefineMorphShape.h"
#include "swf/chars/video/SWFDefineVideoStream.h"
#include "swf/chars/video/SWFVideoFrame.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

using test::Hex;
using test::ToHex;

namespace {

std::unique_ptr<TSWFDefineMorphShape> SimpleMorph() {
    auto morph = std::make_unique<TSWFDefineMorphShape>();
    morph->CharacterID = 1;
    morph->StartBounds = TSWFRect(0, 20, 0, 20);
    morph->EndBounds = TSWFRect(0, 40, 0, 40);
    auto fill = std::make_unique<TSWFMorphColorFill>();
    fill->StartColor.SetRGBA(SWFRGBA(255, 0, 0, 255));
    fill->EndColor.SetRGBA(SWFRGBA(0, 0, 255, 255));
    morph->MorphFillStyles.push_back(std::move(fill));
    auto line = std::make_unique<TSWFMorphLineStyle>();
    line->StartWidth = 20;
    line->EndWidth = 40;
    line->StartColor.SetRGBA(SWFRGBA(0, 0, 0, 255));
    line->EndColor.SetRGBA(SWFRGBA(255, 255, 255, 255));
    morph->MorphLineStyles.push_back(std::move(line));
    auto styles = std::make_unique<TSWFStyleChangeRecord>();
    styles->SetFillStyle0(1);
    styles->SetLineStyle(1);
    morph->StartEdges.push_back(std::move(styles));
    morph->StartEdges.push_back(std::make_unique<TSWFStraightEdgeRecord>(20, 0));
    morph->StartEdges.push_back(std::make_unique<TSWFEndShapeRecord>());
    morph->EndEdges.push_back(std::make_unique<TSWFStraightEdgeRecord>(40, 0));
    return morph;
}

std::unique_ptr<TSWFDefineMorphShape2> StyledMorph() {
    auto morph = std::make_unique<TSWFDefineMorphShape2>();
    morph->CharacterID = 2;
    morph->UsesScalingStrokes = true;
    auto gradient = std::make_unique<TSWFMorphGradientFill>(0x13);
    gradient->SpreadMode = 1;
    TSWFMorphGradientRecord& stop = gradient->Records.emplace_back();
    stop.StartColor.SetRGBA(SWFRGBA(255, 0, 0, 255));
    stop.EndRatio = 255;
    stop.EndColor.SetRGBA(SWFRGBA(0, 255, 0, 128));
    gradient->StartFocalPoint = 0x0080;
    gradient->EndFocalPoint = -128;
    morph->MorphFillStyles.push_back(std::move(gradient));
    auto bitmap = std::make_unique<TSWFMorphImageFill>(0x41);
    bitmap->BitmapID = 1;
    morph->MorphFillStyles.push_back(std::move(bitmap));
    auto mitered = std::make_unique<TSWFMorphLineStyle2>();
    mitered->StartWidth = mitered->EndWidth = 20;
    mitered->StartCapStyle = 1;
    mitered->JoinStyle = 2;
    mitered->NoHScaleFlag = true;
    mitered->NoClose = true;
    mitered->EndCapStyle = 2;
    mitered->MiterLimitFactor = 3.0;
    mitered->StartColor.SetRGBA(SWFRGBA(255, 255, 255, 255));
    mitered->EndColor.SetRGBA(SWFRGBA(0, 0, 0, 255));
    morph->MorphLineStyles.push_back(std::move(mitered));
    auto filled = std::make_unique<TSWFMorphLineStyle2>();
    filled->StartWidth = filled->EndWidth = 10;
    filled->HasFillFlag = true;
    auto fill = std::make_unique<TSWFMorphColorFill>();
    fill->StartColor.SetRGBA(SWFRGBA(255, 255, 255, 255));
    fill->EndColor.SetRGBA(0);
    filled->FillStyle = std::move(fill);
    morph->MorphLineStyles.push_back(std::move(filled));
    return morph;
}

}  // namespace

std::vector<TTagCase> CharVideoMorphCases() {
    return {
        // Always a long header: 60 * 64 + 63 = 0xF3F, length 10. ID 1; 10 frames; 320 x 240;
        // 0000 010 1 (deblocking 2, smoothing); codec 3 (MinVersion 7).
        {"DefineVideoStream", 7,
         [] {
             auto video = std::make_unique<TSWFDefineVideoStream>();
             video->CharacterID = 1;
             video->NumFrames = 10;
             video->Width = 320;
             video->Height = 240;
             video->VideoFlagsDeblocking = 2;
             video->VideoFlagsSmoothing = true;
             video->CodecID = 3;
             return video;
         },
         "3F 0F 0A 00 00 00  01 00  0A 00  40 01  F0 00  05  03"},
        // 61 * 64 + 6 = 0xF46. Stream 1, frame 2, the data.
        {"VideoFrame", 6,
         [] {
             auto frame = std::make_unique<TSWFVideoFrame>();
             frame->StreamID = 1;
             frame->FrameNum = 2;
             frame->SetData(Hex("AA BB"));
             return frame;
         },
         "46 0F  01 00  02 00  AA BB"},
        // 46 * 64 + 47 = 0xBAF. ID 1; start bounds 00110 (6 bits) 0 20 0 20: 30 0A 00 A0; end
        // bounds 00111 0 40 0 40: 38 05 00 14 00; Offset 28; 1 colour fill: red to blue; 1 line:
        // 20 to 40 twips, black to white. Start edges: 11 (one fill bit, one line bit), then
        // 001010 (line, fill 0) 1 1, straight 11 0100 0 0 010100, end 000000: 2B D0 50 00.
        // End edges: 00 (no style bits), straight 11 0101 0 0 0101000, end: D4 50 00.
        {"DefineMorphShape", 3, [] { return SimpleMorph(); },
         "AF 0B  01 00  30 0A 00 A0  38 05 00 14 00  1C 00 00 00"
         "  01  00 FF 00 00 FF 00 00 FF FF"
         "  01  14 00 28 00 00 00 00 FF FF FF FF FF"
         "  11 2B D0 50 00  00 D4 50 00"},
        // 84 * 64 + 63, length 71. ID 2; four empty RECTs; flags 01 (scaling strokes); Offset 58.
        // 2 fills: focal gradient 13, two identity matrices, 41 (spread 1, one stop), stop 0 red
        // to stop 255 half-transparent green, focal points 0x0080 and -128; bitmap 41, ID 1, two
        // identity matrices. 2 lines: 20 to 20 twips, 01 10 0 1 0 0 (cap 1, miter join, no
        // horizontal scaling) 00000 1 10 (no close, end cap 2), miter 3.0 = 00 03, white to
        // black; 10 to 10 twips, 08 (fill) 00, colour fill white to transparent black. Start
        // edges 22 (two bits each) with just the end record; end edges 00 00.
        {"DefineMorphShape2", 8, [] { return StyledMorph(); },
         "3F 15 47 00 00 00  02 00  00 00 00 00  01  3A 00 00 00"
         "  02  13 00 00 41 00 FF 00 00 FF FF 00 FF 00 80 80 00 80 FF  41 01 00 00 00"
         "  02  14 00 14 00 64 06 00 03 FF FF FF FF 00 00 00 FF"
         "  0A 00 0A 00 08 00 00 FF FF FF FF 00 00 00 00"
         "  22 00  00 00"},
    };
}

INSTANTIATE_TEST_SUITE_P(CharVideoMorphs, TagGolden, ::testing::ValuesIn(CharVideoMorphCases()),
                         CaseName);

namespace {

TEST(CharMorph, StylesAndEdgesReadBack) {
    TSWFDefineMorphShape2 morph;
    test::ReadTag(Hex(CharVideoMorphCases()[3].Bytes), morph);
    EXPECT_TRUE(morph.UsesScalingStrokes && !morph.UsesNonScalingStrokes);
    ASSERT_EQ(morph.MorphFillStyles.size(), 2u);
    const auto& gradient = dynamic_cast<const TSWFMorphGradientFill&>(*morph.MorphFillStyles[0]);
    EXPECT_EQ(gradient.SpreadMode, 1);
    ASSERT_EQ(gradient.Records.size(), 1u);
    EXPECT_EQ(gradient.Records[0].EndColor.RGBA(), SWFRGBA(0, 255, 0, 128));
    EXPECT_EQ(gradient.EndFocalPoint, -128);
    EXPECT_EQ(dynamic_cast<const TSWFMorphImageFill&>(*morph.MorphFillStyles[1]).BitmapID, 1);
    ASSERT_EQ(morph.MorphLineStyles.size(), 2u);
    const auto& mitered = dynamic_cast<const TSWFMorphLineStyle2&>(*morph.MorphLineStyles[0]);
    EXPECT_DOUBLE_EQ(mitered.MiterLimitFactor, 3.0);
    EXPECT_TRUE(mitered.NoHScaleFlag && mitered.NoClose && !mitered.HasFillFlag);
    const auto& filled = dynamic_cast<const TSWFMorphLineStyle2&>(*morph.MorphLineStyles[1]);
    ASSERT_NE(filled.FillStyle, nullptr);
    EXPECT_EQ(filled.FillStyle->FillStyleType, 0);
}

TEST(CharMorph, EndEdgesAreFoundThroughTheOffset) {
    // The simple morph with 3 spare bytes between the start and the end edges; Offset 31.
    TSWFDefineMorphShape morph;
    test::ReadTag(Hex("B2 0B  01 00  30 0A 00 A0  38 05 00 14 00  1F 00 00 00"
                      "  01  00 FF 00 00 FF 00 00 FF FF"
                      "  01  14 00 28 00 00 00 00 FF FF FF FF FF"
                      "  11 2B D0 50 00  EE EE EE  00 D4 50 00"),
                  morph);
    EXPECT_EQ(morph.StartEdges.size(), 3u);
    ASSERT_EQ(morph.EndEdges.size(), 2u);
    EXPECT_EQ(dynamic_cast<const TSWFStraightEdgeRecord&>(*morph.EndEdges[0]).X, 40);
}

TEST(CharMorph, CopiesAreDeep) {
    auto original = StyledMorph();
    TSWFDefineMorphShape2 copy;
    copy.Assign(*original);
    const auto bytes = test::WriteTag(*original);
    original.reset();
    EXPECT_EQ(ToHex(test::WriteTag(copy)), ToHex(bytes));
}

}  // namespace
}  // namespace brv
