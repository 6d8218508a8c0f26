// The thumbnail of a photo in the album sprite: the highlight frame shown while the pointer is
// over it, the small copy in the grid, the flight of the photo into the photo box and back, and
// the button that starts the flight.
#include "compose/CompositionSteps.h"
#include "compose/ScriptStatements.h"
#include "compose/album/AlbumGrid.h"
#include "compose/album/AlbumParts.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashButton.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"
#include "swf/chars/buttons/SWFButtonRecord.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"

namespace brv {

namespace {

// Depths in the album sprite, by photo index.
constexpr uint16_t kFlightDepth = 1001;
constexpr uint16_t kThumbnailDepth = 1400;
constexpr uint16_t kHighlightDepth = 1500;
constexpr uint16_t kButtonDepth = 1600;
// Depths in the thumbnail and flight sprites.
constexpr uint16_t kMaskDepth = 1;
constexpr uint16_t kPhotoDepth = 2;
constexpr uint16_t kThumbnailBorderDepth = 1000;
constexpr uint16_t kFlightBorderDepth = 1200;
constexpr uint16_t kClearedDepths[] = {1200, 1201, 2, 1};
// The highlight movie's design size.
constexpr float kHighlightWidth = 67.0f;
constexpr float kHighlightHeight = 69.0f;
// The flight: out to the turning point in 10 steps while turning from 225 degrees, into the box
// in 10 steps, rest; back in 10 steps from frame 25; frame 35 shows the thumbnail again.
constexpr int kSteps = 10;
constexpr float kStartAngle = 250.0f;
constexpr float kAngleStep = 25.0f;
constexpr int32_t kDimmedAlpha = 16;
constexpr int32_t kReturnFrame = 26;
constexpr int32_t kFlightFrame = 2;

struct TThumb {
    const TSlideshowPhoto& Photo;
    int Number;
    TPointI T;        // the thumbnail corner
    TPointI F;        // the flight start
    TPointI G;        // the turning point
    int32_t Percent;  // the thumbnail scale S
    float Scale;      // S / 100
    bool Shaped;
};

TThumb MakeThumb(const TBuildContext& context, const TAlbumGrid& grid, int index) {
    const TSlideshowPhoto& photo = context.State.Slideshow.Photos[static_cast<size_t>(index)];
    return {photo,
            index + 1,
            grid.Thumbnail(index, photo.Width, photo.Height),
            grid.FlightStart(index, photo.Width, photo.Height),
            {photo.X + grid.PhotoWidth * 3 / 4, photo.Y + grid.PhotoHeight * 3 / 4},
            grid.Scale,
            static_cast<float>(grid.Scale) / 100.0f,
            context.Project.GetBool("thumbroundrect")};
}

void Transform(TFlashPlaceObject* place, TPointI at, float scale, float angle) {
    place->SetPosition(at.X, at.Y);
    place->SetScale(scale, scale);
    if (angle != 0) {
        place->SetRotate(angle);
    }
}

// The photo with its mask and border, at the same place, scale and angle.
void PlacePhoto(TFlashSprite& sprite, const TThumb& thumb, uint16_t borderDepth, TPointI at,
                float scale, float angle) {
    Transform(sprite.PlaceObject(thumb.Photo.Photo, kPhotoDepth), at, scale, angle);
    if (thumb.Shaped) {
        TFlashPlaceObject* mask = sprite.PlaceObject(thumb.Photo.Mask, kMaskDepth);
        Transform(mask, at, scale, angle);
        mask->SetClipDepth(kPhotoDepth);
    }
    if (thumb.Photo.Border != nullptr) {
        Transform(sprite.PlaceObject(thumb.Photo.Border, borderDepth), at, scale, angle);
    }
}

// Step 1.
void AddHighlight(TBuildContext& context, TFlashSprite& album, const TThumb& thumb, int index) {
    TFlashSprite* sprite = context.Movie.AddSprite();
    const int32_t scale = thumb.Percent;
    TFlashPlaceObject* place = sprite->PlaceObject(context.State.Slideshow.Highlight, 1);
    place->SetName("mouseover3" + std::to_string(thumb.Number));
    place->SetPosition(thumb.T.X, thumb.T.Y);
    place->SetScale(static_cast<float>(scale * thumb.Photo.Width / 100) / kHighlightWidth,
                    static_cast<float>(scale * thumb.Photo.Height / 100) / kHighlightHeight);
    if (thumb.Photo.Tilt != 0) {
        place->SetRotate(static_cast<float>(thumb.Photo.Tilt));
    }
    album.PlaceObject(sprite, static_cast<uint16_t>(kHighlightDepth + index))
        ->SetName(HighlightName(thumb.Number));
}

// Step 2.
void AddThumbnail(TBuildContext& context, TFlashSprite& album, const TThumb& thumb, int index) {
    TFlashSprite* sprite = context.Movie.AddSprite();
    PlacePhoto(*sprite, thumb, kThumbnailBorderDepth, thumb.T, thumb.Scale,
               static_cast<float>(thumb.Photo.Tilt));
    sprite->ShowFrame(1);
    album.PlaceObject(sprite, static_cast<uint16_t>(kThumbnailDepth + index))
        ->SetName(ThumbnailName(thumb.Number));
}

void DrawFlightFrame(TFlashSprite& flight, const TThumb& thumb, TPointI at, float scale,
                     float angle) {
    for (uint16_t depth : kClearedDepths) {
        flight.RemoveObject(depth);
    }
    PlacePhoto(flight, thumb, kFlightBorderDepth, at, scale, angle);
    flight.ShowFrame(1);
}

// The scale on the way between the thumbnail (step 0) and the full photo (step 10).
float GrowingScale(const TThumb& thumb, int t) {
    return thumb.Scale + (1.0f - thumb.Scale) / static_cast<float>(kSteps) * static_cast<float>(t);
}

// Step 3.
void AddFlight(TBuildContext& context, TFlashSprite& album, const TThumb& thumb, int index,
               const TAlbumGrid& grid) {
    TFlashSprite& flight = *context.Movie.AddSprite();
    const TPointI box = {thumb.Photo.X, thumb.Photo.Y};
    flight.FrameActions().Stop();
    flight.ShowFrame(1);
    for (int t = 1; t <= kSteps; ++t) {  // frames 2 to 11: out to the turning point
        DrawFlightFrame(flight, thumb,
                        {thumb.T.X + t * ((thumb.G.X - thumb.T.X) / kSteps),
                         thumb.F.Y + t * ((thumb.G.Y - thumb.F.Y) / kSteps)},
                        thumb.Scale, kStartAngle - kAngleStep * static_cast<float>(t));
    }
    flight.ShowFrame(1);                // frame 12
    for (int t = 1; t < kSteps; ++t) {  // frames 13 to 21: into the box, growing
        DrawFlightFrame(flight, thumb,
                        {box.X + (kSteps - t) * (grid.PhotoWidth * 3 / 4) / kSteps,
                         box.Y + (kSteps - t) * (grid.PhotoHeight * 3 / 4) / kSteps},
                        GrowingScale(thumb, t), 0);
    }
    DrawFlightFrame(flight, thumb, box, 1.0f, 0);  // frame 22: full size in the box
    flight.ShowFrame(1);                           // frame 23
    flight.FrameActions().Stop();
    flight.ShowFrame(1);                 // frame 24: rests in the box
    for (int t = kSteps; t >= 1; --t) {  // frames 25 to 34: back to the thumbnail
        DrawFlightFrame(flight, thumb,
                        {thumb.T.X + t * ((box.X - thumb.T.X) / kSteps),
                         thumb.F.Y + t * ((box.Y - thumb.F.Y) / kSteps)},
                        GrowingScale(thumb, t), 0);
    }
    AppendSetProperty(flight.FrameActions(), {{"_parent"}, {ThumbnailName(thumb.Number)}}, "_alpha",
                      int32_t{255});
    flight.ShowFrame(1);  // frame 35
    album.PlaceObject(&flight, static_cast<uint16_t>(kFlightDepth + index))
        ->SetName(FlightName(thumb.Number));
}

void OnRelease(TFlashActionScript& script, int number) {
    AppendSetProperty(script, ThisChildNamedBy("currentbut"), "_visible", true);
    AppendCallMethod(script, ThisChildNamedBy("currentthumb"), "gotoAndStop", {kReturnFrame});
    AppendCallMethod(script, ThisChildNamedBy("currentthumb"), "play", {});
    AppendSetProperty(script, ThisChild("sideshow"), "_visible", false);
    AppendSetProperty(script, ThisChild("sideshowbut"), "_visible", true);
    AppendSetProperty(script, ThisChild(ThumbnailButtonName(number)), "_visible", false);
    AppendSetProperty(script, ThisChild(ThumbnailName(number)), "_alpha", kDimmedAlpha);
    AppendCallMethod(script, ThisChild(FlightName(number)), "gotoAndStop", {kFlightFrame});
    AppendCallMethod(script, ThisChild(FlightName(number)), "play", {});
    AppendSetVariable(script, "currentthumb", FlightName(number));
    AppendSetVariable(script, "currentbut", ThumbnailButtonName(number));
    AppendSetVariable(script, "currentmouseoverii", ThumbnailName(number));
}

// Step 4.
void AddThumbnailButton(TBuildContext& context, TFlashSprite& album, const TThumb& thumb,
                        int index) {
    const int32_t scale = thumb.Percent;
    TFlashShape* hitArea = context.Movie.AddRectangle(thumb.T.X, thumb.T.Y,
                                                      thumb.T.X + scale * thumb.Photo.Width / 100,
                                                      thumb.T.Y + scale * thumb.Photo.Height / 100);
    hitArea->SetSolidFill(0);
    TFlashButton* button = context.Movie.AddButton();
    button->AddShapeRecord(*hitArea, ButtonState::HitTest, 1);
    AddMouseOverSound(context, *button);
    const int32_t count = AlbumPhotoCount(context);
    TFlashActionScript& over = button->OnRollOver();
    for (int m = 1; m <= count; ++m) {
        AppendSetProperty(over, ThisChild(HighlightName(m)), "_visible", m == thumb.Number);
    }
    AppendSetProperty(button->OnRollOut(), ThisChild(HighlightName(thumb.Number)), "_visible",
                      false);
    OnRelease(button->OnRelease(), thumb.Number);
    album.PlaceObject(button, static_cast<uint16_t>(kButtonDepth + index))
        ->SetName(ThumbnailButtonName(thumb.Number));
}

}  // namespace

int32_t AlbumPhotoCount(const TBuildContext& context) {
    return static_cast<int32_t>(context.Project.GetItems("photogallerygrid").size());
}

void AddMouseOverSound(const TBuildContext& context, TFlashButton& button) {
    if (context.State.ButtonMouseOverSoundID > 0) {
        button.RollOverSound().SoundID =
            static_cast<uint16_t>(context.State.ButtonMouseOverSoundID);
    }
}

void BuildAlbumThumbnail(TBuildContext& context, int index) {
    TFlashSprite& album = *context.State.Slideshow.Album;
    const TAlbumGrid grid = TAlbumGrid::Of(context.Project);
    const TThumb thumb = MakeThumb(context, grid, index);
    // 1. The highlight, hidden until the pointer is over the thumbnail.
    AddHighlight(context, album, thumb, index);
    // 2. The thumbnail in the grid.
    AddThumbnail(context, album, thumb, index);
    // 3. The flight into the photo box and back.
    AddFlight(context, album, thumb, index, grid);
    // 4. The button that starts the flight.
    AddThumbnailButton(context, album, thumb, index);
}

}  // namespace brv
