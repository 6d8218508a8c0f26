/*
 * Builds the controls of the selection frame as separate child widgets of the given parent and
 * places them together from one geometry. Show sets the caption and hands over to Place, which
 * stores the geometry and positions, shows or hides each control; a drag calls Place again for
 * each step. The table of rows, the list of places and parts_ share one index, the TPart value, so
 * their orders must agree. The caption is also state: the page reads it back to find which effect
 * the frame belongs to.
 */
#include "editor/TSelectionFrameView.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QRect>
#include <algorithm>

namespace brv {
namespace {

// Bar makes a plain frame; Tag and Button make push buttons that differ in font weight and style
// sheet.
enum class TLook { Bar, Tag, Button };

// One row per control: its name, caption, tooltip, pointer shape and look.
struct TPartRow {
    const char* Name;
    const char* Caption;
    const char* Tip;
    Qt::CursorShape Cursor;
    TLook Look;
};
constexpr const char* kBorderTip = "Drag&Drop red border to move";
// Row i describes the control with TPart value i. The rows up to the Move handle are the ones that
// start a move, which IsMovePart relies on, so a new row must keep that split.
constexpr TPartRow kParts[TSelectionFrameView::PartCount] = {
    {"mousepointlabel1", "", kBorderTip, Qt::SizeAllCursor, TLook::Bar},
    {"mousepointlabel2", "", kBorderTip, Qt::SizeAllCursor, TLook::Bar},
    {"mousepointlabel3", "", kBorderTip, Qt::SizeAllCursor, TLook::Bar},
    {"mousepointlabel4", "", kBorderTip, Qt::SizeAllCursor, TLook::Bar},
    {"mousepointlabel5", "", kBorderTip, Qt::SizeAllCursor, TLook::Bar},
    {"mousepointlabel6", "", kBorderTip, Qt::SizeAllCursor, TLook::Bar},
    {"mousepointmove", "", "Move", Qt::SizeAllCursor, TLook::Tag},
    {"mousepointmove2", "Move", "Move", Qt::SizeAllCursor, TLook::Button},
    {"mousepointoption", "Edit", "Properties", Qt::PointingHandCursor, TLook::Button},
    {"mousepointDelete", "Del", "Remove", Qt::PointingHandCursor, TLook::Button},
    {"mousepointresize", "Resize", "Resize", Qt::SizeFDiagCursor, TLook::Button},
};

// Small red controls in a small font: they sit on the movie and must hide little of it.
constexpr int kFontPixels = 9;
// Covers what the tag's style adds on both sides of the text: 2 pixels of padding and 1 of border,
// twice, make 6.
constexpr int kTagPadding = 6;
constexpr auto kBarStyle = "background: #e00000; border: none;";
constexpr auto kButtonStyle =
    "QPushButton { background: #e00000; color: white; border: 1px solid #900000;"
    " font-size: 9px; padding: 0px; }"
    " QPushButton:hover { background: #ff4040; }"
    " QPushButton:pressed { background: #a00000; }";
constexpr auto kTagStyle =
    "QPushButton { background: #fff3c0; color: #b00000; border: 1px solid #e00000;"
    " font-size: 9px; font-weight: bold; padding: 0px 2px; text-align: left; }";

// Matches the 9 pixel size and the bold tag text of the style sheets, so that ButtonSizes measures
// the caption as it is drawn.
QFont SmallFont(bool bold) {
    QFont font;
    font.setPixelSize(kFontPixels);
    font.setBold(bold);
    return font;
}

QWidget* MakePart(const TPartRow& row, QWidget* parent) {
    QWidget* part = nullptr;
    if (row.Look == TLook::Bar) {
        auto* bar = new QFrame(parent);
        bar->setStyleSheet(QString::fromLatin1(kBarStyle));
        part = bar;
    } else {
        auto* button = new QPushButton(QString::fromLatin1(row.Caption), parent);
        // A click on the frame must not take the keyboard focus from the widget that has it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(SmallFont(row.Look == TLook::Tag));
        button->setStyleSheet(
            QString::fromLatin1(row.Look == TLook::Tag ? kTagStyle : kButtonStyle));
        part = button;
    }
    part->setObjectName(QString::fromLatin1(row.Name));
    part->setToolTip(QString::fromLatin1(row.Tip));
    part->setCursor(row.Cursor);
    // Hidden from the start, so no control appears before the first Show.
    part->hide();
    return part;
}

QRect ToRect(const TPixelRect& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

// The place of each control in a geometry; nothing hides the control.
std::array<std::optional<TPixelRect>, TSelectionFrameView::PartCount> Places(
    const TSelectionFrame& g) {
    // Listed in TPart order, as Place pairs entry i with parts_[i].
    return {g.TopBorder, g.LeftBorder, g.BottomBorder, g.RightBorder,  g.CrossBar,    g.CrossPost,
            g.NameTag,   g.MoveHandle, g.EditButton,   g.DeleteButton, g.ResizeHandle};
}

}  // namespace

TSelectionFrameView::TSelectionFrameView(QWidget* parent) : QObject(parent) {
    for (int i = 0; i < PartCount; ++i) {
        parts_[i] = MakePart(kParts[i], parent);
    }
}

TFrameButtonSizes TSelectionFrameView::ButtonSizes(const QString& caption) const {
    TFrameButtonSizes sizes;
    const int text = QFontMetrics(SmallFont(true)).horizontalAdvance(caption) + kTagPadding;
    // The default width is a minimum: a caption 80 pixels wide asks for 86, and a short one keeps
    // the default.
    sizes.NameTag.Width = std::max(sizes.NameTag.Width, text);
    return sizes;
}

void TSelectionFrameView::Show(const TSelectionFrame& geometry, const QString& caption) {
    Button(NameTag)->setText(caption);
    Place(geometry);
}

void TSelectionFrameView::Place(const TSelectionFrame& geometry) {
    geometry_ = geometry;
    const auto places = Places(geometry);
    for (int i = 0; i < PartCount; ++i) {
        if (places[i]) {
            parts_[i]->setGeometry(ToRect(*places[i]));
            parts_[i]->show();
            // Raising in index order puts later controls on top, so the tag and the buttons lie
            // over the borders and the cross where they overlap.
            parts_[i]->raise();
        } else {
            parts_[i]->hide();
        }
    }
}

// Leaves the caption and the stored geometry as they were, so a caller must test Shown before it
// takes the caption for a current selection.
void TSelectionFrameView::Hide() {
    for (QWidget* part : parts_) {
        part->hide();
    }
}

bool TSelectionFrameView::Shown() const {
    // The name tag stands for the whole frame. Asking relative to the parent keeps the answer true
    // while the page itself is hidden, where isVisible would say false.
    return parts_[NameTag]->isVisibleTo(parts_[NameTag]->parentWidget());
}

QString TSelectionFrameView::Caption() const {
    return Button(NameTag)->text();
}

QAbstractButton* TSelectionFrameView::Button(TPart part) const {
    // Null for the borders and the cross, which are plain frames; the callers here pass the name
    // tag.
    return qobject_cast<QAbstractButton*>(parts_[part]);
}

bool TSelectionFrameView::IsMovePart(const QObject* object) const {
    // Searches the slots from the first border up to and including MoveHandle; reaching the end of
    // that range means the object is Edit, Delete, the resize handle or no part of the frame.
    return std::find(parts_.begin(), parts_.begin() + MoveHandle + 1, object) !=
           parts_.begin() + MoveHandle + 1;
}

}  // namespace brv
