#pragma once
// Building blocks of the property dialogs' layouts: widgets named by their control names, and
// labelled rows, group boxes and pages made from them.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <initializer_list>

#include "shell/dialogs/ColorBox.h"
#include "shell/dialogs/FontButton.h"
#include "shell/dialogs/PictureBox.h"

class QLayout;

namespace brv {

QSpinBox* Spin(const char* name, int step = 1);
QCheckBox* Check(const char* name, const QString& caption);
QRadioButton* Radio(const char* name, const QString& caption);
QComboBox* Combo(const char* name);
QListWidget* List(const char* name, int visibleRows = 6);
TColorBox* Colour(const char* name);
QLineEdit* Edit(const char* name, bool readOnly = false);
QPlainTextEdit* Memo(const char* name, bool readOnly = false);
TFontButton* FontButton(const char* name);
TPictureBox* Picture(const char* name);
QPushButton* Button(const char* name, const QString& caption);
QLabel* Label(const char* name, const QString& caption);

// One row of a form: a caption (may be empty) and its widget.
struct TFormRow {
    QString Caption;
    QWidget* Widget;
};

// A form of labelled rows, as a widget without a frame.
QWidget* Form(std::initializer_list<TFormRow> rows);
// A group box with the given caption holding a form of labelled rows.
QGroupBox* Group(const QString& caption, std::initializer_list<TFormRow> rows);
// A group box holding labelled widgets side by side in one line.
QGroupBox* GroupAcross(const QString& caption, std::initializer_list<TFormRow> rows);
// A group box holding widgets stacked from the top.
QGroupBox* GroupOf(const QString& caption, std::initializer_list<QWidget*> widgets);
// Widgets side by side / stacked, in a plain widget.
QWidget* Across(std::initializer_list<QWidget*> widgets);
QWidget* Down(std::initializer_list<QWidget*> widgets);
// A text with line breaks, as the dialogs' notes.
QLabel* Note(const QString& text);

}  // namespace brv
