/*
 * Converts between the stored colour value and QColor and redraws the swatch when the value
 * changes. A choice in the dialog goes through SetValue, so it repaints and emits Changed just as
 * a value set from code does.
 */
#include "shell/dialogs/ColorBox.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace brv {
namespace {

constexpr QSize kSwatch{40, 16};

QColor ToColor(int32_t value) {
    if (value < 0) {  // a system colour: shown as the palette's button shadow
        return QPalette().color(QPalette::Dark);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Red 255, green 128, blue 0 gives 0x0080FF. The result is never negative, so picking a colour
// replaces a system colour with a plain one.
int32_t FromColor(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

}  // namespace

TColorBox::TColorBox(const QString& name, QWidget* parent) : QToolButton(parent) {
    setObjectName(name);
    setIconSize(kSwatch);
    setToolTip(tr("Click to choose a colour"));
    connect(this, &QToolButton::clicked, this, &TColorBox::Choose);
    // SetValue(0) returns early on a new box, so the first swatch has to be drawn here.
    Paint();
}

void TColorBox::SetValue(int32_t value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    Paint();
    emit Changed();
}

void TColorBox::Choose() {
    const QColor chosen = QColorDialog::getColor(ToColor(value_), this);
    if (chosen.isValid()) {
        SetValue(FromColor(chosen));
    }
}

void TColorBox::Paint() {
    QPixmap swatch(kSwatch);
    swatch.fill(ToColor(value_));
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, kSwatch.width() - 1, kSwatch.height() - 1);
    setIcon(swatch);
}

}  // namespace brv
