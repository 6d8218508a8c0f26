/*
 * Builds the main window and carries out its commands: editing, building, loading, saving and
 * publishing. Dialogs, zoom, templates and loads go through ChangeProject with a step label, a
 * function that changes the project and tells whether it did, and an error text. A successful
 * build shows its movie in the player and then writes the web pages again. The undo stack's clean
 * state stands for "saved" and drives the caption and the autosave. The constructor starts reading
 * the template pictures on another thread, and RunStartup has to run afterwards to collect them.
 */
#include "shell/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <chrono>
#include <exception>

#include "base/MessageText.h"
#include "compose/DisplayZoom.h"
#include "compose/MakeButtonClick.h"
#include "compose/PreviewPicture.h"
#include "editor/TFlashEditorPage.h"
#include "editor/TShockwaveFlashEx.h"
#include "project/GalleryTemplates.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "project/catalogue/EffectCatalogue.h"
#include "shell/HelpText.h"
#include "shell/PreviewBackdrop.h"
#include "shell/StepLabels.h"
#include "shell/TAboutBox.h"
#include "shell/TAutosave.h"
#include "shell/TChangeValues.h"
#include "shell/TGallerySplitter.h"
#include "shell/TPublishedSite.h"
#include "shell/TUserFolders.h"
#include "shell/dialogs/PropertyDialogs.h"
#include "shell/gallery/TGalleryView.h"
#include "site/HtmlEditorView.h"
#include "site/HtmlTemplates.h"
#include "site/SitePages.h"
#include "site/SitePublisher.h"

namespace brv {
namespace {

constexpr QSize kWaitingPanelSize{441, 241};
// A build that took this long last time shows the waiting panel before the next one.
constexpr std::chrono::milliseconds kWaitingPanelBuildTime{250};
// Staying below ten gives each entry of the recent menu a digit of its own as mnemonic; "&10"
// would mark the 1 again.
constexpr int kRecentCount = 8;
constexpr auto kRecentKey = "recentProjects";
constexpr int kStartupPollMs = 15;

QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}
std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

QString JoinedMessages(const std::vector<std::string>& messages) {
    QStringList lines;
    for (const std::string& message : messages) {
        lines.append(QString::fromStdString(message));
    }
    return lines.join(u'\n');
}

// The first project file among dropped files, or an empty text.
QString DroppedProject(const QMimeData* data) {
    // Web links and files with other endings are passed over, and the case of the ending does not
    // matter, so "A.FLS" counts. With two projects in one drop the first wins.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".fls"), Qt::CaseInsensitive)) {
            return url.toLocalFile();
        }
    }
    return {};
}

QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The HTML template list, one name per item, as the pickers show it.
QStringList HtmlTemplateList() {
    QStringList templates;
    for (const std::string_view name : HtmlTemplateNames()) {
        templates.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    return templates;
}

}  // namespace

// The build environment is given buildMessages_, the same object whose list MakeButtonClick
// empties before a build and reads after it. The window is usable before RunStartup, but the
// template list stays empty until then.
TForm1::TForm1(const TProgramFolder& folder, QWidget* parent)
    : QMainWindow(parent),
      DialogRunner(ExecutePropertyDialog),
      folder_(folder),
      random_(0),
      environment_(std::make_unique<TBuildEnvironment>(folder_, buildMessages_)),
      undo_(new QUndoStack(this)),
      autosave_(new TAutosave(TAutosave::DefaultFolder(), this)) {
    setObjectName(QStringLiteral("TForm1"));
    setAcceptDrops(true);
    folder_.EnsureTempFolder();
    StartPickerRead();
    // The player page opens now, while the pickers are read.
    editorPage_ = new TFlashEditorPage(project_, state_.Bounds, folder_.Root() / "ruffle");
    FlashPlayer_ = &editorPage_->FlashPlayer();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    suipagecontrol1_ = new QTabWidget(central);
    suipagecontrol1_->setObjectName(QStringLiteral("suipagecontrol1"));
    suipagecontrol1_->addTab(editorPage_, QStringLiteral("Flash Editor"));
    suipagecontrol1_->addTab(BuildHtmlEditor(), QStringLiteral("Html Editor"));
    splitter_ = new TGallerySplitter(BuildGallery(), suipagecontrol1_, central);
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);
    BuildWaitingPanel();
    BuildMenu();
    // The gallery's button stays at the right of the menu bar, where it is seen with the gallery
    // hidden too.
    showsamplebutton_ = NamedButton("showsamplebutton", QStringLiteral("Hide Samples"), this);
    showsamplebutton_->setToolTip(QStringLiteral("Show or hide the gallery of templates"));
    menuBar()->setCornerWidget(showsamplebutton_);
    // Connected after the menu and the button exist, because SamplesShown touches both.
    connect(splitter_, &TGallerySplitter::GalleryShownChanged, this, &TForm1::SamplesShown);

    ConnectEditorPage();
    connect(showsamplebutton_, &QPushButton::clicked, this, &TForm1::ShowSamples1Click);
    // Adding the first tab already changes the current page, and ShowEditorPage needs the View
    // actions. Connecting after BuildMenu keeps that early signal from reaching null pointers.
    connect(suipagecontrol1_, &QTabWidget::currentChanged, this, &TForm1::ShowEditorPage);
    connect(undo_, &QUndoStack::cleanChanged, this, &TForm1::UpdateCaption);
    connect(autosave_, &TAutosave::Due, this, &TForm1::AutosaveNow);
    // Undoing back to the saved state makes the stack clean too, so the autosave goes then as well
    // as after a save or a load.
    connect(undo_, &QUndoStack::cleanChanged, autosave_, [this](bool clean) {
        if (clean) {
            autosave_->Remove();  // nothing is left unsaved
        }
    });
    resize(1002, 723);
    UpdateCaption();
}

TForm1::~TForm1() = default;

// ---- layout ------------------------------------------------------------------------------------

void TForm1::BuildMenu() {
    // Every command has a mnemonic in its menu and a tooltip that says what it does.
    const auto menu = [this](const QString& title) {
        QMenu* added = menuBar()->addMenu(title);
        // A QMenu does not show the tooltips of its actions unless told to.
        added->setToolTipsVisible(true);
        return added;
    };
    // Makes one menu entry. The menu owns the action, and `slot` may be a member function of the
    // window or a lambda, since connect() takes both with `this` as context.
    const auto add = [this](QMenu* into, const char* name, const QString& text, const QString& tip,
                            auto slot, QKeySequence shortcut = {}) {
        QAction* action = into->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setToolTip(tip);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menu(QStringLiteral("&File"));
    add(file, "NewProject1", QStringLiteral("&New Project"),
        QStringLiteral("Start a new project with the default settings"), &TForm1::NewProject,
        QKeySequence::New);
    add(file, "LoadProject1", QStringLiteral("&Load Project..."),
        QStringLiteral("Open a saved project (.fls)"), &TForm1::LoadProjectDialog,
        QKeySequence::Open);
    add(file, "SaveProject1", QStringLiteral("&Save Project"),
        QStringLiteral("Save the project to its file"), &TForm1::SaveProjectCommand,
        QKeySequence::Save);
    add(file, "SaveProjectAs1", QStringLiteral("Save Project &As..."),
        QStringLiteral("Save the project to a new file"), &TForm1::SaveProjectAsDialog,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    recentMenu_ = file->addMenu(QStringLiteral("&Recent Projects"));
    recentMenu_->setObjectName(QStringLiteral("RecentProjects1"));
    recentMenu_->setToolTipsVisible(true);
    file->addSeparator();
    add(file, "SaveHTMLFlash1", QStringLiteral("Save &HTML/Flash..."),
        QStringLiteral("Publish the movie and its web pages into a folder"),
        &TForm1::PublicbuttonClick);
    OpenInBrowser1_ = add(file, "OpenInBrowser1", QStringLiteral("Open in &Browser"),
                          QStringLiteral("Show the published index.html in the web browser"),
                          &TForm1::OpenInBrowser);
    OpenInBrowser1_->setEnabled(false);
    file->addSeparator();
    add(file, "Exit1", QStringLiteral("E&xit"), QStringLiteral("Close Brivanta"), &QWidget::close,
        QKeySequence::Quit);

    QMenu* edit = menu(QStringLiteral("&Edit"));
    // The stack keeps the text and the enabled state of both actions up to date: after a step
    // labelled "Edit Button" this one reads "Undo Edit Button", and with nothing to undo it is
    // disabled.
    QAction* undo = undo_->createUndoAction(this, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("Undo1"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setToolTip(QStringLiteral("Take back the last change"));
    QAction* redo = undo_->createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("Redo1"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setToolTip(QStringLiteral("Make the change that was taken back again"));
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu* make = menu(QStringLiteral("&Make"));
    add(make, "ProjectMake1", QStringLiteral("&Rebuild Project"),
        QStringLiteral("Build the movie again and show it"), &TForm1::MakeButtonClick,
        QKeySequence(Qt::Key_F5));

    QMenu* view = menu(QStringLiteral("&View"));
    // The two View commands only switch the tab; the rest of the work follows from currentChanged,
    // which runs ShowEditorPage.
    HTMLEditor1_ = add(view, "HTMLEditor1", QStringLiteral("&HTML Editor"),
                       QStringLiteral("Show the web pages of the site"),
                       [this] { suipagecontrol1_->setCurrentIndex(1); });
    FlashEditor1_ = add(view, "FlashEditor1", QStringLiteral("&Flash Editor"),
                        QStringLiteral("Show the movie and its effects"),
                        [this] { suipagecontrol1_->setCurrentIndex(0); });
    HTMLEditor1_->setCheckable(true);
    FlashEditor1_->setCheckable(true);
    FlashEditor1_->setChecked(true);
    view->addSeparator();
    ShowSamples1_ =
        add(view, "ShowSamples1", QStringLiteral("Show &Samples"),
            QStringLiteral("Show or hide the gallery of templates"), &TForm1::ShowSamples1Click);
    ShowSamples1_->setCheckable(true);
    ShowSamples1_->setChecked(true);
    // The menu toggles the tick itself before the handler reads it: undo that, the handler decides.
    connect(ShowSamples1_, &QAction::triggered, this,
            [this](bool) { ShowSamples1_->setChecked(GalleryShown()); });

    QMenu* help = menu(QStringLiteral("&Help"));
    add(help, "gude1", QStringLiteral("&User Guide"),
        QStringLiteral("Show the gallery's Help page"), &TForm1::gude1Click);
    add(help, "About1", QStringLiteral("&About Brivanta"),
        QStringLiteral("The version and the licences of the libraries Brivanta ships"),
        [this] { ShowAboutBox(this); });
    // Fills the submenu from the stored list, so it has to come after recentMenu_ is made.
    RefreshRecentMenu();
}

QWidget* TForm1::BuildGallery() {
    gallery_ = new TGalleryView(folder_);
    suiPageControl2_ = gallery_;
    // A pick replaces the project: it asks about unsaved work first.
    connect(gallery_, &TGalleryView::TemplatePicked, this,
            [this](const QString& name) { OpenTemplate(name); });
    auto* help = new QPlainTextEdit(UsageHelpText());
    help->setObjectName(QStringLiteral("helpmemo"));
    help->setReadOnly(true);
    // gude1Click opens the last tab as the Help page, so a tab added after this one would be
    // opened in its place.
    suiPageControl2_->addTab(help, QStringLiteral("Help"));
    return suiPageControl2_;
}

QWidget* TForm1::BuildHtmlEditor() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("suiTabSheet2"));
    auto* row = new QHBoxLayout(page);
    auto* panel = new QGroupBox(QStringLiteral("HTML Templates"));
    panel->setObjectName(QStringLiteral("htmleditpanel"));
    panel->setFixedWidth(260);
    auto* side = new QVBoxLayout(panel);
    QPushButton* topics = NamedButton("suiButton15", QStringLiteral("Edit Topic/Memo"), panel);
    topics->setToolTip(QStringLiteral("Edit the titles and texts of the topics on the web pages"));
    connect(topics, &QPushButton::clicked, this,
            [this] { ExecuteDialog("Thtmltopiceditform", -1); });
    side->addWidget(topics);
    htmlPages_ = new QButtonGroup(this);
    // The button's id is the page number and starts at 1. RegeneratePages looks the buttons up by
    // that id without a null check, so the group must hold one for each number up to
    // kSitePageCount.
    for (int n = 1; n <= 7; ++n) {
        auto* radio = new QRadioButton(n == 1 ? QStringLiteral("index.html")
                                              : QStringLiteral("page%1.html").arg(n));
        radio->setObjectName(QStringLiteral("htmleditorpage%1").arg(n));
        htmlPages_->addButton(radio, n);
        side->addWidget(radio);
    }
    // idClicked comes from a click and not from setChecked. The choice is written straight into
    // the project, without ChangeProject, so it adds no undo step and starts no build.
    connect(htmlPages_, &QButtonGroup::idClicked, this, [this](int n) {
        project_.SetBool("htmleditorpage" + std::to_string(n), true);
        ShowEditorPage(1);
    });
    QPushButton* pages = NamedButton("suiButton28", QStringLiteral("Add/Remove Page"), panel);
    pages->setToolTip(QStringLiteral("Choose which buttons of the movie have a web page"));
    connect(pages, &QPushButton::clicked, this, [this] { ExecuteDialog("Tbuttonform", 0); });
    side->addWidget(pages);
    HtmlTemplateid_ = new QListWidget;
    HtmlTemplateid_->setObjectName(QStringLiteral("HtmlTemplateid"));
    HtmlTemplateid_->setIconSize({120, 60});
    // The row is the template's number, as RunStartup fills the list in the order of the names.
    // itemClicked needs a click, so the row that ShowEditorPage selects does not choose a template
    // again.
    connect(HtmlTemplateid_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectPageTemplate(HtmlTemplateid_->row(item)); });
    side->addWidget(HtmlTemplateid_, 1);
    row->addWidget(panel);

    auto* browserPanel = new QGroupBox(QStringLiteral("Web Browser"));
    browserPanel->setObjectName(QStringLiteral("webbrowserpanel"));
    auto* browserBox = new QVBoxLayout(browserPanel);
    // The browser is made when the page is first shown: the designer starts without it.
    browserBox_ = browserBox;
    WebLink_ = new QLabel(QStringLiteral("Link"));
    WebLink_->setObjectName(QStringLiteral("WebLink"));
    browserBox->addWidget(WebLink_);
    row->addWidget(browserPanel, 1);
    return page;
}

void TForm1::BuildWaitingPanel() {
    // The panel is a child of the central widget but in none of its layouts, so it floats above
    // the tabs and ShowWaiting places it by hand. The central widget must be set before this runs.
    flashplayerbuliding_ = new QFrame(centralWidget());
    flashplayerbuliding_->setObjectName(QStringLiteral("flashplayerbuliding"));
    flashplayerbuliding_->setFixedSize(kWaitingPanelSize);
    flashplayerbuliding_->setFrameShape(QFrame::Box);
    flashplayerbuliding_->setStyleSheet(QStringLiteral(
        "QFrame#flashplayerbuliding { background: #f4f6fb; border: 2px solid #4a5a80; }"));
    auto* box = new QVBoxLayout(flashplayerbuliding_);
    auto* title = new QLabel(QStringLiteral("Please waiting ..."));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    flashplayerbulidinglabel_ = new QLabel;
    flashplayerbulidinglabel_->setObjectName(QStringLiteral("flashplayerbulidinglabel"));
    flashplayerbulidinglabel_->setAlignment(Qt::AlignCenter);
    box->addWidget(title);
    box->addWidget(flashplayerbulidinglabel_);
    flashplayerbuliding_->hide();
}

void TForm1::ShowWaiting(const QString& caption) {
    const QSize area = centralWidget()->size();
    // Centres the panel at its fixed size. In an area of 1000 by 681 it goes to x = (1000 - 441) /
    // 2 = 279 and y = (681 - 241) / 2 = 220.
    flashplayerbuliding_->move((area.width() - kWaitingPanelSize.width()) / 2,
                               (area.height() - kWaitingPanelSize.height()) / 2);
    flashplayerbulidinglabel_->setText(caption);
    flashplayerbuliding_->raise();
    flashplayerbuliding_->show();
    // The caller is about to keep the thread busy, so the panel is painted now. Leaving out user
    // input keeps a click or key from starting another command in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::HideWaiting() {
    // Start-up leaves its percentage in the label, so the text goes back to the one for builds.
    flashplayerbulidinglabel_->setText(QStringLiteral("Building SWF"));
    flashplayerbuliding_->hide();
}

// ---- start-up ----------------------------------------------------------------------------------

void TForm1::StartPickerRead() {
    // The count is shared between the window and the reading thread, and each holds its own
    // pointer to it. It is atomic because one thread stores while the other loads.
    pickerPercent_ = std::make_shared<std::atomic<int>>(0);
    // The lambda takes copies of the folder and the pointer and does not touch the window. A
    // future from std::async waits for its task when it is destroyed, so closing the window early
    // waits until the reading is done.
    pickerRead_ = std::async(std::launch::async, [folder = folder_, percent = pickerPercent_] {
        return ReadPickerPictures(folder, HtmlTemplateList(),
                                  [&percent](int done) { percent->store(done); });
    });
}

// Waits for the reading thread while the window goes on painting, fills the template list and then
// emits Ready. The work is done once; a call after it has finished returns at once.
void TForm1::RunStartup() {
    if (startupDone_) {
        return;
    }
    ShowWaiting(QStringLiteral("Reading Templates 0%"));
    int shown = 0;
    const auto progress = [this, &shown](int percent) {
        // The label changes only when the number does, but events are handled on each call, or the
        // window would stop painting during the wait.
        if (percent != shown) {
            shown = percent;
            flashplayerbulidinglabel_->setText(
                QStringLiteral("Reading Templates %1%").arg(percent));
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The pictures are read beside the window's own start (the constructor began it); the
    // window keeps painting and the player page keeps opening meanwhile.
    while (pickerRead_.wait_for(std::chrono::milliseconds(kStartupPollMs)) !=
           std::future_status::ready) {
        // Each round waits up to 15 ms and then shows the count as it stands; when the reading
        // ends, wait_for returns without using up its time.
        progress(pickerPercent_->load());
    }
    // get() may be called once, and it throws here whatever the reading thread threw. The
    // conversion to images runs on the window's thread.
    pickers_ = ToPickerImages(pickerRead_.get());
    HtmlTemplateid_->clear();
    // Names and pictures are parallel lists, so htmlpageimage needs an entry for each name, if
    // only a null one. A template without a picture keeps its row, or the rows after it would
    // stand for the wrong templates.
    for (qsizetype i = 0; i < pickers_.HtmlTemplateNames.size(); ++i) {
        auto* item = new QListWidgetItem(pickers_.HtmlTemplateNames[i], HtmlTemplateid_);
        if (!pickers_.htmlpageimage[i].isNull()) {
            item->setIcon(pickers_.htmlpageimage[i]);
        }
    }
    ShowNoTemplatePicture();
    // The list is already filled at this point; these steps only run the label on to 100.
    for (int percent : {80, 87, 94, 100}) {
        progress(percent);
    }
    HideWaiting();
    // Set before the signal, so a slot of Ready that calls RunStartup returns at once.
    startupDone_ = true;
    gallery_->LoadPictures();
    emit Ready();
}

// ---- commands ----------------------------------------------------------------------------------

void TForm1::ShowSamples1Click() {
    // The splitter is asked and not the tick, because the button has no tick and the menu has
    // already flipped its own by the time this runs.
    const bool show = !GalleryShown();
    splitter_->ShowGallery(show);
    SamplesShown(show);
}

void TForm1::SamplesShown(bool show) {
    // setChecked does not emit triggered, so updating the tick does not run ShowSamples1Click
    // again.
    ShowSamples1_->setChecked(show);
    showsamplebutton_->setText(show ? QStringLiteral("Hide Samples")
                                    : QStringLiteral("Show Samples"));
}

bool TForm1::GalleryShown() const {
    return splitter_->GalleryShown();
}

void TForm1::gude1Click() {
    splitter_->ShowGallery(true);
    suiPageControl2_->setCurrentIndex(suiPageControl2_->count() - 1);
    SamplesShown(true);
}

void TForm1::ExecuteDialog(const char* dialog, int page) {
    // The label is made before the dialog opens, from the page it is opened on: "Tbuttonform"
    // gives "Edit Button". The dialog is called through the member DialogRunner, which the
    // constructor sets to ExecutePropertyDialog, and its result goes back to ChangeProject.
    ChangeProject(
        DialogStepLabel(dialog, page),
        [&](TProject& project) { return DialogRunner(this, project, folder_, dialog, page); },
        QStringLiteral("The dialog %1 failed.").arg(QString::fromLatin1(dialog)));
}

// Builds the project as it is now and returns whether a new movie was made. Warnings still count
// as success. PublicbuttonClick relies on the result to decide whether to publish.
bool TForm1::MakeButtonClick() {
    // The build handles events when it shows the waiting panel, so a second request can arrive
    // before the first is done. It is refused with false and emits no Rebuilt.
    if (building_) {
        return false;
    }
    building_ = true;
    AutosaveNow();
    editorPage_->BuildStarted();
    // Goes by the time of the previous build: after one of 300 ms the panel appears, after one of
    // 200 ms it does not. The answer is kept because lastBuildTime_ is overwritten before the
    // panel is hidden.
    const bool slowBuild = lastBuildTime_ >= kWaitingPanelBuildTime;
    if (slowBuild) {
        ShowWaiting(QStringLiteral("Building SWF"));
    }
    const auto buildStart = std::chrono::steady_clock::now();
    std::vector<std::string>& messages = buildMessages_.Messages;
    // The list outlives the build, so without this the messages of the last build would be shown
    // again.
    messages.clear();
    TBuildResult result;
    try {
        // A new seed for each build: the clock in milliseconds cut to its low 32 bits, which
        // repeat after about 49.7 days. RegeneratePages goes on drawing from the same source.
        random_ = TRandomSource(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
        // The prefix is needed: inside the class the plain name means this method, which hides the
        // free function.
        result = brv::MakeButtonClick(project_, *environment_, state_, random_);
    } catch (const std::exception& e) {
        // A thrown failure joins the messages the build had already left, so they appear together
        // in one box.
        messages.push_back(FailureMessage(e, "to build the movie"));
        result.Succeeded = false;
    }
    lastBuildTime_ = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - buildStart);
    if (slowBuild) {
        HideWaiting();
    }
    // Cleared before the error box opens, because the box runs an event loop in which another
    // build may be asked for.
    building_ = false;
    // quietWarnings_ sends only the warnings of a successful build to the log; a failed build is
    // shown in a box whatever the flag says.
    if (!messages.empty() && result.Succeeded && quietWarnings_) {
        qWarning("%s",
                 qPrintable(JoinedMessages(messages)));  // the opening design's, not asked for
    } else if (!messages.empty()) {
        ShowError(result.Succeeded ? QStringLiteral("The movie was built with warnings.")
                                   : QStringLiteral("The movie could not be built."),
                  JoinedMessages(messages));
    }
    // Called after failure too, so that each BuildStarted gets its end.
    editorPage_->BuildFinished(result.Succeeded, result.LayerList);
    // After a failed build the player keeps the movie it had, and the web pages are not written
    // again.
    if (result.Succeeded) {
        FlashPlayer_->BackgroundColor(0);
        // A transparent movie is seen over what its published page shows behind it.
        FlashPlayer_->SetBackdrop(PublishedBackdrop(folder_, project_));
        FlashPlayer_->Movie(FromPath(result.MovieFile));
        RegeneratePages(*environment_);
    }
    emit Rebuilt(result.Succeeded);
    return result.Succeeded;
}

void TForm1::RegeneratePages(const TBuildEnvironment& environment) {
    try {
        // An exception here is shown to the user but goes no further, so the build still counts as
        // successful and the radio buttons may keep their old captions.
        const TSitePagesView view = RegenerateSitePages(project_, environment, random_);
        for (int n = 1; n <= kSitePageCount; ++n) {
            // Button ids start at 1 and Radios at 0, so button 1 takes its caption from Radios[0].
            QAbstractButton* radio = htmlPages_->button(n);
            radio->setText(QString::fromStdString(view.Radios[n - 1].Caption));
            radio->setVisible(view.Radios[n - 1].Visible);
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("The web pages could not be written."), e);
    }
    // When the HTML page is in front, the browser is pointed at the page again, or it would go on
    // showing the one from before the build.
    if (suipagecontrol1_->currentIndex() == 1) {
        ShowEditorPage(1);
    }
}

void TForm1::SelectPageTemplate(int item) {
    ChangeProject(
        QStringLiteral("Choose Page Template"),
        [item](TProject& project) {
            // Nothing as the result means that the choice left the project alone, and the false
            // made from it tells ChangeProject so.
            return brv::SelectPageTemplate(project, item) != TTemplateChoiceResult::Nothing;
        },
        QStringLiteral("The page template could not be chosen."));
}

void TForm1::PublicbuttonClick() {
    const QString movie =
        SaveUserFile(this, TUserFileKind::Sites, QStringLiteral("Save HTML/Flash"),
                     QStringLiteral("movie.swf"), QStringLiteral("Flash movie (*.swf)"));
    // The site gets the movie of the project as it is now, never an older temp.swf; a build that
    // fails has told why, and nothing is published.
    if (movie.isEmpty() || !MakeButtonClick()) {
        // A cancelled file dialog ends here before any build is started, because the empty name is
        // tested first.
        return;
    }
    try {
        TPublishOptions options;
        options.MovieFile = ToPath(movie);
        const TPublishResult result = PublishSite(project_, folder_, options);
        // The index page lies beside the chosen movie: "/home/me/site/movie.swf" gives
        // "/home/me/site/index.html". It is set only after PublishSite has returned, so a failed
        // attempt leaves the last published site as the one to open.
        publishedIndex_ = QFileInfo(movie).absoluteDir().filePath(QStringLiteral("index.html"));
        OpenInBrowser1_->setEnabled(true);
        if (AskOpenPublishedSite(this, static_cast<int>(result.Files.size()),
                                 QFileInfo(movie).absolutePath())) {
            OpenInBrowser();
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("The site could not be published as %1.").arg(movie), e);
    }
}

void TForm1::OpenInBrowser() {
    if (!publishedIndex_.isEmpty()) {
        OpenInSystemBrowser(this, publishedIndex_);
    }
}

// The zoom is a setting of the project: choosing one is an undoable change that rebuilds, and a
// loaded project brings its own.
void TForm1::displayzoomChange(int item) {
    // A combo box gives -1 when nothing is chosen. Picking the zoom that is already set would add
    // an undo step that changes nothing.
    if (item < 0 || item == project_.GetIndex("displayzoom")) {
        return;
    }
    // Items below kDisplayZoomCount are fixed zooms with captions in the table; an item past them
    // gets the caption of the fitting zoom, which also keeps the index inside the table.
    ChangeProject(
        QStringLiteral("Zoom %1").arg(QString::fromLatin1(
            item < kDisplayZoomCount ? kDisplayZooms[item].Caption : kFitZoomCaption)),
        [item](TProject& project) {
            project.SetIndex("displayzoom", item);
            return true;
        },
        QStringLiteral("The zoom could not be changed."));
}

// Loads a template or a project file as one step. `binding` is the file and caption name that go
// with the loaded project; for a template the file is empty. Returns false when the load failed,
// and the callers then leave the saved state alone.
bool TForm1::LoadInto(const std::filesystem::path& file, const QString& stepText,
                      const TProjectBinding& binding) {
    // The user's work survives a failed load: the project is given back as it was.
    return ChangeProject(
        stepText,
        [&](TProject& project) {
            TLoadOptions options;
            options.LoadPreviewPicture = LoadPreviewPictureSize;
            LoadProject(project, file, folder_, options);
            return true;
        },
        QStringLiteral("The project %1 could not be loaded.").arg(FromPath(file)), -1, binding);
}

// The template "Sky" is read from "Sky.fls" in the template folder, gives the step "Template Sky"
// and is bound to no file, with "Sky.fls" as its caption name.
bool TForm1::LoadTemplate(const QString& templateName) {
    const auto file =
        folder_.Folder(TAssetFolder::DefaultTemplate) / (templateName.toStdString() + ".fls");
    // A template is a starting point: saving asks for a new file rather than overwrite it. Nothing
    // of the user's is unsaved until it is changed, so a second pick asks nothing.
    if (!LoadInto(file, QStringLiteral("Template %1").arg(templateName),
                  {QString(), templateName + QStringLiteral(".fls")})) {
        return false;
    }
    // Has to come after the load, which is itself a step on the stack and leaves it modified.
    undo_->setClean();
    return true;
}

// Does not ask about unsaved work; that is up to the caller, as LoadProjectDialog does before it
// shows its file dialog.
bool TForm1::LoadProjectFile(const QString& fileName) {
    if (!LoadInto(ToPath(fileName), QStringLiteral("Load %1").arg(QFileInfo(fileName).fileName()),
                  {QFileInfo(fileName).absoluteFilePath(), QFileInfo(fileName).fileName()})) {
        return false;
    }
    // Reached only after a successful load, so a file that cannot be read does not enter the
    // recent list.
    BindToFile(fileName);
    return true;
}

// Writes the project and then makes the file the current one. On failure the current file, the
// caption and the unsaved state stay as they were, so the work still counts as unsaved.
bool TForm1::SaveProjectFile(const QString& fileName) {
    try {
        SaveProject(project_, ToPath(fileName));
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("The project could not be saved as %1.").arg(fileName), e);
        return false;
    }
    BindToFile(fileName);
    return true;
}

void TForm1::LoadProjectDialog() {
    if (!MayReplaceProject()) {
        return;
    }
    const QString file = OpenUserFile(this, TUserFileKind::Projects, QStringLiteral("Load Project"),
                                      QStringLiteral("Projects (*.fls)"));
    if (!file.isEmpty()) {
        LoadProjectFile(file);
    }
}

bool TForm1::SaveProjectCommand() {
    // A project with no file yet, such as a new one or one from a template, asks for a name. Both
    // ways return false when nothing was saved.
    return currentFile_.isEmpty() ? SaveProjectAsDialog() : SaveProjectFile(currentFile_);
}

bool TForm1::SaveProjectAsDialog() {
    QString file = SaveUserFile(this, TUserFileKind::Projects, QStringLiteral("Save Project"),
                                projectName_, QStringLiteral("Projects (*.fls)"));
    if (file.isEmpty()) {
        return false;
    }
    // Only a name with no ending gets one: "movie" becomes "movie.fls", while "movie.v2" has the
    // suffix "v2" and is left alone.
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QStringLiteral(".fls");
    }
    return SaveProjectFile(file);
}

// ---- recent files, caption, errors
// ---------------------------------------------------------------

QStringList TForm1::RecentFiles() const {
    // A missing entry gives an empty list, as on the first run.
    return QSettings().value(QString::fromLatin1(kRecentKey)).toStringList();
}

void TForm1::BindToFile(const QString& fileName) {
    // The absolute path still holds when the working folder changes, and it lets RememberRecent
    // find the same file again by comparing texts.
    currentFile_ = QFileInfo(fileName).absoluteFilePath();
    projectName_ = QFileInfo(fileName).fileName();
    // This can emit cleanChanged, which updates the caption and removes the autosave, so the new
    // names are set first. A stack that is already clean emits nothing, which is why the caption
    // is updated once more below.
    undo_->setClean();
    RememberRecent(currentFile_);
    UpdateCaption();
}

void TForm1::RememberRecent(const QString& fileName) {
    QStringList recent = RecentFiles();
    // Taking the name out before putting it in front moves it instead of listing it twice: A, B, C
    // becomes C, A, B when C is opened.
    recent.removeAll(fileName);
    recent.prepend(fileName);
    // A loop and not a single removal, so a longer stored list is also cut down to kRecentCount.
    while (recent.size() > kRecentCount) {
        recent.removeLast();
    }
    QSettings().setValue(QString::fromLatin1(kRecentKey), recent);
    RefreshRecentMenu();
}

void TForm1::RefreshRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = RecentFiles();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString file = recent[i];
        // The number goes in before the file, so a "%1" in a file name is not taken for a place.
        // The first entry reads "&1" and its path, with 1 as mnemonic.
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
        // The name is captured by value, because the list it comes from is gone when the entry is
        // clicked.
        connect(action, &QAction::triggered, this, [this, file] { OpenProject(file); });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

bool TForm1::Modified() const {
    return !undo_->isClean();
}

void TForm1::UpdateCaption() {
    const QString name = projectName_.isEmpty() ? QStringLiteral("Untitled") : projectName_;
    // "[*]" is Qt's place for the modified mark: setWindowModified shows a star there or nothing,
    // so the title ends in "Untitled*" or "Untitled".
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(QString::fromLatin1(kProductCaption), name));
    setWindowModified(Modified());
}

void TForm1::ShowError(const QString& what, const std::exception& failure) {
    // Turns the exception into text and hands it to the other overload, which shows the box.
    ShowError(what, QString::fromStdString(FailureMessage(failure, "to finish it")));
}

void TForm1::ShowError(const QString& what, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Brivanta"), what, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("errorbox"));
    box.setInformativeText(detail);
    // Blocks the caller until the box is closed, but timers and signals are still handled
    // meanwhile, so state that other commands read must be in order before an error is shown.
    box.exec();
}

// ---- window events -----------------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing asks the same question as loading another project; when it returns false the window
    // stays open.
    event->setAccepted(MayReplaceProject());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProject(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    // The same test as on entering, so the drop is offered only for data that dropEvent will take.
    if (!DroppedProject(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    // Copied out of the event here, because the mime data does not outlive the drop and the
    // project is opened later.
    const QString file = DroppedProject(event->mimeData());
    if (!file.isEmpty()) {
        event->acceptProposedAction();
        // The question about unsaved work comes after the drop is over, not inside it.
        QTimer::singleShot(0, this, [this, file] { OpenProject(file); });
    }
}

QWebEngineView* TForm1::Browser() {
    // Each use of the browser that needs it to exist goes through this method, so the first call
    // makes it and later ones return the same view.
    if (WebBrowser1_ == nullptr) {
        WebBrowser1_ = new QWebEngineView;
        WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
        // Goes above the link label and takes all the stretch; the layout gives the view its
        // parent, which then owns it.
        browserBox_->insertWidget(0, WebBrowser1_, 1);
        // loadFinished comes after a failed load too, and the label shows the address either way.
        connect(WebBrowser1_, &QWebEngineView::loadFinished, this, [this] {
            WebLink_->setText(QStringLiteral("[%1]").arg(WebBrowser1_->url().toString()));
        });
    }
    return WebBrowser1_;
}

// Brings the menu ticks, the tab and the browser in line with a page: 0 is the movie, 1 the web
// pages. Also called for the page already in front, to refresh it.
void TForm1::ShowEditorPage(int pageIndex) {
    HTMLEditor1_->setChecked(pageIndex == 1);
    FlashEditor1_->setChecked(pageIndex == 0);
    // Changing the tab calls this method again with matching indexes, and that inner call does the
    // work. Without the return below, it would be done twice.
    if (suipagecontrol1_->currentIndex() != pageIndex) {
        suipagecontrol1_->setCurrentIndex(pageIndex);  // comes back here through currentChanged
        return;
    }
    if (pageIndex == 0) {
        // Leaving the web pages unloads the page in the browser, so nothing on it goes on running.
        // The member is tested and not Browser(), which would make a browser just to blank it.
        if (WebBrowser1_ != nullptr) {
            WebBrowser1_->setUrl(QUrl(QStringLiteral("about:blank")));
        }
        return;
    }
    Browser();
    const THtmlEditorPage view = HtmlEditorPage(project_, folder_);
    // When there is no page file to show, the built-in blank page is loaded instead.
    Browser()->setUrl(view.PageFile
                          ? QUrl::fromLocalFile(FromPath(*view.PageFile))
                          : QUrl(QString::fromLatin1(kBlankPage.data(), kBlankPage.size())));
    suipagecontrol1_->setTabText(1, QString::fromStdString(view.TabCaption));
    // There may be no template for the page, and before RunStartup the list is still empty; in
    // both cases the selection stays as it is.
    if (view.TemplateItem && *view.TemplateItem < HtmlTemplateid_->count()) {
        // Holds back the list's signals until the end of this block, since the row only follows
        // the project here and is not a choice of the user.
        const QSignalBlocker quiet(HtmlTemplateid_);
        HtmlTemplateid_->setCurrentRow(*view.TemplateItem);
    }
}

}  // namespace brv
