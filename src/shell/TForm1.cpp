#include "shell/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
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
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <chrono>
#include <exception>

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
#include "shell/StepLabels.h"
#include "shell/TChangeValues.h"
#include "shell/dialogs/PropertyDialogs.h"
#include "shell/gallery/TGalleryView.h"
#include "site/HtmlEditorView.h"
#include "site/HtmlTemplates.h"
#include "site/SitePages.h"
#include "site/SitePublisher.h"

namespace brv {
namespace {

constexpr auto kCaption = "Brivanta Pro v1.1563";
constexpr int kGalleryHeight = 185;
constexpr QSize kWaitingPanelSize{441, 241};
constexpr int kRecentCount = 8;
constexpr auto kRecentKey = "recentProjects";
constexpr int kStartupPollMs = 15;

QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}
std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

// Collects the messages of a build; the window shows them once the build is over.
class TMessageCollector : public TBuildReporter {
  public:
    void Report(const std::string& message) override {
        Messages.append(QString::fromStdString(message));
    }
    QStringList Messages;
};

// The first project file among dropped files, or an empty text.
QString DroppedProject(const QMimeData* data) {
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

TForm1::TForm1(const TProgramFolder& folder, QWidget* parent)
    : QMainWindow(parent),
      DialogRunner(ExecutePropertyDialog),
      folder_(folder),
      random_(0),
      undo_(new QUndoStack(this)) {
    setObjectName(QStringLiteral("TForm1"));
    setAcceptDrops(true);
    folder_.EnsureTempFolder();
    StartPickerRead();
    // The player page opens now, while the pickers are read.
    editorPage_ = new TFlashEditorPage(project_, folder_.Root() / "ruffle");
    FlashPlayer_ = &editorPage_->FlashPlayer();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* galleryRow = new QHBoxLayout;
    galleryRow->addWidget(BuildGallery(), 1);
    showsamplebutton_ = NamedButton("showsamplebutton", QStringLiteral("Hide Samples"), central);
    galleryRow->addWidget(showsamplebutton_, 0, Qt::AlignTop);
    layout->addLayout(galleryRow);
    suipagecontrol1_ = new QTabWidget(central);
    suipagecontrol1_->setObjectName(QStringLiteral("suipagecontrol1"));
    suipagecontrol1_->addTab(editorPage_, QStringLiteral("Flash Editor"));
    suipagecontrol1_->addTab(BuildHtmlEditor(), QStringLiteral("Html Editor"));
    layout->addWidget(suipagecontrol1_, 1);
    setCentralWidget(central);
    BuildWaitingPanel();
    BuildMenu();

    ConnectEditorPage();
    connect(showsamplebutton_, &QPushButton::clicked, this, &TForm1::ShowSamples1Click);
    connect(suipagecontrol1_, &QTabWidget::currentChanged, this, &TForm1::ShowEditorPage);
    connect(undo_, &QUndoStack::cleanChanged, this, &TForm1::UpdateCaption);
    resize(1002, 723);
    UpdateCaption();
}

TForm1::~TForm1() = default;

// ---- layout ------------------------------------------------------------------------------------

void TForm1::BuildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    const auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot,
                            QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(file, "LoadProject1", QStringLiteral("Load Project"), &TForm1::LoadProjectDialog,
        QKeySequence::Open);
    add(file, "SaveProject1", QStringLiteral("Save Project"), &TForm1::SaveProjectCommand,
        QKeySequence::Save);
    add(file, "SaveProjectAs1", QStringLiteral("Save Project As..."), &TForm1::SaveProjectAsDialog,
        QKeySequence::SaveAs);
    recentMenu_ = file->addMenu(QStringLiteral("Recent Projects"));
    recentMenu_->setObjectName(QStringLiteral("RecentProjects1"));
    file->addSeparator();
    add(file, "SaveHTMLFlash1", QStringLiteral("Save HTML/Flash"), &TForm1::PublicbuttonClick);
    file->addSeparator();
    add(file, "Exit1", QStringLiteral("Exit"), &QWidget::close, QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo = undo_->createUndoAction(this, QStringLiteral("Undo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setObjectName(QStringLiteral("Undo1"));
    QAction* redo = undo_->createRedoAction(this, QStringLiteral("Redo"));
    redo->setObjectName(QStringLiteral("Redo1"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu* make = menuBar()->addMenu(QStringLiteral("Make"));
    add(make, "ProjectMake1", QStringLiteral("Rebuild Project"), &TForm1::MakeButtonClick,
        QKeySequence(Qt::Key_F5));

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    HTMLEditor1_ = add(view, "HTMLEditor1", QStringLiteral("HTML Editor"),
                       [this] { suipagecontrol1_->setCurrentIndex(1); });
    FlashEditor1_ = add(view, "FlashEditor1", QStringLiteral("Flash Editor"),
                        [this] { suipagecontrol1_->setCurrentIndex(0); });
    HTMLEditor1_->setCheckable(true);
    FlashEditor1_->setCheckable(true);
    FlashEditor1_->setChecked(true);
    view->addSeparator();
    ShowSamples1_ =
        add(view, "ShowSamples1", QStringLiteral("Show Samples"), &TForm1::ShowSamples1Click);
    ShowSamples1_->setCheckable(true);
    ShowSamples1_->setChecked(true);
    // The menu toggles the tick itself before the handler reads it: undo that, the handler decides.
    connect(ShowSamples1_, &QAction::triggered, this,
            [this](bool) { ShowSamples1_->setChecked(suiPageControl2_->isVisible()); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    add(help, "gude1", QStringLiteral("User Guide"), &TForm1::gude1Click);
    RefreshRecentMenu();
}

QWidget* TForm1::BuildGallery() {
    gallery_ = new TGalleryView(folder_);
    suiPageControl2_ = gallery_;
    suiPageControl2_->setFixedHeight(kGalleryHeight);
    // A pick replaces the project: the question about unsaved work belongs before the load.
    connect(gallery_, &TGalleryView::TemplatePicked, this,
            [this](const QString& name) { LoadTemplate(name); });
    auto* help = new QPlainTextEdit(UsageHelpText());
    help->setObjectName(QStringLiteral("helpmemo"));
    help->setReadOnly(true);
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
    connect(topics, &QPushButton::clicked, this,
            [this] { ExecuteDialog("Thtmltopiceditform", -1); });
    side->addWidget(topics);
    htmlPages_ = new QButtonGroup(this);
    for (int n = 1; n <= 7; ++n) {
        auto* radio = new QRadioButton(n == 1 ? QStringLiteral("index.html")
                                              : QStringLiteral("page%1.html").arg(n));
        radio->setObjectName(QStringLiteral("htmleditorpage%1").arg(n));
        htmlPages_->addButton(radio, n);
        side->addWidget(radio);
    }
    connect(htmlPages_, &QButtonGroup::idClicked, this, [this](int n) {
        project_.SetBool("htmleditorpage" + std::to_string(n), true);
        ShowEditorPage(1);
    });
    QPushButton* pages = NamedButton("suiButton28", QStringLiteral("Add/Remove Page"), panel);
    connect(pages, &QPushButton::clicked, this, [this] { ExecuteDialog("Tbuttonform", 0); });
    side->addWidget(pages);
    HtmlTemplateid_ = new QListWidget;
    HtmlTemplateid_->setObjectName(QStringLiteral("HtmlTemplateid"));
    HtmlTemplateid_->setIconSize({120, 60});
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
    flashplayerbuliding_->move((area.width() - kWaitingPanelSize.width()) / 2,
                               (area.height() - kWaitingPanelSize.height()) / 2);
    flashplayerbulidinglabel_->setText(caption);
    flashplayerbuliding_->raise();
    flashplayerbuliding_->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::HideWaiting() {
    flashplayerbulidinglabel_->setText(QStringLiteral("Building SWF"));
    flashplayerbuliding_->hide();
}

// ---- start-up ----------------------------------------------------------------------------------

void TForm1::StartPickerRead() {
    pickerPercent_ = std::make_shared<std::atomic<int>>(0);
    pickerRead_ = std::async(std::launch::async, [folder = folder_, percent = pickerPercent_] {
        return ReadPickerPictures(folder, HtmlTemplateList(),
                                  [&percent](int done) { percent->store(done); });
    });
}

void TForm1::RunStartup() {
    if (startupDone_) {
        return;
    }
    ShowWaiting(QStringLiteral("Reading Templates 0%"));
    int shown = 0;
    const auto progress = [this, &shown](int percent) {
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
        progress(pickerPercent_->load());
    }
    pickers_ = ToPickerImages(pickerRead_.get());
    HtmlTemplateid_->clear();
    for (qsizetype i = 0; i < pickers_.HtmlTemplateNames.size(); ++i) {
        auto* item = new QListWidgetItem(pickers_.HtmlTemplateNames[i], HtmlTemplateid_);
        if (!pickers_.htmlpageimage[i].isNull()) {
            item->setIcon(pickers_.htmlpageimage[i]);
        }
    }
    for (int percent : {80, 87, 94, 100}) {
        progress(percent);
    }
    HideWaiting();
    startupDone_ = true;
    gallery_->LoadPictures();
    emit Ready();
}

// ---- commands ----------------------------------------------------------------------------------

void TForm1::ShowSamples1Click() {
    const bool show = !suiPageControl2_->isVisible();
    suiPageControl2_->setVisible(show);
    ShowSamples1_->setChecked(show);
    showsamplebutton_->setText(show ? QStringLiteral("Hide Samples")
                                    : QStringLiteral("Show Samples"));
}

void TForm1::gude1Click() {
    suiPageControl2_->show();
    suiPageControl2_->setCurrentIndex(suiPageControl2_->count() - 1);
    ShowSamples1_->setChecked(true);
    showsamplebutton_->setText(QStringLiteral("Hide Samples"));
}

void TForm1::ExecuteDialog(const char* dialog, int page) {
    ChangeProject(
        DialogStepLabel(dialog, page),
        [&](TProject& project) { return DialogRunner(this, project, folder_, dialog, page); },
        QStringLiteral("The dialog %1 failed.").arg(QString::fromLatin1(dialog)));
}

bool TForm1::MakeButtonClick() {
    if (building_) {
        return false;
    }
    building_ = true;
    ShowWaiting(QStringLiteral("Building SWF"));
    TMessageCollector reporter;
    TBuildEnvironment environment(folder_, reporter);
    environment.MovieClipCaption = [](int slot, int32_t index) {
        return std::string(EffectCaption(slot, index));
    };
    TBuildResult result;
    try {
        random_ = TRandomSource(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
        result = brv::MakeButtonClick(project_, environment, state_, random_);
    } catch (const std::exception& e) {
        reporter.Messages.append(QString::fromUtf8(e.what()));
        result.Succeeded = false;
    }
    HideWaiting();
    building_ = false;
    if (!reporter.Messages.isEmpty()) {
        ShowError(result.Succeeded ? QStringLiteral("The movie was built with warnings.")
                                   : QStringLiteral("The movie could not be built."),
                  reporter.Messages.join(u'\n'));
    }
    editorPage_->ShowZoom(project_.GetIndex("displayzoom"));
    if (result.Succeeded) {
        editorPage_->ShowLayers(result.LayerList);
        FlashPlayer_->SetMovieSize(
            {project_.GetNumber("SWFWidth"), project_.GetNumber("SWFHeight")});
        FlashPlayer_->SetDisplayZoom(project_.GetIndex("displayzoom"));
        FlashPlayer_->BackgroundColor(0);
        FlashPlayer_->Movie(FromPath(result.MovieFile));
        RegeneratePages(environment);
    }
    emit Rebuilt(result.Succeeded);
    return result.Succeeded;
}

void TForm1::RegeneratePages(const TBuildEnvironment& environment) {
    try {
        const TSitePagesView view = RegenerateSitePages(project_, environment, random_);
        for (int n = 1; n <= kSitePageCount; ++n) {
            QAbstractButton* radio = htmlPages_->button(n);
            radio->setText(QString::fromStdString(view.Radios[n - 1].Caption));
            radio->setVisible(view.Radios[n - 1].Visible);
        }
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("The web pages could not be written."),
                  QString::fromUtf8(e.what()));
    }
    if (suipagecontrol1_->currentIndex() == 1) {
        ShowEditorPage(1);
    }
}

void TForm1::SelectPageTemplate(int item) {
    ChangeProject(
        QStringLiteral("Choose Page Template"),
        [item](TProject& project) {
            return brv::SelectPageTemplate(project, item) != TTemplateChoiceResult::Nothing;
        },
        QStringLiteral("The page template could not be chosen."));
}

void TForm1::PublicbuttonClick() {
    const QString movie = QFileDialog::getSaveFileName(this, QStringLiteral("Save HTML/Flash"),
                                                       QStringLiteral("movie.swf"),
                                                       QStringLiteral("Flash movie (*.swf)"));
    if (movie.isEmpty()) {
        return;
    }
    try {
        TPublishOptions options;
        options.MovieFile = ToPath(movie);
        const TPublishResult result = PublishSite(project_, folder_, options);
        QMessageBox::information(this, QStringLiteral("Brivanta"),
                                 QStringLiteral("%1 files written to %2.")
                                     .arg(result.Files.size())
                                     .arg(QFileInfo(movie).absolutePath()));
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("The site could not be published as %1.").arg(movie),
                  QString::fromUtf8(e.what()));
    }
}

// The zoom is a setting of the project: choosing one is an undoable change that rebuilds, and a
// loaded project brings its own.
void TForm1::displayzoomChange(int item) {
    if (item < 0 || item == project_.GetIndex("displayzoom")) {
        return;
    }
    ChangeProject(
        QStringLiteral("Zoom %1").arg(QString::fromLatin1(DisplayZoom(item).Caption)),
        [item](TProject& project) {
            project.SetIndex("displayzoom", item);
            return true;
        },
        QStringLiteral("The zoom could not be changed."));
}

bool TForm1::LoadInto(const std::filesystem::path& file, const QString& stepText) {
    // The user's work survives a failed load: the project is given back as it was.
    return ChangeProject(
        stepText,
        [&](TProject& project) {
            TLoadOptions options;
            options.LoadPreviewPicture = LoadPreviewPictureSize;
            LoadProject(project, file, folder_, options);
            return true;
        },
        QStringLiteral("The project %1 could not be loaded.").arg(FromPath(file)));
}

bool TForm1::LoadTemplate(const QString& templateName) {
    const auto file =
        folder_.Folder(TAssetFolder::DefaultTemplate) / (templateName.toStdString() + ".fls");
    if (!LoadInto(file, QStringLiteral("Template %1").arg(templateName))) {
        return false;
    }
    // A template is a starting point: saving asks for a new file rather than overwrite it.
    currentFile_.clear();
    projectName_ = templateName + QStringLiteral(".fls");
    UpdateCaption();
    return true;
}

bool TForm1::LoadProjectFile(const QString& fileName) {
    if (!LoadInto(ToPath(fileName),
                  QStringLiteral("Load %1").arg(QFileInfo(fileName).fileName()))) {
        return false;
    }
    BindToFile(fileName);
    return true;
}

bool TForm1::SaveProjectFile(const QString& fileName) {
    try {
        SaveProject(project_, ToPath(fileName));
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("The project could not be saved as %1.").arg(fileName),
                  QString::fromUtf8(e.what()));
        return false;
    }
    BindToFile(fileName);
    return true;
}

void TForm1::LoadProjectDialog() {
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Load Project"), QString(), QStringLiteral("Projects (*.fls)"));
    if (!file.isEmpty()) {
        LoadProjectFile(file);
    }
}

bool TForm1::SaveProjectCommand() {
    return currentFile_.isEmpty() ? SaveProjectAsDialog() : SaveProjectFile(currentFile_);
}

bool TForm1::SaveProjectAsDialog() {
    QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save Project"), projectName_,
                                                QStringLiteral("Projects (*.fls)"));
    if (file.isEmpty()) {
        return false;
    }
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QStringLiteral(".fls");
    }
    return SaveProjectFile(file);
}

// ---- recent files, caption, errors
// ---------------------------------------------------------------

QStringList TForm1::RecentFiles() const {
    return QSettings().value(QString::fromLatin1(kRecentKey)).toStringList();
}

void TForm1::BindToFile(const QString& fileName) {
    currentFile_ = QFileInfo(fileName).absoluteFilePath();
    projectName_ = QFileInfo(fileName).fileName();
    undo_->setClean();
    RememberRecent(currentFile_);
    UpdateCaption();
}

void TForm1::RememberRecent(const QString& fileName) {
    QStringList recent = RecentFiles();
    recent.removeAll(fileName);
    recent.prepend(fileName);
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
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
        connect(action, &QAction::triggered, this, [this, file] { LoadProjectFile(file); });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

bool TForm1::Modified() const {
    return !undo_->isClean();
}

void TForm1::UpdateCaption() {
    const QString name = projectName_.isEmpty() ? QStringLiteral("Untitled") : projectName_;
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(QString::fromLatin1(kCaption), name));
    setWindowModified(Modified());
}

void TForm1::ShowError(const QString& what, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Brivanta"), what, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("errorbox"));
    box.setInformativeText(detail);
    box.exec();
}

// ---- window events -----------------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* event) {
    if (!Modified()) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Brivanta"),
        QStringLiteral("The project %1 has unsaved changes. Save them?")
            .arg(projectName_.isEmpty() ? QStringLiteral("Untitled") : projectName_),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && SaveProjectCommand())) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProject(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedProject(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString file = DroppedProject(event->mimeData());
    if (!file.isEmpty()) {
        event->acceptProposedAction();
        LoadProjectFile(file);
    }
}

QWebEngineView* TForm1::Browser() {
    if (WebBrowser1_ == nullptr) {
        WebBrowser1_ = new QWebEngineView;
        WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
        browserBox_->insertWidget(0, WebBrowser1_, 1);
        connect(WebBrowser1_, &QWebEngineView::loadFinished, this, [this] {
            WebLink_->setText(QStringLiteral("[%1]").arg(WebBrowser1_->url().toString()));
        });
    }
    return WebBrowser1_;
}

void TForm1::ShowEditorPage(int pageIndex) {
    HTMLEditor1_->setChecked(pageIndex == 1);
    FlashEditor1_->setChecked(pageIndex == 0);
    if (suipagecontrol1_->currentIndex() != pageIndex) {
        suipagecontrol1_->setCurrentIndex(pageIndex);  // comes back here through currentChanged
        return;
    }
    if (pageIndex == 0) {
        if (WebBrowser1_ != nullptr) {
            WebBrowser1_->setUrl(QUrl(QStringLiteral("about:blank")));
        }
        return;
    }
    Browser();
    const THtmlEditorPage view = HtmlEditorPage(project_, folder_);
    Browser()->setUrl(view.PageFile
                          ? QUrl::fromLocalFile(FromPath(*view.PageFile))
                          : QUrl(QString::fromLatin1(kBlankPage.data(), kBlankPage.size())));
    suipagecontrol1_->setTabText(1, QString::fromStdString(view.TabCaption));
    if (view.TemplateItem && *view.TemplateItem < HtmlTemplateid_->count()) {
        const QSignalBlocker quiet(HtmlTemplateid_);
        HtmlTemplateid_->setCurrentRow(*view.TemplateItem);
    }
}

}  // namespace brv
