#pragma once
// The pickers whose items are movies: the button styles, the memo panels, the picture borders,
// the slideshow transitions and the animated text effects. For each: the movie that item i
// plays in the dialog's preview (and is pictured from), the folder of its pictures and the size
// a picture is shown at. The dialogs, their previews and the picture render step read this one
// table.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "project/ProgramFolder.h"

namespace brv {

enum class TPickerKind { ButtonStyle, MemoPanel, Border, Transition, TextEffect };

struct TPickerMovie {
    TAssetFolder Folder;
    std::string File;  // in that folder
};

struct TPickerInfo {
    TPickerKind Kind;
    std::string_view PictureFolder;  // below mc_thumb: "pickers/<name>"
    int32_t Count;                   // items in the longest list of the kind
    int32_t CellWidth, CellHeight;   // a picture as shown beside its item, in screen pixels
    int32_t CaptionLines;            // the lines of caption below a picture
    double MomentOfLoop;             // the picture shows the movie this far into its loop
};

std::span<const TPickerInfo> PickerKinds();
const TPickerInfo& PickerInfo(TPickerKind kind);
// The kind of a list control ("buttonindex3", "photoborderindex", ...), or nothing.
std::optional<TPickerKind> PickerKindOfList(std::string_view control);
// The movie of item `index`, or nothing for an item the program draws itself ("None", "Shadow
// Only", the colour borders) and for an index outside the list.
std::optional<TPickerMovie> PickerItemMovie(TPickerKind kind, int32_t index);
// The picture of item `index`, relative to the program folder: mc_thumb/pickers/<name>/<i>.png.
std::string PickerPictureFile(TPickerKind kind, int32_t index);

}  // namespace brv
