/*
 * Builds the table of effect kinds once and answers lookups in it by kind, by effect name and by
 * layer line. Small helpers fill a row in layers: Named sets what every row has, Boxed and Boxless
 * add what the two sorts of row need, and Resizable adds the size controls. MakeRows pushes the
 * rows one after another, and their order must equal the order of TEffectKind, because EffectKind
 * indexes the table with the enum value. The same order decides which line rule is tried first.
 * Once built, the table doesn't change.
 */
#include "compose/EffectKinds.h"

#include "project/TextFunctions.h"

namespace brv {

namespace {

using K = TEffectKind;
using C = TSelectCondition;

constexpr TEffectBox kSoundControlBox = {100, 40};
constexpr int32_t kSoundFrameOffsetY = -10;
// Removing the button images or memos resets controls 1 to 7, while removing the buttons resets 1
// to 8.
constexpr int kButtonsWithMemo = 7;
constexpr int kButtons = 8;

TLayerLineRule Exact(std::string_view text) {
    return {text, TLineMatch::Exact};
}
TLayerLineRule Prefix(std::string_view text) {
    return {text, TLineMatch::Prefix};
}

TEffectKindRow Named(K kind, std::string_view name, TLayerLineRule line) {
    TEffectKindRow row;
    row.Kind = kind;
    row.Name = name;
    row.Line = line;
    return row;
}

// A dialog opened at the page its page control starts with.
TDialogPage Dialog(std::string_view dialog) {
    return {dialog, -1, {}};
}

// The members first to last of a numbered family, all set to one value.
std::vector<TControlEdit> Each(std::string_view pattern, int last, const TControlValue& value) {
    std::vector<TControlEdit> edits;
    for (int n = 1; n <= last; ++n) {
        edits.push_back({WithNumber(pattern, n), value});
    }
    return edits;
}

// Both conditions stay at their default, Always; callers that need another one set it on the
// returned row. The string views are stored as they come, so they must refer to text that outlives
// the table, as the literals here do.
TEffectKindRow Boxed(K kind, std::string_view name, TLayerLineRule line, TEffectRow bounds,
                     TEffectPositionControls position, TDialogPage edit,
                     std::vector<TControlEdit> remove) {
    TEffectKindRow row = Named(kind, name, line);
    row.BoundsRow = bounds;
    row.Position = position;
    row.Edit = edit;
    row.Remove = std::move(remove);
    return row;
}

TEffectKindRow Resizable(TEffectKindRow row, TEffectSizeControls size) {
    // Having a size is what makes Resizable() true, so kinds that don't pass through here, such as
    // the album thumbnails, report that they are not resizable.
    row.Size = size;
    return row;
}

// Leaves BoundsRow and FixedBox unset, which makes HasBox() false, and sets both conditions to
// Never, so neither holds for the mouse nor for a click on the layer line. The line text doubles
// as the effect name, so the layout's name is "[Layout]" with its brackets.
TEffectKindRow Boxless(K kind, TLayerLineRule line, TDialogPage edit,
                       std::vector<TControlEdit> remove, std::string_view chosenBy = {}) {
    TEffectKindRow row = Named(kind, line.Text, line);
    row.Edit = edit;
    row.Remove = std::move(remove);
    row.ChosenBy = chosenBy;
    row.HitWhen = C::Never;
    row.LineWhen = C::Never;
    return row;
}

struct TStaticTextNames {
    K Kind;
    TEffectRow Row;
    std::string_view Name, X, Y, Edit;
};
constexpr TStaticTextNames kStaticTexts[] = {
    {K::StaticText5, TEffectRow::StaticText5, "Static Text5", "Description5PosX",
     "Description5PosY", "Description5edit"},
    {K::StaticText4, TEffectRow::StaticText4, "Static Text4", "Description4PosX",
     "Description4PosY", "Description4edit"},
    {K::StaticText3, TEffectRow::StaticText3, "Static Text3", "Description3PosX",
     "Description3PosY", "Description3edit"},
    {K::StaticText2, TEffectRow::StaticText2, "Static Text2", "Description2PosX",
     "Description2PosY", "Description2edit"},
    {K::StaticText1, TEffectRow::StaticText1, "Static Text1", "Description1PosX",
     "Description1PosY", "Description1edit"},
};

struct TStaticMemoNames {
    K Kind;
    TEffectRow Row;
    std::string_view Name, X, Y, Width, Height, Page, Text;
};
constexpr TStaticMemoNames kStaticMemos[] = {
    {K::StaticMemo1, TEffectRow::StaticMemo1, "Static Memo1", "staticmemoposx1", "staticmemoposy1",
     "staticmemowidth1", "staticmemoheight1", "Memo1", "staticmemoedit1"},
    {K::StaticMemo2, TEffectRow::StaticMemo2, "Static Memo2", "staticmemoposx2", "staticmemoposy2",
     "staticmemowidth2", "staticmemoheight2", "Memo2", "staticmemoedit2"},
    {K::StaticMemo3, TEffectRow::StaticMemo3, "Static Memo3", "staticmemoposx3", "staticmemoposy3",
     "staticmemowidth3", "staticmemoheight3", "Memo3", "staticmemoedit3"},
    {K::StaticMemo4, TEffectRow::StaticMemo4, "Static Memo4", "staticmemoposx4", "staticmemoposy4",
     "staticmemowidth4", "staticmemoheight4", "Memo4", "staticmemoedit4"},
    {K::StaticMemo5, TEffectRow::StaticMemo5, "Static Memo5", "staticmemoposx5", "staticmemoposy5",
     "staticmemowidth5", "staticmemoheight5", "Memo5", "staticmemoedit5"},
};

struct TMovieClipNames {
    K Kind;
    TEffectRow Row;
    std::string_view Name, Line, X, Y, List, Page;
};
constexpr TMovieClipNames kMovieClips[] = {
    {K::MovieClip1, TEffectRow::MovieClip1, "MovieClip1", "[MC1]", "PageBackGroundPosX",
     "PageBackGroundPosY", "PageEffectID", "MovieClip1"},
    {K::MovieClip2, TEffectRow::MovieClip2, "MovieClip2", "[MC2]", "PageBackGroundPosX2",
     "PageBackGroundPosY2", "PageEffectID2", "MovieClip2"},
    {K::MovieClip3, TEffectRow::MovieClip3, "MovieClip3", "[MC3]", "PageBackGroundPosX3",
     "PageBackGroundPosY3", "PageEffectID3", "MovieClip3"},
};

void AddStaticTexts(std::vector<TEffectKindRow>& rows) {
    for (const TStaticTextNames& text : kStaticTexts) {
        TEffectKindRow row =
            Boxed(text.Kind, text.Name, Prefix(text.Name), text.Row, {text.X, text.Y},
                  Dialog("Tstatictextform"), {{std::string(text.Edit), std::string()}});
        if (text.Kind == K::StaticText1) {
            row.LineWhen = C::StaticText1NotBlank;
        }
        rows.push_back(std::move(row));
    }
}

void AddStaticMemos(std::vector<TEffectKindRow>& rows) {
    // The dialog page is counted along with the array, so memo 1 opens page 0 and memo 5 page 4.
    // Reordering the array would send a memo to another memo's page.
    int page = 0;
    for (const TStaticMemoNames& memo : kStaticMemos) {
        rows.push_back(Resizable(Boxed(memo.Kind, memo.Name, Exact(memo.Name), memo.Row,
                                       {memo.X, memo.Y}, {"Tstaticmemoform", page++, memo.Page},
                                       {{std::string(memo.Text), std::string()}}),
                                 {memo.Width, memo.Height}));
    }
}

void AddButtonAndAlbumParts(std::vector<TEffectKindRow>& rows) {
    rows.push_back(Resizable(
        Boxed(K::ButtonImage, "Button Image", Exact("Button Image"), TEffectRow::ButtonImage,
              {"buttonimagex", "buttonimagey"}, {"Tbuttonform", 8, "Image Box"},
              Each("buttonimage#", kButtonsWithMemo, std::string("None"))),
        {"buttonimagewidth", "buttonimageheight"}));
    rows.push_back(
        Resizable(Boxed(K::ButtonMemo, "Button Memo", Exact("Button Memo"), TEffectRow::ButtonMemo,
                        {"buttonmemoposx", "buttonmemoposy"}, Dialog("Tbuttonform"),
                        Each("buttonmemocheckbox#", kButtonsWithMemo, false)),
                  {"buttonmemopanelwidth", "buttonmemopanelheight"}));
    rows.push_back(Boxed(K::AlbumThumb, "Album Thumb", Exact("Album Thumb"), TEffectRow::AlbumThumb,
                         {"galleryx", "galleryy"}, {"Tslideshowform", 3, "Thumbs"},
                         {{"thumbenabled", false}}));
    // Removing the slideshow empties its photo list, and without photos the layer list writes
    // neither its line nor the one of the album thumbnails.
    rows.push_back(
        Resizable(Boxed(K::SlideShow, "SlideShow", Exact("SlideShow"), TEffectRow::SlideShow,
                        {"photox", "photoy"}, {"Tslideshowform", 0, "Photo Files"},
                        {{"photogallerygrid", TItemList{}}}),
                  {"photowidth", "photoheight"}));
}

// The sound control has no row in the bounds table, so its box is a fixed size. A hit needs both a
// control and a sound file, but a click on the layer line needs the control alone, since the layer
// list writes that line only when a sound file is set. Removal clears both settings.
TEffectKindRow SoundRow() {
    TEffectKindRow row = Named(K::Sound, "Sound", Exact("Sound"));
    row.FixedBox = kSoundControlBox;
    row.FrameOffsetY = kSoundFrameOffsetY;
    row.Position = {"bgsoundcontrolx", "bgsoundcontroly"};
    row.Edit = {"TSWFOptionForm", 4, "Sound"};
    row.Remove = {{"bgsoundcontrol", int32_t{0}}, {"bgsound", std::string("None")}};
    row.HitWhen = C::SoundControlAndFile;
    row.LineWhen = C::SoundControl;
    return row;
}

void AddMovieClips(std::vector<TEffectKindRow>& rows) {
    int page = 0;
    for (const TMovieClipNames& clip : kMovieClips) {
        // The dialog's category box and picker follow the effect list; the list alone is kept.
        TEffectKindRow row =
            Boxed(clip.Kind, clip.Name, Prefix(clip.Line), clip.Row, {clip.X, clip.Y},
                  {"TMovieClipform", page++, clip.Page}, {{std::string(clip.List), int32_t{0}}});
        // IsChosen reads this same list, so the removal edit, which sets it to 0, also takes the
        // clip out of the layer list.
        row.ChosenBy = clip.List;
        rows.push_back(std::move(row));
    }
}

std::vector<TEffectKindRow> MakeRows() {
    std::vector<TEffectKindRow> rows;
    TEffectKindRow animated =
        Boxed(K::AnimatedText, "Animated Text", Exact("Animated Text"), TEffectRow::AnimatedText,
              {"TextPosX", "TextPosY"}, Dialog("Tdynamictextform"), {{"InputText", std::string()}});
    animated.LineWhen = C::AnimatedTextNotEmpty;
    rows.push_back(std::move(animated));
    AddStaticTexts(rows);
    AddStaticMemos(rows);
    AddButtonAndAlbumParts(rows);
    rows.push_back(SoundRow());
    rows.push_back(Boxed(K::Button, "Button", Prefix("Button"), TEffectRow::Button,
                         {"buttonx1", "buttony1"}, Dialog("Tbuttonform"),
                         Each("buttonindex#", kButtons, int32_t{0})));
    rows.push_back(Boxed(K::StaticImage, "Static Image", Prefix("Static Image"),
                         TEffectRow::StaticImage, {"staticimagex", "staticimagey"},
                         {"TSWFOptionForm", 5, "Static Image"},
                         {{"StaticImageText", std::string("None")}}));
    AddMovieClips(rows);
    rows.push_back(Boxless(K::MouseAS, Prefix("MouseAS"), {"TSWFOptionForm", 2, "Mouse AS"},
                           {{"MouseASindex", int32_t{0}}}, "MouseASindex"));
    // The layout and the background have no edits and no choosing list: their removal resets
    // nothing, and IsChosen is false for them.
    rows.push_back(Boxless(K::Layout, Prefix("[Layout]"), {"TSWFOptionForm", 0, "SWF Option"}, {}));
    rows.push_back(Boxless(K::PercentLoader, Prefix("Percent Loader"),
                           {"TSWFOptionForm", 3, "Percent Loader"}, {{"preloadindex", int32_t{0}}},
                           "preloadindex"));
    rows.push_back(
        Boxless(K::BackGround, Exact("Back Ground"), {"TSWFOptionForm", 1, "Back Ground"}, {}));
    return rows;
}

// In the order of TEffectKind, which indexes them.
const std::vector<TEffectKindRow>& Rows() {
    // Built on the first call and kept until the program ends, so the references and the span
    // handed out stay valid.
    static const std::vector<TEffectKindRow> rows = MakeRows();
    return rows;
}

}  // namespace

std::span<const TEffectKindRow, kEffectKindCount> EffectKinds() {
    // The span's length comes from the enum, not from the vector. A kind added to TEffectKind
    // without a row in MakeRows would make the span reach past the last row.
    return std::span<const TEffectKindRow, kEffectKindCount>(Rows().data(), kEffectKindCount);
}

const TEffectKindRow& EffectKind(TEffectKind kind) {
    return Rows()[static_cast<size_t>(kind)];
}

std::optional<TEffectKind> FindEffectKind(std::string_view name) {
    for (const TEffectKindRow& row : Rows()) {
        if (row.Name == name) {
            return row.Kind;
        }
    }
    return std::nullopt;
}

std::optional<TEffectKind> MatchLayerLine(std::string_view line) {
    for (const TEffectKindRow& row : Rows()) {
        // "Button Memo" stops at its exact rule, whereas a longer line such as "Button Memo 2"
        // fails that rule and goes on to the "Button" prefix.
        if (row.Line.Matches(line)) {
            return row.Kind;
        }
    }
    return std::nullopt;
}

TEffectKind StaticTextKind(int number) {
    // Subtracts because the static texts are declared in descending order: StaticText1 is 5, so
    // number 3 gives 5 - 2 = 3, which is StaticText3. The number isn't checked and must be 1 to 5;
    // 6 would give AnimatedText.
    return static_cast<TEffectKind>(static_cast<int>(TEffectKind::StaticText1) - (number - 1));
}
TEffectKind StaticMemoKind(int number) {
    return static_cast<TEffectKind>(static_cast<int>(TEffectKind::StaticMemo1) + (number - 1));
}
TEffectKind MovieClipKind(int slot) {
    // Slot 3 gives 18 + 2 = 20, which is MovieClip3. Slot 4 would run on into MouseAS, so the slot
    // must be 1 to 3.
    return static_cast<TEffectKind>(static_cast<int>(TEffectKind::MovieClip1) + (slot - 1));
}

}  // namespace brv
