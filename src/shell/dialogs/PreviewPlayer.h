#pragma once
// The small movie player of a dialog's previews: the designer's player widget, made when the
// first movie other than the placeholder is shown, so a dialog that previews nothing starts no
// player. Until then, and for the placeholder, it shows an empty dark frame.
#include <QFrame>
#include <QString>

#include "project/ProgramFolder.h"

class QLabel;
class QStackedLayout;

namespace brv {

class TShockwaveFlashEx;

class TPreviewPlayer : public QFrame {
    Q_OBJECT
  public:
    TPreviewPlayer(const QString& name, QSize size, const TProgramFolder& folder,
                   QWidget* parent = nullptr);

    // Plays `file` (a movie of the program folder); the placeholder `demo.swf` or an empty path
    // stops the preview and shows nothing.
    void LoadMovie(const QString& file);
    // The movie last given.
    const QString& Movie() const { return movie_; }
    // The player widget, or nullptr while only the placeholder was shown.
    TShockwaveFlashEx* Player() const { return player_; }

  private:
    bool IsPlaceholder(const QString& file) const;

    const TProgramFolder& folder_;
    QString movie_;
    QLabel* caption_;
    QStackedLayout* stack_;
    TShockwaveFlashEx* player_ = nullptr;
};

}  // namespace brv
