// The tags of a movie, one check each, and the walk over a tag list (the movie's or a sprite's).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MovieCheckState.h"

namespace brv::test {

namespace {

using TCheckFn = void (*)(TTagRun&);

// A row of kRules. Tags of one family can share a check function, which then branches on the
// version copied into the tag's place; a null name marks a code without a row.
struct TTagRule {
    uint16_t code;
    const char* name;
    bool inSprite;  // may stand in a sprite
    int version;    // generation within its family
    TCheckFn check;
};

// Reads the tag's leading ID and keeps it in the place, so that faults reported from here on name
// the character. Must be the first read of the body.
uint16_t Own(TTagRun& run) {
    const uint16_t id = run.in.U16();
    run.place.self = id;
    return id;
}

void Defines(TTagRun& run, CharKind kind) {
    // The place goes by reference and Own runs before the call is entered, so even a fault about
    // this very ID carries it in its label.
    run.check.Defines(run.place, Own(run), kind);
}
void UsesOwn(TTagRun& run, CharNeed need) {
    run.check.Uses(run.place, Own(run), need);
}

// For content that is not looked into: taking all bytes leaves nothing for the leftover test in
// CheckTagBody.
void Rest(TTagRun& run) {
    run.in.Rest();
}
void Nothing(TTagRun&) {}

// --- shapes, bitmaps, morphs -------------------------------------------------------------------

void DefineShape(TTagRun& run) {
    Defines(run, CharKind::Shape);
    CheckRect(run.in);
    if (run.place.version >= 4) {
        CheckRect(run.in);
        run.in.U8();
    }
    CheckShapeWithStyles(run.in, run.check, run.place);
}

void DefineMorphShape(TTagRun& run) {
    Defines(run, CharKind::Morph);
    CheckMorphShapeBody(run.in, run.check, run.place);
}

void DefineBitsPlain(TTagRun& run) {
    Defines(run, CharKind::Bitmap);
    run.in.Rest();
}

void DefineBitsWithAlpha(TTagRun& run) {  // JPEG3 (version 3) and JPEG4 (4)
    Defines(run, CharKind::Bitmap);
    const uint32_t alphaOffset = run.in.U32();
    if (run.place.version >= 4) {
        run.in.U16();  // deblocking
    }
    // The offset is the size of the image data that comes before the alpha data. One that points
    // past the body makes Skip throw, and the tag is reported as too short.
    run.in.Skip(alphaOffset);
    run.in.Rest();
}

void DefineBitsLossless(TTagRun& run) {
    Defines(run, CharKind::Bitmap);
    const uint8_t format = run.in.U8();
    run.in.U16(), run.in.U16();
    // Format 3 alone has a byte for the palette size. An unknown format is reported without a
    // throw, because the remaining bytes are taken whole in any case.
    if (format == 3) {
        run.in.U8();
    } else if (format != 4 && format != 5) {
        run.check.Fault(run.place, "bitmap format " + std::to_string(format));
    }
    run.in.Rest();
}

// --- buttons -----------------------------------------------------------------------------------

void ButtonRecords(TTagRun& run, bool withColorTransform) {
    // A zero flags byte ends the list. The parts after the matrix depend on the button's
    // generation or on flags, and have no common length to skip by.
    for (uint8_t flags = run.in.U8(); flags != 0; flags = run.in.U8()) {
        run.check.Uses(run.place, run.in.U16(), CharNeed::Placeable);
        run.in.U16();  // depth
        CheckMatrix(run.in);
        if (withColorTransform) {
            CheckColorTransform(run.in, true);
        }
        if (flags & 0x10) {
            CheckFilterList(run.in, run.check, run.place);
        }
        if (flags & 0x20) {
            run.in.U8();  // blend mode
        }
    }
}

void DefineButton(TTagRun& run) {
    Defines(run, CharKind::Button);
    ButtonRecords(run, false);
    CheckActions(run.in, run.check, run.place);
}

void DefineButton2(TTagRun& run) {
    Defines(run, CharKind::Button);
    run.in.U8();  // track as menu
    // The action offset is counted from its own first byte: the field stands at 3, so when the
    // records take 10 bytes the actions begin at 15 and the offset must be 12.
    const size_t offsetField = run.in.Offset();
    const uint16_t actionOffset = run.in.U16();
    ButtonRecords(run, true);
    if (actionOffset == 0) {
        return;
    }
    if (run.in.Offset() - offsetField != actionOffset) {
        run.check.Fault(run.place, "action offset " + std::to_string(actionOffset) +
                                       " does not point at the first action");
        throw RecordUnreadable{};
    }
    for (;;) {
        // The size counts its own two bytes and those of the conditions, hence the mark before it
        // is read: 6 bytes of actions make a size of 10. The last block has size 0 and is bounded
        // only by its end record.
        const size_t start = run.in.Offset();
        const uint16_t size = run.in.U16();
        run.in.U16();  // conditions
        CheckActions(run.in, run.check, run.place);
        if (size == 0) {
            break;
        }
        if (run.in.Offset() - start != size) {
            run.check.Fault(run.place, "condition action size " + std::to_string(size) +
                                           " disagrees with its actions");
            throw RecordUnreadable{};
        }
    }
}

void DefineButtonSound(TTagRun& run) {
    UsesOwn(run, CharNeed::Button);
    for (int state = 0; state < 4; ++state) {
        const uint16_t sound = run.in.U16();
        if (sound != 0) {
            run.check.Uses(run.place, sound, CharNeed::Sound);
            CheckSoundInfo(run.in);
        }
    }
}

// One colour transform for each of the button's records, in their order (tools write several).
void DefineButtonCxform(TTagRun& run) {
    UsesOwn(run, CharNeed::Button);
    // The body has no count; each transform ends on a whole byte, so the bytes left tell whether
    // another follows. With nothing after the ID the first read throws.
    do {
        CheckColorTransform(run.in, false);
    } while (run.in.Remaining() > 0);
}

// --- fonts -------------------------------------------------------------------------------------

// Glyph shapes between the offsets; `end` is where the last glyph ends. Offsets are from `base`.
void GlyphShapes(TTagRun& run, size_t base, const std::vector<uint32_t>& offsets, size_t end) {
    for (size_t i = 0; i < offsets.size(); ++i) {
        const size_t from = base + offsets[i];
        // A glyph ends where the next one starts, the last at `end`. With base 10, offsets 8 and
        // 20 and an end of 60, the slices are 18 to 30 and 30 to 60.
        const size_t to = i + 1 < offsets.size() ? base + offsets[i + 1] : end;
        if (from > to || to > run.in.Size()) {
            run.check.Fault(run.place, "glyph " + std::to_string(i) + " offset " +
                                           std::to_string(offsets[i]) + " out of order or range");
            throw RecordUnreadable{};
        }
        run.in.SeekForward(from);
        // A cursor of its own keeps a glyph whose records run on from reading into the next glyph:
        // it throws CursorPastEnd at the end of the slice instead.
        TMovieBitCursor glyph(run.in.Take(to - from));
        CheckGlyphShape(glyph, run.check, run.place);
    }
}

void DefineFont(TTagRun& run) {
    const uint16_t id = Own(run);
    run.check.Defines(run.place, id, CharKind::Font);
    const size_t base = run.in.Offset();
    if (run.in.Remaining() == 0) {
        run.check.SetGlyphCount(id, 0);
        return;
    }
    std::vector<uint32_t> offsets{run.in.U16()};
    // The tag stores no glyph count. The first offset points just past the table of two-byte
    // offsets, so half of it is the count: 6 means 3 glyphs.
    const size_t count = offsets[0] / 2;
    while (offsets.size() < count) {
        offsets.push_back(run.in.U16());
    }
    run.check.SetGlyphCount(id, count);
    GlyphShapes(run, base, offsets, run.in.Size());
}

void DefineFont2(TTagRun& run) {  // and DefineFont3
    const uint16_t id = Own(run);
    run.check.Defines(run.place, id, CharKind::Font);
    const uint8_t flags = run.in.U8();
    const bool hasLayout = flags & 0x80, wideOffsets = flags & 0x08, wideCodes = flags & 0x04;
    run.in.U8();  // language
    run.in.Skip(run.in.U8());
    const size_t count = run.in.U16();
    run.check.SetGlyphCount(id, count);
    if (count == 0 && run.in.Remaining() == 0) {
        return;
    }
    // Both the glyph offsets and the code table offset are counted from the start of the offset
    // table.
    const size_t base = run.in.Offset();
    auto offset = [&] { return wideOffsets ? run.in.U32() : uint32_t{run.in.U16()}; };
    std::vector<uint32_t> offsets;
    for (size_t i = 0; i < count; ++i) {
        offsets.push_back(offset());
    }
    // Stands after the last glyph offset and also marks where the last glyph ends.
    const uint32_t codeTable = offset();
    GlyphShapes(run, base, offsets, base + codeTable);
    run.in.SeekForward(base + codeTable);
    run.in.Skip(count * (wideCodes ? 2 : 1));
    if (!hasLayout) {
        return;
    }
    run.in.Skip(6 + count * 2);  // ascent, descent, leading, advances
    for (size_t i = 0; i < count; ++i) {
        CheckRect(run.in);
    }
    // A kerning record has two codes and a 16-bit adjustment: 2 + 2 + 2 bytes with wide codes, 1 +
    // 1 + 2 otherwise.
    run.in.Skip(size_t{run.in.U16()} * (wideCodes ? 6 : 4));
}

// Sets no glyph count, so texts that use this font skip the test of their glyph indices.
void DefineFont4(TTagRun& run) {
    Defines(run, CharKind::Font);
    run.in.U8();
    run.in.String();
    run.in.Rest();
}

void DefineFontInfo(TTagRun& run) {  // and DefineFontInfo2 (version 2)
    const uint16_t font = Own(run);
    run.check.Uses(run.place, font, CharNeed::Font);
    run.in.Skip(run.in.U8());
    const bool wideCodes = run.in.U8() & 0x01;
    if (run.place.version >= 2) {
        run.in.U8();  // language
    }
    // The codes fill the rest of the tag, so their size must match the font's glyph count: 10
    // glyphs need 20 bytes with wide codes, 10 without. With no known count the test is skipped.
    const size_t codes = run.in.Rest().size();
    const auto glyphs = run.check.GlyphCount(font);
    if (glyphs && codes != *glyphs * (wideCodes ? 2 : 1)) {
        run.check.Fault(run.place, std::to_string(codes) + " bytes of codes for the " +
                                       std::to_string(*glyphs) + " glyphs of font " +
                                       std::to_string(font));
    }
}

void DefineFontAlignZones(TTagRun& run) {
    const uint16_t font = Own(run);
    run.check.Uses(run.place, font, CharNeed::Font);
    run.in.U8();  // hint
    size_t zones = 0;
    while (run.in.Remaining() > 0) {
        // Each record is a count byte, 4 bytes for each of that many entries and a closing byte: a
        // count of 2 takes 1 + 8 + 1 = 10 bytes.
        run.in.Skip(size_t{run.in.U8()} * 4 + 1);
        ++zones;
    }
    const auto glyphs = run.check.GlyphCount(font);
    if (glyphs && zones != *glyphs) {
        run.check.Fault(run.place, std::to_string(zones) + " zones for the " +
                                       std::to_string(*glyphs) + " glyphs of font " +
                                       std::to_string(font));
    }
}

void DefineFontName(TTagRun& run) {
    UsesOwn(run, CharNeed::Font);
    run.in.String(), run.in.String();
}

// --- texts -------------------------------------------------------------------------------------

void GlyphEntries(TTagRun& run, unsigned glyphBits, unsigned advanceBits,
                  std::optional<uint16_t> font) {
    const unsigned count = run.in.U8();
    if (!font && count > 0) {
        run.check.Fault(run.place, "glyphs before any font is chosen");
    }
    // With a 64-bit size_t no 32-bit index reaches SIZE_MAX, so an unknown count or a missing font
    // raises no fault per glyph.
    const size_t glyphs = font ? run.check.GlyphCount(*font).value_or(SIZE_MAX) : SIZE_MAX;
    for (unsigned i = 0; i < count; ++i) {
        const uint32_t index = run.in.UB(glyphBits);
        run.in.SB(advanceBits);
        if (index >= glyphs) {
            run.check.Fault(run.place, "glyph " + std::to_string(index) + " of font " +
                                           std::to_string(*font) + ", which has " +
                                           std::to_string(glyphs));
        }
    }
    run.in.Align();
}

void DefineText(TTagRun& run) {  // and DefineText2 (version 2)
    Defines(run, CharKind::Text);
    CheckRect(run.in);
    CheckMatrix(run.in);
    const unsigned glyphBits = run.in.U8(), advanceBits = run.in.U8();
    // The cursor returns at most 32 bits, so wider fields are refused before the first entry is
    // read.
    if (glyphBits > 32 || advanceBits > 32) {
        run.check.Fault(run.place, "glyph bits " + std::to_string(glyphBits) + ", advance bits " +
                                       std::to_string(advanceBits));
        throw RecordUnreadable{};
    }
    // Lives outside the loop because a record without a font of its own goes on with the previous
    // one.
    std::optional<uint16_t> font;
    for (uint8_t flags = run.in.U8(); flags != 0; flags = run.in.U8()) {
        if ((flags & 0x80) == 0) {
            run.check.Fault(run.place, "text record of unknown type");
            throw RecordUnreadable{};
        }
        if (flags & 0x08) {
            font = run.in.U16();
            run.check.Uses(run.place, *font, CharNeed::Font);
        }
        if (flags & 0x04) {
            CheckColor(run.in, run.place.version >= 2);
        }
        // Two bytes each for the x offset, the y offset and the text height. The height depends on
        // the font flag but is stored after the colour and offsets, so it cannot be read along
        // with the font ID. Flags 0x8D skip 2 + 0 + 2 = 4 bytes.
        run.in.Skip(((flags & 0x01) ? 2 : 0) + ((flags & 0x02) ? 2 : 0) + ((flags & 0x08) ? 2 : 0));
        GlyphEntries(run, glyphBits, advanceBits, font);
    }
}

void DefineEditText(TTagRun& run) {
    Defines(run, CharKind::EditText);
    CheckRect(run.in);
    const uint8_t flags = run.in.U8(), more = run.in.U8();
    const bool hasFont = flags & 0x01, hasFontClass = more & 0x80;
    if (hasFont) {
        run.check.Uses(run.place, run.in.U16(), CharNeed::Font);
    }
    if (hasFontClass) {
        run.in.String();
    }
    if (hasFont || hasFontClass) {
        run.in.U16();  // height
    }
    // The text colour takes 4 bytes, the length limit 2 and the layout block 9; `flags` of 0x06
    // without a layout skips 6.
    run.in.Skip(((flags & 0x04) ? 4 : 0) + ((flags & 0x02) ? 2 : 0) + ((more & 0x20) ? 9 : 0));
    run.in.String();  // variable name
    if (flags & 0x80) {
        run.in.String();  // initial text
    }
}

void CsmTextSettings(TTagRun& run) {
    UsesOwn(run, CharNeed::TextField);
    run.in.Skip(10);
}

// --- sounds ------------------------------------------------------------------------------------

void DefineSound(TTagRun& run) {
    Defines(run, CharKind::Sound);
    run.in.U8();
    run.in.U32();
    run.in.Rest();
}

void StartSound(TTagRun& run) {
    UsesOwn(run, CharNeed::Sound);
    CheckSoundInfo(run.in);
}

// The sound is named by a string, so there is no ID to look up.
void StartSound2(TTagRun& run) {
    run.in.String();
    CheckSoundInfo(run.in);
}

void SoundStreamHead(TTagRun& run) {
    run.in.U8();
    // The codec is in the upper four bits, so 0x2F gives 2. Only then may a seek value follow, and
    // it is accepted as missing.
    const bool mp3 = (run.in.U8() >> 4) == 2;
    run.in.U16();
    if (mp3 && run.in.Remaining() >= 2) {
        run.in.U16();  // latency seek
    }
}

// --- placements and the timeline ---------------------------------------------------------------

void PlaceObject(TTagRun& run) {
    run.check.Uses(run.place, run.in.U16(), CharNeed::Placeable);
    run.in.U16();
    CheckMatrix(run.in);
    // No flag announces the colour transform; bytes left after the matrix are the only sign of it.
    if (run.in.Remaining() > 0) {
        CheckColorTransform(run.in, false);
    }
}

void ClipActions(TTagRun& run) {
    // Event flags are 32 bits wide from version 6 and 16 bits before. The wrong width would put
    // the end marker and the sizes out of step.
    const bool wide = run.swfVersion >= 6;
    auto events = [&] { return wide ? run.in.U32() : uint32_t{run.in.U16()}; };
    run.in.U16();
    events();
    // Each record is its flags, a 32-bit size and that many bytes, skipped unread. Zero flags end
    // the list.
    while (events() != 0) {
        run.in.Skip(run.in.U32());
    }
}

// PlaceObject2 (version 2) and PlaceObject3 (3) from the depth on.
void PlaceObjectFields(TTagRun& run, uint8_t flags, uint8_t more) {
    run.in.U16();  // depth
    // The class name is present under its own flag, or when the image flag comes with a character.
    if ((more & 0x08) || ((more & 0x10) && (flags & 0x02))) {
        run.in.String();  // class name
    }
    if (flags & 0x02) {
        run.check.Uses(run.place, run.in.U16(), CharNeed::Placeable);
    }
    if (flags & 0x04) {
        CheckMatrix(run.in);
    }
    if (flags & 0x08) {
        CheckColorTransform(run.in, true);
    }
    if (flags & 0x10) {
        run.in.U16();  // ratio
    }
    if (flags & 0x20) {
        run.in.String();  // name
    }
    if (flags & 0x40) {
        run.in.U16();  // clip depth
    }
    if (more & 0x01) {
        CheckFilterList(run.in, run.check, run.place);
    }
    // Blend mode, bitmap cache and visibility take one byte each, the background colour four:
    // `more` of 0x42 skips 5.
    run.in.Skip(((more & 0x02) ? 1 : 0) + ((more & 0x04) ? 1 : 0) + ((more & 0x20) ? 1 : 0) +
                ((more & 0x40) ? 4 : 0));
    if (flags & 0x80) {
        ClipActions(run);
    }
}

void PlaceObject2(TTagRun& run) {
    const uint8_t flags = run.in.U8();
    // The older tag has no second flags byte; 0 switches off everything that depends on it.
    PlaceObjectFields(run, flags, 0);
}

void PlaceObject3(TTagRun& run) {
    const uint8_t flags = run.in.U8();
    const uint8_t more = run.in.U8();
    PlaceObjectFields(run, flags, more);
}

void RemoveObject(TTagRun& run) {
    run.check.Uses(run.place, run.in.U16(), CharNeed::Any);
    run.in.U16();
}

void FrameLabel(TTagRun& run) {
    run.in.String();
    if (run.in.Remaining() > 0) {
        run.in.U8();  // named anchor
    }
}

void DoAction(TTagRun& run) {
    CheckActions(run.in, run.check, run.place);
}

void DoInitAction(TTagRun& run) {
    UsesOwn(run, CharNeed::Sprite);
    CheckActions(run.in, run.check, run.place);
}

void DefineSprite(TTagRun& run) {
    Defines(run, CharKind::Sprite);
    const uint16_t declared = run.in.U16();
    if (run.place.sprite) {  // a sprite in a sprite is a fault of its own; its tags are not walked
        run.in.Rest();
        return;
    }
    // The sprite's tags are read through this tag's own cursor, so they cannot run past its
    // length, and bytes after its End tag are left for CheckTagBody to report. Defines has set
    // `self`, which becomes the sprite named in the labels.
    const size_t frames = CheckTagList(run.in, run.check, run.place.self, run.swfVersion);
    if (frames != declared) {
        run.check.Fault(run.place, "declares " + std::to_string(declared) + " frames but shows " +
                                       std::to_string(frames));
    }
}

// --- assets and the rest -----------------------------------------------------------------------

void ExportList(TTagRun& run, bool mainTimelineAllowed) {
    const uint16_t count = run.in.U16();
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t id = run.in.U16();
        const std::string name = run.in.String();
        // In SymbolClass ID 0 stands for the main timeline and needs no definition; in
        // ExportAssets it is looked up like the others and found undefined.
        if (id != 0 || !mainTimelineAllowed) {
            run.check.Uses(run.place, id, CharNeed::Any);
        }
    }
}

void ExportAssets(TTagRun& run) {
    ExportList(run, false);
}
void SymbolClass(TTagRun& run) {
    ExportList(run, true);
}

void ImportAssets(TTagRun& run) {  // and ImportAssets2 (version 2)
    run.in.String();
    if (run.place.version >= 2) {
        run.in.U8(), run.in.U8();
    }
    const uint16_t count = run.in.U16();
    for (uint16_t i = 0; i < count; ++i) {
        // One tag can define several characters, so none becomes the tag's own; their kind,
        // Imported, fits every need.
        run.check.Defines(run.place, run.in.U16(), CharKind::Imported);
        run.in.String();
    }
}

void DefineScalingGrid(TTagRun& run) {
    UsesOwn(run, CharNeed::Placeable);
    CheckRect(run.in);
}

void DefineVideoStream(TTagRun& run) {
    Defines(run, CharKind::Video);
    run.in.Skip(8);
}

void VideoFrame(TTagRun& run) {
    UsesOwn(run, CharNeed::Video);
    run.in.U16();
    run.in.Rest();
}

void DefineBinaryData(TTagRun& run) {
    Defines(run, CharKind::Binary);
    run.in.U32();
    run.in.Rest();
}

void Fixed(TTagRun& run, size_t size) {
    run.in.Skip(size);
}
void ThreeBytes(TTagRun& run) {
    Fixed(run, 3);
}
void FourBytes(TTagRun& run) {
    Fixed(run, 4);
}
void OneString(TTagRun& run) {
    run.in.String();
}
void Debugger2(TTagRun& run) {
    run.in.U16();
    run.in.String();
}
void Protect(TTagRun& run) {
    run.in.Rest();
}

constexpr bool kSprite = true;
constexpr bool kMovie = false;

// Tells which codes are known, whether a sprite may hold them and how their bodies are read. The
// first row with a code wins, so a second one for the same code would have no effect. A version
// must fit the branches of the check beside it: DefineShape3 has 3 and so gets colours with alpha.
const TTagRule kRules[] = {
    {0, "End", kSprite, 1, Nothing},
    {1, "ShowFrame", kSprite, 1, Nothing},
    {2, "DefineShape", kMovie, 1, DefineShape},
    {4, "PlaceObject", kSprite, 1, PlaceObject},
    {5, "RemoveObject", kSprite, 1, RemoveObject},
    {6, "DefineBits", kMovie, 1, DefineBitsPlain},
    {7, "DefineButton", kMovie, 1, DefineButton},
    {8, "JPEGTables", kMovie, 1, Rest},
    {9, "SetBackgroundColor", kMovie, 1, ThreeBytes},
    {10, "DefineFont", kMovie, 1, DefineFont},
    {11, "DefineText", kMovie, 1, DefineText},
    {12, "DoAction", kSprite, 1, DoAction},
    {13, "DefineFontInfo", kMovie, 1, DefineFontInfo},
    {14, "DefineSound", kMovie, 1, DefineSound},
    {15, "StartSound", kSprite, 1, StartSound},
    {17, "DefineButtonSound", kMovie, 1, DefineButtonSound},
    {18, "SoundStreamHead", kSprite, 1, SoundStreamHead},
    {19, "SoundStreamBlock", kSprite, 1, Rest},
    {20, "DefineBitsLossless", kMovie, 1, DefineBitsLossless},
    {21, "DefineBitsJPEG2", kMovie, 2, DefineBitsPlain},
    {22, "DefineShape2", kMovie, 2, DefineShape},
    {23, "DefineButtonCxform", kMovie, 1, DefineButtonCxform},
    {24, "Protect", kMovie, 1, Protect},
    {26, "PlaceObject2", kSprite, 2, PlaceObject2},
    {28, "RemoveObject2", kSprite, 2, [](TTagRun& run) { run.in.U16(); }},
    {32, "DefineShape3", kMovie, 3, DefineShape},
    {33, "DefineText2", kMovie, 2, DefineText},
    {34, "DefineButton2", kMovie, 2, DefineButton2},
    {35, "DefineBitsJPEG3", kMovie, 3, DefineBitsWithAlpha},
    {36, "DefineBitsLossless2", kMovie, 2, DefineBitsLossless},
    {37, "DefineEditText", kMovie, 1, DefineEditText},
    {39, "DefineSprite", kMovie, 1, DefineSprite},
    {41, "ProductInfo", kMovie, 1, Rest},
    {43, "FrameLabel", kSprite, 1, FrameLabel},
    {45, "SoundStreamHead2", kSprite, 2, SoundStreamHead},
    {46, "DefineMorphShape", kMovie, 1, DefineMorphShape},
    {48, "DefineFont2", kMovie, 2, DefineFont2},
    {56, "ExportAssets", kMovie, 1, ExportAssets},
    {57, "ImportAssets", kMovie, 1, ImportAssets},
    {58, "EnableDebugger", kMovie, 1, Rest},
    {59, "DoInitAction", kMovie, 1, DoInitAction},
    {60, "DefineVideoStream", kMovie, 1, DefineVideoStream},
    {61, "VideoFrame", kSprite, 1, VideoFrame},
    {62, "DefineFontInfo2", kMovie, 2, DefineFontInfo},
    {63, "DebugID", kMovie, 1, Rest},
    {64, "EnableDebugger2", kMovie, 2, Debugger2},
    {65, "ScriptLimits", kMovie, 1, FourBytes},
    {66, "SetTabIndex", kMovie, 1, FourBytes},
    {69, "FileAttributes", kMovie, 1, FourBytes},
    {70, "PlaceObject3", kSprite, 3, PlaceObject3},
    {71, "ImportAssets2", kMovie, 2, ImportAssets},
    {73, "DefineFontAlignZones", kMovie, 1, DefineFontAlignZones},
    {74, "CSMTextSettings", kMovie, 1, CsmTextSettings},
    {75, "DefineFont3", kMovie, 3, DefineFont2},
    {76, "SymbolClass", kMovie, 1, SymbolClass},
    {77, "Metadata", kMovie, 1, OneString},
    {78, "DefineScalingGrid", kMovie, 1, DefineScalingGrid},
    {82, "DoABC", kMovie, 1, Rest},
    {83, "DefineShape4", kMovie, 4, DefineShape},
    {84, "DefineMorphShape2", kMovie, 2, DefineMorphShape},
    {86, "DefineSceneAndFrameLabelData", kMovie, 1, Rest},
    {87, "DefineBinaryData", kMovie, 1, DefineBinaryData},
    {88, "DefineFontName", kMovie, 1, DefineFontName},
    {89, "StartSound2", kSprite, 1, StartSound2},
    {90, "DefineBitsJPEG4", kMovie, 4, DefineBitsWithAlpha},
    {91, "DefineFont4", kMovie, 1, DefineFont4},
};

TTagRule RuleFor(uint16_t code) {
    auto it = std::find_if(std::begin(kRules), std::end(kRules),
                           [code](const TTagRule& rule) { return rule.code == code; });
    if (it != std::end(kRules)) {
        return *it;
    }
    // An unknown code is accepted with any content in the movie, but not in a sprite.
    return TTagRule{code, nullptr, false, 1, Rest};
}

std::string TagName(const TTagRule& rule) {
    return rule.name ? rule.name : "tag " + std::to_string(rule.code);
}

// Checks one tag's body; returns its place, now naming its own character.
TTagPlace CheckTagBody(const TTagRule& rule, std::span<const uint8_t> body, TTagRun& run) {
    TMovieBitCursor in(body);
    // A run of its own for the tag, with a cursor over just its body; `check` stays shared, and
    // the ID that the check function stores goes into this copy of the place.
    TTagRun tag{in, run.check, run.place, run.swfVersion};
    try {
        rule.check(tag);
        // Offset rounds a partly read byte up, so padding bits in the last byte do not count as
        // left over.
        if (in.Remaining() > 0) {
            tag.check.Fault(tag.place, std::to_string(in.Remaining()) +
                                           " bytes after the end of its fields (of " +
                                           std::to_string(body.size()) + ")");
        }
    } catch (const CursorPastEnd&) {
        tag.check.Fault(tag.place, "content ends before its declared length of " +
                                       std::to_string(body.size()) + " bytes");
    } catch (const RecordUnreadable&) {
    }
    // Returned after a failure as well, so the caller's own fault can name the character if its ID
    // was read. A RecordUnreadable adds no line here, because checks such as UnknownFill report
    // before they throw.
    return tag.place;
}

}  // namespace

size_t CheckTagList(TMovieBitCursor& in, TMovieCheck& check, std::optional<uint16_t> sprite,
                    int swfVersion) {
    const std::string where = sprite ? "sprite " + std::to_string(*sprite) : "the movie";
    size_t frames = 0;
    for (;;) {
        if (in.Remaining() == 0) {
            check.FaultText(where + ": ends without an End tag");
            return frames;
        }
        uint16_t code = 0;
        uint32_t length = 0;
        try {
            const uint16_t head = in.U16();
            // The code has the upper 10 bits and the length the lower 6: 0x0243 is code 9 with 3
            // bytes. A length of 63 means that the real one follows in 32 bits.
            code = head >> 6;
            length = head & 0x3F;
            if (length == 0x3F) {
                length = in.U32();
            }
        } catch (const CursorPastEnd&) {
            check.FaultText(where + ": a tag header is cut short at its end");
            return frames;
        }
        const TTagRule rule = RuleFor(code);
        TTagPlace place{TagName(rule), std::nullopt, sprite, rule.version};
        // Tested before Take so that the fault can name the tag. The rest is consumed because no
        // next header can be found, and a surrounding sprite then has no bytes left over to report
        // as well.
        if (length > in.Remaining()) {
            check.Fault(place, "content ends before its declared length of " +
                                   std::to_string(length) + " bytes (" +
                                   std::to_string(in.Remaining()) + " left)");
            in.Rest();
            return frames;
        }
        TTagRun run{in, check, place, swfVersion};
        // Take moves this cursor by the declared length whatever the check makes of the body, so
        // one broken tag does not disturb those after it. The new `place` holds the character's ID
        // for the sprite fault below.
        place = CheckTagBody(rule, in.Take(length), run);
        if (sprite && !rule.inSprite) {
            check.Fault(place, "may not stand in a sprite");
        }
        if (code == 1) {
            ++frames;
        } else if (code == 0) {
            return frames;
        }
    }
}

}  // namespace brv::test
