/*
 * Builds small SWF files in memory, plain and zlib-packed, and checks the frame rectangle that
 * ReadSWFFrameRect finds in them. SwfFile turns a rectangle in twips into file bytes, which the
 * tests pass on whole, cut short or overwritten. The signature decides how bad input ends: without
 * FWS or CWS in front the result is a fixed 100 by 100 square, while damage behind either
 * signature throws SwfError.
 */
#include "swf/reader/SWFFrameRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Zlib.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {
namespace {

struct TTwips {
    int32_t XMin, XMax, YMin, YMax;
};

// An SWF file header (and a few body bytes) with the given frame RECT.
std::vector<uint8_t> SwfFile(std::string_view signature, const TTwips& r) {
    std::vector<uint8_t> rest;
    TBitsEngine be = TBitsEngine::Writer(rest);
    be.WriteRect(r.XMin, r.XMax, r.YMin, r.YMax);
    be.WriteWord(12 << 8);  // frame rate
    be.WriteWord(1);        // frame count
    be.WriteWord(0);        // End tag
    std::vector<uint8_t> file(signature.begin(), signature.end());
    file.push_back(6);
    // Counts the 8 leading bytes and the body before packing, so a CWS file carries the same
    // length as its FWS twin.
    const auto length = static_cast<uint32_t>(8 + rest.size());
    for (int i = 0; i < 4; ++i) {
        file.push_back(static_cast<uint8_t>(length >> (8 * i)));
    }
    const std::vector<uint8_t> body = signature == "CWS" ? ZlibCompress(rest, 9) : rest;
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

TEST(SWFFrameRectTest, ReadsTheHeaderRectangleInPixels) {
    struct TCase {
        TTwips Twips;
        TSWFFrameRect Pixels;
    };
    // Twips go in as XMin, XMax, YMin, YMax; pixels come out as left, top, right, bottom, at 20
    // twips each: -219 / 20 = -10.95 gives -10. The last two are edges, not a size: -200 to 11000
    // ends at 550, not 560.
    const TCase cases[] = {
        {{0, 11000, 0, 8000}, {0, 0, 550, 400}},
        {{0, 11010, 0, 8000}, {0, 0, 550, 400}},  // truncated
        {{-200, 11000, 0, 8000}, {-10, 0, 550, 400}},
        {{-219, 11000, -39, 8019}, {-10, -1, 550, 400}},  // toward zero, not down
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{100, 20000, 2000, 20000}, {5, 100, 1000, 1000}},
    };
    for (const std::string_view signature : {"FWS", "CWS"}) {
        for (const TCase& c : cases) {
            EXPECT_EQ(ReadSWFFrameRect(SwfFile(signature, c.Twips)), c.Pixels)
                << signature << " " << c.Twips.XMin << " " << c.Twips.XMax;
        }
    }
}

TEST(SWFFrameRectTest, AnythingButAnSwfFileIsAHundredSquare) {
    const TSWFFrameRect square{0, 0, 100, 100};
    const std::string gif = "GIF89a\x10\x00\x10\x00";
    EXPECT_EQ(ReadSWFFrameRect({reinterpret_cast<const uint8_t*>(gif.data()), gif.size()}), square);
    EXPECT_EQ(ReadSWFFrameRect(std::vector<uint8_t>{'F', 'W'}), square);
    EXPECT_EQ(ReadSWFFrameRect(std::vector<uint8_t>{}), square);
    EXPECT_EQ(ReadSWFFrameRect(std::vector<uint8_t>{'f', 'w', 's', 6, 0, 0, 0, 0, 0}), square);
}

TEST(SWFFrameRectTest, ADamagedHeaderIsAnError) {
    std::vector<uint8_t> cut = SwfFile("FWS", {0, 11000, 0, 8000});
    cut.resize(10);  // the RECT needs 9 bytes from offset 8
    EXPECT_THROW(ReadSWFFrameRect(cut), SwfError);

    std::vector<uint8_t> garbled = SwfFile("CWS", {0, 11000, 0, 8000});
    // Starts behind the signature, version and length, so only the zlib data is damaged.
    for (size_t i = 8; i < garbled.size(); ++i) {
        garbled[i] = 0xFF;
    }
    EXPECT_THROW(ReadSWFFrameRect(garbled), SwfError);
    EXPECT_THROW(ReadSWFFrameRect(std::vector<uint8_t>{'C', 'W', 'S', 6, 0, 0, 0, 0}), SwfError);
}

}  // namespace
}  // namespace brv
