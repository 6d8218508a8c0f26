#pragma once
// TFlashEditorPage: the "Flash Editor" page of the main window. It holds the command buttons, the
// layer list, the player controls and zoom, the mouse position label and the player in its scroll
// box. It reads the project and the last build but never changes them: it asks the window to
// open a dialog or to change the zoom through its signals.
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace brv {

class TProject;
class TShockwaveFlashEx;

class TFlashEditorPage : public QWidget {
    Q_OBJECT
  public:
    // `playerFolder` holds the player's staged files; the player page starts opening at once.
    TFlashEditorPage(const TProject& project, const std::filesystem::path& playerFolder,
                     QWidget* parent = nullptr);
    ~TFlashEditorPage() override;

    TShockwaveFlashEx& FlashPlayer() { return *FlashPlayer_; }
    QListWidget& LayerListbox() { return *LayerListbox_; }

    // After a build: the zoom box shows the project's zoom, the layer list the build's effects.
    void ShowZoom(int item);
    void ShowLayers(const std::vector<std::string>& lines);

  signals:
    // A command button asks for its dialog on a page (-1: the dialog's own choice).
    void DialogRequested(const QString& dialog, int page);
    // The user picked another zoom item.
    void ZoomRequested(int item);

  private:
    QWidget* BuildCommands();
    QWidget* BuildLayers();
    QWidget* BuildPlayerControls();
    void suiButton1Click();

    const TProject& project_;
    TShockwaveFlashEx* FlashPlayer_;
    QListWidget* LayerListbox_ = nullptr;
    QComboBox* displayzoom_ = nullptr;
    QLabel* mousexy_ = nullptr;
    QScrollArea* scrollbox6_ = nullptr;
};

}  // namespace brv
