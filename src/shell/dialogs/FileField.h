#pragma once
// A field that names a user file (a picture or a sound): the edit named by its control, a
// "Browse" button with a file dialog filtered to the formats the program reads, and dropping a
// file onto the field. A chosen file that cannot be read is reported, naming it, and not taken.
// A file inside the program's asset folder is kept by its name relative to that folder.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "project/ProgramFolder.h"

namespace brv {

enum class TFileKind { Picture, Sound };

class TFileField : public QWidget {
    Q_OBJECT
  public:
    TFileField(const QString& name, TFileKind kind, const TProgramFolder& folder,
               QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    QPushButton* BrowseButton() const { return browse_; }
    // Takes `file` as if the user had chosen it; false (after telling the user) when it cannot
    // be read.
    bool Choose(const QString& file);
    // Why `file` cannot be used as a file of `kind`, or an empty text when it can.
    static QString ReadProblem(const QString& file, TFileKind kind);

  signals:
    // A readable file was chosen; `file` is its full path.
    void FileChosen(const QString& file);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Browse();

    TFileKind kind_;
    const TProgramFolder& folder_;
    QLineEdit* edit_;
    QPushButton* browse_;
};

}  // namespace brv
