#pragma once
// After publishing: the message that tells where the site went, with a button that opens its
// index.html in the system's web browser.
#include <QString>

class QWidget;

namespace brv {

// Tells that `fileCount` files went to `folder`; true when the user asked to open the site.
bool AskOpenPublishedSite(QWidget* parent, int fileCount, const QString& folder);
// Opens `page` (a local file) in the system's web browser; tells the user when it cannot.
void OpenInSystemBrowser(QWidget* parent, const QString& page);

}  // namespace brv
