// The main window's own picker: the HTML page template list of the "Html Editor" page.
#include <QListWidget>

#include "shell/TForm1.h"
#include "shell/dialogs/PickerPictures.h"
#include "site/HtmlTemplates.h"

namespace brv {

void TForm1::ShowNoTemplatePicture() {
    if (HtmlTemplateid_->count() <= kNoPageTemplateItem) {
        return;
    }
    bool pictures = false;
    for (int row = 0; row < HtmlTemplateid_->count(); ++row) {
        pictures = pictures || !HtmlTemplateid_->item(row)->icon().isNull();
    }
    if (pictures) {  // without the templates' icons the list shows names alone
        HtmlTemplateid_->item(kNoPageTemplateItem)
            ->setIcon(NonePicture(HtmlTemplateid_->iconSize(), devicePixelRatioF()));
    }
}

}  // namespace brv
