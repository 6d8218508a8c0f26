/*
 * Shows the result of publishing in a modal box and, as a separate call, hands a page to the
 * desktop's browser; the caller connects the two through the returned bool.
 */
#include "shell/TPublishedSite.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace brv {

bool AskOpenPublishedSite(QWidget* parent, int fileCount, const QString& folder) {
    // The folder is filled in last, so a "%1" inside its name is not taken for a place marker.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Brivanta"),
                    QStringLiteral("%1 files written to %2.")
                        .arg(fileCount)
                        .arg(QDir::toNativeSeparators(folder)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("publishedbox"));
    QPushButton* open = box.addButton(QStringLiteral("Open in &Browser"), QMessageBox::ActionRole);
    open->setObjectName(QStringLiteral("openinbrowser"));
    open->setToolTip(QStringLiteral("Show the published index.html in the web browser"));
    box.exec();
    // OK and closing the box both give false.
    return box.clickedButton() == open;
}

void OpenInSystemBrowser(QWidget* parent, const QString& page) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        QMessageBox::warning(
            parent, QStringLiteral("Brivanta"),
            QStringLiteral("No web browser could open %1.").arg(QDir::toNativeSeparators(page)));
    }
}

}  // namespace brv
