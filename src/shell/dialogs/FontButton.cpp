/*
 * Routes each change of the font through SetValue, which stores it, rebuilds the caption and emits
 * Changed, so value and caption stay in step.
 */
#include "shell/dialogs/FontButton.h"

#include <QFontDialog>

namespace brv {

TFontButton::TFontButton(const QString& name, QWidget* parent) : QPushButton(parent) {
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, &TFontButton::Choose);
    // Shows the default font's caption from the start.
    SetValue(value_);
}

void TFontButton::SetValue(const TFontValue& value) {
    value_ = value;
    QString style;
    if (value.Bold) {
        style += tr(", bold");
    }
    if (value.Italic) {
        style += tr(", italic");
    }
    setText(
        tr("Font: %1, %2 pt%3").arg(QString::fromStdString(value.Name)).arg(value.Size).arg(style));
    // Emitted on every call, even when the value is the same or comes from code.
    emit Changed();
}

void TFontButton::Choose() {
    QFont start(QString::fromStdString(value_.Name), value_.Size);
    start.setBold(value_.Bold);
    start.setItalic(value_.Italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, this);
    if (ok) {
        // Qt reports -1 as the point size of a font sized in pixels; 10 is stored then.
        SetValue({chosen.family().toStdString(), chosen.pointSize() > 0 ? chosen.pointSize() : 10,
                  chosen.bold(), chosen.italic()});
    }
}

}  // namespace brv
