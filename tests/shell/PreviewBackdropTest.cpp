// The preview's backdrop is what the project's published home page shows behind the movie: read
// from the staged page templates.
#include <QFileInfo>
#include <QUrl>
#include <QtTest>
#include <filesystem>

#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "shell/PreviewBackdrop.h"

class PreviewBackdropTest : public QObject {
    Q_OBJECT
  private slots:
    void HomePageOfAProject();
};

void PreviewBackdropTest::HomePageOfAProject() {
    const brv::TProgramFolder folder{std::filesystem::path(BRV_APP_DIR)};
    brv::TProject project;
    // No button asks for a page: the home page is made from "_Default".
    const QString home = brv::PublishedBackdrop(folder, project);
    QVERIFY2(home.startsWith(QStringLiteral("#")) && home.contains(QStringLiteral("texture.gif")),
             qPrintable(home));
    const QString tile = home.section(u'"', 1, 1);
    QVERIFY2(QFileInfo::exists(QUrl(tile).toLocalFile()), qPrintable(tile));

    // A home page whose template has no page shows no backdrop of its own.
    project.SetIndex("buttonindex1", 1);
    project.SetBool("buttoncreatewebpagecheckbox1", true);
    project.SetText("ButtonLocalwebpagetemplate1", "no such template");
    QCOMPARE(brv::PublishedBackdrop(folder, project), QStringLiteral("#ffffff"));
    project.SetText("ButtonLocalwebpagetemplate1", "../../escape");
    QCOMPARE(brv::PublishedBackdrop(folder, project), QStringLiteral("#ffffff"));
}

QTEST_MAIN(PreviewBackdropTest)
#include "PreviewBackdropTest.moc"
