// File dialogs start in the user's own folders (Pictures for photos, Music for sounds, Documents
// for projects and sites), then in the folder last used for that kind of file, from one run to
// the next; a remembered folder that is gone gives way to the desktop's folder again.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "project/ProgramFolder.h"
#include "shell/TUserFolders.h"
#include "shell/dialogs/FileField.h"

using namespace brv;

namespace {

QString Desktop(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location);
}

}  // namespace

class UserFoldersTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        for (auto location : {QStandardPaths::PicturesLocation, QStandardPaths::MusicLocation,
                              QStandardPaths::DocumentsLocation}) {
            QDir().mkpath(Desktop(location));
        }
    }
    void init() { QSettings().clear(); }

    void eachKindStartsInItsDesktopFolder_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");
        QTest::newRow("photos") << int(TUserFileKind::Photos)
                                << Desktop(QStandardPaths::PicturesLocation);
        QTest::newRow("sounds") << int(TUserFileKind::Sounds)
                                << Desktop(QStandardPaths::MusicLocation);
        QTest::newRow("projects") << int(TUserFileKind::Projects)
                                  << Desktop(QStandardPaths::DocumentsLocation);
        QTest::newRow("sites") << int(TUserFileKind::Sites)
                               << Desktop(QStandardPaths::DocumentsLocation);
    }
    void eachKindStartsInItsDesktopFolder() {
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QCOMPARE(UserStartFolder(static_cast<TUserFileKind>(kind)), folder);
    }

    void theLastFolderIsRememberedPerKind() {
        QTemporaryDir photos;
        RememberUserFolder(TUserFileKind::Photos, photos.filePath(QStringLiteral("beach.jpg")));
        QCOMPARE(UserStartFolder(TUserFileKind::Photos), photos.path());
        QCOMPARE(UserStartFolder(TUserFileKind::Sounds), Desktop(QStandardPaths::MusicLocation));
        QCOMPARE(UserStartPath(TUserFileKind::Photos, QStringLiteral("x.jpg")),
                 photos.filePath(QStringLiteral("x.jpg")));
        // Gone: the desktop's folder again.
        QString gone;
        {
            QTemporaryDir folder;
            gone = folder.path();
            RememberUserFolder(TUserFileKind::Sounds, folder.path());
        }
        QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(UserStartFolder(TUserFileKind::Sounds), Desktop(QStandardPaths::MusicLocation));
    }

    // A picture field's Browse opens in Pictures, not in the program's folder, and a file chosen
    // elsewhere moves the next dialog there.
    void aPictureFieldBrowsesFromThePictures() {
        QTemporaryDir program;
        const TProgramFolder folder(program.path().toStdString());
        TFileField field(QStringLiteral("photo"), TFileKind::Picture, folder);
        QString opened;
        QTimer::singleShot(50, [&opened] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            opened = dialog->directory().absolutePath();
            dialog->reject();
        });
        field.BrowseButton()->click();
        QCOMPARE(opened, Desktop(QStandardPaths::PicturesLocation));

        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath(QStringLiteral("a.jpg"));
        QTimer::singleShot(50, [chosen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QFile(chosen).open(QIODevice::WriteOnly);  // not a picture: refused, but the folder counts
        QTimer::singleShot(400, [] {
            if (auto* box = QApplication::activeModalWidget()) {
                box->close();
            }
        });
        field.BrowseButton()->click();
        QCOMPARE(UserStartFolder(TUserFileKind::Photos), elsewhere.path());
    }
};

QTEST_MAIN(UserFoldersTest)
#include "UserFoldersTest.moc"
