#pragma once
// TForm1: the designer's main window. It owns the one current project, the build state and the
// undo stack; its gallery, command buttons and menu end in property dialogs, loads and rebuilds.
// Every change of the project is one TChangeValues step; every command that fails shows a message
// box naming the file and what failed, and leaves the window usable with the previous movie.
#include <QMainWindow>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>

#include "compose/BuildReporter.h"
#include "compose/BuildState.h"
#include "compose/RandomSource.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "shell/TLoadStep.h"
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

class TAutosave;
class TFlashEditorPage;
class TGallerySplitter;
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
    // Asks to save a modified project before something replaces it (Save, Discard, Cancel); true
    // when the caller may go on. Every command that replaces the project asks through it.
    bool MayReplaceProject();
    // The commands that replace the project, each asking first: a file (Load Project, a recent or
    // dropped file), a gallery pick, New Project (the form defaults).
    bool OpenProject(const QString& fileName);
    bool OpenTemplate(const QString& templateName);
    bool NewProject();
    // At start: offers back the autosave of a session that did not end cleanly; true when the
    // project was restored.
    bool OfferRecovery();
    TAutosave& Autosave() { return *autosave_; }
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
    const TBuildState& BuildState() const { return state_; }
    TFlashEditorPage& EditorPage() { return *editorPage_; }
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
    // "_None" (a page without a template) beside the other templates' pictures.
    void ShowNoTemplatePicture();
    void ShowWaiting(const QString& caption);
    void HideWaiting();
    void ShowSamples1Click();
    void SamplesShown(bool shown);
    bool GalleryShown() const;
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
    // The message box of a command that ended with an exception (out of memory named as such).
    void ShowError(const QString& what, const std::exception& failure);
    // Loads into the project and records the change as one step; restores the project on failure.
    bool LoadInto(const std::filesystem::path& file, const QString& stepText,
                  const TProjectBinding& binding);
    // The one way to change the project. `change` works on the project and returns false when
    // it was given up (a dialog's Cancel). Otherwise the values it altered become one undo step
    // named `label` (steps of one mergeId >= 0 merge, as the key presses of one nudge) and the
    // movie is rebuilt. A change that throws leaves the project as it was and shows `failure`
    // with the reason. True when the change ran. With a `binding` (a load, New, a restore) the
    // step also binds the project to that file, and its undo gives back the file it had.
    using TProjectChange = std::function<bool(TProject&)>;
    bool ChangeProject(const QString& label, const TProjectChange& change, const QString& failure,
                       int mergeId = -1, const std::optional<TProjectBinding>& binding = {});
    TProjectBinding Binding() const { return {currentFile_, projectName_}; }
    void Bind(const TProjectBinding& binding);
    void AutosaveNow();
    void displayzoomChange(int item);
    QWebEngineView* Browser();
    void RegeneratePages(const TBuildEnvironment& environment);
    void SelectPageTemplate(int item);
    void PublicbuttonClick();
    void OpenInBrowser();

    TProgramFolder folder_;
    TProject project_;
    TBuildState state_;
    TRandomSource random_;
    // The environment of every rebuild lives as long as the window, so that its photo cache and
    // font engine stay warm; its reporter collects the messages of one build at a time.
    TCollectingReporter buildMessages_;
    std::unique_ptr<TBuildEnvironment> environment_;
    TPickerImages pickers_;
    std::shared_ptr<std::atomic<int>> pickerPercent_;
    std::future<TPickerPictures> pickerRead_;
    QUndoStack* undo_;
    TAutosave* autosave_;
    bool autosaveFailed_ = false;
    QString currentFile_;
    QString projectName_;
    bool startupDone_ = false;
    bool building_ = false;
    // How long the last build took: the "Please waiting ..." panel is shown only before a build
    // that is likely to keep the window waiting, so quick rebuilds do not flash it.
    std::chrono::milliseconds lastBuildTime_{0};
    bool quietWarnings_ = false;  // the opening design's build tells its warnings on stderr only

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
    QAction* OpenInBrowser1_ = nullptr;
    TGallerySplitter* splitter_ = nullptr;
    QString publishedIndex_;  // the index.html of the last published site
    QAction* FlashEditor1_ = nullptr;
    QAction* HTMLEditor1_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace brv
