// The records that several tags share: rectangles, matrices, colour transforms, styles, shape
// records, filters, sound infos and action records.
#include <string>

#include "MovieCheckState.h"

namespace brv::test {

namespace {

constexpr uint8_t kSolidFill = 0x00;
constexpr uint8_t kFocalGradientFill = 0x13;
constexpr uint8_t kFirstBitmapFill = 0x40;
constexpr uint8_t kLastBitmapFill = 0x43;
constexpr uint16_t kNoBitmap = 0xFFFF;

bool IsGradientFill(uint8_t type) {
    return type == 0x10 || type == 0x12 || type == kFocalGradientFill;
}
bool IsBitmapFill(uint8_t type) {
    return type >= kFirstBitmapFill && type <= kLastBitmapFill;
}

// An array count: one byte, or 0xFF and a 16-bit count where the family allows it.
size_t StyleCount(TMovieBitCursor& in, bool extended) {
    size_t count = in.U8();
    // In the extended form the bytes FF 2C 01 give 0x012C = 300; otherwise FF simply means 255
    // entries.
    if (count == 0xFF && extended) {
        count = in.U16();
    }
    return count;
}

// The length of an unknown fill is unknown too, so nothing after it can be located: the fault is
// reported first, then the throw abandons the tag.
void UnknownFill(TMovieCheck& check, const TTagPlace& tag, uint8_t type) {
    check.Fault(tag, "fill style of unknown type " + std::to_string(type));
    throw RecordUnreadable{};
}

void CheckBitmapFillId(TMovieCheck& check, const TTagPlace& tag, uint16_t bitmap) {
    if (bitmap != kNoBitmap) {
        check.Uses(tag, bitmap, CharNeed::Bitmap);
    }
}

void CheckGradient(TMovieBitCursor& in, bool withAlpha, bool focal) {
    in.UB(2);  // spread
    in.UB(2);  // interpolation
    // Two 2-bit fields and this 4-bit count fill one byte, so up to 15 pairs of ratio and colour
    // follow on a byte boundary.
    const unsigned count = in.UB(4);
    for (unsigned i = 0; i < count; ++i) {
        in.U8();
        CheckColor(in, withAlpha);
    }
    if (focal) {
        in.U16();
    }
}

void CheckFillStyle(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    // Generations 1 and 2 store three-byte colours, later ones four; the wrong choice would shift
    // every field after the colour.
    const bool withAlpha = tag.version >= 3;
    const uint8_t type = in.U8();
    if (type == kSolidFill) {
        CheckColor(in, withAlpha);
    } else if (IsGradientFill(type)) {
        CheckMatrix(in);
        CheckGradient(in, withAlpha, type == kFocalGradientFill);
    } else if (IsBitmapFill(type)) {
        CheckBitmapFillId(check, tag, in.U16());
        CheckMatrix(in);
    } else {
        UnknownFill(check, tag, type);
    }
}

void CheckLineStyle(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    in.U16();  // width
    // Generations 1 to 3 hold only a width and a colour; the caps, joins and optional fill below
    // belong to generation 4.
    if (tag.version < 4) {
        CheckColor(in, tag.version >= 3);
        return;
    }
    in.UB(2);  // start cap
    const unsigned join = in.UB(2);
    const bool hasFill = in.UB(1) != 0;
    in.UB(8);  // scaling, hinting, reserved, no-close
    in.UB(2);  // end cap
    if (join == 2) {
        in.U16();  // miter limit
    }
    if (hasFill) {
        CheckFillStyle(in, check, tag);
    } else {
        CheckColor(in, true);
    }
}

struct TStyleCounts {
    size_t fills = 0;
    size_t lines = 0;
};

// Reads the fill array, then the line array, and returns their sizes as the limits for the style
// indices. The 16-bit count is open from generation 2.
TStyleCounts CheckStyleArrays(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    TStyleCounts counts;
    counts.fills = StyleCount(in, tag.version >= 2);
    for (size_t i = 0; i < counts.fills; ++i) {
        CheckFillStyle(in, check, tag);
    }
    counts.lines = StyleCount(in, tag.version >= 2);
    for (size_t i = 0; i < counts.lines; ++i) {
        CheckLineStyle(in, check, tag);
    }
    return counts;
}

void CheckStyleIndex(TMovieCheck& check, const TTagPlace& tag, const char* kind, size_t index,
                     size_t count) {
    // Indices count from 1 and 0 selects no style, so with 3 styles 0 to 3 pass and 4 is a fault.
    // The walk goes on, because a bad index does not move the fields after it.
    if (index > count) {
        check.Fault(tag, std::string(kind) + " style " + std::to_string(index) + " of " +
                             std::to_string(count) + " (the index field cannot hold its value)");
    }
}

void CheckEdge(TMovieBitCursor& in) {
    const bool straight = in.UB(1) != 0;
    // The stored width is two less than the real one, so deltas take 2 to 17 bits.
    const unsigned bits = in.UB(4) + 2;
    if (!straight) {
        in.SB(bits), in.SB(bits), in.SB(bits), in.SB(bits);
        return;
    }
    const bool general = in.UB(1) != 0;
    if (general) {
        in.SB(bits), in.SB(bits);
        return;
    }
    in.UB(1);  // vertical
    in.SB(bits);
}

// Shape records up to the end record; `styles` is null for bare shapes (glyphs), whose style
// indices are not checked against arrays.
void CheckShapeRecords(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag,
                       TStyleCounts* styles) {
    unsigned fillBits = in.UB(4);
    unsigned lineBits = in.UB(4);
    for (;;) {
        if (in.UB(1) != 0) {
            CheckEdge(in);
            continue;
        }
        // A non-edge record whose five flags are all zero is the end record.
        const unsigned flags = in.UB(5);
        if (flags == 0) {
            break;
        }
        // The optional parts follow in a fixed order: move, two fills, line, new styles. Testing
        // the flags in another order would read one part's bits as another's.
        if (flags & 0x01) {
            const unsigned bits = in.UB(5);
            in.SB(bits), in.SB(bits);
        }
        for (unsigned flag : {0x02u, 0x04u}) {
            if (flags & flag) {
                const uint32_t index = in.UB(fillBits);
                if (styles) {
                    CheckStyleIndex(check, tag, "fill", index, styles->fills);
                }
            }
        }
        if (flags & 0x08) {
            const uint32_t index = in.UB(lineBits);
            if (styles) {
                CheckStyleIndex(check, tag, "line", index, styles->lines);
            }
        }
        if (flags & 0x10) {
            if (!styles || tag.version < 2) {
                check.Fault(tag, "new styles in a shape that may not have them");
                throw RecordUnreadable{};
            }
            *styles = CheckStyleArrays(in, check, tag);
            // The new arrays serve the records that follow and bring their own index widths.
            fillBits = in.UB(4);
            lineBits = in.UB(4);
        }
    }
    // The last record can end at any bit, but the next structure starts on a whole byte.
    in.Align();
}

// Colours, matrices, ratios and focal points come in pairs, for the start and the end shape, and
// colours always have alpha. The bitmap ID is stored once.
void CheckMorphFillStyle(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    const uint8_t type = in.U8();
    if (type == kSolidFill) {
        CheckColor(in, true), CheckColor(in, true);
    } else if (IsGradientFill(type)) {
        CheckMatrix(in), CheckMatrix(in);
        const unsigned count = in.U8() & 0x0F;  // the upper bits carry spread and interpolation
        for (unsigned i = 0; i < count; ++i) {
            in.U8(), CheckColor(in, true), in.U8(), CheckColor(in, true);
        }
        if (type == kFocalGradientFill) {
            in.U16(), in.U16();
        }
    } else if (IsBitmapFill(type)) {
        CheckBitmapFillId(check, tag, in.U16());
        CheckMatrix(in), CheckMatrix(in);
    } else {
        UnknownFill(check, tag, type);
    }
}

// The first generation has two widths and two colours; the second adds cap and join fields, and a
// morph fill may then replace the colour pair.
void CheckMorphLineStyle(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    in.U16(), in.U16();  // widths
    if (tag.version < 2) {
        CheckColor(in, true), CheckColor(in, true);
        return;
    }
    in.UB(2);
    const unsigned join = in.UB(2);
    const bool hasFill = in.UB(1) != 0;
    in.UB(8), in.UB(2);
    if (join == 2) {
        in.U16();
    }
    if (hasFill) {
        CheckMorphFillStyle(in, check, tag);
    } else {
        CheckColor(in, true), CheckColor(in, true);
    }
}

}  // namespace

// A 5-bit width and four fields of that width: with 15 bits that is 65 bits, or 9 bytes once
// aligned.
void CheckRect(TMovieBitCursor& in) {
    const unsigned bits = in.UB(5);
    in.SB(bits), in.SB(bits), in.SB(bits), in.SB(bits);
    in.Align();
}

// Scale and rotation each have a flag, but translation is always present. With both absent and a
// translation width of 0 there are 7 bits, aligned to one byte.
void CheckMatrix(TMovieBitCursor& in) {
    for (int part = 0; part < 2; ++part) {  // scale, rotation
        if (in.UB(1) != 0) {
            const unsigned bits = in.UB(5);
            in.SB(bits), in.SB(bits);
        }
    }
    const unsigned bits = in.UB(5);
    in.SB(bits), in.SB(bits);
    in.Align();
}

void CheckColorTransform(TMovieBitCursor& in, bool withAlpha) {
    const bool hasAdd = in.UB(1) != 0;
    const bool hasMult = in.UB(1) != 0;
    const unsigned bits = in.UB(4);
    // Three or four channels for each group present: 8 terms with alpha and both groups, none with
    // neither group.
    const int terms = (withAlpha ? 4 : 3) * ((hasAdd ? 1 : 0) + (hasMult ? 1 : 0));
    for (int i = 0; i < terms; ++i) {
        in.SB(bits);
    }
    in.Align();
}

void CheckColor(TMovieBitCursor& in, bool withAlpha) {
    in.Skip(withAlpha ? 4 : 3);
}

void CheckSoundInfo(TMovieBitCursor& in) {
    const uint8_t flags = in.U8();
    if (flags & 0x01) {
        in.U32();  // in point
    }
    if (flags & 0x02) {
        in.U32();  // out point
    }
    if (flags & 0x04) {
        in.U16();  // loops
    }
    if (flags & 0x08) {
        in.Skip(size_t{in.U8()} * 8);  // envelope points
    }
}

void CheckFilterList(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    const unsigned count = in.U8();
    for (unsigned i = 0; i < count; ++i) {
        const uint8_t id = in.U8();
        switch (id) {
            case 0:
                in.Skip(23);
                break;  // drop shadow
            case 1:
                in.Skip(9);
                break;  // blur
            case 2:
                in.Skip(15);
                break;  // glow
            case 3:
                in.Skip(27);
                break;  // bevel
            case 4:     // gradient glow
            case 7: {   // gradient bevel
                const size_t colours = in.U8();
                // Each colour has 4 bytes and a ratio byte, so 2 colours give 10 + 19 = 29 bytes.
                in.Skip(colours * 5 + 19);
                break;
            }
            case 5: {  // convolution
                const size_t cells = size_t{in.U8()} * in.U8();
                // A 3 by 3 kernel has 9 cells and gives 8 + 36 + 5 = 49 bytes.
                in.Skip(8 + cells * 4 + 5);
                break;
            }
            case 6:
                in.Skip(80);
                break;  // colour matrix
            default:
                check.Fault(tag, "filter of unknown type " + std::to_string(id));
                throw RecordUnreadable{};
        }
    }
}

// Codes from 0x80 up carry a 16-bit length and that many bytes, lower ones stand alone: an action
// with length 5 takes 1 + 2 + 5 = 8 bytes. The contents are skipped, not judged.
void CheckActions(TMovieBitCursor& in, TMovieCheck&, const TTagPlace&) {
    for (uint8_t code = in.U8(); code != 0; code = in.U8()) {
        if (code >= 0x80) {
            in.Skip(in.U16());
        }
    }
}

void CheckShapeWithStyles(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    TStyleCounts styles = CheckStyleArrays(in, check, tag);
    // Passed by address because a record with new styles overwrites the counts.
    CheckShapeRecords(in, check, tag, &styles);
}

void CheckGlyphShape(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    CheckShapeRecords(in, check, tag, nullptr);
}

void CheckMorphShapeBody(TMovieBitCursor& in, TMovieCheck& check, const TTagPlace& tag) {
    CheckRect(in), CheckRect(in);
    if (tag.version >= 2) {
        CheckRect(in), CheckRect(in);
        in.U8();  // flags
    }
    const uint32_t endEdgesOffset = in.U32();
    // The offset is counted from the byte after its own field, hence the mark taken here.
    const size_t startEdges = in.Offset();
    TStyleCounts styles;
    styles.fills = StyleCount(in, true);
    for (size_t i = 0; i < styles.fills; ++i) {
        CheckMorphFillStyle(in, check, tag);
    }
    styles.lines = StyleCount(in, true);
    for (size_t i = 0; i < styles.lines; ++i) {
        CheckMorphLineStyle(in, check, tag);
    }
    // Version 1 makes CheckShapeRecords refuse a record with new styles.
    TTagPlace bare = tag;
    bare.version = 1;  // morph edges never carry new styles
    CheckShapeRecords(in, check, bare, &styles);
    // A wrong offset does not stop the walk: the cursor already stands where the start edges end,
    // and the end edges are read from there.
    if (in.Offset() - startEdges != endEdgesOffset) {
        check.Fault(tag, "end edges offset " + std::to_string(endEdgesOffset) +
                             " does not point at the end edges (" +
                             std::to_string(in.Offset() - startEdges) + ")");
    }
    if (in.Remaining() > 0) {
        CheckShapeRecords(in, check, bare, &styles);
    }
}

}  // namespace brv::test
