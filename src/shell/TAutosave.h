#pragma once
// The autosave of a modified project. While the designer runs, its session keeps one copy of the
// project in the user's data folder (written whole through the safe file writer, with the file
// the project is bound to beside it), renewed every minute and before each build when it has
// changed. A clean exit or a save removes it; a copy whose session is gone (the designer was
// killed or crashed) is offered back at the next start.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "shell/TLoadStep.h"

class QLockFile;

namespace brv {

class TProject;

// An autosave left behind by a session that did not end cleanly.
struct TOrphanAutosave {
    QString ProjectFile;  // the autosaved project, a .fls file
    TProjectBinding Binding;
    QDateTime Saved;
};

class TAutosave : public QObject {
    Q_OBJECT
  public:
    static constexpr int kIntervalMs = 60 * 1000;

    // "autosave" in the user's data folder (XDG_DATA_HOME, or ~/.local/share, then the program).
    static QString DefaultFolder();

    explicit TAutosave(QString folder = DefaultFolder(), QObject* parent = nullptr);
    ~TAutosave() override;  // a clean end: this session's autosave goes

    const QString& Folder() const { return folder_; }
    // This session's autosaved project file (it exists only while there is one).
    QString ProjectFile() const;
    // Writes the project unless the last autosave holds the same; throws FileError on failure.
    void Save(const TProject& project, const TProjectBinding& binding);
    // Removes this session's autosave (after a save, when nothing is left unsaved).
    void Remove();
    // The newest autosave of a session that is no longer running, if any.
    std::optional<TOrphanAutosave> NewestOrphan() const;
    // Deletes an orphan's files once it was restored or declined.
    void DiscardOrphan(const TOrphanAutosave& orphan) const;

    // The timer that asks for an autosave (Due) every `kIntervalMs`; tests shorten it.
    QTimer& Timer() { return timer_; }

  signals:
    void Due();

  private:
    QString SessionPath(const QString& suffix) const;
    void RemoveStaleLocks() const;

    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    std::string lastText_;
    TProjectBinding lastBinding_;
    QTimer timer_;
};

}  // namespace brv
