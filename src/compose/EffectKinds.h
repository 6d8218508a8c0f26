#pragma once
// The kinds of effect that the editor can select, one row each, and the layer-list lines that
// stand for no box. A row holds every fact of its kind that the effect bounds, the layer list and
// the editor need: the effect name, the layer line that stands for it, where its box comes from,
// its position and size controls, the dialog page that edits it and what removing it resets.
//
// The rows with a box come in hit-test order: an effect earlier in the table lies above the later
// ones where boxes overlap. The lines without a box follow them.
//
//   const TEffectKindRow& row = EffectKind(TEffectKind::SlideShow);
//   project.GetNumber(row.Position.X);                  // "photox"
//   std::optional<TEffectKind> kind = MatchLayerLine("[MC2] Snow");   // MovieClip2
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compose/EffectBounds.h"
#include "project/ControlValue.h"

namespace brv {

enum class TEffectKind {
    AnimatedText,
    StaticText5,
    StaticText4,
    StaticText3,
    StaticText2,
    StaticText1,
    StaticMemo1,
    StaticMemo2,
    StaticMemo3,
    StaticMemo4,
    StaticMemo5,
    ButtonImage,
    ButtonMemo,
    AlbumThumb,
    SlideShow,
    Sound,
    Button,
    StaticImage,
    MovieClip1,
    MovieClip2,
    MovieClip3,
    // Lines of the layer list without a box.
    MouseAS,
    Layout,
    PercentLoader,
    BackGround,
};
inline constexpr size_t kEffectKindCount = static_cast<size_t>(TEffectKind::BackGround) + 1;
// The kinds with a box, which the hit test walks: the first kEffectKindsWithBox rows.
inline constexpr size_t kEffectKindsWithBox = static_cast<size_t>(TEffectKind::MovieClip3) + 1;

// How a layer line is recognised: the whole line, or its beginning.
enum class TLineMatch { Exact, Prefix };
struct TLayerLineRule {
    std::string_view Text;
    TLineMatch Match = TLineMatch::Exact;
    bool Matches(std::string_view line) const {
        return Match == TLineMatch::Exact ? line == Text : line.starts_with(Text);
    }
};

struct TEffectPositionControls {
    std::string_view X;
    std::string_view Y;
};
struct TEffectSizeControls {
    std::string_view Width;
    std::string_view Height;
};

// A dialog to open, at a page of its page control (-1: the caller selects no page).
struct TDialogPage {
    std::string_view Dialog;
    int Page = -1;
    std::string_view PageCaption;
    bool operator==(const TDialogPage&) const = default;
};

// One control set to a value: the unit of every change the editor asks for.
struct TControlEdit {
    std::string Control;
    TControlValue Value;
    bool operator==(const TControlEdit&) const = default;
};

// When a box takes part in a selection: always, or only when settings of the project say so.
enum class TSelectCondition {
    Always,
    Never,                 // no box
    SoundControlAndFile,   // a sound control is chosen and a background sound is set
    SoundControl,          // a sound control is chosen
    AnimatedTextNotEmpty,  // the animated text has text
    StaticText1NotBlank,   // the first static text has text
};

struct TEffectKindRow {
    TEffectKind Kind = TEffectKind::AnimatedText;
    std::string_view Name;  // the effect name: the name tag's caption and the undo labels
    TLayerLineRule Line;    // the layer line that stands for it
    // The box: its size from a bounds row, or a fixed size; drawn FrameOffsetY pixels lower.
    std::optional<TEffectRow> BoundsRow;
    std::optional<TEffectBox> FixedBox;
    int32_t FrameOffsetY = 0;
    TEffectPositionControls Position;         // empty for a line without a box
    std::optional<TEffectSizeControls> Size;  // present exactly when resizable
    TDialogPage Edit;                         // opened by "Edit" and "Edit Selected"
    std::vector<TControlEdit> Remove;         // set by "Remove Selected" and "Del"
    // The item list whose item index above 0 puts the effect into the movie, where one does.
    std::string_view ChosenBy;
    TSelectCondition HitWhen = TSelectCondition::Always;   // under the mouse
    TSelectCondition LineWhen = TSelectCondition::Always;  // on a click on its layer line

    bool HasBox() const { return BoundsRow.has_value() || FixedBox.has_value(); }
    bool Resizable() const { return Size.has_value(); }
};

// Every row, in the order of TEffectKind.
std::span<const TEffectKindRow, kEffectKindCount> EffectKinds();
const TEffectKindRow& EffectKind(TEffectKind kind);

// The kind of an effect name ("Static Memo1", "MovieClip2", "Sound", ...), if any.
std::optional<TEffectKind> FindEffectKind(std::string_view name);
// The kind that a layer line stands for, by the first rule in table order that matches it, so
// "Button Memo" and "Button Image" are recognised before lines that begin with "Button".
std::optional<TEffectKind> MatchLayerLine(std::string_view line);

// The numbered kinds: static text and memo 1 to 5, movie-clip slot 1 to 3.
TEffectKind StaticTextKind(int number);
TEffectKind StaticMemoKind(int number);
TEffectKind MovieClipKind(int slot);

}  // namespace brv
