// Imported fonts get a random numeric prefix on every write, in their names and in the font faces
// of imported HTML text, so that two imports of one movie never share a font name.
#include <gtest/gtest.h>

#include <string>

#include "ImportTestMovies.h"
#include "flash/FlashExternalMovie.h"
#include "flash/FlashMovie.h"
#include "flash/HtmlFontFacePrefix.h"
#include "swf/SwfError.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv {
namespace {

TEST(PrefixHtmlFontFaces, PrefixesEveryFaceValue) {
    struct Case {
        const char* html;
        const char* expected;
    };
    const Case cases[] = {
        {R"(<font face="Arial">x</font>)", R"(<font face="4711Arial">x</font>)"},
        {"<font face='Arial'>x</font>", "<font face='4711Arial'>x</font>"},
        {R"(<FONT FACE="Arial">x</FONT>)", R"(<FONT FACE="4711Arial">x</FONT>)"},
        {R"(<font face="A">x</font><font face='B'>y</font>)",
         R"(<font face="4711A">x</font><font face='4711B'>y</font>)"},
        // Only the same quote closes the value.
        {R"(<font face="Ar'ial" size='2'>x</font>)",
         R"(<font face="4711Ar'ial" size='2'>x</font>)"},
        // The letters count inside any word, and the next quote opens the value.
        {R"(surface <b class="x">)", R"(surface <b class="4711x">)"},
        // The last character is never scanned.
        {R"(face=")", R"(face=")"},
        {"no fonts here", "no fonts here"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrefixHtmlFontFaces(c.html, "4711"), c.expected) << c.html;
    }
}

struct WrittenFonts {
    std::string font2Name;
    std::string fontInfoName;
    std::string html;
};

// The host made and read back: the names and HTML text the imported tags were written with.
WrittenFonts MakeAndRead(TFlashMovie& host) {
    std::vector<uint8_t> bytes = test::SavedMovie(host);
    TSWFStreamReader reader(bytes);
    reader.ReadBody();
    WrittenFonts written;
    for (const TSWFTagInfo& record : reader.TagList) {
        if (const auto* font = dynamic_cast<const TSWFDefineFont2*>(record.TagObject)) {
            written.font2Name = font->FontName;
        } else if (const auto* info = dynamic_cast<const TSWFDefineFontInfo*>(record.TagObject)) {
            written.fontInfoName = info->FontName;
        } else if (const auto* edit = dynamic_cast<const TSWFDefineEditText*>(record.TagObject)) {
            written.html = edit->InitialText.value_or("");
        }
    }
    return written;
}

TEST(ImportFontNames, EveryWriteDrawsOnePrefixForAllFonts) {
    TFlashMovie host(0, 0, 2000, 1600, 12);
    uint32_t draw = 4711;
    int draws = 0;
    host.Random = [&] {
        ++draws;
        return draw;
    };
    host.ImportMovieStream(test::FontMovie(), kImportSprite, true);

    WrittenFonts first = MakeAndRead(host);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(first.font2Name, "4711Arial");
    EXPECT_EQ(first.fontInfoName, "4711Arial");
    EXPECT_EQ(first.html, R"(<p><font face="4711Arial" size="12">Hi</font></p>)");

    // A new write starts from the imported names; the number is taken below 65535.
    draw = 65535 + 42;
    WrittenFonts second = MakeAndRead(host);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(second.font2Name, "42Arial");
    EXPECT_EQ(second.fontInfoName, "42Arial");
    EXPECT_EQ(second.html, R"(<p><font face="42Arial" size="12">Hi</font></p>)");
}

TEST(ImportFontNames, RenamingOffKeepsTheNames) {
    TFlashMovie host(0, 0, 2000, 1600, 12);  // no random source is needed then
    host.ImportMovieStream(test::FontMovie(), kImportSprite, true)->RenameFontName = false;
    WrittenFonts written = MakeAndRead(host);
    EXPECT_EQ(written.font2Name, "Arial");
    EXPECT_EQ(written.fontInfoName, "Arial");
    EXPECT_EQ(written.html, test::kHtmlWithFace);
}

TEST(ImportFontNames, RenamingWithoutRandomSourceFails) {
    TFlashMovie host(0, 0, 2000, 1600, 12);
    host.ImportMovieStream(test::FontMovie(), kImportSprite, true);
    EXPECT_THROW(host.MakeData(), SwfError);
}

}  // namespace
}  // namespace brv
