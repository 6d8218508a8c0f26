/*
 * Builds and drives a tabbed dialog for seven link buttons, a slideshow button and an image box,
 * with one strip of options shared by them all. The page methods create the controls under names
 * made from a stem and a button number, and the update and preview methods find them again by the
 * same names, so both sides must change together. Choosing a row in a style, panel or border list
 * loads a movie into the single preview player and then runs UpdateControls, which sets the
 * enabled states and the "Selected" labels from the current choices. Memo texts and the slideshow
 * are edited in dialogs of their own, opened on the same working project.
 */
#include "shell/dialogs/Tbuttonform.h"

#include <QHBoxLayout>
#include <QTabWidget>

#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/FileField.h"
#include "shell/dialogs/PreviewMovies.h"
#include "shell/dialogs/PreviewPlayer.h"
#include "shell/dialogs/Tbuttonmemoform.h"
#include "shell/dialogs/Tslideshowform.h"

namespace brv {
namespace {

// Serves both as the number of link buttons and as the tab index of the slideshow page: buttons 1
// to 7 sit at indexes 0 to 6, so index 7 is the slideshow.
constexpr int kLinkButtons = 7;
constexpr int kSlideshowButton = 8;
constexpr QSize kPreviewSize{240, 160};
// Rows of the border list. Row 1 is the one that takes a colour, and rows from 3 on take a shadow;
// row 2 takes neither.
constexpr int kColorBorder = 1;
constexpr int kFirstBorderMovie = 3;
constexpr int kPanelListHeight = 84;       // one row of panel pictures with their captions
constexpr QSize kStyleListSize{270, 330};  // three columns of style pictures, four rows

// Button 1's controls have the number in their names, except the memo panel list.
std::string Numbered(const char* stem, int button) {
    // Joins stem and number without a separator or padding, so "buttonindex" and 3 give
    // "buttonindex3".
    return stem + std::to_string(button);
}
std::string PanelList(int button) {
    return button == 1 ? "buttonmemoeffect" : Numbered("buttonmemoeffect", button);
}
std::string PanelLabel(int button) {
    return button == 1 ? "buttonmemoelabel" : Numbered("buttonmemoelabel", button);
}
// The memo "Edit" button of tab N: suiButton1 on the first tab, suiButton3 to suiButton8 after.
std::string EditButton(int button) {
    // Button 2 gives suiButton3 and button 7 gives suiButton8. An eighth link button would give
    // suiButton9, the name the slideshow manager button already has.
    return Numbered("suiButton", button == 1 ? 1 : button + 1);
}

QListWidget* StyleList(const std::string& name) {
    QListWidget* list = List(name.c_str(), 8);
    list->setMinimumSize(kStyleListSize);
    return list;
}

}  // namespace

// The player is created before the pages because the handlers connected while the pages are built
// load their movies into it.
Tbuttonform::Tbuttonform(TProject& project, const TProgramFolder& folder, QWidget* parent)
    : TPropertyDialog("Tbuttonform", project, folder, parent),
      preview_(new TPreviewPlayer(QStringLiteral("Preview"), kPreviewSize, folder)) {
    setWindowTitle(tr("Button (Create Webpage/Flash Memo/Image)"));
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("buttonstaball"));
    // The order in which the tabs are added is a contract with PreviewCurrentPage, which tells the
    // pages apart by index alone.
    for (int n = 1; n <= kLinkButtons; ++n) {
        pages->addTab(ButtonPage(n), tr("Button%1").arg(n));
    }
    pages->addTab(SlideshowPage(), tr("Button SlideShow"));
    pages->addTab(ImageBoxPage(), tr("Image Box"));
    auto* top = new QWidget;
    auto* layout = new QHBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages, 1);
    layout->addWidget(GroupOf(tr("Button Preview"), {preview_}), 0, Qt::AlignTop);
    Finish(Down({top, SharedOptions()}), pages);
    // When the choice moves from one radio button to another, both emit toggled and UpdateControls
    // runs twice. That does no harm, as it works from the current state and gives the same result
    // each time.
    for (int n = 1; n <= kLinkButtons; ++n) {
        for (const std::string& radio :
             {Numbered("buttoncreatewebpagecheckbox", n), Numbered("buttonlinkcheckbox", n),
              Numbered("buttonmemocheckbox", n)}) {
            connect(Find<QRadioButton>(radio.c_str()), &QRadioButton::toggled, this,
                    &Tbuttonform::UpdateControls);
        }
    }
    connect(Find<QCheckBox>("buttonimageroundrect"), &QCheckBox::toggled, this,
            &Tbuttonform::UpdateControls);
}

QWidget* Tbuttonform::ButtonPage(int n) {
    QListWidget* styles = StyleList(Numbered("buttonindex", n));
    // The number is captured by value, since the parameter is gone by the time the signal arrives.
    // The same holds for the other handlers of this page.
    connect(styles, &QListWidget::currentRowChanged, this, [this, n] { PreviewStyle(n); });
    QLabel* icon = Label(Numbered("buttonimageshow", n).c_str(), {});
    QGroupBox* style =
        Group(tr("Style"), {{{}, Label(Numbered("buttonlabel", n).c_str(), tr("Selected: None"))},
                            {{}, icon},
                            {{}, styles},
                            {tr("Caption:"), Edit(Numbered("buttontext", n).c_str())}});
    // The odd spelling "BottonLocalWebpageLink" is part of the control's name. UpdateButton looks
    // the field up by exactly this text, so correcting it in one place breaks the lookup.
    QGroupBox* page = Group(
        {}, {{{},
              Radio(Numbered("buttoncreatewebpagecheckbox", n).c_str(),
                    tr("Create Web Page For This Button"))},
             {tr("Link:"), Edit(Numbered("BottonLocalWebpageLink", n).c_str(), true)},
             {tr("Temlpate:"), Edit(Numbered("ButtonLocalwebpagetemplate", n).c_str(), true)}});
    QGroupBox* link = Group(
        {},
        {{{},
          Radio(Numbered("buttonlinkcheckbox", n).c_str(), tr("On Click Goto External Web Page"))},
         {tr("Link:"), Edit(Numbered("buttonurl", n).c_str())},
         {tr("Target:"), Combo(Numbered("buttontarget", n).c_str())}});
    QListWidget* panels = List(PanelList(n).c_str(), 4);
    panels->setFixedHeight(kPanelListHeight);
    connect(panels, &QListWidget::currentRowChanged, this, [this, n] { PreviewPanel(n); });
    QPlainTextEdit* memo = Memo(Numbered("buttonmemo", n).c_str(), true);
    memo->setMaximumHeight(56);
    QPushButton* edit = Button(EditButton(n).c_str(), tr("Edit"));
    connect(edit, &QPushButton::clicked, this, [this, n] { EditMemo(n); });
    auto* picture = new TFileField(QString::fromStdString(Numbered("buttonimage", n)),
                                   TFileKind::Picture, Folder());
    // A thumbnail of fixed size: the picture is stretched to 80 by 60 whatever its proportions. A
    // file that Qt cannot read gives a null pixmap, which leaves the label empty.
    QLabel* shown = Label(Numbered("dynamicimageshow", n).c_str(), {});
    shown->setFixedSize(80, 60);
    shown->setScaledContents(true);
    connect(picture, &TFileField::FileChosen, shown,
            [shown](const QString& file) { shown->setPixmap(QPixmap(file)); });
    QGroupBox* memoBox =
        Group({}, {{{}, Radio(Numbered("buttonmemocheckbox", n).c_str(), tr("Show Memo"))},
                   {tr("Show:"), Combo(Numbered("buttonmemoon", n).c_str())},
                   {tr("Memo:"), Across({memo, edit})},
                   {tr("Panel:"), Label(PanelLabel(n).c_str(), tr("Selected: None"))},
                   {{}, panels},
                   {tr("Image:"), Across({picture, shown})}});
    return Across({style, Down({page, link, memoBox})});
}

// The page of button 8. Its controls follow the same numbered names as the link buttons, which
// lets PreviewStyle serve it too, but it has no link, page or memo choices and so takes no part in
// UpdateButton.
QWidget* Tbuttonform::SlideshowPage() {
    QListWidget* styles = StyleList("buttonindex8");
    connect(styles, &QListWidget::currentRowChanged, this,
            [this] { PreviewStyle(kSlideshowButton); });
    QPushButton* manager = Button("suiButton9", tr("Slideshow Manager"));
    connect(manager, &QPushButton::clicked, this, [this] {
        // The manager gets this dialog's working project, not a project of its own, and the
        // handler does not return until Execute does.
        Tslideshowform slideshow(Working(), Folder(), this);
        slideshow.Execute();
    });
    QGroupBox* style = Group(tr("Style"), {{{}, Label("buttonlabel8", tr("Selected: None"))},
                                           {{}, Label("buttonimageshow8", {})},
                                           {{}, styles},
                                           {tr("Caption:"), Edit("buttontext8")}});
    return Across({style, Down({Note(tr("With a style the slideshow is shown when the button is "
                                        "used; without one, at the start of the movie.")),
                                manager})});
}

QWidget* Tbuttonform::ImageBoxPage() {
    QListWidget* borders = List("buttonimagebordereffect", 9);
    connect(borders, &QListWidget::currentRowChanged, this, &Tbuttonform::PreviewBorder);
    // Qt reads a single ampersand in a caption as a shortcut mark, so it is doubled to show as one
    // character.
    QGroupBox* box = Group(tr("Button Image"), {{tr("PosX:"), Spin("buttonimagex")},
                                                {tr("PosY:"), Spin("buttonimagey")},
                                                {tr("Width:"), Spin("buttonimagewidth")},
                                                {tr("Height:"), Spin("buttonimageheight")},
                                                {{}, Check("buttonimagecrop", tr("Crop&&Fit"))}});
    QGroupBox* border =
        Group(tr("Border"), {{{}, Label("buttonimageborderlabel", tr("Selected: None"))},
                             {{}, Label("buttonimageobrderimageshow", {})},
                             {{}, borders},
                             {tr("Color:"), Colour("buttonimagebordercolor")},
                             {{}, Check("buttonimageBordershadow", tr("Shadow"))}});
    QGroupBox* shape = Group(tr("Shape"), {{{}, Check("buttonimageroundrect", tr("Shape"))},
                                           {{}, List("buttonimageshape", 5)}});
    QGroupBox* memoText =
        Group(tr("Memo Text"), {{{}, FontButton("buttonmemofont")},
                                {tr("Color:"), Colour("buttonmemofontcolor")},
                                {tr("Panel Color:"), Colour("buttonmemopanelcolor")}});
    // Naming the group box itself lets UpdateControls switch the font and both colours with one
    // call, because disabling a parent widget disables its children.
    memoText->setObjectName(QStringLiteral("memocolors"));
    return Across({Down({box, memoText}), border, shape});
}

QWidget* Tbuttonform::SharedOptions() {
    auto* sound =
        new TFileField(QStringLiteral("buttonmouseoversound"), TFileKind::Sound, Folder());
    sound->Edit()->setToolTip(tr("(Recommend 22050hz 32kb/s MP3)"));
    QPushButton* noSound = Button("nosound", tr("No Sound"));
    // Writes the plain word "None" into the file field. It is kept out of tr() so that the value
    // does not vary with the language of the interface.
    connect(noSound, &QPushButton::clicked, this,
            [sound] { sound->Edit()->setText(QStringLiteral("None")); });
    QComboBox* position = Combo("buttontextposition");
    position->setEnabled(false);
    QGroupBox* options =
        GroupAcross(tr("Button Options"), {{tr("PosX:"), Spin("buttonx1")},
                                           {tr("PosY:"), Spin("buttony1")},
                                           {tr("Spacing:"), Spin("buttontextstep")},
                                           {tr("Direction:"), Combo("buttontextHV")},
                                           {tr("Zoom:"), Spin("buttonzoom1")}});
    QGroupBox* font = GroupAcross(tr("Caption Font"), {{{}, FontButton("buttonfont")},
                                                       {tr("Color:"), Colour("buttonfontcolor")},
                                                       {tr("Position:"), position}});
    QGroupBox* over = GroupAcross(tr("Mouse Over Sound"), {{tr("MP3/WAV:"), sound}, {{}, noSound}});
    return Down({options, Across({font, over})});
}

// Runs on a row change in a style list and when a button tab is previewed. The style lists are not
// connected to UpdateControls themselves, so without the call at the end the label and the enabled
// fields would lag behind the selection.
void Tbuttonform::PreviewStyle(int button) {
    const int index = CurrentIndex(Find<QListWidget>(Numbered("buttonindex", button).c_str()));
    preview_->LoadMovie(PickerMovie(Folder(), TPickerKind::ButtonStyle, index));
    UpdateControls();
}

// Button 1's list also decides whether the shared memo colours can be edited, which is one more
// reason to update the controls after loading the movie.
void Tbuttonform::PreviewPanel(int button) {
    const int index = CurrentIndex(Find<QListWidget>(PanelList(button).c_str()));
    preview_->LoadMovie(PickerMovie(Folder(), TPickerKind::MemoPanel, index));
    UpdateControls();
}

void Tbuttonform::PreviewBorder() {
    const int index = CurrentIndex(Find<QListWidget>("buttonimagebordereffect"));
    preview_->LoadMovie(PickerMovie(Folder(), TPickerKind::Border, index));
    UpdateControls();
}

// The button tabs preview their style, the image box its border.
void Tbuttonform::PreviewCurrentPage() {
    // Turns the tab index from 0 into a button number from 1: index 0 previews button 1, index 6
    // button 7, index 7 the slideshow button, and index 8 falls through to the border.
    const int page = Pages()->currentIndex();
    if (page < kLinkButtons) {
        PreviewStyle(page + 1);
    } else if (page == kLinkButtons) {
        PreviewStyle(kSlideshowButton);
    } else {
        PreviewBorder();
    }
}

void Tbuttonform::EditMemo(int button) {
    auto* memo = Find<QPlainTextEdit>(Numbered("buttonmemo", button).c_str());
    Tbuttonmemoform editor(Working(), Folder(), this);
    // Cancelling the editor returns the text it was given, so the result can be written back
    // without asking how the dialog was closed.
    const std::string edited = editor.EditMemo(memo->toPlainText().toStdString());
    // Carriage return and line feed pairs are reduced to single line feeds before the text goes
    // into the field.
    memo->setPlainText(
        QString::fromStdString(edited).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Sets the enabled state of one link button's tab in two steps: the style decides whether the
// caption and the three action choices can be used, and the chosen action then decides which
// fields open. With style index 0 and the link radio checked, link is still false, so the address
// stays disabled though the choice is kept.
void Tbuttonform::UpdateButton(int n) {
    const bool styled = CurrentIndex(Find<QListWidget>(Numbered("buttonindex", n).c_str())) > 0;
    const auto on = [this](const std::string& radio) {
        return Find<QRadioButton>(radio.c_str())->isChecked();
    };
    const bool page = styled && on(Numbered("buttoncreatewebpagecheckbox", n));
    const bool link = styled && on(Numbered("buttonlinkcheckbox", n));
    const bool memo = styled && on(Numbered("buttonmemocheckbox", n));
    const auto enable = [this](const std::string& name, bool enabled) {
        Find<QWidget>(name.c_str())->setEnabled(enabled);
    };
    for (const char* stem : {"buttontext", "buttoncreatewebpagecheckbox", "buttonlinkcheckbox",
                             "buttonmemocheckbox"}) {
        enable(Numbered(stem, n), styled);
    }
    // The picture field and its browse button are separate named widgets, and both have to be
    // switched.
    for (const std::string& name :
         {Numbered("buttonmemo", n), Numbered("buttonmemoon", n), Numbered("buttonimage", n),
          Numbered("buttonimage", n) + "Browse", PanelList(n), EditButton(n)}) {
        enable(name, memo);
    }
    enable(Numbered("buttonurl", n), link);
    enable(Numbered("buttontarget", n), link);
    enable(Numbered("BottonLocalWebpageLink", n), page);
    ShowSelected(Find<QLabel>(Numbered("buttonlabel", n).c_str()),
                 Find<QListWidget>(Numbered("buttonindex", n).c_str()));
    ShowSelected(Find<QLabel>(PanelLabel(n).c_str()), Find<QListWidget>(PanelList(n).c_str()));
}

// Recomputes everything from the widgets and the lists, keeping no state between calls, so it can
// follow a change of any control.
void Tbuttonform::UpdateControls() {
    for (int n = 1; n <= kLinkButtons; ++n) {
        UpdateButton(n);
    }
    auto* slideshowStyles = Find<QListWidget>("buttonindex8");
    ShowSelected(Find<QLabel>("buttonlabel8"), slideshowStyles);
    // currentRow is -1 while nothing is selected and 0 for the first entry. Testing for more than
    // 0 covers both as "no style".
    Find<QWidget>("buttontext8")->setEnabled(slideshowStyles->currentRow() > 0);
    auto* borders = Find<QListWidget>("buttonimagebordereffect");
    ShowSelected(Find<QLabel>("buttonimageborderlabel"), borders);
    Find<QWidget>("buttonimagebordercolor")->setEnabled(borders->currentRow() == kColorBorder);
    Find<QWidget>("buttonimageBordershadow")
        ->setEnabled(borders->currentRow() >= kFirstBorderMovie);
    Find<QWidget>("buttonimageshape")
        ->setEnabled(Find<QCheckBox>("buttonimageroundrect")->isChecked());
    // Reads the panel list of button 1, whose name has no number. Index 0 opens the colour group
    // and a higher index closes it.
    Find<QWidget>("memocolors")
        ->setEnabled(CurrentIndex(Find<QListWidget>("buttonmemoeffect")) == 0);
}

}  // namespace brv
