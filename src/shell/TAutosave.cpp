#include "shell/TAutosave.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <atomic>

#include "base/FileBytes.h"
#include "project/ProjectWriter.h"

namespace brv {
namespace {

constexpr auto kProjectSuffix = ".fls";
constexpr auto kBindingSuffix = ".binding";
constexpr auto kLockSuffix = ".lock";

std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

// Each window of a run is a session of its own: the process and a count tell them apart.
QString NewSessionName() {
    static std::atomic<int> count = 0;
    return QStringLiteral("session-%1-%2").arg(getpid()).arg(++count);
}

// The binding file: the project's file on the first line, its caption name on the second.
std::string BindingText(const TProjectBinding& binding) {
    return (binding.File + u'\n' + binding.Name + u'\n').toStdString();
}

TProjectBinding ReadBinding(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    return {lines.value(0), lines.value(1)};
}

}  // namespace

QString TAutosave::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/autosave");
}

TAutosave::TAutosave(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), session_(NewSessionName()) {
    // The lock tells later sessions that this one is alive; without it (a folder that cannot be
    // made) the autosave still writes, and Save reports what failed.
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(SessionPath(QString::fromLatin1(kLockSuffix)));
    lock_->setStaleLockTime(0);  // stale only when its process is gone, never by age
    if (!lock_->tryLock(0)) {
        lock_.reset();
    }
    RemoveStaleLocks();
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &TAutosave::Due);
    timer_.start();
}

TAutosave::~TAutosave() {
    Remove();
}

QString TAutosave::SessionPath(const QString& suffix) const {
    return folder_ + u'/' + session_ + suffix;
}

QString TAutosave::ProjectFile() const {
    return SessionPath(QString::fromLatin1(kProjectSuffix));
}

void TAutosave::Save(const TProject& project, const TProjectBinding& binding) {
    std::string text = ProjectFileText(project);
    if (text == lastText_ && binding == lastBinding_ && QFileInfo::exists(ProjectFile())) {
        return;
    }
    std::filesystem::create_directories(ToPath(folder_));
    WriteFileReplacing(ToPath(SessionPath(QString::fromLatin1(kBindingSuffix))),
                       BindingText(binding));
    SaveProject(project, ToPath(ProjectFile()));
    lastText_ = std::move(text);
    lastBinding_ = binding;
}

void TAutosave::Remove() {
    QFile::remove(ProjectFile());
    QFile::remove(SessionPath(QString::fromLatin1(kBindingSuffix)));
    lastText_.clear();
}

// A session that ended without a clean exit and without unsaved work leaves only its lock.
void TAutosave::RemoveStaleLocks() const {
    const QString lockPattern = QStringLiteral("*") + QString::fromLatin1(kLockSuffix);
    for (const QFileInfo& file : QDir(folder_).entryInfoList({lockPattern}, QDir::Files)) {
        const QString stem = folder_ + u'/' + file.completeBaseName();
        if (file.completeBaseName() == session_ ||
            QFileInfo::exists(stem + QString::fromLatin1(kProjectSuffix))) {
            continue;
        }
        QLockFile lock(file.absoluteFilePath());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            lock.unlock();  // removes the file
        }
    }
}

std::optional<TOrphanAutosave> TAutosave::NewestOrphan() const {
    std::optional<TOrphanAutosave> newest;
    const QFileInfoList files = QDir(folder_).entryInfoList(
        {QStringLiteral("*") + QString::fromLatin1(kProjectSuffix)}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString stem = folder_ + u'/' + file.completeBaseName();
        if (file.completeBaseName() == session_) {
            continue;
        }
        // A session that is still running holds its lock.
        QLockFile lock(stem + QString::fromLatin1(kLockSuffix));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) {
            continue;
        }
        lock.unlock();
        newest = TOrphanAutosave{file.absoluteFilePath(),
                                 ReadBinding(stem + QString::fromLatin1(kBindingSuffix)),
                                 file.lastModified()};
        break;  // the list is newest first
    }
    return newest;
}

void TAutosave::DiscardOrphan(const TOrphanAutosave& orphan) const {
    const QString stem = QFileInfo(orphan.ProjectFile).absolutePath() + u'/' +
                         QFileInfo(orphan.ProjectFile).completeBaseName();
    QFile::remove(orphan.ProjectFile);
    QFile::remove(stem + QString::fromLatin1(kBindingSuffix));
}

}  // namespace brv
