// The album's page bar and grid mask: a previous arrow, a numbered square per grid page and a
// next arrow, which scroll the thumbnails, their highlights and their buttons a page at a time;
// the mask shows one grid page.
#include <array>
#include <functional>

#include "compose/CompositionSteps.h"
#include "compose/ScriptStatements.h"
#include "compose/album/AlbumGrid.h"
#include "compose/album/AlbumParts.h"
#include "compose/statictext/TextFonts.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashButton.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "project/Project.h"
#include "swf/actions/SWFActionJump.h"
#include "swf/actions/SWFOffsetMarker.h"
#include "swf/chars/buttons/SWFButtonRecord.h"

namespace brv {

namespace {

// Each arrow takes two depths, its shape and the button one above it, so the two arrows lie two
// apart.
constexpr uint16_t kPreviousArrowDepth = 2000;
constexpr uint16_t kNextArrowDepth = 2002;
constexpr uint16_t kPageDepth = 1900;  // + 5k: current face, normal face, number, -, button
constexpr uint16_t kPageDepthStep = 5;
constexpr uint16_t kGridMaskDepth = 1300;
// The mask at 1300 clips what lies above it up to 1800: thumbnails from 1400, highlights from 1500
// and buttons from 1600. The flights, which start at 1001, and the page bar, which starts at 1900,
// stay outside it.
constexpr uint16_t kGridMaskClipDepth = 1800;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
// Colours hold alpha in the top byte, then blue, green and red, so yellow is 00FFFF and not
// FFFF00.
constexpr uint32_t kYellow = 0xFF00FFFF;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr int32_t kFaceSize = 15;
constexpr int32_t kFaceRadius = 2;
constexpr TPointI kNumberPosition = {8, 2};

using TPoints = std::array<TPointI, 3>;
constexpr TPoints kUpArrow = {{{8, 0}, {0, 15}, {15, 15}}};
constexpr TPoints kLeftArrow = {{{0, 8}, {15, 0}, {15, 15}}};
constexpr TPoints kDownArrow = {{{0, 0}, {15, 0}, {8, 15}}};
constexpr TPoints kRightArrow = {{{0, 0}, {0, 15}, {15, 8}}};

// The values the bar's steps share. It holds references to the build context and the album sprite,
// so it must not outlive the BuildPageBar call that fills it.
struct TBar {
    TBuildContext& Context;
    TFlashSprite& Album;
    TAlbumGrid Grid;
    int32_t Count;
    int32_t Pages;
};

// A bar item: the solid fill and the white 1-pixel line.
TFlashShape* Styled(TFlashShape* shape, uint32_t fill) {
    shape->SetSolidFill(fill);
    shape->SetLineStyle(1, kWhite);
    return shape;
}

void PlaceAt(TFlashSprite& album, TFlashVisualObject* object, uint16_t depth, TPointI at) {
    album.PlaceObject(object, depth)->SetPosition(at.X, at.Y);
}

// The button has a hit area but no visible state of its own; the face has to be placed separately,
// below it.
TFlashButton& BarButton(TBar& bar, const TFlashShape& face) {
    TFlashButton* button = bar.Context.Movie.AddButton();
    button->AddShapeRecord(face, ButtonState::HitTest, 1);
    AddMouseOverSound(bar.Context, *button);
    return *button;
}

// The thumbnails, highlights and buttons of every photo moved to the y that `pushValue` pushes.
void ScrollTo(TFlashActionScript& script, const TBar& bar,
              const std::function<void(TFlashActionScript&)>& pushValue) {
    // The three objects of a photo sit at y 0 in the album and carry their grid position inside,
    // so `_y` is a plain scroll offset: 0 shows the first page. All three must move together, or
    // the hit area and the highlight would part from the picture.
    for (int n = 1; n <= bar.Count; ++n) {
        for (const std::string& name :
             {ThumbnailButtonName(n), ThumbnailName(n), HighlightName(n)}) {
            PushClip(script, ThisChild(name));
            script.Push("_y");
            pushValue(script);
            script.SetMember();
        }
    }
}

// After an arrow: the page bar shows the page of `currscroll` as the current one.
void ShowCurrentPageFace(TFlashActionScript& script, const TBar& bar) {
    // The script does not know which page was current before, so it first shows every normal face
    // and then hides the one of `currscroll`. Hiding it uncovers the yellow square at the same
    // place.
    for (int k = 0; k < bar.Pages; ++k) {
        AppendSetProperty(script, ThisChild("scrollbutt" + std::to_string(k)), "_visible", true);
    }
    script.Push("this");
    script.GetVariable();
    script.Push("scrollbutt");
    script.Push("currscroll");
    script.GetVariable();
    // One operand is a string, so this joins them: with `currscroll` 2 the member looked up is
    // "scrollbutt2".
    script.Add2();
    script.GetMember();
    script.Push("_visible");
    script.Push(false);
    script.SetMember();
}

// currscroll = currscroll + delta, unless `guard` (pushed and tested) says otherwise.
void StepScroll(TFlashActionScript& script, const std::function<void()>& skipUnless, bool up) {
    // The callback must leave exactly one value on the stack, and true means skip. It is therefore
    // the negated condition, and the If jumps to the marker placed after the assignment.
    skipUnless();
    TSWFActionIf& skip = script.If();
    // The first push is the variable name that SetVariable takes at the end; the second is used up
    // by GetVariable to fetch the current value.
    script.Push("currscroll");
    script.Push("currscroll");
    script.GetVariable();
    script.Push(int32_t{1});
    if (up) {
        script.Add2();
    } else {
        script.Subtract();
    }
    script.SetVariable();
    script.PlaceMarker(&skip.Marker(), false);
}

void ArrowActions(TFlashActionScript& script, const TBar& bar, bool next) {
    // With 3 pages the test is `currscroll` < 2, so on the last page the step is skipped. The
    // scrolling and the face update below run in either case and then just set the same values
    // again.
    if (next) {  // if currscroll < pages - 1 then currscroll = currscroll + 1
        StepScroll(
            script,
            [&script, &bar] {
                script.Push("currscroll");
                script.GetVariable();
                script.Push(bar.Pages - 1);
                script.Less2();
                script.Not();
            },
            true);
    } else {  // if currscroll > 0 then currscroll = currscroll - 1
        StepScroll(
            script,
            [&script] {
                script.Push("currscroll");
                script.GetVariable();
                script.Push(int32_t{0});
                script.Greater();
                script.Not();
            },
            false);
    }
    const int32_t step = bar.Grid.PageStep();
    // An arrow learns its page only when clicked, so the product is worked out by the script: with
    // a step of -260, `currscroll` 2 gives a `_y` of -520. The step has to come after StepScroll,
    // which changes the variable.
    ScrollTo(script, bar, [step](TFlashActionScript& s) {
        s.Push("currscroll");
        s.GetVariable();
        s.Push(step);
        s.Multiply();
    });
    ShowCurrentPageFace(script, bar);
}

// Steps 1 and 2.
void AddArrow(TBar& bar, bool next) {
    const bool vertical = bar.Grid.VerticalBar();
    const TPoints& points =
        next ? (vertical ? kDownArrow : kRightArrow) : (vertical ? kUpArrow : kLeftArrow);
    TFlashShape* arrow = Styled(bar.Context.Movie.AddPolygon(points), kBlack);
    TFlashButton& button = BarButton(bar, *arrow);
    ArrowActions(button.OnRelease(), bar, next);
    // The arrows take the slots just outside the pages: -1 before the first square and, with 3
    // pages, 3 after the last.
    const TPointI at = bar.Grid.BarSlot(next ? bar.Pages : -1);
    const uint16_t depth = next ? kNextArrowDepth : kPreviousArrowDepth;
    PlaceAt(bar.Album, arrow, depth, at);
    PlaceAt(bar.Album, &button, static_cast<uint16_t>(depth + 1), at);
}

// Step 3.
void AddPage(TBar& bar, TFlashFont& font, int32_t page) {
    TFlashMovie& movie = bar.Context.Movie;
    const TPointI at = bar.Grid.BarSlot(page);
    // Page 2 starts at 1910: yellow face 1910, normal face 1911, number 1912 and button 1914.
    const auto depth = static_cast<uint16_t>(kPageDepth + kPageDepthStep * page);
    TFlashShape* face = Styled(movie.AddRoundRect(0, 0, kFaceSize, kFaceSize, kFaceRadius), kBlack);
    // The normal face is wrapped in a sprite because scripts can name and hide a sprite, but not a
    // plain shape.
    TFlashSprite* normal = movie.AddSprite();
    normal->PlaceObject(face, 1);
    PlaceAt(bar.Album, Styled(movie.AddRoundRect(0, 0, kFaceSize, kFaceSize, kFaceRadius), kYellow),
            depth, at);
    TFlashPlaceObject* place = bar.Album.PlaceObject(normal, static_cast<uint16_t>(depth + 1));
    place->SetPosition(at.X, at.Y);
    // Names count pages from 0, as `currscroll` does, while the visible number counts from 1.
    place->SetName("scrollbutt" + std::to_string(page));
    TFlashText* number = movie.AddTextAt(std::to_string(page + 1), kRed, &font, kNumberPosition, 2);
    PlaceAt(bar.Album, number, static_cast<uint16_t>(depth + 2), at);

    TFlashButton& button = BarButton(bar, *face);
    TFlashActionScript& script = button.OnRelease();
    // The target page is fixed here, so its offset is calculated during the build and pushed as a
    // constant, unlike in the arrows.
    ScrollTo(script, bar,
             [value = page * bar.Grid.PageStep()](TFlashActionScript& s) { s.Push(value); });
    AppendSetVariable(script, "currscroll", page);
    for (int32_t j = 0; j < bar.Pages; ++j) {
        AppendSetProperty(script, ThisChild("scrollbutt" + std::to_string(j)), "_visible",
                          j != page);
    }
    PlaceAt(bar.Album, &button, static_cast<uint16_t>(depth + 4), at);
}

// Step 4.
void AddGridMask(TBar& bar) {
    const TRectI mask = bar.Grid.Mask();
    TFlashShape* shape =
        bar.Context.Movie.AddRectangle(0, 0, mask.Right - mask.Left, mask.Bottom - mask.Top);
    // A mask works through its filled area, so the shape needs a fill although its colour is not
    // shown.
    shape->SetSolidFill(kBlack);
    TFlashPlaceObject* place = bar.Album.PlaceObject(shape, kGridMaskDepth);
    place->SetPosition(mask.Left, mask.Top);
    place->SetClipDepth(kGridMaskClipDepth);
}

}  // namespace

// Needs the album sprite in the build state. The scripts it writes run in that sprite and read the
// `currscroll` that the album's frame actions set to 0.
void BuildPageBar(TBuildContext& context) {
    const TAlbumGrid grid = TAlbumGrid::Of(context.Project);
    const int32_t count = AlbumPhotoCount(context);
    TBar bar{context, *context.State.Slideshow.Album, grid, count, grid.Pages(count)};
    // With one page or no photos there is nothing to scroll, so the bar and the mask are both left
    // out.
    if (bar.Pages <= 1) {
        return;
    }
    TFlashFont* font = context.Movie.AddFont(
        context.Fonts, FontDescriptionOf(context.Project.GetFont("thumbfont")), false);
    font->SetLayout(true);
    // 1, 2. The arrows.
    AddArrow(bar, false);
    AddArrow(bar, true);
    // 3. A numbered square per page.
    for (int32_t page = 0; page < bar.Pages; ++page) {
        AddPage(bar, *font, page);
    }
    // 4. The mask that shows one grid page.
    AddGridMask(bar);
}

}  // namespace brv
