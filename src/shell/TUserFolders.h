#pragma once
// Where the file dialogs start: in the user's own folders by the desktop's conventions (Pictures
// for photos, Music for sounds, Documents for projects and published sites), and after a first
// choice in the folder last used for that kind of file, remembered from one run to the next.
#include <QString>

class QWidget;

namespace brv {

enum class TUserFileKind { Photos, Sounds, Projects, Sites };

// The folder a dialog for `kind` opens in: the last one used when it still exists, else the
// desktop's folder for the kind, else the home folder.
QString UserStartFolder(TUserFileKind kind);
// The folder a dialog for `kind` opens in, with `fileName` proposed in it (save dialogs).
QString UserStartPath(TUserFileKind kind, const QString& fileName);
// Remembers the folder of `chosen` (a file, or a folder) as the last one used for `kind`.
void RememberUserFolder(TUserFileKind kind, const QString& chosen);

// The file dialogs, starting where the kind's start folder is and remembering the choice; an
// empty text (or list) when cancelled.
QString OpenUserFile(QWidget* parent, TUserFileKind kind, const QString& caption,
                     const QString& filter);
QStringList OpenUserFiles(QWidget* parent, TUserFileKind kind, const QString& caption,
                          const QString& filter);
QString SaveUserFile(QWidget* parent, TUserFileKind kind, const QString& caption,
                     const QString& proposedName, const QString& filter);

}  // namespace brv
