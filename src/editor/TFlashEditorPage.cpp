// The Flash Editor page: its widgets and how they are wired. The selection and the edits on the
// movie are in TFlashEditorSelection.cpp.
#include "editor/TFlashEditorPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/TFrameDragTool.h"
#include "editor/TSelectionFrameView.h"
#include "editor/TShockwaveFlashEx.h"
#include "project/Project.h"

namespace brv {
namespace {

constexpr int kSidePanelWidth = 310;
// One settings key serves RestoreSplitter, the splitterMoved handler and the destructor, so
// renaming it makes users fall back to the default widths once.
constexpr auto kSplitterKey = "flashEditor/splitter";
constexpr int kNudgeBurstMs = 1000;  // key presses closer than this are one undo step

// The command buttons of the page: the dialog each opens and the page it turns to.
struct TCommandButton {
    // Becomes the button's object name, and BuildCommands also compares it with "suiButton1" to
    // pick out the one button wired differently.
    const char* Name;
    const char* Caption;
    const char* Dialog;
    // Passed unchanged to DialogRequested, -1 included, so the receiver has to accept -1 as well
    // as page numbers from 0 up.
    int Page;
    const char* Tip;
};
// The order here is the order on screen, since BuildCommands fills a two-column grid row by row.
// For suiButton1 the Dialog and Page values are not read: its click goes to suiButton1Click, which
// works out the page from the project.
constexpr TCommandButton kCommandButtons[] = {
    {"suiButton9", "SWF Option", "TSWFOptionForm", 0, "Movie size, frame rate and version"},
    {"suiButton10", "BackGround", "TSWFOptionForm", 1, "The movie's background"},
    {"suiButton1", "MovieClip", "TMovieClipform", -1, "Effect movie clips"},  // suiButton1Click
    {"suiButton2", "PerLoader", "TSWFOptionForm", 3, "The percent loader shown while loading"},
    {"suiButton3", "Animated Text", "Tdynamictextform", -1, "Text with an entrance effect"},
    {"suiButton4", "Static Text", "Tstatictextform", -1, "Five lines of static text"},
    {"suiButton5", "Static Memo", "Tstaticmemoform", -1, "Five text memos on panels"},
    {"suiButton6", "Static Image", "TSWFOptionForm", 5, "A picture placed in the movie"},
    {"suiButton7", "SlideShow/Thumb", "Tslideshowform", -1, "Photo slideshow and album thumbs"},
    {"suiButton12", "Button(Memo/Image)", "Tbuttonform", 0,
     "Navigation buttons, their memos and images, and the web pages"},
    {"suiButton13", "MouseAS", "TSWFOptionForm", 2, "An effect that follows the mouse"},
    {"suiButton14", "Sound", "TSWFOptionForm", 4, "Background sound and its control"},
};

QPushButton* NamedButton(const char* name, const QString& caption, const QString& tip,
                         QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    return button;
}

// The box is created without a parent; the layout it is added to gives it one. The initial state
// is set before the caller connects anything, so building the page triggers no handler.
QCheckBox* NamedCheckBox(const char* name, const QString& caption, bool checked,
                         const QString& tip) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    box->setToolTip(tip);
    return box;
}

}  // namespace

// The order of the steps matters. The player exists before BuildCanvas puts it into the canvas
// grid, and the frame and drag tool made there exist before BuildShortcuts wires keys that use
// them.
TFlashEditorPage::TFlashEditorPage(const TProject& project, const TEffectBoundsTable& bounds,
                                   const std::filesystem::path& playerFolder, QWidget* parent)
    : QWidget(parent),
      project_(project),
      bounds_(bounds),
      FlashPlayer_(new TShockwaveFlashEx(playerFolder)),
      nudgeBurst_(new QTimer(this)) {
    setObjectName(QStringLiteral("suiTabSheet1"));
    FlashPlayer_->setObjectName(QStringLiteral("FlashPlayer"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("editorsplitter"));
    splitter_->addWidget(BuildSidePanel());
    splitter_->addWidget(BuildCanvas());
    // When the window changes width the side panel keeps its own and the canvas takes up the
    // difference.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // The canvas cannot be dragged shut, while the side panel keeps the splitter's default and can
    // be collapsed.
    splitter_->setCollapsible(1, false);
    row->addWidget(splitter_);
    // Sizes are applied to the panes by position, so both must already be in the splitter.
    RestoreSplitter();
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        QSettings().setValue(QString::fromLatin1(kSplitterKey), splitter_->saveState());
    });
    BuildShortcuts();

    nudgeBurst_->setSingleShot(true);
    nudgeBurst_->setInterval(kNudgeBurstMs);
    // The filter on the player itself is there to catch its child events, which announce that the
    // input widget may have been created.
    FlashPlayer_->installEventFilter(this);
    // Covers an input widget that is already there: no later child event would announce it. If
    // there is none yet, the call does nothing.
    WatchPlayerInput();
}

TFlashEditorPage::~TFlashEditorPage() {
    // The splitter is still alive here, because child widgets are deleted by the QWidget
    // destructor after this body. Saving again catches widths that changed without a handle being
    // dragged, such as after a window resize.
    QSettings().setValue(QString::fromLatin1(kSplitterKey), splitter_->saveState());
}

QWidget* TFlashEditorPage::BuildSidePanel() {
    auto* side = new QWidget;
    side->setObjectName(QStringLiteral("editorsidepanel"));
    auto* box = new QVBoxLayout(side);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(BuildCommands());
    // The stretch of 1 gives the effect list all the spare height; the groups above and below it
    // keep their natural height.
    box->addWidget(BuildLayers(), 1);
    box->addWidget(BuildPlayerControls());
    mousexy_ = new QLabel(QStringLiteral("Waiting ..."));
    mousexy_->setObjectName(QStringLiteral("mousexy"));
    mousexy_->setToolTip(QStringLiteral("The mouse position in movie pixels"));
    box->addWidget(mousexy_);
    // Dragging the handle stops at this width; going further collapses the panel altogether.
    side->setMinimumWidth(200);
    return side;
}

QWidget* TFlashEditorPage::BuildCommands() {
    auto* commands = new QGroupBox(QStringLiteral("Effects"));
    commands->setObjectName(QStringLiteral("suiPanel2"));
    auto* grid = new QGridLayout(commands);
    int cell = 0;
    for (const TCommandButton& command : kCommandButtons) {
        QPushButton* button = NamedButton(command.Name, QString::fromLatin1(command.Caption),
                                          QString::fromLatin1(command.Tip), commands);
        // Two buttons to a row: the fifth entry has cell 4 and lands in row 2, column 0.
        grid->addWidget(button, cell / 2, cell % 2);
        ++cell;
        if (QLatin1String(command.Name) == QLatin1String("suiButton1")) {
            connect(button, &QPushButton::clicked, this, &TFlashEditorPage::suiButton1Click);
        } else {
            // The entry is captured by copy because the loop variable is a reference whose scope
            // ends with the loop. Its strings are literals, so the copied pointers stay valid as
            // long as the button does.
            connect(button, &QPushButton::clicked, this, [this, command] {
                emit DialogRequested(QString::fromLatin1(command.Dialog), command.Page);
            });
        }
    }
    return commands;
}

QWidget* TFlashEditorPage::BuildLayers() {
    auto* layers = new QGroupBox(QStringLiteral("Effect List"));
    layers->setObjectName(QStringLiteral("suiPanel1"));
    auto* box = new QVBoxLayout(layers);
    LayerListbox_ = new QListWidget;
    LayerListbox_->setObjectName(QStringLiteral("LayerListbox"));
    LayerListbox_->setToolTip(
        QStringLiteral("The effects of the movie: click one to outline it, double-click to edit"));
    box->addWidget(LayerListbox_, 1);
    selectlayerenabled_ =
        NamedCheckBox("selectlayerenabled", QStringLiteral("Show Effect Select"), true,
                      QStringLiteral("Outline the effect under the mouse on the movie"));
    selectcomponent_ =
        NamedCheckBox("selectcomponent", QStringLiteral("Lock Selected Effect"), false,
                      QStringLiteral("Keep the selected effect while the mouse moves"));
    box->addWidget(selectlayerenabled_);
    box->addWidget(selectcomponent_);
    auto* buttons = new QHBoxLayout;
    QPushButton* edit =
        NamedButton("suiButton8", QStringLiteral("Edit Selected"),
                    QStringLiteral("Open the dialog of the selected effect"), layers);
    QPushButton* remove =
        NamedButton("suiButton23", QStringLiteral("Remove Selected"),
                    QStringLiteral("Remove the selected effect (Delete)"), layers);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    box->addLayout(buttons);

    // These signals come from the user's mouse, so refilling the list in BuildFinished does not
    // run the handlers. On a double-click the first click has already run LayerListboxClick by the
    // time suiButton8Click starts.
    connect(LayerListbox_, &QListWidget::itemClicked, this, [this] { LayerListboxClick(); });
    connect(LayerListbox_, &QListWidget::itemDoubleClicked, this, [this] { suiButton8Click(); });
    // The clicked signal is used rather than toggled, so code that sets the box with setChecked
    // does not run the handler as if the user had acted.
    connect(selectlayerenabled_, &QCheckBox::clicked, this, [this] { aaClick(); });
    connect(selectcomponent_, &QCheckBox::clicked, this, [this] { selectcomponentClick(); });
    connect(edit, &QPushButton::clicked, this, [this] { suiButton8Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { suiButton23Click(); });
    return layers;
}

QWidget* TFlashEditorPage::BuildPlayerControls() {
    auto* controls = new QGroupBox(QStringLiteral("Player"));
    controls->setObjectName(QStringLiteral("suiPanel3"));
    auto* row = new QHBoxLayout(controls);
    QPushButton* play =
        NamedButton("bPlay", QStringLiteral("Play"), QStringLiteral("Play the movie"), controls);
    QPushButton* pause = NamedButton("bPause", QStringLiteral("Pause"),
                                     QStringLiteral("Stop the movie where it is"), controls);
    QPushButton* rewind =
        NamedButton("bReweind", QStringLiteral("Rewind"),
                    QStringLiteral("Play the movie again from its first frame"), controls);
    displayzoom_ = new QComboBox(controls);
    displayzoom_->setObjectName(QStringLiteral("displayzoom"));
    displayzoom_->setToolTip(QStringLiteral("How large the movie is shown"));
    // Items are added in table order, so the index in the drop-down is the item number that
    // DisplayZoom expects: index 2 is "75%", a factor of 3 / 4.
    for (const TDisplayZoom& zoom : kDisplayZooms) {
        const QString caption = QString::fromLatin1(zoom.Caption);
        displayzoom_->addItem(caption);
        displayzoom_->setItemData(displayzoom_->count() - 1,
                                  QStringLiteral("Show the movie at %1 of its size").arg(caption),
                                  Qt::ToolTipRole);
    }
    // "Fit" has no entry in kDisplayZooms and comes after the fixed items. Its index must equal
    // kFitZoomItem, which the tooltip below and SizePlayer rely on, so a new fixed zoom has to
    // move that constant too.
    displayzoom_->addItem(QString::fromLatin1(kFitZoomCaption));
    displayzoom_->setItemData(kFitZoomItem, QStringLiteral("Fit the movie into the canvas"),
                              Qt::ToolTipRole);
    // Set before currentIndexChanged is connected below, so choosing the default does not send a
    // ZoomRequested while the page is being built.
    displayzoom_->setCurrentIndex(kDefaultDisplayZoom);
    displayzoom_->setMinimumContentsLength(5);
    for (QWidget* w : {static_cast<QWidget*>(play), static_cast<QWidget*>(pause),
                       static_cast<QWidget*>(rewind), static_cast<QWidget*>(displayzoom_)}) {
        row->addWidget(w);
    }
    // With no movie loaded, the three player buttons do nothing when clicked.
    connect(play, &QPushButton::clicked, this, [this] {
        if (!FlashPlayer_->Movie().isEmpty()) {
            FlashPlayer_->Play();
        }
    });
    connect(pause, &QPushButton::clicked, this, [this] {
        if (!FlashPlayer_->Movie().isEmpty()) {
            FlashPlayer_->StopPlay();
        }
    });
    connect(rewind, &QPushButton::clicked, this, [this] {
        if (!FlashPlayer_->Movie().isEmpty()) {
            FlashPlayer_->Rewind();
        }
    });
    // The choice is just announced here and the player is not resized: SizePlayer reads the zoom
    // from the project, not from this drop-down. An index of -1 means that nothing is selected and
    // is not passed on.
    connect(displayzoom_, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0) {
            emit ZoomRequested(item);
        }
    });
    return controls;
}

QWidget* TFlashEditorPage::BuildCanvas() {
    scrollbox6_ = new QScrollArea;
    scrollbox6_->setObjectName(QStringLiteral("scrollbox6"));
    scrollbox6_->setAlignment(Qt::AlignCenter);
    // The canvas holds the player with a margin around it and the frame above it, so the frame
    // scrolls with the movie and its handles show also at the movie's edges; the scroll box
    // centres the canvas when it is smaller than the box.
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("editorcanvas"));
    // Without tracking, moves arrive only while a mouse button is held, and eventFilter could not
    // notice the pointer resting over the empty canvas.
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
    auto* grid = new QGridLayout(canvas_);
    grid->setContentsMargins(kCanvasMargin, kCanvasMargin, kCanvasMargin, kCanvasMargin);
    // Ties the canvas to its layout: whenever the player changes size, the canvas becomes the
    // player plus the margin on both sides, and the scroll area adapts its scroll bars.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(FlashPlayer_, 0, 0);
    scrollbox6_->setWidget(canvas_);
    scrollbox6_->viewport()->setMouseTracking(true);
    // The viewport is watched for two things: moves outside the canvas, which can hide the frame,
    // and resizes, which change the "Fit" scale.
    scrollbox6_->viewport()->installEventFilter(this);
    // The frame is a child of the canvas but not part of its grid, so it can be placed freely.
    // Being created after the player was added, it is stacked above it.
    frame_ = new TSelectionFrameView(canvas_);
    drag_ = new TFrameDragTool(*frame_, this);
    connect(drag_, &TFrameDragTool::Dragging, this, &TFlashEditorPage::Dragging);
    connect(drag_, &TFrameDragTool::MoveReleased, this, &TFlashEditorPage::MoveReleased);
    connect(drag_, &TFrameDragTool::ResizeReleased, this, &TFlashEditorPage::ResizeReleased);
    connect(frame_->Button(TSelectionFrameView::EditButton), &QAbstractButton::clicked, this,
            [this] { mousepointoptionClick(); });
    connect(frame_->Button(TSelectionFrameView::DeleteButton), &QAbstractButton::clicked, this,
            [this] { suiButton23Click(); });
    return scrollbox6_;
}

void TFlashEditorPage::BuildShortcuts() {
    // Creates a shortcut that works while the focus is on this page or one of its children, and
    // returns it so that the caller can collect it in frameKeys_.
    const auto key = [this](QKeySequence keys, auto action) {
        auto* shortcut =
            new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    // Delete is not put into frameKeys_, so it stays enabled when no frame is shown, and DeleteKey
    // has to cope with that case.
    key(QKeySequence::Delete, [this] { DeleteKey(); });
    // A direction as a unit step, with y growing downwards, so Up is -1. It is multiplied by the
    // step size: Shift+Left calls Nudge(-kLargeNudgeStep, 0).
    struct TNudgeKey {
        Qt::Key Key;
        int Dx, Dy;
    };
    constexpr TNudgeKey kNudges[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const TNudgeKey& nudge : kNudges) {
        // The entry is captured by copy, since the loop's reference and the local table are gone
        // when the key is pressed.
        frameKeys_.push_back(key(QKeySequence(nudge.Key), [this, nudge] {
            Nudge(nudge.Dx * kNudgeStep, nudge.Dy * kNudgeStep);
        }));
        frameKeys_.push_back(key(QKeySequence(Qt::SHIFT | nudge.Key), [this, nudge] {
            Nudge(nudge.Dx * kLargeNudgeStep, nudge.Dy * kLargeNudgeStep);
        }));
    }
    // The drag is ended before the frame it works on is hidden, the same order as in BuildStarted.
    frameKeys_.push_back(key(QKeySequence(Qt::Key_Escape), [this] {
        drag_->Cancel();
        HideSelection();
    }));
    // An enabled shortcut takes its key before the focused widget sees it. Left on, these would
    // stop the arrow keys from moving through the effect list or the zoom drop-down.
    for (QShortcut* shortcut : frameKeys_) {
        shortcut->setEnabled(false);  // only while a frame is shown
    }
}

void TFlashEditorPage::RestoreSplitter() {
    const QByteArray state = QSettings().value(QString::fromLatin1(kSplitterKey)).toByteArray();
    // The default widths apply when nothing was saved yet and when the saved bytes are rejected.
    // The splitter scales the two numbers to the width it has, so they act as proportions.
    if (state.isEmpty() || !splitter_->restoreState(state)) {
        splitter_->setSizes({kSidePanelWidth, 1000});
    }
}

// Slot 2 is tested before slot 3, and page numbers are one less than slot numbers. With
// PageEffectID2 at 4 and PageEffectID3 at 0 the dialog opens on page 2; when both are set it opens
// on page 0, without slot 1 being looked at.
void TFlashEditorPage::suiButton1Click() {
    // The slot whose thumbnail view shows "None" is the free one to edit first.
    const int page = project_.GetIndex("PageEffectID2") == 0   ? 1
                     : project_.GetIndex("PageEffectID3") == 0 ? 2
                                                               : 0;
    emit DialogRequested(QStringLiteral("TMovieClipform"), page);
}

// The player's input widget is made by the web view, later than the view. The page watches its
// mouse moves and presses in the widget's own pixels: a drag needs the press's exact position,
// and the page's scale ("Fit" among them) turns a position into movie pixels.
void TFlashEditorPage::WatchPlayerInput() {
    QWidget* input = FlashPlayer_->focusProxy();
    // Leaves when there is no input widget yet or when it is already watched, so repeated calls do
    // not pile up connections. A different widget replaces the old one, whose events then no
    // longer match watchedInput_ in eventFilter.
    if (input == nullptr || input == watchedInput_) {
        return;
    }
    input->installEventFilter(this);
    watchedInput_ = input;
    connect(input, &QObject::destroyed, this, [this, input] {
        // An old widget may be destroyed after a new one has taken its place; the test keeps that
        // from clearing the pointer to the new one.
        if (watchedInput_ == input) {
            watchedInput_ = nullptr;
        }
    });
}

bool TFlashEditorPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == FlashPlayer_ && (type == QEvent::ChildAdded || type == QEvent::ChildPolished)) {
        // Put off until control returns to the event loop, because a child being added may not be
        // fully set up or made the focus proxy yet. Several such events lead to several calls,
        // which WatchPlayerInput tolerates.
        QTimer::singleShot(0, this, &TFlashEditorPage::WatchPlayerInput);
    } else if (watched == watchedInput_ && type == QEvent::MouseMove) {
        FlashPlayerMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (watched == watchedInput_ && type == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The press is handed on in global coordinates, unlike the move above, which is
            // relative to the input widget.
            FlashPlayerMouseDown(mouse->globalPosition().toPoint());
        }
    } else if (watched == scrollbox6_->viewport() && type == QEvent::Resize) {
        // The fixed zooms do not depend on the room available, so a resize matters to "Fit" alone.
        if (project_.GetIndex("displayzoom") == kFitZoomItem) {
            QTimer::singleShot(0, this, &TFlashEditorPage::SizePlayer);
        }
    } else if ((watched == scrollbox6_->viewport() || watched == canvas_) &&
               type == QEvent::MouseMove) {
        // ScrollBox6MouseMove: the pointer left the player for the empty canvas. Moves over the
        // player and the frame reach here too, passed on by them: those keep the frame.
        auto* area = static_cast<QWidget*>(watched);
        // On the viewport, the canvas itself counts as a child, so just the area around it is
        // empty; on the canvas, what is left is the margin not covered by the player or the frame.
        const bool empty =
            area->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr;
        // The frame stays while the selection is locked and while a drag is under way, as a drag
        // may well lead the pointer across empty canvas.
        if (empty && !selectcomponent_->isChecked() &&
            drag_->State() == TFrameDragTool::TState::Idle) {
            HideSelection();
        }
    }
    // Events are observed and not consumed, so the player, canvas and viewport still handle them
    // as usual.
    return false;
}

void TFlashEditorPage::BuildStarted() {
    drag_->Cancel();  // a rebuild in the middle of a drag (a key, an undo) ends the drag
    HideSelection();
}

void TFlashEditorPage::BuildFinished(bool succeeded, const std::vector<std::string>& layers) {
    {
        // Showing the project's zoom would otherwise emit currentIndexChanged and send a
        // ZoomRequested for a value the project already has. The inner block ends the silence
        // straight after.
        const QSignalBlocker quiet(displayzoom_);
        displayzoom_->setCurrentIndex(project_.GetIndex("displayzoom"));
    }
    // After a failed build the player size and the effect list stay as they were; the zoom
    // drop-down and the lock box are refreshed either way.
    if (succeeded) {
        SizePlayer();
        // The lines are kept next to the list widget in the same order, so a row number in the
        // list is also an index into layers_.
        layers_ = layers;
        LayerListbox_->clear();
        for (const std::string& line : layers_) {
            LayerListbox_->addItem(QString::fromStdString(line));
        }
    }
    RefreshLockCheckBox();
}

// The player takes the movie's size at the project's zoom; "Fit" scales it into the canvas.
void TFlashEditorPage::SizePlayer() {
    const QSize movie(project_.GetNumber("SWFWidth"), project_.GetNumber("SWFHeight"));
    const int item = project_.GetIndex("displayzoom");
    // The size the viewport would have without scroll bars, less the margin on both sides. Using
    // the current viewport size instead would let scroll bars that come and go change the "Fit"
    // scale.
    const QSize area =
        scrollbox6_->maximumViewportSize() - QSize(2 * kCanvasMargin, 2 * kCanvasMargin);
    const TZoomScale scale =
        ZoomScale(item, movie.width(), movie.height(), area.width(), area.height());
    // An unchanged scale keeps the selection, so a resize that does not alter the fit leaves the
    // frame in place.
    if (!(scale == scale_)) {
        HideSelection();  // the frame was drawn at the old scale
    }
    // Stored before the "Fit" branch below, which converts the movie's size with scale_.
    scale_ = scale;
    if (item == kFitZoomItem) {
        // The player widget knows the fixed items only: it is given the fitted size at 100%.
        FlashPlayer_->SetMovieSize(
            {MovieToControl(scale_, movie.width()), MovieToControl(scale_, movie.height())});
        FlashPlayer_->SetDisplayZoom(kDefaultDisplayZoom);
    } else {
        FlashPlayer_->SetMovieSize(movie);
        FlashPlayer_->SetDisplayZoom(item);
    }
}

}  // namespace brv
