/*
 * Lists the layers that the project's settings call for, as display lines. MakeLayerList fixes the
 * order and passes each group of effects to a small collector, which adds a line only when the
 * setting behind it is in use. Most decisions come from the project alone; the button memo and
 * button image lines depend on the bounds table, so they reflect what has been written there since
 * its last reset.
 */
#include "compose/LayerList.h"

#include "compose/TextOrder.h"
#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {

namespace {

constexpr int32_t kPhotoPositionFront = 0;
constexpr int32_t kPhotoPositionBack = 1;
constexpr int kButtonCount = 8;
constexpr int kStaticTextCount = 5;

struct TMovieClipSlot {
    const char* Prefix;
    const char* List;
};
constexpr TMovieClipSlot kMovieClipSlots[] = {
    {"[MC1] ", "PageEffectID"}, {"[MC2] ", "PageEffectID2"}, {"[MC3] ", "PageEffectID3"}};

class TLayerLines {
  public:
    // Both arguments are kept by reference and must outlive the collector.
    TLayerLines(const TProject& project, const TEffectBoundsTable& bounds)
        : project_(project), bounds_(bounds) {}

    // Called once for each position, near the start and near the end of the list, so a slideshow
    // is listed at most once. The album line depends on the slideshow's and directly follows it.
    void AddSlideshow(int32_t position) {
        if (project_.GetIndex("photoposition") != position ||
            project_.GetItems("photogallerygrid").empty()) {
            return;
        }
        lines_.push_back("SlideShow");
        AddIf(project_.GetBool("thumbenabled"), "Album Thumb");
    }
    void AddSound() {
        const std::string& sound = project_.GetText("bgsound");
        // The word None counts as no choice, as it does for the static image.
        AddIf(SortsAfterBlank(sound) && sound != "None", "Sound");
    }
    void AddButtons() {
        bool any = false;
        for (int n = 1; n <= kButtonCount; ++n) {
            any = any || project_.GetIndex(WithNumber("buttonindex#", n)) > 0;
        }
        if (!any) {
            return;
        }
        lines_.push_back("Button");
        // Reset leaves these two widths at 0, so the lines appear only once a size has been
        // written. The early return above hides them when no button is selected, whatever the
        // table still holds.
        AddIf(bounds_[TEffectRow::ButtonMemo].Width > 0, "Button Memo");
        AddIf(bounds_[TEffectRow::ButtonImage].Width > 0, "Button Image");
    }
    void AddStaticItems() {
        const std::string& image = project_.GetText("StaticImageText");
        AddIf(!image.empty() && image != "None", "Static Image");
        for (int n = 1; n <= kStaticTextCount; ++n) {
            AddIf(SortsAfterBlank(project_.GetText(WithNumber("Description#edit", n))),
                  WithNumber("Static Text#", n));
        }
        for (int n = 1; n <= kStaticTextCount; ++n) {
            AddIf(!project_.GetMemo(WithNumber("staticmemoedit#", n)).empty(),
                  WithNumber("Static Memo#", n));
        }
    }
    // The caption function may be empty; the line is then just the prefix, such as "[MC2] ". Slots
    // are numbered from 1 for the caller and from 0 in the array.
    void AddMovieClips(const std::function<std::string(int, int32_t)>& caption) {
        for (int slot = 1; slot <= 3; ++slot) {
            const TMovieClipSlot& clip = kMovieClipSlots[slot - 1];
            const int32_t index = project_.GetIndex(clip.List);
            if (index > 0) {
                lines_.push_back(clip.Prefix + (caption ? caption(slot, index) : std::string()));
            }
        }
    }
    // The text is built by the caller even when the condition is false, so it must be valid to
    // build in either case.
    void AddIf(bool condition, std::string line) {
        if (condition) {
            lines_.push_back(std::move(line));
        }
    }
    // Moves the lines out, so this has to be the last call on the collector.
    std::vector<std::string> Take() { return std::move(lines_); }

  private:
    const TProject& project_;
    const TEffectBoundsTable& bounds_;
    std::vector<std::string> lines_;
};

}  // namespace

// The order of these calls is the order of the result. A front slideshow comes first and a back
// one after the movie clips; a position that is neither 0 nor 1 lists no slideshow.
std::vector<std::string> MakeLayerList(
    const TProject& project, const TEffectBoundsTable& bounds,
    const std::function<std::string(int slot, int32_t index)>& movieClipCaption) {
    TLayerLines lines(project, bounds);
    lines.AddSlideshow(kPhotoPositionFront);
    lines.AddSound();
    lines.AddIf(project.GetIndex("MouseASindex") > 0, "MouseAS");
    lines.AddButtons();
    lines.AddIf(!project.GetMemo("InputText").empty(), "Animated Text");
    lines.AddStaticItems();
    lines.AddMovieClips(movieClipCaption);
    lines.AddSlideshow(kPhotoPositionBack);
    lines.AddIf(project.GetIndex("preloadindex") > 0, "Percent Loader");
    // This line and the next are unconditional, so the list has at least two entries even for an
    // empty project. A movie of 800 by 600 gives "[Layout] 800x600".
    lines.AddIf(true, "[Layout] " + std::to_string(project.GetNumber("SWFWidth")) + "x" +
                          std::to_string(project.GetNumber("SWFHeight")));
    lines.AddIf(true, "Back Ground");
    return lines.Take();
}

}  // namespace brv
