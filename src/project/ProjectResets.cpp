/*
 * Puts a fixed set of values into a project's controls, working through a constant table from top
 * to bottom. The small builder functions fill the table at compile time; an entry stands for one
 * control or, through '#', for a numbered family. ApplyLoadResets expands each entry's number
 * range, ResetValue turns the entry and the number into a control value, and the control table
 * maps the finished name to the index under which the value is stored. The values overwrite
 * whatever the controls held, so this has to run before values from a file are stored.
 */
#include "project/ProjectResets.h"

#include <array>
#include <string_view>

#include "project/DefaultTexts.h"
#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {
namespace {

// The kind decides which other fields of an entry count. Integer uses Number and Text uses the
// string, while PageText and ButtonMemo compute their text from the running number. On, Off and
// EmptyList need nothing further.
enum class TResetKind { Integer, On, Off, Text, PageText, ButtonMemo, EmptyList };

// First and Last are both 0 by default, so an entry without a range still gets exactly one pass,
// with the number 0. Its name holds no '#', so that 0 appears nowhere. Name and Text are views and
// need storage that outlives the table, which string literals have.
struct TReset {
    std::string_view Name;  // '#' stands for each number First to Last
    TResetKind Kind = TResetKind::Integer;
    int32_t Number = 0;
    std::string_view Text;
    int First = 0;
    int Last = 0;
};

// Base of the other builders. Used directly for the kinds that carry neither a number nor a text
// of their own.
constexpr TReset Reset(std::string_view name, TResetKind kind) {
    TReset reset;
    reset.Name = name;
    reset.Kind = kind;
    return reset;
}
constexpr TReset Int(std::string_view name, int32_t value) {
    TReset reset = Reset(name, TResetKind::Integer);
    reset.Number = value;
    return reset;
}
constexpr TReset On(std::string_view name) {
    return Reset(name, TResetKind::On);
}
constexpr TReset Off(std::string_view name) {
    return Reset(name, TResetKind::Off);
}
constexpr TReset Txt(std::string_view name, std::string_view text) {
    TReset reset = Reset(name, TResetKind::Text);
    reset.Text = text;
    return reset;
}
// Wraps the result of another builder and adds the number range, both ends included. The same
// number goes into the name and the text: with "ButtonLocalwebpagetitle#", "Your Page#", 2 and 7,
// the controls 2 to 7 get "Your Page2" to "Your Page7".
constexpr TReset Each(TReset reset, int first, int last) {
    reset.First = first;
    reset.Last = last;
    return reset;
}

// Packs a colour with red in the lowest byte, the layout of a Windows COLORREF. Each part must lie
// in 0 to 255, or it would spill into its neighbour. Rgb(128, 128, 128) gives 0x808080, which is
// 8421504.
constexpr int32_t Rgb(int r, int g, int b) {
    return r | g << 8 | b << 16;
}

// In the order a load applies them: within a radio group the later "on" wins.
constexpr auto kResets = std::to_array<TReset>({
    // TSWFOptionForm
    On("FlashVersion6"),
    Off("staticimageTransparent"),
    Txt("StaticImageText", "None"),
    Int("staticimagex", 0),
    Int("staticimagey", 0),
    Int("preloadindex", 0),
    Int("MouseASindex", 0),
    Int("photoquality", 75),
    Txt("bgsound", "None"),
    Int("bgsoundoption", 0),
    // Thtmltopiceditform
    On("HTMLTopicbgeffect1"),
    Txt("ButtonLocalwebpagetitle1", "Your Homepage"),
    Each(Txt("ButtonLocalwebpagetitle#", "Your Page#"), 2, 7),
    Int("htmltopiccolor", Rgb(0, 0, 0)),
    Int("htmltopicshadowcolor", Rgb(190, 190, 190)),
    Each(Reset("HTMLMemoXML#", TResetKind::PageText), 1, 7),
    // Tbuttonform
    Int("buttonmemoeffect", 0),
    Each(Int("buttonmemoeffect#", 0), 2, 7),
    Txt("BottonLocalWebpageLink1", "home.html"),
    Each(Txt("BottonLocalWebpageLink#", "page#.html"), 2, 7),
    Each(Off("buttoncreatewebpagecheckbox#"), 1, 7),
    Each(Txt("buttonimage#", "None"), 1, 7),
    Int("buttonimagex", 10),
    Int("buttonimagey", 10),
    Int("buttonimagewidth", 100),
    Int("buttonimageheight", 100),
    Int("buttonmemopanelcolor", Rgb(128, 128, 128)),
    Each(Reset("buttonmemo#", TResetKind::ButtonMemo), 1, 6),
    Each(Int("buttonindex#", 0), 1, 8),
    Int("buttonimagebordereffect", 2),
    Int("buttonimageshape", 0),
    On("buttonimageroundrect"),
    Each(Txt("buttontext#", ""), 1, 8),
    Txt("buttonmouseoversound", "dee.wav"),
    Each(On("buttonlinkcheckbox#"), 1, 6),
    Each(Off("buttonmemocheckbox#"), 1, 6),
    Each(Int("buttonmemoon#", 0), 1, 7),
    Int("buttontextstep", 5),
    Int("buttontextHV", 0),
    Int("buttontextposition", 0),
    // TForm1
    Int("HtmlTemplateid", 1),
    Each(Off("htmleditorpage#"), 1, 7),
    On("selectlayerenabled"),
    Int("displayzoom", 1),
    // Tstaticmemoform
    Off("StaticMemohtml"),
    Each(Int("staticmemowidth#", 0), 1, 5),
    Each(Int("staticmemoheight#", 0), 1, 5),
    Each(Txt("staticmemoedit#", ""), 1, 5),
    Each(Int("staticmemoposx#", 10), 1, 5),
    Each(Int("staticmemoposy#", 10), 1, 5),
    // Tbuttonmemoform
    Off("buttonmemohtml"),
    Int("buttonmemopanelwidth", 10),
    Int("buttonmemopanelheight", 10),
    // Tdynamictextform: "Water Wave" ends up selected, as it shares the group of "None"
    On("letternone"),
    Off("Letterblur"),
    Off("letterlinerotation"),
    Off("lettershadowpanel"),
    Int("lettershadowcolor", Rgb(128, 128, 128)),
    On("LetterWaterwave"),
    Int("TextDisplayType", 0),
    Int("LineSpace", 0),
    // Tslideshowform: gallerythumbwidth 1 is a marker (see the load rules)
    Int("gallerythumbwidth", 1),
    Off("bordernail"),
    Off("thumbenabled"),
    On("Bordershadow"),
    Int("thumbshape", 0),
    Int("photoborderindex", 2),
    Off("thumbrandomr"),
    Reset("photogallerygrid", TResetKind::EmptyList),
    Int("slideshoweffect", 1),
    Int("photox", 0),
    Int("photoy", 0),
    Int("photodelay", 2),
    On("photoautoplay"),
    Int("photowidth", 150),
    Int("photoheight", 120),
    Int("photoposition", 1),
    On("thumbcorp"),
    // Tstatictextform
    Int("DescriptionShadowColor", Rgb(128, 128, 128)),
    Each(Off("Description#shadow"), 1, 5),
    // TMovieClipform
    Int("PageEffectID3", 0),
});

// The C++ type of each returned expression selects what the control value holds: int32_t, bool,
// string or item list. An entry's kind therefore has to match the type of the control it names.
TControlValue ResetValue(const TReset& reset, int number) {
    switch (reset.Kind) {
        case TResetKind::Integer:
            return reset.Number;
        case TResetKind::On:
            return true;
        case TResetKind::Off:
            return false;
        case TResetKind::Text:
            // The text goes through the same '#' replacement as the name, so "page#.html" with 3
            // becomes "page3.html". A literal '#' cannot be stored through this kind.
            return WithNumber(reset.Text, number);
        case TResetKind::PageText:
            return DefaultPageText(number);
        case TResetKind::ButtonMemo:
            return DefaultButtonMemo(number);
        case TResetKind::EmptyList:
            return TItemList{};
    }
    // Reached only for a value outside the enumeration; it gives every path a return value.
    return reset.Number;
}

}  // namespace

void ApplyLoadResets(TProject& project) {
    const TControlTable& table = project.Controls();
    for (const TReset& reset : kResets) {
        // The upper bound is included: a range of 2 to 7 makes six passes, and the default range
        // of 0 to 0 makes one.
        for (int n = reset.First; n <= reset.Last; ++n) {
            project.SetValue(table.IndexOf(WithNumber(reset.Name, n)), ResetValue(reset, n));
        }
    }
}

}  // namespace brv
