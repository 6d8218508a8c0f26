// The rows of the project control table, dialog by dialog. Within a dialog the record controls
// come in the order in which the project file writes them; a family block repeats its rows once
// for each of its numbers, in the order given, with '#' in names, texts and groups replaced by
// the number.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "project/ControlTable.h"
#include "project/DefaultTexts.h"
#include "project/ProductSettings.h"
#include "project/TextFunctions.h"

namespace brv {
namespace {

using K = TControlKind;
using S = TControlStorage;

// Windows colour values: red in the lowest byte, then green, then blue.
constexpr int32_t Rgb(int r, int g, int b) {
    // Shifts bind tighter than "|", so each part moves to its own byte before the three are
    // merged. Each part must lie in 0 to 255, or it would spill into the next colour's byte.
    // Rgb(0, 0, 255) gives 255 << 16 = 16711680.
    return r | g << 8 | b << 16;
}
constexpr int32_t kBlack = Rgb(0, 0, 0);
constexpr int32_t kWhite = Rgb(255, 255, 255);
constexpr int32_t kSilver = Rgb(192, 192, 192);
constexpr int32_t kGray = Rgb(128, 128, 128);
constexpr int32_t kRed = Rgb(255, 0, 0);
constexpr int32_t kBlue = Rgb(0, 0, 255);
constexpr int32_t kAzure = 16744448;
// The system's button-shadow colour: a system colour, stored as a negative value.
constexpr int32_t kButtonShadow = static_cast<int32_t>(0x80000010u);

// Tells DefaultValue where a text default comes from: the row's own fields, or a call to
// DefaultPageText with the family number. Only the Text and Memo kinds look at it.
enum class TDefaultRule { Literal, PageText };

// Compile-time template for one control, or for a whole numbered family. It owns nothing: names,
// texts and per-number defaults are views of literals and constant arrays. Number and Text change
// meaning with Kind, so DefaultValue must read them by kind.
struct TRow {
    std::string_view Name;
    TControlKind Kind = K::Number;
    TControlStorage Storage = S::Record;
    int32_t Number = 0;     // default of n, i, c and b (1: on); a font's size
    std::string_view Text;  // default of t and memo texts; a font's name
    int32_t Min = 0;
    int32_t Max = 0;
    std::string_view Group;
    // When not empty, this replaces Number. It needs an entry for the highest number its block
    // uses, because the lookup does not check the index.
    std::span<const int32_t> PerNumber;         // family defaults, by number - 1
    std::span<const std::string_view> PerText;  // family default texts, by number - 1
    TDefaultRule Rule = TDefaultRule::Literal;
    bool Bold = false;
};

// Starts a row of the given kind; the builders below fill in what their kind needs.
constexpr TRow Row(std::string_view name, TControlKind kind, TControlStorage storage,
                   int32_t number) {
    TRow row;
    row.Name = name;
    row.Kind = kind;
    row.Storage = storage;
    row.Number = number;
    return row;
}
// The range is only recorded here for the table's users. Nothing checks that the default lies
// within it.
constexpr TRow Spin(std::string_view name, int32_t min, int32_t max, int32_t def) {
    TRow row = Row(name, K::Number, S::Record, def);
    row.Min = min;
    row.Max = max;
    return row;
}
constexpr TRow Check(std::string_view name, bool on) {
    return Row(name, K::Bool, S::Record, on ? 1 : 0);
}
// A '#' in the group decides how far the buttons exclude each other. "buttonaction#" gives every
// button number a group of its own, such as buttonaction3, while "htmltopicbgeffect" puts the
// whole family in one group.
constexpr TRow Radio(std::string_view name, std::string_view group, bool on) {
    TRow row = Row(name, K::Bool, S::Record, on ? 1 : 0);
    row.Group = group;
    return row;
}
// Takes the number of items, not the last index, and also allows -1 for no selection.
// List("displayzoom", 5, 1) gives the range -1 to 4 with the second item selected.
constexpr TRow List(std::string_view name, int32_t items, int32_t def) {
    TRow row = Row(name, K::Index, S::Record, def);
    row.Min = -1;
    row.Max = items - 1;
    return row;
}
constexpr TRow Colour(std::string_view name, int32_t def) {
    return Row(name, K::Color, S::Record, def);
}
constexpr TRow Edit(std::string_view name, std::string_view def) {
    TRow row = Row(name, K::Text, S::Record, 0);
    row.Text = def;
    return row;
}
constexpr TRow MemoText(std::string_view name, std::string_view def) {
    TRow row = Row(name, K::Memo, S::Section, 0);
    row.Text = def;
    return row;
}
// The sizes in points that the font dialog offers; a loaded size is held to them.
constexpr int32_t kMinFontSize = 1;
constexpr int32_t kMaxFontSize = 1638;

// The size travels in Number and the face in Text. Italic has no parameter, since DefaultValue
// sets it to false for every font.
constexpr TRow FontButton(std::string_view name, std::string_view face, int32_t size, bool bold) {
    TRow row = Row(name, K::Font, S::Section, size);
    row.Text = face;
    row.Bold = bold;
    row.Min = kMinFontSize;
    row.Max = kMaxFontSize;
    return row;
}
constexpr TRow Lines(std::string_view name) {
    return Row(name, K::ItemList, S::Section, 0);
}
constexpr TRow PictureBox(std::string_view name) {
    return Row(name, K::Picture, S::None, 0);
}
// Wraps the result of another builder, so it must be applied after the builder has chosen its own
// storage. Kind, default and range stay as they were.
constexpr TRow Unsaved(TRow row) {
    row.Storage = S::None;
    return row;
}
// Gives each number of a family its own default, which overrides the one passed to the inner
// builder. Only a view is kept, so the array must outlive the table's expansion. The array's
// element type picks between this overload and the one for texts.
constexpr TRow ByNumber(TRow row, std::span<const int32_t> defaults) {
    row.PerNumber = defaults;
    return row;
}
constexpr TRow ByNumber(TRow row, std::span<const std::string_view> defaults) {
    row.PerText = defaults;
    return row;
}
// Leaves the row's text unused: each number's default is built by DefaultPageText instead, so the
// row must sit in a block whose numbers are valid pages, 1 to 7.
constexpr TRow PageTexts(TRow row) {
    row.Rule = TDefaultRule::PageText;
    return row;
}

// A run of rows that is expanded together. A dialog needs several blocks when some of its rows are
// numbered and others not, or when its families run through their numbers in different orders.
struct TBlock {
    std::string_view Dialog;
    std::span<const TRow> Rows;
    std::span<const int> Numbers = {};  // empty: the rows as written
};

constexpr std::array kOneToFive = {1, 2, 3, 4, 5};
// Descending lists are needed because some families are kept from the highest number down. The
// number, not the position in this list, selects a default, so turning the order round does not
// mix up the defaults.
constexpr std::array kFiveToOne = {5, 4, 3, 2, 1};
constexpr std::array kOneToSeven = {1, 2, 3, 4, 5, 6, 7};
constexpr std::array kTwoToSeven = {2, 3, 4, 5, 6, 7};

// ---- TForm1 (the main window)
constexpr std::array kForm1 = {
    List("displayzoom", 5, 1),
    Unsaved(List("HtmlTemplateid", 35, 0)),
    Unsaved(Check("selectlayerenabled", true)),
    Unsaved(Check("selectcomponent", false)),
};
// The group has no '#', so all seven buttons exclude each other. None of them is on by default.
constexpr std::array kForm1Pages = {Unsaved(Radio("htmleditorpage#", "htmleditorpage", false))};

// ---- Thtmltopiceditform (web page topics)
constexpr std::array kTopicColors = {
    Colour("htmltopiccolor", kRed),
    Colour("htmltopicshadowcolor", kSilver),
};
// Entry 11 belongs to number 12, so HTMLTopicbgeffect12 is the one button of its group that starts
// on.
constexpr std::array<int32_t, 12> kEffect12On = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array kOneToTwelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::array kTopicEffects = {
    ByNumber(Radio("HTMLTopicbgeffect#", "htmltopicbgeffect", false), kEffect12On)};
constexpr std::array<std::string_view, 7> kPageTitles = {
    "Your Homepage", "Your Page2", "Your Page3", "Your Page4",
    "Your Page5",    "Your Page6", "Your Page7"};
constexpr std::array kSevenToOne = {7, 6, 5, 4, 3, 2, 1};
// The empty text is only a placeholder that kPageTitles overrides. The block counts from 7 down,
// so the first row made is ButtonLocalwebpagetitle7 with kPageTitles[6], "Your Page7".
constexpr std::array kPageTitleRows = {ByNumber(Edit("ButtonLocalwebpagetitle#", ""), kPageTitles)};
constexpr std::array kTopicFont = {FontButton("HTMLTopic1Font", "Arial", 12, false)};
// Seven memos, each starting with the five topic and memo pairs of its own page.
constexpr std::array kPageTextRows = {PageTexts(MemoText("HTMLMemoXML#", ""))};

// ---- Tpagememoform (the page memo dialog: one page text's titles and memos, never saved)
constexpr std::array kPageMemoFields = {
    Unsaved(Edit("topic1", "")),    Unsaved(MemoText("memo1", "")), Unsaved(Edit("topic2", "")),
    Unsaved(MemoText("memo2", "")), Unsaved(Edit("topic3", "")),    Unsaved(MemoText("memo3", "")),
    Unsaved(Edit("topic4", "")),    Unsaved(MemoText("memo4", "")), Unsaved(Edit("Topic5", "")),
    Unsaved(MemoText("Memo5", "")),
};

// ---- Tslideshowform (slideshow and album thumbnails)
constexpr std::array kSlideshow = {
    Check("thumbroundrect", true),
    Colour("photobordercolor", kBlue),
    Check("Bordershadow", true),
    List("thumbshape", 5, -1),
    Check("bordernail", true),
    List("photoborderindex", 14, 0),
    Spin("galleryx", 0, 2000, 0),
    Spin("galleryy", 0, 2000, 0),
    Spin("galleryrow", 1, 20, 1),
    Spin("gallerycol", 1, 20, 1),
    Spin("galleryspace", -1000, 1000, 10),
    Check("thumbenabled", false),
    Check("thumbrandomr", false),
    Spin("gallerythumbwidth", 1, 100, 50),
    Spin("gallerythumbscale", 1, 100, 15),
    Spin("photox", 0, 2000, 0),
    Spin("photoy", 0, 2000, 0),
    Spin("photodelay", 1, 200, 2),
    List("slideshoweffect", 8, -1),
    Check("photoautoplay", true),
    Spin("photowidth", 10, 2000, 150),
    Spin("photoheight", 10, 2000, 120),
    Check("thumbcorp", true),
    List("photoposition", 2, 1),
    Lines("photogallerygrid"),
    Unsaved(FontButton("thumbfont", "MS Sans Serif", 8, false)),
};

// ---- Tstaticmemoform (static memos); the file keeps memo 1 last
constexpr std::array kStaticMemoOrder = {2, 3, 4, 5, 1};
// All six rows are written for one memo before the next begins: the x position to the height of
// memo 2, then those of memos 3, 4, 5 and finally 1, which makes 30 controls.
constexpr std::array kStaticMemoRows = {
    Spin("staticmemoposx#", 0, 1000, 10),   Spin("staticmemoposy#", 0, 1000, 20),
    Colour("staticmemofontcolor#", kBlack), Check("staticmemoshadow#", false),
    Spin("staticmemowidth#", 0, 1000, 10),  Spin("staticmemoheight#", 0, 1000, 20),
};
// Settings that apply to the memos together have no number, so they need a block of their own.
// Inside the numbered block they would be repeated and the table would reject the duplicate names.
constexpr std::array kStaticMemoShared = {
    Colour("staticmemoshadowcolor", kSilver),
    Check("StaticMemohtml", false),
    FontButton("staticmemofont", "Arial", 10, false),
};
// Memo texts are kept as sections, not records, so they can run from 1 to 5 without regard to the
// record order above.
constexpr std::array kStaticMemoTexts = {MemoText("staticmemoedit#", "")};

// ---- TMovieClipform (movie clips MC1 to MC3); the file keeps slot 3, slot 2, then slot 1
constexpr std::array kSlotsThreeTwo = {3, 2};
// Here Y comes before X, while slot 1 has X first. The order of rows is the order of the records,
// so the two lists must not be made alike.
constexpr std::array kMovieClipSlotRows = {
    Spin("PageBackGroundScalewidth#", 5, 5000, 100),
    Spin("PageBackGroundPosY#", -1000, 1000, 0),
    Spin("PageBackGroundPosX#", -1000, 1000, 0),
    List("PageEffectID#", 610, 0),
};
// Slot 1 cannot share the rows above: its names carry no number, its fields come in another order
// and its effect list has 632 items instead of 610.
constexpr std::array kMovieClipSlot1 = {
    Spin("PageBackGroundPosX", -1000, 1000, 0),
    Spin("PageBackGroundPosY", -1000, 1000, 0),
    Spin("PageBackGroundScalewidth", 5, 5000, 100),
    List("PageEffectID", 632, 0),
};

// ---- Tbuttonform (navigation buttons, memos and the memo picture)
constexpr std::array kButton8 = {
    Edit("buttontext8", "Link8"),
    List("buttonindex8", 82, 0),
};
// Button 1 is spelled out because it differs from the family: its effect list is named without a
// number and has 70 items instead of 47, and its local page is "Index.html". The group name
// carries its 1 literally, since this block has no numbers to fill in.
constexpr std::array kButton1 = {
    Edit("buttontext1", "Link1"),
    List("buttonindex1", 82, 0),
    Edit("buttonurl1", kProductWebAddress),
    List("buttontarget1", 4, 0),
    List("buttonmemoon1", 2, 0),
    List("buttonmemoeffect", 70, 0),
    Edit("buttonimage1", "None"),
    Edit("BottonLocalWebpageLink1", "Index.html"),
    Edit("ButtonLocalwebpagetemplate1", "_Default"),
    Radio("buttoncreatewebpagecheckbox1", "buttonaction1", false),
    Radio("buttonlinkcheckbox1", "buttonaction1", true),
    Radio("buttonmemocheckbox1", "buttonaction1", false),
};
// The '#' is replaced in default texts as well as in names. For number 2, buttontext2 starts as
// "Link2" and BottonLocalWebpageLink2 as "page2.html". A default text that needs a literal '#'
// therefore cannot be written here.
constexpr std::array kButtonN = {
    Edit("buttontext#", "Link#"),
    List("buttonindex#", 82, 0),
    Edit("buttonurl#", kProductWebAddress),
    List("buttontarget#", 4, 0),
    List("buttonmemoon#", 2, 0),
    List("buttonmemoeffect#", 47, 0),
    Edit("buttonimage#", "None"),
    Edit("BottonLocalWebpageLink#", "page#.html"),
    Edit("ButtonLocalwebpagetemplate#", "_Default"),
    Radio("buttoncreatewebpagecheckbox#", "buttonaction#", false),
    Radio("buttonlinkcheckbox#", "buttonaction#", true),
    Radio("buttonmemocheckbox#", "buttonaction#", false),
};
// The 1 in buttonx1, buttony1 and buttonzoom1 is part of a fixed name. These rows occur once and
// must stay out of the numbered blocks.
constexpr std::array kButtonShared = {
    Check("buttonimageBordershadow", true),
    Colour("buttonimagebordercolor", kBlue),
    Check("buttonimageroundrect", true),
    List("buttonimageshape", 5, -1),
    List("buttonimagebordereffect", 9, 0),
    Spin("buttonimagewidth", 20, 1000, 100),
    Spin("buttonimageheight", 20, 1000, 100),
    Check("buttonimagecrop", true),
    Spin("buttonimagex", 0, 1000, 10),
    Spin("buttonimagey", 0, 1000, 10),
    Colour("buttonfontcolor", kWhite),
    Edit("buttonmouseoversound", "dee.wav"),
    Spin("buttontextstep", -1000, 1000, 10),
    List("buttontextHV", 2, 0),
    Spin("buttonx1", 0, 1000, 10),
    Spin("buttony1", 0, 1000, 10),
    Spin("buttonzoom1", 10, 500, 100),
    FontButton("buttonfont", "Arial", 10, false),
    FontButton("buttonmemofont", "Arial", 10, false),
    Unsaved(Colour("buttonmemofontcolor", kRed)),
    Unsaved(Colour("buttonmemopanelcolor", kButtonShadow)),
    Unsaved(List("buttontextposition", 4, 0)),
};
constexpr std::array<std::string_view, 7> kButtonMemoDefaults = {
    "Button1 Memo", "Button2 Memo", "Button3 Memo",     "Button4 Memo",
    "Button5 Memo", "Button6 Memo", "Button7 MouseOver"};
// Number 7 differs from the pattern of the others, which is why the defaults are a list and not
// one text with '#'.
constexpr std::array kButtonMemoRows = {ByNumber(MemoText("buttonmemo#", ""), kButtonMemoDefaults)};

// ---- Tbuttonmemoform (the memo box shared by all button memos)
constexpr std::array kButtonMemoBox = {
    Spin("buttonmemoposx", 0, 1000, 10),
    Spin("buttonmemoposy", 0, 1000, 10),
    Spin("buttonmemopanelheight", 20, 1000, 20),
    Spin("buttonmemopanelwidth", 20, 1000, 20),
    Check("buttonmemohtml", false),
};

// ---- Tstatictextform (static texts 1 to 5)
constexpr std::array<int32_t, 5> kDescriptionPosX = {10, 10, 250, 250, 250};
constexpr std::array<int32_t, 5> kDescriptionPosY = {20, 30, 160, 170, 180};
// The static text records go property by property, not text by text, and the direction changes
// between properties. So each property below gets its own one-row array and its own block.
constexpr std::array kDescriptionShadowColor = {Colour("DescriptionShadowColor", kSilver)};
constexpr std::array kDescriptionEdits = {Edit("Description#edit", "")};
// The 0 is overridden by the list. Counting from 5 down, the first row is Description5PosY with
// kDescriptionPosY[4] = 180 and the last is Description1PosY with 20.
constexpr std::array kDescriptionPosYRows = {
    ByNumber(Spin("Description#PosY", 0, 1000, 0), kDescriptionPosY)};
constexpr std::array kDescriptionColors = {Colour("Description#color", kSilver)};
constexpr std::array kDescriptionShadows = {Check("Description#shadow", false)};
constexpr std::array kDescriptionPosXRows = {
    ByNumber(Spin("Description#PosX", 0, 1000, 0), kDescriptionPosX)};
constexpr std::array kDescriptionFont = {
    FontButton("Description1Font", "Arial", 10, false),
    Unsaved(Colour("DescriptionColor", kBlack)),
};

// ---- Tdynamictextform (animated text)
constexpr std::array kAnimatedText = {
    List("TextEffectID", 11, 0),
    List("PageQuality", 4, 1),
    Radio("letternone", "holdeffect", true),
    Radio("LetterWaterwave", "holdeffect", false),
    Radio("Letterblur", "holdeffect", false),
    Radio("letterlaser", "holdeffect", false),
    Check("letterlinerotation", false),
    List("TextDisplayType", 2, 0),
    List("TextHorz", 3, 2),
    Spin("letterSpace", -1000, 1000, 0),
    Spin("LineSpace", -1000, 1000, 0),
    Spin("TextPosX", 0, 1000, 0),
    Spin("TextPosY", 0, 1000, 50),
    Check("lettershadowpanel", false),
    Colour("lettershadowcolor", kSilver),
    Spin("suiSpinEdit9", 1200, 20000, 2500),
    Spin("PageDelayTime", 1200, 20000, 2500),
    MemoText("InputText", ""),
};

// ---- TSWFOptionForm (movie options, background, mouse effect, preloader, sound, static image)
constexpr std::array kMovieOptions = {
    Spin("SWFWidth", 10, 1000, 550),
    Spin("SWFHeight", 10, 1000, 400),
    Spin("SpeedFPS", 4, 40, 12),
    Check("CBCompr", true),
    Check("cbProtect", false),
    Spin("photoquality", 10, 100, 10),
    Radio("FlashVersion7", "flashversion", false),
    Radio("FlashVersion6", "flashversion", true),
    Radio("FlashVersion8", "flashversion", false),
    List("MouseASindex", 33, 0),
    Edit("StaticImageText", "None"),
    Spin("staticimagex", 0, 2000, 0),
    Spin("staticimagey", 0, 2000, 0),
    Check("staticimageTransparent", false),
    Edit("bgsound", "None"),
    List("bgsoundoption", 3, 0),
    Spin("bgsoundcontroly", 0, 2000, 10),
    Spin("bgsoundcontrolx", 0, 2000, 10),
    List("bgsoundcontrol", 8, 0),
    Colour("PageBackGroundSolidColor", kBlack),
    Colour("PageBackGroundGradientStartColor", kGray),
    Colour("PageBackGroundGradientEndColor", kSilver),
    List("PageBackGroundGradientType", 6, 0),
    Spin("PageBackGroundGradientRotation", 0, 360, 45),
    Edit("PageBackGroundImageEdit", "None"),
    Spin("PageBackGroundImagePosX", -2000, 2000, 0),
    Spin("PageBackGroundImagePosY", -2000, 2000, 0),
    Radio("PageBackGroundImageEnabled", "pagebackground", false),
    Radio("PageBackGroundGradientEnabled", "pagebackground", false),
    Radio("PageBackGroundSolidEnabled", "pagebackground", false),
    Radio("PageBackGroundTranspartentEnabled", "pagebackground", true),
    List("preloadindex", 11, 0),
    PictureBox("staticimageprev"),
    PictureBox("PageBackGroundImageBitmap"),
};

// ---- TFontForm (animated text font and letter fill)
constexpr std::array kFontOptions = {
    Colour("FontFrontSolidColor", kBlue),
    Colour("FontFrontGradientColorStart", kBlue),
    Colour("FontFrontGradientColorEnd", kAzure),
    List("FontFrontGradientColorType", 12, 0),
    Spin("FontFrontGradientColorRotation", 0, 360, 45),
    Edit("FontFrontImageEditBox", "None"),
    Spin("FontFrontImagePosX", 0, 2000, 0),
    Spin("FontFrontImagePosY", 0, 2000, 0),
    List("FontFrontImageType", 2, 1),
    Radio("FontFrontSolidColorEnabled", "letterfill", true),
    Radio("FontFrontGradientColorEnabled", "letterfill", false),
    Radio("FontFrontImageEnabled", "letterfill", false),
    Spin("LetterLineWidth", 0, 100, 0),
    Colour("LetterLineColor", kBlack),
    Spin("shadowwidth", 0, 10, 0),
    List("ShadowPosition", 8, -1),
    Spin("LetterDitheringX", 0, 100, 0),
    Spin("LetterDitheringY", 0, 100, 0),
    Spin("LetterDitheringRotate", 0, 360, 0),
    Spin("LetterDitheringHeight", -50, 50, 0),
    Spin("LetterHeightScale", 1, 1000, 100),
    FontButton("BFont", "Arial Black", 26, true),  // 35 pixels high
    PictureBox("FontFrontImageBitmap"),
};

// The master list: its order becomes the order of the table, and so of the records within each
// dialog. Moving a block or changing its numbers changes what the project file looks like.
// to_array fixes the element type, which nested braces alone could not give, and still counts the
// entries.
constexpr auto kBlocks = std::to_array<TBlock>({
    {"TForm1", kForm1},
    {"TForm1", kForm1Pages, kOneToSeven},
    {"Thtmltopiceditform", kTopicColors},
    {"Thtmltopiceditform", kTopicEffects, kOneToTwelve},
    {"Thtmltopiceditform", kPageTitleRows, kSevenToOne},
    {"Thtmltopiceditform", kTopicFont},
    {"Thtmltopiceditform", kPageTextRows, kOneToSeven},
    {"Tpagememoform", kPageMemoFields},
    {"Tslideshowform", kSlideshow},
    {"Tstaticmemoform", kStaticMemoRows, kStaticMemoOrder},
    {"Tstaticmemoform", kStaticMemoShared},
    {"Tstaticmemoform", kStaticMemoTexts, kOneToFive},
    {"TMovieClipform", kMovieClipSlotRows, kSlotsThreeTwo},
    {"TMovieClipform", kMovieClipSlot1},
    {"Tbuttonform", kButton8},
    {"Tbuttonform", kButton1},
    {"Tbuttonform", kButtonN, kTwoToSeven},
    {"Tbuttonform", kButtonShared},
    {"Tbuttonform", kButtonMemoRows, kOneToSeven},
    {"Tbuttonmemoform", kButtonMemoBox},
    {"Tstatictextform", kDescriptionShadowColor},
    {"Tstatictextform", kDescriptionEdits, kOneToFive},
    {"Tstatictextform", kDescriptionPosYRows, kFiveToOne},
    {"Tstatictextform", kDescriptionColors, kOneToFive},
    {"Tstatictextform", kDescriptionShadows, kFiveToOne},
    {"Tstatictextform", kDescriptionPosXRows, kOneToFive},
    {"Tstatictextform", kDescriptionFont},
    {"Tdynamictextform", kAnimatedText},
    {"TSWFOptionForm", kMovieOptions},
    {"TFontForm", kFontOptions},
});

// Tpagememoform is absent because all its controls are unsaved and it has no records to write. A
// new dialog with record controls must be added both here and in kBlocks.
constexpr std::array<std::string_view, 11> kDialogOrder = {
    "TForm1",           "Thtmltopiceditform", "Tslideshowform",  "Tstaticmemoform",
    "TMovieClipform",   "Tbuttonform",        "Tbuttonmemoform", "Tstatictextform",
    "Tdynamictextform", "TSWFOptionForm",     "TFontForm",
};

// Builds the default in the variant alternative that belongs to the row's kind. Later readers pick
// the alternative by kind, so a wrong type here would only show when the value is read.
TControlValue DefaultValue(const TRow& row, int number) {
    // Numbers start at 1 and the lists at 0. Rows outside a family come with number 0, which wraps
    // to a huge index, so a row with per-number defaults may only stand in a numbered block.
    const auto index = static_cast<size_t>(number - 1);
    switch (row.Kind) {
        case K::Number:
        case K::Index:
        case K::Color:
            return row.PerNumber.empty() ? row.Number : row.PerNumber[index];
        case K::Bool:
            // The comparison turns the stored 0 or 1 into a bool. Without it the variant would
            // hold an int32_t, which is the wrong alternative for this kind.
            return (row.PerNumber.empty() ? row.Number : row.PerNumber[index]) != 0;
        case K::Text:
        case K::Memo:
            if (row.Rule == TDefaultRule::PageText) {
                return DefaultPageText(number);
            }
            // Any '#' in the chosen text is filled in too, whether it comes from the row or from
            // the list: "Link#" with number 3 becomes "Link3".
            return WithNumber(row.PerText.empty() ? row.Text : row.PerText[index], number);
        case K::Font:
            return TFontValue{std::string(row.Text), row.Number, row.Bold, false};
        case K::ItemList:
            return TItemList{};
        case K::Picture:
            return TPreviewPicture{};
    }
    // Reached only by a value outside the enum, since the switch returns for each of the nine
    // kinds.
    return 0;
}

// Turns a template row into a table entry that owns its strings. Name, group and default are all
// filled with the same number, which keeps the members of one family together: row
// "buttonlinkcheckbox#" with 4 becomes buttonlinkcheckbox4 in group buttonaction4.
TControlDef Expand(std::string_view dialog, const TRow& row, int number) {
    TControlDef def;
    def.Dialog = dialog;
    def.Name = WithNumber(row.Name, number);
    def.Kind = row.Kind;
    def.Storage = row.Storage;
    def.Default = DefaultValue(row, number);
    def.Min = row.Min;
    def.Max = row.Max;
    def.RadioGroup = WithNumber(row.Group, number);
    return def;
}

// Flattens the blocks in order. Numbers form the outer loop and rows the inner one, so a family
// finishes all rows of one number before the next: kSlotsThreeTwo with four rows gives four
// controls for slot 3, then four for slot 2.
std::vector<TControlDef> ExpandBlocks() {
    std::vector<TControlDef> controls;
    for (const TBlock& block : kBlocks) {
        if (block.Numbers.empty()) {
            for (const TRow& row : block.Rows) {
                // Number 0 stands for "no family"; these rows carry no '#' and no per-number
                // defaults.
                controls.push_back(Expand(block.Dialog, row, 0));
            }
            continue;
        }
        for (const int number : block.Numbers) {
            for (const TRow& row : block.Rows) {
                controls.push_back(Expand(block.Dialog, row, number));
            }
        }
    }
    return controls;
}

}  // namespace

std::span<const std::string_view> ProjectDialogOrder() {
    return kDialogOrder;
}

// The table is built on the first call, and the language guarantees that this happens once even
// with several threads. A name used twice in the rows therefore surfaces here as a ProjectError,
// and the next call would try the build again.
const TControlTable& ProjectControls() {
    static const TControlTable table(ExpandBlocks());
    return table;
}

}  // namespace brv
