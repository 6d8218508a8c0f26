/*
 * Writes the layer list from the project's settings and the bounds table of the last build.
 * MakeLayerList fixes the order of the lines, and TLayerLines collects them, testing for each
 * optional effect whether it is present; the layout and background lines are written in any case.
 * Each line begins with the text of its kind's line rule, so that MatchLayerLine can lead from the
 * line back to the kind.
 */
#include "compose/LayerList.h"

#include "compose/EffectKinds.h"
#include "compose/EffectPresence.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {

namespace {

using K = TEffectKind;

constexpr int32_t kPhotoPositionFront = 0;
constexpr int32_t kPhotoPositionBack = 1;
// Also bounds the loop over the static memos, of which there are five too.
constexpr int kStaticTextCount = 5;

// The line of a kind, as the layer list writes it: the text its line rule recognises.
std::string LineOf(K kind) {
    return std::string(EffectKind(kind).Line.Text);
}

class TLayerLines {
  public:
    TLayerLines(const TProject& project, const TEffectBoundsTable& bounds)
        : project_(project), bounds_(bounds) {}

    void AddSlideshow(int32_t position) {
        // Called once for each position, and the setting can equal only one of them, so the
        // slideshow is listed at the front or at the back but not twice. The thumbnails are listed
        // only after a slideshow line.
        if (project_.GetIndex("photoposition") != position || !HasPhotos(project_)) {
            return;
        }
        Add(K::SlideShow);
        AddIf(project_.GetBool("thumbenabled"), K::AlbumThumb);
    }
    void AddButtons() {
        if (!HasButtons(project_)) {
            return;
        }
        Add(K::Button);
        // Reset leaves these two rows at 0 x 0, so a width above 0 means that a size was written
        // after it.
        AddIf(bounds_[TEffectRow::ButtonMemo].Width > 0, K::ButtonMemo);
        AddIf(bounds_[TEffectRow::ButtonImage].Width > 0, K::ButtonImage);
    }
    void AddStaticItems() {
        const std::string& image = project_.GetText("StaticImageText");
        AddIf(!image.empty() && image != "None", K::StaticImage);
        for (int n = 1; n <= kStaticTextCount; ++n) {
            AddIf(HasStaticText(project_, n), StaticTextKind(n));
        }
        for (int n = 1; n <= kStaticTextCount; ++n) {
            AddIf(!project_.GetMemo(WithNumber("staticmemoedit#", n)).empty(), StaticMemoKind(n));
        }
    }
    // "[MC1] " followed by the caption of the slot's effect.
    void AddMovieClips(const std::function<std::string(int, int32_t)>& caption) {
        for (int slot = 1; slot <= kMovieClipSlotCount; ++slot) {
            const TEffectKindRow& clip = EffectKind(MovieClipKind(slot));
            if (IsChosen(project_, clip)) {
                const int32_t index = project_.GetIndex(clip.ChosenBy);
                // Without a caption function the line is "[MC2] " with nothing after it, which the
                // prefix rule still recognises.
                lines_.push_back(LineOf(clip.Kind) + " " +
                                 (caption ? caption(slot, index) : std::string()));
            }
        }
    }
    void AddChosen(K kind) { AddIf(IsChosen(project_, EffectKind(kind)), kind); }
    // "[Layout] " followed by the movie size, "550x400".
    void AddLayout() {
        lines_.push_back(LineOf(K::Layout) + " " + std::to_string(project_.GetNumber("SWFWidth")) +
                         "x" + std::to_string(project_.GetNumber("SWFHeight")));
    }
    void Add(K kind) { lines_.push_back(LineOf(kind)); }
    void AddIf(bool condition, K kind) {
        if (condition) {
            Add(kind);
        }
    }
    // Moves the lines out, so it has to be the last call on the object.
    std::vector<std::string> Take() { return std::move(lines_); }

  private:
    const TProject& project_;
    const TEffectBoundsTable& bounds_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> MakeLayerList(
    const TProject& project, const TEffectBoundsTable& bounds,
    const std::function<std::string(int slot, int32_t index)>& movieClipCaption) {
    TLayerLines lines(project, bounds);
    lines.AddSlideshow(kPhotoPositionFront);
    lines.AddIf(HasBackgroundSound(project), K::Sound);
    lines.AddChosen(K::MouseAS);
    lines.AddButtons();
    lines.AddIf(HasAnimatedText(project), K::AnimatedText);
    lines.AddStaticItems();
    lines.AddMovieClips(movieClipCaption);
    lines.AddSlideshow(kPhotoPositionBack);
    lines.AddChosen(K::PercentLoader);
    lines.AddLayout();
    lines.Add(K::BackGround);
    return lines.Take();
}

}  // namespace brv
