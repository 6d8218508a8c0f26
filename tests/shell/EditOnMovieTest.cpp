// Editing on the playing movie, driven as a user does it with the mouse and the keys: the frame
// follows the effect under the pointer at every zoom, a drag moves the effect by the dragged
// distance in movie pixels, the resize handle resizes, Del and the Delete key remove, the lock
// and the layer list choose the selection, Edit and Edit Selected open the right dialog page,
// arrow keys nudge, and every edit is one undo step that undo and redo replay with a rebuild.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <optional>

#include "MovieStructureCheck.h"
#include "base/FileBytes.h"
#include "compose/DisplayZoom.h"
#include "compose/editing/EffectSelection.h"
#include "compose/editing/SelectionFrame.h"
#include "editor/TFlashEditorPage.h"
#include "editor/TSelectionFrameView.h"
#include "editor/TShockwaveFlashEx.h"
#include "shell/TForm1.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineText.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/tags/SWFDefineSprite.h"

using brv::TForm1;
namespace fs = std::filesystem;

namespace {

// Project settings and movie pixels alike. TextCorners looks for exactly this corner in the built
// file, and hovers aim 4 pixels right of and below it, at (44, 54).
constexpr int kTextX = 40, kTextY = 50;
// The memo box covers x 200 to 320 and y 120 to 200. Hovers aim at +20, +72, so at (220, 192), 8
// pixels above its lower edge. Moving or growing either effect must keep these points apart and
// the corner at (5, 290) empty.
constexpr int kMemoX = 200, kMemoY = 120, kMemoWidth = 120, kMemoHeight = 80;

// Every text box of a movie, main timeline and sprites, as (left, top) in pixels.
std::vector<QPoint> TextCorners(const fs::path& movie) {
    // The body is read before TagList is walked. The result holds plain points, so nothing in it
    // depends on the reader, which ends with this function.
    brv::TSWFStreamReader reader(movie);
    reader.ReadBody();
    std::vector<QPoint> corners;
    // A lambda cannot call itself by name, so it gets itself as the second argument. The return
    // type is written out because the body calls `self` before a deduced type would be known.
    const auto walk = [&corners](const std::vector<brv::TSWFTagInfo>& tags, auto& self) -> void {
        for (const brv::TSWFTagInfo& tag : tags) {
            // A tag without an object is no special case: dynamic_cast of a null pointer gives
            // null, both tests fail and the walk goes on.
            if (const auto* text = dynamic_cast<const brv::TSWFDefineText*>(tag.TagObject)) {
                // SWF boxes are in twips, 20 to a pixel: a left edge of 800 gives 40. The division
                // cuts off a remainder, so 805 gives 40 as well.
                corners.emplace_back(text->TextBounds.XMin() / 20, text->TextBounds.YMin() / 20);
            } else if (const auto* edit =
                           dynamic_cast<const brv::TSWFDefineEditText*>(tag.TagObject)) {
                corners.emplace_back(edit->Bounds.XMin() / 20, edit->Bounds.YMin() / 20);
            }
            // Runs for text tags and other tags alike, which is how text inside a sprite is found
            // at any depth. An empty list of sub tags ends the recursion.
            self(tag.SubTags, self);
        }
    };
    walk(reader.TagList, walk);
    return corners;
}

struct TDialogCall {
    QString Dialog;
    int Page;
};

}  // namespace

// Each test starts from a freshly built movie with one text and one memo. Helpers turn movie
// positions into pointer events on the real window, and the tests then read the outcome from the
// project, the undo stack, the frame's widgets and the movie file. Qt Test uses one object of this
// class for the whole run, so whatever is kept in members must be reset in init.
class EditOnMovieTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    // Runs before each test function and, for one with a table, before each of its rows, so a row
    // never sees the edits of the row before. cleanup follows in the same rhythm.
    void init();
    void cleanup();
    // Qt Test pairs a slot with the one of the same name plus `_data` and runs it once per row.
    // Renaming one of the two without the other breaks the pair.
    void HoverShowsTheFrameAndSelectsTheLine_data();
    void HoverShowsTheFrameAndSelectsTheLine();
    void OnlyResizableEffectsHaveAResizeHandle();
    void LeavingThePlayerHidesTheFrame();
    void DragMovesByTheDraggedMoviePixels_data();
    void DragMovesByTheDraggedMoviePixels();
    void PressOnTheMovieMovesTheShownEffect();
    void MoveKeepsTheScrollPosition();
    void ResizeSetsTheSizeControls_data();
    void ResizeSetsTheSizeControls();
    void DelAndDeleteKeyRemoveTheEffect_data();
    void DelAndDeleteKeyRemoveTheEffect();
    void LockKeepsTheSelection();
    void LayerClickChecksBothBoxesAndOutlines();
    void EditSelectedOpensTheDialogPage_data();
    void EditSelectedOpensTheDialogPage();
    void FrameEditOpensTheEffectsPage();
    void ArrowKeysNudgeAsOneStep();
    void EscapeHidesTheFrame();
    void FitScalesTheMovieIntoTheCanvas();
    void SplitterSizesAreRemembered();

  private:
    TForm1& Window() { return *window_; }
    brv::TFlashEditorPage& Page() { return Window().EditorPage(); }
    // Looks through the page's whole widget tree by object name. findChild gives null for a name
    // it does not find, so the name must match the widget's exactly.
    QWidget* Part(const char* name) {
        return Page().findChild<QWidget*>(QString::fromLatin1(name));
    }
    // The widget that takes the player's input. Its top left corner is movie position (0, 0),
    // without the canvas margin. It may not exist right after a build, which is why init waits for
    // it.
    QWidget* Input() { return Window().FlashPlayer().focusProxy(); }
    void SetZoom(int item);
    // A mouse event at a global position, through the window as the window system gives it, so
    // that it reaches the widget under the pointer or the one that holds the mouse grab.
    void Send(QEvent::Type type, QPoint global);
    // Moves the pointer over the player to a movie position, by the current scale.
    void Hover(int movieX, int movieY);
    // Presses on `from` at its local `at`, moves by `delta` in a few steps and releases.
    void Drag(QWidget* from, QPoint at, QPoint delta);
    QString Line() const;
    QStringList Lines() const;
    // Works the frame out from the project and the boxes of the last build, not from the widgets
    // on the page. That lets a test compare the page against it, or see that a rebuild has taken
    // in a new size.
    std::optional<brv::TSelection> Expected(brv::TEffectKind kind) {
        return brv::SelectionOf(kind, Window().Project(), Window().BuildState().Bounds);
    }

    // Shared by all tests of the run. It is declared before window_ and so destroyed after it: the
    // folder is still there while a window closes.
    QTemporaryDir home_;
    std::unique_ptr<TForm1> window_;
    std::vector<TDialogCall> calls_;
    // The structural faults of every movie the window built.
    QStringList faults_;
};

void EditOnMovieTest::initTestCase() {
    // Sends QStandardPaths to test locations, so a run does not write into the user's own settings
    // and data folders. It has to come before the first window is made.
    QStandardPaths::setTestModeEnabled(true);
    // The program folder's assets, with working files of the test's own.
    const fs::path home = home_.path().toStdString();
    // Links instead of copies: the window finds the assets under the test's folder at no cost in
    // time or space.
    for (const fs::directory_entry& entry : fs::directory_iterator(BRV_APP_DIR)) {
        const std::string name = entry.path().filename().string();
        // A link under one of these names would lead the test's writes back into the program
        // folder, as writing through a symbolic link changes its target. Left out, they are
        // created as real files in the test's folder.
        if (name != "temp" && name != "temp.swf" && name != "temp2.swf") {
            fs::create_symlink(entry.path(), home / name);
        }
    }
}

void EditOnMovieTest::init() {
    window_ = std::make_unique<TForm1>(brv::TProgramFolder(home_.path().toStdString()));
    // Takes the place of the real dialogs, which would wait for a user. It notes what was asked
    // for, leaves the project alone and returns false. It is set before RunStartup so that it is
    // in place from the start.
    window_->DialogRunner = [this](QWidget*, brv::TProject&, const brv::TProgramFolder&,
                                   std::string_view dialog, int page) {
        // A string_view need not end in a zero byte, so the length is passed along. The QString is
        // a copy and stays valid after the call.
        calls_.push_back({QString::fromUtf8(dialog.data(), dialog.size()), page});
        return false;
    };
    calls_.clear();
    faults_.clear();
    // Checks each successful build a test causes, undo and redo included. Faults are gathered and
    // judged in cleanup, because a QVERIFY in here would return from the lambda and not from the
    // test. After a failed build the file is not read, as it need not belong to that build.
    connect(window_.get(), &TForm1::Rebuilt, this, [this](bool ok) {
        const fs::path movie = fs::path(home_.path().toStdString()) / "temp.swf";
        for (const std::string& fault :
             ok ? brv::test::CheckMovieStructure(brv::ReadFileBytes(movie))
                : std::vector<std::string>{}) {
            faults_.append(QString::fromStdString(fault));
        }
    });
    // A fixed size makes the canvas the same in each test. It must leave room for more than 400
    // pixels of movie width, which the Fit test asks for.
    window_->resize(1400, 900);
    window_->show();
    window_->RunStartup();
    brv::TProject& project = Window().Project();
    // Tests count on 400 x 300: it makes 800 x 600 at 200% and 200 x 150 at 50%, and (5, 290) is
    // still inside the movie.
    project.SetNumber("SWFWidth", 400);
    project.SetNumber("SWFHeight", 300);
    project.SetText("Description1edit", "Hello");
    project.SetNumber("Description1PosX", kTextX);
    project.SetNumber("Description1PosY", kTextY);
    project.SetMemo("staticmemoedit1", "A memo on the movie");
    project.SetNumber("staticmemoposx1", kMemoX);
    project.SetNumber("staticmemoposy1", kMemoY);
    project.SetNumber("staticmemowidth1", kMemoWidth);
    project.SetNumber("staticmemoheight1", kMemoHeight);
    // The first build writes temp.swf and fills the build state whose boxes Expected and the frame
    // rely on. Without it there is nothing to hover over.
    QVERIFY(Window().MakeButtonClick());
    // Runs the event loop until the player has its input widget or the time is up, since the hover
    // and drag helpers use that widget without asking.
    QTRY_VERIFY(Input() != nullptr);
    Window().activateWindow();
    // Keyboard focus takes effect in the active window, and the key tests call setFocus on the
    // layer list.
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
}

void EditOnMovieTest::cleanup() {
    // Fails the test that has just run if one of its builds gave a movie with structural faults,
    // with one fault per line in the message.
    QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(u'\n')));
    // Marks the test's edits as saved, so the window does not go away with unsaved changes on its
    // stack.
    window_->UndoStack().setClean();
    window_.reset();
}

// `item` is the row in the zoom box: 0 is 200%, 1 is 100%, 3 is 50%, and kFitZoomItem is Fit.
// Going through the box runs the same path as a user's choice. A failed QCOMPARE here marks the
// test as failed but returns only from this helper.
void EditOnMovieTest::SetZoom(int item) {
    Page().findChild<QComboBox*>(QStringLiteral("displayzoom"))->setCurrentIndex(item);
    QCOMPARE(Window().Project().GetIndex("displayzoom"), item);
}

// Events go to the QWindow and not to a widget, so Qt itself picks the receiver. This matters in a
// drag, where the grabbing widget must get moves that lie outside it. Types other than move and
// press are sent as a release.
void EditOnMovieTest::Send(QEvent::Type type, QPoint global) {
    QWindow* window = Window().windowHandle();
    const QPoint at = window->mapFromGlobal(global);
    if (type == QEvent::MouseMove) {
        QTest::mouseMove(window, at);
    } else if (type == QEvent::MouseButtonPress) {
        QTest::mousePress(window, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    }
}

// The scale is read at each call, so the same movie position works at any zoom: at 50%, movie
// (220, 192) is player pixel (110, 96).
void EditOnMovieTest::Hover(int movieX, int movieY) {
    const brv::TZoomScale scale = Page().Scale();
    const QPoint at(brv::MovieToControl(scale, movieX), brv::MovieToControl(scale, movieY));
    // The window system drops a move to where the pointer already is: come from beside it.
    Send(QEvent::MouseMove, Input()->mapToGlobal(at + QPoint(1, 0)));
    Send(QEvent::MouseMove, Input()->mapToGlobal(at));
}

void EditOnMovieTest::Drag(QWidget* from, QPoint at, QPoint delta) {
    // Fixed in global coordinates before the press. The dragged widget moves along with the
    // pointer, so mapping each step from it would add its own movement again.
    const QPoint start = from->mapToGlobal(at);
    Send(QEvent::MouseButtonPress, start);
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing keeps the steps even and the last one exact: (30, 20) goes
        // through (8, 5), (15, 10) and (23, 15) to (30, 20), the halves being rounded. The release
        // then adds no further movement.
        Send(QEvent::MouseMove, start + delta * step / kSteps);
    }
    Send(QEvent::MouseButtonRelease, start + delta);
}

// The text of the selected line, or an empty string when none is selected. It goes through window_
// directly because Page() is not a const method.
QString EditOnMovieTest::Line() const {
    auto* list = window_->EditorPage().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QStringList EditOnMovieTest::Lines() const {
    auto* list = window_->EditorPage().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines.append(list->item(i)->text());
    }
    return lines;
}

// ---- selection ---------------------------------------------------------------------------------

void EditOnMovieTest::HoverShowsTheFrameAndSelectsTheLine_data() {
    QTest::addColumn<int>("zoom");
    // One row per fixed zoom, so an entry added to kDisplayZooms is tested without a change here.
    // Fit is added by itself after the loop.
    for (int item = 0; item < brv::kDisplayZoomCount; ++item) {
        QTest::newRow(brv::kDisplayZooms[item].Caption) << item;
    }
    QTest::newRow("Fit") << brv::kFitZoomItem;
}

void EditOnMovieTest::HoverShowsTheFrameAndSelectsTheLine() {
    QFETCH(int, zoom);
    SetZoom(zoom);
    const std::optional<brv::TSelection> memo = Expected(brv::TEffectKind::StaticMemo1);
    // The box is in movie pixels, so the width is 120 at each zoom; only the geometry below
    // depends on the scale.
    QCOMPARE(memo->Frame.Width, kMemoWidth);
    Hover(kMemoX + 20, kMemoY + 72);
    QVERIFY(Page().SelectionFrame().Shown());
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Memo1"));
    QCOMPARE(Line(), QStringLiteral("Static Memo1"));
    // The frame's controls sit in the canvas, where the player starts after a margin.
    constexpr int kMargin = brv::TFlashEditorPage::kCanvasMargin;
    const brv::TPixelRect top =
        brv::FrameGeometry(memo->Frame, true, Page().Scale(), {-kMargin, -kMargin}).TopBorder;
    QCOMPARE(Part("mousepointlabel1")->geometry(), QRect(top.Left, top.Top, top.Width, top.Height));
    // The pointer stands on whole screen pixels, so a zoom can make the label differ a little from
    // the movie position aimed at. The expected text goes to control pixels and back in the same
    // way: at 50% an odd position such as 221 has no pixel of its own.
    QCOMPARE(Page().findChild<QLabel*>(QStringLiteral("mousexy"))->text(),
             QStringLiteral("[%1,%2]")
                 .arg(brv::ControlToMovie(Page().Scale(),
                                          brv::MovieToControl(Page().Scale(), kMemoX + 20)))
                 .arg(brv::ControlToMovie(Page().Scale(),
                                          brv::MovieToControl(Page().Scale(), kMemoY + 72))));

    // Moves straight from one effect to the other, with no empty place between, so the frame and
    // the list must switch and not merely appear.
    Hover(kTextX + 4, kTextY + 4);
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Text1"));
    QCOMPARE(Line(), QStringLiteral("Static Text1"));
    // Nothing under the pointer: no frame.
    Hover(5, 290);
    QVERIFY(!Page().SelectionFrame().Shown());
}

// Sets no zoom, which is fine because Hover follows the current scale. The memo is hovered first,
// so for the text the resize handle has to be hidden again.
void EditOnMovieTest::OnlyResizableEffectsHaveAResizeHandle() {
    Hover(kMemoX + 20, kMemoY + 72);
    QVERIFY(Part("mousepointresize")->isVisible());
    QVERIFY(Part("mousepointDelete")->isVisible());
    Hover(kTextX + 4, kTextY + 4);
    QVERIFY(Part("mousepointmove")->isVisible());
    QVERIFY(!Part("mousepointresize")->isVisible());
}

// The pointer on the frame keeps it; on the empty canvas around the player it hides it.
void EditOnMovieTest::LeavingThePlayerHidesTheFrame() {
    Hover(kMemoX + 20, kMemoY + 72);
    const QPoint tag = Part("mousepointmove")->mapToGlobal(QPoint(4, 4));
    Send(QEvent::MouseMove, tag);
    Send(QEvent::MouseMove, tag + QPoint(1, 0));
    QVERIFY(Page().SelectionFrame().Shown());
    // Six pixels left of and above the player's corner, which is the canvas margin and not the
    // movie.
    Send(QEvent::MouseMove, Input()->mapToGlobal(QPoint(-6, -6)));
    QVERIFY(!Page().SelectionFrame().Shown());
}

// ---- moving and resizing -----------------------------------------------------------------------

void EditOnMovieTest::DragMovesByTheDraggedMoviePixels_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPoint>("moved");  // movie pixels for a drag of (30, 20) screen pixels
    // The distance is divided by the scale: 30 / 0.5 = 60 and 20 / 0.5 = 40 at 50%, 30 / 2 = 15
    // and 20 / 2 = 10 at 200%. The rows also change the widget that is grabbed, as name tag,
    // border and Move handle must all start a drag.
    QTest::newRow("100% name tag") << 1 << "mousepointmove" << QPoint(30, 20);
    QTest::newRow("100% border") << 1 << "mousepointlabel2" << QPoint(30, 20);
    QTest::newRow("50% Move handle") << 3 << "mousepointmove2" << QPoint(60, 40);
    QTest::newRow("200% name tag") << 0 << "mousepointmove" << QPoint(15, 10);
}

void EditOnMovieTest::DragMovesByTheDraggedMoviePixels() {
    QFETCH(int, zoom);
    QFETCH(QString, handle);
    QFETCH(QPoint, moved);
    SetZoom(zoom);
    const int steps = Window().UndoStack().count();
    Hover(kTextX + 4, kTextY + 4);
    // Made after the zoom and the hover, so it counts just the builds of the drag and what
    // follows. The four moves of Drag must not build; the release gives the one build expected.
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    Drag(Part(handle.toLatin1().constData()), {1, 1}, {30, 20});
    QCOMPARE(rebuilt.count(), 1);
    const QPoint now(kTextX + moved.x(), kTextY + moved.y());
    QCOMPARE(Window().Project().GetNumber("Description1PosX"), now.x());
    QCOMPARE(Window().Project().GetNumber("Description1PosY"), now.y());
    QCOMPARE(Window().UndoStack().count(), steps + 1);
    QCOMPARE(Window().UndoStack().undoText(), QStringLiteral("Move Static Text1"));
    const fs::path movie = fs::path(home_.path().toStdString()) / "temp.swf";
    const std::vector<QPoint> corners = TextCorners(movie);
    // Looks into the written movie, not just the project: a position that was stored but not built
    // would pass the checks above and fail here.
    QVERIFY(std::find(corners.begin(), corners.end(), now) != corners.end());
    // The moved effect stays selected, its frame at the new place.
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Text1"));

    Window().UndoStack().undo();
    QCOMPARE(rebuilt.count(), 2);
    QCOMPARE(Window().Project().GetNumber("Description1PosX"), kTextX);
    // The file is read again because the undo has built it anew; `corners` still holds the places
    // from before the undo.
    const std::vector<QPoint> before = TextCorners(movie);
    QVERIFY(std::find(before.begin(), before.end(), QPoint(kTextX, kTextY)) != before.end());
    Window().UndoStack().redo();
    QCOMPARE(Window().Project().GetNumber("Description1PosY"), now.y());
}

// With the selection locked (a layer click), a press anywhere on the movie moves the locked
// effect; the frame follows the pointer from there without a jump.
void EditOnMovieTest::PressOnTheMovieMovesTheShownEffect() {
    SetZoom(3);  // 50%
    auto* list = Page().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
    const QRect line = list->visualItemRect(
        list->findItems(QStringLiteral("Static Text1"), Qt::MatchExactly).first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Text1"));
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    // Player pixel (180, 140) is movie position (360, 280) at 50%, well away from the text, so the
    // press can move it only through the lock.
    const QPoint far = Input()->mapToGlobal(QPoint(180, 140));
    Send(QEvent::MouseMove, far);
    Send(QEvent::MouseButtonPress, far);
    // The press lands on the player, yet the name tag holds the mouse from then on, so the moves
    // that follow reach the frame.
    QVERIFY(QWidget::mouseGrabber() == Part("mousepointmove"));
    // Pressing and releasing without a move changes nothing.
    Send(QEvent::MouseButtonRelease, far);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QCOMPARE(rebuilt.count(), 0);

    const QPoint tag = Part("mousepointmove")->pos();
    Send(QEvent::MouseButtonPress, far);
    // During the drag the frame moves in screen pixels, by (-10, 5). The project gets movie pixels
    // on release: 10 / 0.5 = 20 to the left and 5 / 0.5 = 10 down, so the text ends at (20, 60).
    Send(QEvent::MouseMove, far + QPoint(-10, 5));
    QCOMPARE(Part("mousepointmove")->pos(), tag + QPoint(-10, 5));
    Send(QEvent::MouseButtonRelease, far + QPoint(-10, 5));
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(Window().Project().GetNumber("Description1PosX"), kTextX - 20);
    QCOMPARE(Window().Project().GetNumber("Description1PosY"), kTextY + 10);
}

// A move keeps the canvas where the user scrolled it, and the frame stays over the effect.
void EditOnMovieTest::MoveKeepsTheScrollPosition() {
    window_->resize(900, 700);
    SetZoom(0);  // 200%: 800 x 600, larger than the canvas
    auto* scroll = Page().findChild<QScrollArea*>(QStringLiteral("scrollbox6"));
    // Scroll bar ranges follow once the layout has settled, so this waits. Setting 100 while the
    // maximum is still lower would be cut down to that maximum.
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 100);
    scroll->verticalScrollBar()->setValue(100);
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    const QPoint scrolled(scroll->horizontalScrollBar()->value(), 100);
    Hover(kMemoX + 20, kMemoY + 72);
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Memo1"));
    // The border is drawn over the effect's place on the screen.
    QCOMPARE(
        (Part("mousepointlabel1")->mapToGlobal(QPoint(0, 0)) - Input()->mapToGlobal(QPoint(0, 0))),
        QPoint(2 * kMemoX, 2 * kMemoY));
    // At 200% a drag of (-40, 20) is (-20, 10) in the movie, which puts the memo at (180, 130) and
    // its border at (360, 260) in the player.
    Drag(Part("mousepointlabel1"), {5, 1}, {-40, 20});
    QCOMPARE(Window().Project().GetNumber("staticmemoposx1"), kMemoX - 20);
    QCOMPARE(Window().Project().GetNumber("staticmemoposy1"), kMemoY + 10);
    QCOMPARE(QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()),
             scrolled);
    QCOMPARE(
        (Part("mousepointlabel1")->mapToGlobal(QPoint(0, 0)) - Input()->mapToGlobal(QPoint(0, 0))),
        QPoint(2 * (kMemoX - 20), 2 * (kMemoY + 10)));
}

void EditOnMovieTest::ResizeSetsTheSizeControls_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QSize>("size");
    // The drag is added to the 120 x 80 box after scaling: 120 + 40 and 80 + 30 at 100%, 120 + 80
    // and 80 + 60 at 50%.
    QTest::newRow("100%") << 1 << QPoint(40, 30) << QSize(160, 110);
    QTest::newRow("50%") << 3 << QPoint(40, 30) << QSize(200, 140);
    // The frame keeps 20 x 20 screen pixels: 40 x 40 movie pixels at 50%.
    QTest::newRow("50% floor") << 3 << QPoint(-200, -200) << QSize(40, 40);
}

void EditOnMovieTest::ResizeSetsTheSizeControls() {
    QFETCH(int, zoom);
    QFETCH(QPoint, drag);
    QFETCH(QSize, size);
    SetZoom(zoom);
    Hover(kMemoX + 20, kMemoY + 72);
    QWidget* handle = Part("mousepointresize");
    Drag(handle, handle->rect().center(), drag);
    QCOMPARE(Window().Project().GetNumber("staticmemowidth1"), size.width());
    QCOMPARE(Window().Project().GetNumber("staticmemoheight1"), size.height());
    // The handle changes the size alone; the left edge has to stay where it was.
    QCOMPARE(Window().Project().GetNumber("staticmemoposx1"), kMemoX);
    QCOMPARE(Window().UndoStack().undoText(), QStringLiteral("Resize Static Memo1"));
    // The next build has the new box, so the frame drawn again has the new size.
    QCOMPARE(Expected(brv::TEffectKind::StaticMemo1)->Frame.Width, size.width());
    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetNumber("staticmemowidth1"), kMemoWidth);
    QCOMPARE(Expected(brv::TEffectKind::StaticMemo1)->Frame.Width, kMemoWidth);
}

// ---- removing ----------------------------------------------------------------------------------

void EditOnMovieTest::DelAndDeleteKeyRemoveTheEffect_data() {
    QTest::addColumn<bool>("key");
    QTest::newRow("Del button") << false;
    QTest::newRow("Delete key") << true;
}

void EditOnMovieTest::DelAndDeleteKeyRemoveTheEffect() {
    QFETCH(bool, key);
    QVERIFY(Lines().contains(QStringLiteral("Static Text1")));
    Hover(kTextX + 4, kTextY + 4);
    // Both ways start from the same hovered frame. The key goes to the layer list, which shows
    // that Delete acts on the framed effect while the list has the focus.
    if (key) {
        auto* list = Page().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        qobject_cast<QAbstractButton*>(Part("mousepointDelete"))->click();
    }
    // Removing a text means emptying its setting. The line then goes from the list with the
    // rebuild, and undo brings back both.
    QCOMPARE(Window().Project().GetText("Description1edit"), std::string());
    QVERIFY(!Lines().contains(QStringLiteral("Static Text1")));
    QVERIFY(!Page().SelectionFrame().Shown());
    QCOMPARE(Window().UndoStack().undoText(), QStringLiteral("Remove Static Text1"));
    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetText("Description1edit"), std::string("Hello"));
    QVERIFY(Lines().contains(QStringLiteral("Static Text1")));
    Window().UndoStack().redo();
    QVERIFY(!Lines().contains(QStringLiteral("Static Text1")));
}

// ---- the lock and the layer list ---------------------------------------------------------------

void EditOnMovieTest::LockKeepsTheSelection() {
    Hover(kTextX + 4, kTextY + 4);
    auto* lock = Page().findChild<QCheckBox*>(QStringLiteral("selectcomponent"));
    QVERIFY(lock->isEnabled());
    lock->click();
    QVERIFY(lock->isChecked());
    Hover(kMemoX + 20, kMemoY + 72);
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Text1"));
    // The lock holds the selection, not the coordinates: the label still follows the pointer to
    // 200 + 20 and 120 + 72.
    QCOMPARE(Page().findChild<QLabel*>(QStringLiteral("mousexy"))->text(),
             QStringLiteral("[220,192]"));
    // Without "Show Effect Select" there is no lock and no frame.
    Page().findChild<QCheckBox*>(QStringLiteral("selectlayerenabled"))->click();
    QVERIFY(!lock->isEnabled());
    QVERIFY(!lock->isChecked());
    Hover(kMemoX + 20, kMemoY + 72);
    QVERIFY(!Page().SelectionFrame().Shown());
}

void EditOnMovieTest::LayerClickChecksBothBoxesAndOutlines() {
    auto* list = Page().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
    auto* show = Page().findChild<QCheckBox*>(QStringLiteral("selectlayerenabled"));
    auto* lock = Page().findChild<QCheckBox*>(QStringLiteral("selectcomponent"));
    show->click();  // off: the click turns it on again
    const QList<QListWidgetItem*> memo =
        list->findItems(QStringLiteral("Static Memo1"), Qt::MatchExactly);
    QCOMPARE(memo.size(), 1);
    const QRect cell = list->visualItemRect(memo.first());
    // Item rectangles are in the coordinates of the list's viewport, so the click is sent there
    // and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(show->isChecked());
    QVERIFY(lock->isChecked());
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Memo1"));
    Hover(kTextX + 4, kTextY + 4);
    QCOMPARE(Page().SelectionFrame().Caption(), QStringLiteral("Static Memo1"));
    // A line without a box hides the frame.
    const QRect layout =
        list->visualItemRect(list->findItems(QStringLiteral("[Layout]"), Qt::MatchStartsWith)[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, layout.center());
    QVERIFY(!Page().SelectionFrame().Shown());
}

// ---- Edit and Edit Selected --------------------------------------------------------------------

void EditOnMovieTest::EditSelectedOpensTheDialogPage_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("page");
    // The lines carry more than a fixed name, such as a file, a size or a number, so the dialog is
    // found from how a line begins. Longer beginnings must win: "Button Memo" and "Button Image"
    // differ from plain "Button", and "Static Image" from "Static Text3".
    QTest::newRow("MouseAS") << "MouseAS Snow"
                             << "TSWFOptionForm" << 2;
    QTest::newRow("Layout") << "[Layout] 400x300"
                            << "TSWFOptionForm" << 0;
    QTest::newRow("Static Image") << "Static Image photo.jpg"
                                  << "TSWFOptionForm" << 5;
    QTest::newRow("Percent Loader") << "Percent Loader 3"
                                    << "TSWFOptionForm" << 3;
    QTest::newRow("Sound") << "Sound"
                           << "TSWFOptionForm" << 4;
    QTest::newRow("Back Ground") << "Back Ground"
                                 << "TSWFOptionForm" << 1;
    QTest::newRow("Animated Text") << "Animated Text"
                                   << "Tdynamictextform" << -1;
    QTest::newRow("Static Text3") << "Static Text3"
                                  << "Tstatictextform" << -1;
    QTest::newRow("Button Memo") << "Button Memo"
                                 << "Tbuttonform" << -1;
    QTest::newRow("Button Image") << "Button Image"
                                  << "Tbuttonform" << 8;
    QTest::newRow("Album Thumb") << "Album Thumb"
                                 << "Tslideshowform" << 3;
    QTest::newRow("SlideShow") << "SlideShow"
                               << "Tslideshowform" << 0;
    QTest::newRow("Button") << "Button"
                            << "Tbuttonform" << -1;
    // Where a line carries a number the page counts from zero: [MC1] opens page 0, [MC3] page 2,
    // and "Static Memo4" further down page 3.
    QTest::newRow("MC1") << "[MC1] Snow"
                         << "TMovieClipform" << 0;
    QTest::newRow("MC2") << "[MC2] Rain"
                         << "TMovieClipform" << 1;
    QTest::newRow("MC3") << "[MC3] Fire"
                         << "TMovieClipform" << 2;
    QTest::newRow("Static Memo4") << "Static Memo4"
                                  << "Tstaticmemoform" << 3;
    // An empty dialog name means that no dialog may open at all; the test leaves early for this
    // row.
    QTest::newRow("unknown line") << "Something else"
                                  << "" << 0;
}

// Each line of the table is put into the list and edited from it, by the button and by a
// double click.
void EditOnMovieTest::EditSelectedOpensTheDialogPage() {
    QFETCH(QString, line);
    QFETCH(QString, dialog);
    QFETCH(int, page);
    auto* list = Page().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
    // The line is put in by hand, with no effect behind it in the project, so what opens can come
    // only from its text. It would not outlast a refill of the list, so nothing here may cause a
    // rebuild.
    list->addItem(line);
    QListWidgetItem* item = list->item(list->count() - 1);
    list->scrollToItem(item);
    list->setCurrentItem(item);
    // Puts a frame up first, so that the unknown line can be seen to hide it.
    Hover(kTextX + 4, kTextY + 4);
    list->setCurrentItem(item);  // the hover selected the text's line
    qobject_cast<QAbstractButton*>(Page().findChild<QWidget*>(QStringLiteral("suiButton8")))
        ->click();
    if (dialog.isEmpty()) {
        QVERIFY(calls_.empty());
        QVERIFY(!Page().SelectionFrame().Shown());
        return;
    }
    // Comes before calls_[0] is read: a failed QCOMPARE leaves the test, so an empty list is never
    // indexed.
    QCOMPARE(calls_.size(), size_t{1});
    QCOMPARE(calls_[0].Dialog, dialog);
    QCOMPARE(calls_[0].Page, page);
    // A double click is a click and then a second press.
    const QPoint cell = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
    // The two calls above may add one request between them, so the single click must open nothing.
    QCOMPARE(calls_.size(), size_t{2});
    QCOMPARE(calls_[1].Dialog, dialog);
    QCOMPARE(calls_[1].Page, page);
}

// Clicks the same frame button for two effects in turn, so the second request shows that the
// button follows the selection and does not keep the first effect.
void EditOnMovieTest::FrameEditOpensTheEffectsPage() {
    Hover(kMemoX + 20, kMemoY + 72);
    qobject_cast<QAbstractButton*>(Part("mousepointoption"))->click();
    Hover(kTextX + 4, kTextY + 4);
    qobject_cast<QAbstractButton*>(Part("mousepointoption"))->click();
    QCOMPARE(calls_.size(), size_t{2});
    QCOMPARE(calls_[0].Dialog, QStringLiteral("Tstaticmemoform"));
    QCOMPARE(calls_[0].Page, 0);
    QCOMPARE(calls_[1].Dialog, QStringLiteral("Tstatictextform"));
    QCOMPARE(calls_[1].Page, -1);
}

// ---- keys --------------------------------------------------------------------------------------

void EditOnMovieTest::ArrowKeysNudgeAsOneStep() {
    Hover(kTextX + 4, kTextY + 4);
    auto* list = Page().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
    list->setFocus();
    const int steps = Window().UndoStack().count();
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Right);
    // Shift makes a nudge ten pixels instead of one: two plain steps right give 42 and one Shift
    // step down gives 60.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Window().Project().GetNumber("Description1PosX"), kTextX + 2);
    QCOMPARE(Window().Project().GetNumber("Description1PosY"), kTextY + 10);
    // Three key presses but one more entry on the stack, so the single undo below has to bring
    // back both coordinates.
    QCOMPARE(Window().UndoStack().count(), steps + 1);
    QVERIFY(Page().SelectionFrame().Shown());
    Window().UndoStack().undo();
    QCOMPARE(Window().Project().GetNumber("Description1PosX"), kTextX);
    QCOMPARE(Window().Project().GetNumber("Description1PosY"), kTextY);
}

void EditOnMovieTest::EscapeHidesTheFrame() {
    Hover(kTextX + 4, kTextY + 4);
    auto* list = Page().findChild<QListWidget*>(QStringLiteral("LayerListbox"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!Page().SelectionFrame().Shown());
    // Without a frame the arrow keys are the list's again.
    QTest::keyClick(list, Qt::Key_Right);
    // The arrow key was sent with no frame shown, so the text must still be at 40.
    QCOMPARE(Window().Project().GetNumber("Description1PosX"), kTextX);

    // Escape in the middle of a drag gives the drag up: nothing moves.
    Hover(kTextX + 4, kTextY + 4);
    QSignalSpy rebuilt(&Window(), &TForm1::Rebuilt);
    const QPoint start = Part("mousepointmove")->mapToGlobal(QPoint(3, 3));
    Send(QEvent::MouseButtonPress, start);
    Send(QEvent::MouseMove, start + QPoint(30, 30));
    // Sent while the button is still down and the frame holds the mouse. The release that follows
    // belongs to a drag already given up and must neither build nor move anything.
    QTest::keyClick(list, Qt::Key_Escape);
    Send(QEvent::MouseButtonRelease, start + QPoint(30, 30));
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(Window().Project().GetNumber("Description1PosX"), kTextX);
}

// ---- canvas ------------------------------------------------------------------------------------

void EditOnMovieTest::FitScalesTheMovieIntoTheCanvas() {
    SetZoom(brv::kFitZoomItem);
    auto* scroll = Page().findChild<QScrollArea*>(QStringLiteral("scrollbox6"));
    constexpr int kMargin = brv::TFlashEditorPage::kCanvasMargin;
    // maximumViewportSize is the viewport's size as if there were no scroll bars, so the result
    // does not depend on whether they are showing.
    const QSize area = scroll->maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    const QSize player = Window().FlashPlayer().size();
    // The movie keeps its proportions, so in general just one side fills the area exactly and the
    // other has space left over. That is why either match will do.
    QVERIFY2(player.width() == area.width() || player.height() == area.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(player.width())
                            .arg(player.height())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY(player.width() > 400);
    // The player pixel that shows movie pixel (200, 150) is reported as that again.
    Hover(200, 150);
    QCOMPARE(
        Page().findChild<QLabel*>(QStringLiteral("mousexy"))->text(),
        QStringLiteral("[%1,%2]")
            .arg(brv::ControlToMovie(Page().Scale(), brv::MovieToControl(Page().Scale(), 200)))
            .arg(brv::ControlToMovie(Page().Scale(), brv::MovieToControl(Page().Scale(), 150))));
    // The player sits in the middle of the canvas.
    const auto offCentre = [&] {
        const QPoint centre = Window().FlashPlayer().mapTo(scroll->viewport(),
                                                           Window().FlashPlayer().rect().center());
        return centre - scroll->viewport()->rect().center();
    };
    QTRY_VERIFY2(offCentre().manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre().x()).arg(offCentre().y())));
}

void EditOnMovieTest::SplitterSizesAreRemembered() {
    auto* splitter = Page().findChild<QSplitter*>(QStringLiteral("editorsplitter"));
    splitter->setSizes({420, 900});
    // Read back and not taken as 420, because the splitter fits the sizes it is given to the width
    // it has.
    const int side = splitter->sizes().at(0);
    window_->UndoStack().setClean();
    // The first window is destroyed before the second is made, so its sizes must be stored by
    // then. Making the new one first would read the old sizes.
    window_.reset();
    window_ = std::make_unique<TForm1>(brv::TProgramFolder(home_.path().toStdString()));
    // The same size as in init. With another width the splitter could share out the space
    // differently and the comparison would mean nothing.
    window_->resize(1400, 900);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(Page().findChild<QSplitter*>(QStringLiteral("editorsplitter"))->sizes().at(0), side);
}

QTEST_MAIN(EditOnMovieTest)
#include "EditOnMovieTest.moc"
