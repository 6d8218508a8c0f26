// The album's frame actions and the box button: highlights and the box button start hidden; a
// click on the photo box sends the flown-out photo back and shows the running slideshow again.
#include "compose/CompositionSteps.h"
#include "compose/ScriptStatements.h"
#include "compose/album/AlbumParts.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashButton.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"
#include "swf/chars/buttons/SWFButtonRecord.h"

namespace brv {

namespace {

constexpr uint16_t kBoxButtonDepth = 20;
constexpr int32_t kReturnFrame = 26;

void HideHighlightsAndBoxButton(TFlashActionScript& script, int32_t count) {
    for (int n = 1; n <= count; ++n) {
        AppendSetProperty(script, ThisChild(HighlightName(n)), "_visible", false);
    }
    AppendSetProperty(script, ThisChild("sideshowbut"), "_visible", false);
    // The page bar counts from the first page: without this, "currscroll < pages - 1" is never
    // true before the first click on a page square in movies of SWF 7 and 8, where an unset
    // variable is not 0.
    AppendSetVariable(script, "currscroll", int32_t{0});
}

void SendPhotoBack(TFlashActionScript& script) {
    AppendSetProperty(script, ThisChildNamedBy("currentbut"), "_visible", true);
    AppendSetProperty(script, ThisChild("sideshow"), "_visible", true);
    AppendSetProperty(script, ThisChild("sideshowbut"), "_visible", false);
    AppendCallMethod(script, ThisChildNamedBy("currentthumb"), "gotoAndStop", {kReturnFrame});
    AppendCallMethod(script, ThisChildNamedBy("currentthumb"), "play", {});
    AppendSetVariable(script, "currentthumb", std::string());
    AppendSetVariable(script, "currentbut", std::string());
}

}  // namespace

void BuildBoxButton(TBuildContext& context) {
    TFlashSprite& album = *context.State.Slideshow.Album;
    const TProject& project = context.Project;
    HideHighlightsAndBoxButton(album.FrameActions(), AlbumPhotoCount(context));
    const int32_t x = project.GetNumber("photox");
    const int32_t y = project.GetNumber("photoy");
    TFlashShape* box = context.Movie.AddRectangle(x, y, x + project.GetNumber("photowidth"),
                                                  y + project.GetNumber("photoheight"));
    box->SetSolidFill(0);
    TFlashButton* button = context.Movie.AddButton();
    button->AddShapeRecord(*box, ButtonState::HitTest, 1);
    AddMouseOverSound(context, *button);
    SendPhotoBack(button->OnRelease());
    album.PlaceObject(button, kBoxButtonDepth)->SetName("sideshowbut");
}

}  // namespace brv
