/*
 * Picks the folder a file dialog starts in and stores the folder of the user's choice in the
 * application's settings. Each dialog function asks for the start folder, runs the dialog, and
 * remembers the result unless it is empty, so cancelling leaves the stored folder alone.
 */
#include "shell/TUserFolders.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace brv {
namespace {

struct TKindRow {
    TUserFileKind Kind;
    const char* Key;
    QStandardPaths::StandardLocation Location;
};

// Projects and sites share a default location but have separate keys, so choosing a folder for one
// does not move the other.
constexpr TKindRow kKinds[] = {
    {TUserFileKind::Photos, "folders/photos", QStandardPaths::PicturesLocation},
    {TUserFileKind::Sounds, "folders/sounds", QStandardPaths::MusicLocation},
    {TUserFileKind::Projects, "folders/projects", QStandardPaths::DocumentsLocation},
    {TUserFileKind::Sites, "folders/sites", QStandardPaths::DocumentsLocation},
};

const TKindRow& RowOf(TUserFileKind kind) {
    for (const TKindRow& row : kKinds) {
        if (row.Kind == kind) {
            return row;
        }
    }
    return kKinds[0];
}

}  // namespace

QString UserStartFolder(TUserFileKind kind) {
    const TKindRow& row = RowOf(kind);
    const QString last = QSettings().value(QString::fromLatin1(row.Key)).toString();
    // The first candidate that is an existing folder wins: a remembered folder that was deleted
    // since falls through to the desktop's one, then to home.
    for (const QString& folder :
         {last, QStandardPaths::writableLocation(row.Location), QDir::homePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

QString UserStartPath(TUserFileKind kind, const QString& fileName) {
    return QDir(UserStartFolder(kind)).filePath(fileName);
}

void RememberUserFolder(TUserFileKind kind, const QString& chosen) {
    const QFileInfo info(chosen);
    // A folder is stored itself, a file by its parent. A file about to be saved need not exist, as
    // absolutePath() works from the name alone.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings().setValue(QString::fromLatin1(RowOf(kind).Key), folder);
}

QString OpenUserFile(QWidget* parent, TUserFileKind kind, const QString& caption,
                     const QString& filter) {
    const QString file =
        QFileDialog::getOpenFileName(parent, caption, UserStartFolder(kind), filter);
    if (!file.isEmpty()) {
        RememberUserFolder(kind, file);
    }
    return file;
}

QStringList OpenUserFiles(QWidget* parent, TUserFileKind kind, const QString& caption,
                          const QString& filter) {
    const QStringList files =
        QFileDialog::getOpenFileNames(parent, caption, UserStartFolder(kind), filter);
    if (!files.isEmpty()) {
        RememberUserFolder(kind, files.front());
    }
    return files;
}

QString SaveUserFile(QWidget* parent, TUserFileKind kind, const QString& caption,
                     const QString& proposedName, const QString& filter) {
    // Only the file name of the proposal is used: "/old/site.txt" is proposed as "site.txt" in the
    // start folder.
    const QString file = QFileDialog::getSaveFileName(
        parent, caption, UserStartPath(kind, QFileInfo(proposedName).fileName()), filter);
    if (!file.isEmpty()) {
        RememberUserFolder(kind, file);
    }
    return file;
}

}  // namespace brv
