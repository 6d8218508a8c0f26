#pragma once
// The small movie player of a dialog's previews. It shows the movie it was last given and says
// which one; an empty path shows the placeholder movie (nothing).
#include <QFrame>
#include <QString>

class QLabel;

namespace brv {

class TPreviewPlayer : public QFrame {
    Q_OBJECT
  public:
    TPreviewPlayer(const QString& name, QSize size, QWidget* parent = nullptr);

    // Plays `file` (a movie of the program folder); an empty path stops and shows nothing.
    void LoadMovie(const QString& file);
    const QString& Movie() const { return movie_; }

  signals:
    void MovieLoaded(const QString& file);

  private:
    QString movie_;
    QLabel* caption_;
};

}  // namespace brv
