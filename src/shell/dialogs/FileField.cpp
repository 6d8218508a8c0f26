/*
 * Lets the user name a picture or sound file by browsing or dropping, with both ways ending in
 * Choose. Choose checks the file first, and only then writes its stored name into the edit and
 * emits the signal, so a refused file leaves the field as it was. The file kind selects the dialog
 * filter, the asset folder and the remembered user folder together.
 */
#include "shell/dialogs/FileField.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>

#include "project/UserFiles.h"
#include "shell/TUserFolders.h"

namespace brv {
namespace {

struct TKindInfo {
    const char* Filter;
    TAssetFolder Folder;
    TUserFileKind UserFolder;  // where the file dialog starts
};

TKindInfo Info(TFileKind kind) {
    if (kind == TFileKind::Picture) {
        return {"Jpeg, Bmp (*.jpg *.jpeg *.bmp)", TAssetFolder::Photos, TUserFileKind::Photos};
    }
    return {"MP3, WAV (*.mp3 *.wav)", TAssetFolder::Sound, TUserFileKind::Sounds};
}

// Only the first URL counts. One that is not a local file, such as a web link, gives an empty
// text, the same as no file.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) {
        return {};
    }
    return data->urls().front().toLocalFile();
}

}  // namespace

TFileField::TFileField(const QString& name, TFileKind kind, const TProgramFolder& folder,
                       QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      folder_(folder),
      edit_(new QLineEdit(this)),
      browse_(new QPushButton(tr("Browse"), this)) {
    edit_->setObjectName(name);
    edit_->setMinimumWidth(220);
    // A line edit handles drops itself, as text; the filter sees the events first and can take
    // files.
    edit_->installEventFilter(this);
    browse_->setObjectName(name + QStringLiteral("Browse"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_, 1);
    layout->addWidget(browse_);
    setAcceptDrops(true);
    connect(browse_, &QPushButton::clicked, this, &TFileField::Browse);
}

QString TFileField::ReadProblem(const QString& file, TFileKind kind) {
    QFile handle(file);
    if (!handle.open(QIODevice::ReadOnly)) {
        return tr("The file \"%1\" cannot be read: %2").arg(file, handle.errorString());
    }
    if (handle.size() == 0) {
        return tr("The file \"%1\" is empty.").arg(file);
    }
    if (kind == TFileKind::Picture) {
        QImageReader reader(file);
        // The format comes from the reader, not from the file's name, so a PNG renamed to .jpg is
        // refused. Both spellings of the JPEG format are accepted.
        const QString format = QString::fromLatin1(reader.format()).toLower();
        if (!reader.canRead() || !(format == "jpeg" || format == "jpg" || format == "bmp")) {
            return tr("The file \"%1\" is not a JPEG or BMP picture.").arg(file);
        }
        return {};
    }
    // A sound is told by its suffix, in either case: "SONG.MP3" passes.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix != "mp3" && suffix != "wav") {
        return tr("The file \"%1\" is not an MP3 or WAV sound.").arg(file);
    }
    return {};
}

bool TFileField::Choose(const QString& file) {
    const QString problem = ReadProblem(file, kind_);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Brivanta"), problem);
        return false;
    }
    // The edit gets the name as stored, which may differ from the path the signal carries. The
    // text is set before the signal, so a receiver that reads the edit sees the new name.
    const std::string kept = StoreUserFileName(
        folder_, QFileInfo(file).absoluteFilePath().toStdString(), Info(kind_).Folder);
    edit_->setText(QString::fromStdString(kept));
    emit FileChosen(file);
    return true;
}

void TFileField::Browse() {
    const QString file =
        OpenUserFile(this, Info(kind_).UserFolder, tr("Open"), tr(Info(kind_).Filter));
    if (!file.isEmpty()) {
        Choose(file);
    }
}

bool TFileField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // Drags without a local file fall through to the edit, which keeps its usual text
        // dropping.
        if (!DroppedFile(drag->mimeData()).isEmpty() && isEnabled()) {
            drag->acceptProposedAction();
            return true;
        }
    }
    if (watched == edit_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = DroppedFile(drop->mimeData());
        if (!file.isEmpty()) {
            drop->acceptProposedAction();
            Choose(file);
            // Ends the event here even when Choose refused the file, so the edit does not insert
            // the dropped URL as text.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace brv
