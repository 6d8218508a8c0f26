#pragma once
// TForm1: the designer's main window. It owns the one current project, the build state and the
// undo stack; its gallery, command buttons and menu end in property dialogs, loads and rebuilds.
// Every change of the project is one TChangeValues step; every command that fails shows a message
// box naming the file and what failed, and leaves the window usable with the previous movie.
#include <QMainWindow>
#include <QStringList>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "compose/BuildState.h"
#include "compose/RandomSource.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "shell/TPickerImages.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QUndoStack;
class QVBoxLayout;
class QWebEngineView;

namespace brv {

class TFlashEditorPage;
class TGalleryView;
class TShockwaveFlashEx;
struct TBuildEnvironment;

// The template the window opens with: the first of the gallery's first page.
QString FirstDesignName();

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(const TProgramFolder& folder, QWidget* parent = nullptr);
    ~TForm1() override;

    // The start-up step: fills the pickers behind "Reading Templates N%", then emits Ready.
    void RunStartup();
    bool StartupDone() const { return startupDone_; }

    // File commands; each returns false after it showed its error.
    bool LoadProjectFile(const QString& fileName);
    bool SaveProjectFile(const QString& fileName);
    bool LoadTemplate(const QString& templateName);
    // At start, when nothing was opened: loads and plays the first template of the gallery's
    // first page without an undo step and without marking the project modified. False when
    // there is no such template or it does not load.
    bool ShowFirstDesign();
    // The rebuild command: true when temp.swf was written and handed to the player.
    bool MakeButtonClick();
    // Opens a dialog by its name on a page and records its changes as one step.
    void ExecuteDialog(const char* dialog, int page);

    // How a command button opens its dialog (tests replace it to watch the calls).
    using TDialogRunner =
        std::function<bool(QWidget* parent, TProject& project, const TProgramFolder& folder,
                           std::string_view dialog, int page)>;
    TDialogRunner DialogRunner;

    TProject& Project() { return project_; }
    QUndoStack& UndoStack() { return *undo_; }
    const TPickerImages& Pickers() const { return pickers_; }
    TShockwaveFlashEx& FlashPlayer() { return *FlashPlayer_; }
    QString CurrentFile() const { return currentFile_; }
    bool Modified() const;
    QStringList RecentFiles() const;
    void ShowEditorPage(int pageIndex);

  signals:
    void Ready();
    void Rebuilt(bool ok);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void StartPickerRead();
    void BuildMenu();
    QWidget* BuildGallery();
    void ConnectEditorPage();
    QWidget* BuildHtmlEditor();
    void BuildWaitingPanel();
    void ShowWaiting(const QString& caption);
    void HideWaiting();
    void ShowSamples1Click();
    void gude1Click();
    void LoadProjectDialog();
    bool SaveProjectCommand();
    bool SaveProjectAsDialog();
    // The project is now the file's: its name, the caption, undo's clean point, the recent list.
    void BindToFile(const QString& fileName);
    void RememberRecent(const QString& fileName);
    void RefreshRecentMenu();
    void UpdateCaption();
    void ShowError(const QString& what, const QString& detail);
    // Loads into the project and records the change as one step; restores the project on failure.
    bool LoadInto(const std::filesystem::path& file, const QString& stepText);
    // The one way to change the project. `change` works on the project and returns false when
    // it was given up (a dialog's Cancel). Otherwise the values it altered become one undo step
    // named `label` (steps of one mergeId >= 0 merge, as the key presses of one nudge) and the
    // movie is rebuilt. A change that throws leaves the project as it was and shows `failure`
    // with the reason. True when the change ran.
    using TProjectChange = std::function<bool(TProject&)>;
    bool ChangeProject(const QString& label, const TProjectChange& change, const QString& failure,
                       int mergeId = -1);
    void displayzoomChange(int item);
    QWebEngineView* Browser();
    void RegeneratePages(const TBuildEnvironment& environment);
    void SelectPageTemplate(int item);
    void PublicbuttonClick();

    TProgramFolder folder_;
    TProject project_;
    TBuildState state_;
    TRandomSource random_;
    TPickerImages pickers_;
    std::shared_ptr<std::atomic<int>> pickerPercent_;
    std::future<TPickerPictures> pickerRead_;
    QUndoStack* undo_;
    QString currentFile_;
    QString projectName_;
    bool startupDone_ = false;
    bool building_ = false;

    TFlashEditorPage* editorPage_ = nullptr;
    TShockwaveFlashEx* FlashPlayer_ = nullptr;
    QTabWidget* suiPageControl2_ = nullptr;  // the gallery
    TGalleryView* gallery_ = nullptr;
    QTabWidget* suipagecontrol1_ = nullptr;  // Flash Editor / Html Editor
    QPushButton* showsamplebutton_ = nullptr;
    QFrame* flashplayerbuliding_ = nullptr;
    QLabel* flashplayerbulidinglabel_ = nullptr;
    QListWidget* HtmlTemplateid_ = nullptr;
    QButtonGroup* htmlPages_ = nullptr;
    QWebEngineView* WebBrowser1_ = nullptr;
    QLabel* WebLink_ = nullptr;
    QVBoxLayout* browserBox_ = nullptr;
    QAction* ShowSamples1_ = nullptr;
    QAction* FlashEditor1_ = nullptr;
    QAction* HTMLEditor1_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace brv
