// The invisible link: a transparent 1 x 1 pixel hit area in the top-left corner whose button opens
// the product's web address in a new window.
#include "compose/CompositionSteps.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashButton.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "swf/chars/buttons/SWFButtonRecord.h"

namespace brv {

void BuildInvisibleLink(TBuildContext& context) {
    TFlashMovie& movie = context.Movie;
    TFlashShape* rectangle = movie.AddRectangle(0, 0, 1, 1);
    rectangle->SetSolidFill(0);  // fully transparent
    TFlashButton* button = movie.AddButton();
    button->AddShapeRecord(*rectangle, ButtonState::HitTest, 1);
    button->OnRelease().GetUrl(context.Product.WebAddress, "_blank");
    movie.PlaceObject(rectangle, context.State.Depths.InvisibleLinkRectangle);
    movie.PlaceObject(button, context.State.Depths.InvisibleLinkButton);
}

}  // namespace brv
