/*
 * Creates the widgets of a dialog and the containers that arrange them. The single-widget
 * functions return objects without a parent; putting them into one of the containers hands them to
 * its layout, which gives them a parent and with it an owner. A widget that never reaches a
 * container or another parent has to be deleted by the caller. The names given here are what
 * TDialogBinder searches for, so they must equal the names in the control table.
 */
#include "shell/dialogs/DialogParts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace brv {
namespace {

// Returns the pointer in its own class, so a caller can go on with calls specific to that class
// without a cast.
template <class T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFormLayout* FormLayout(std::initializer_list<TFormRow> rows) {
    auto* layout = new QFormLayout;
    // Fields keep their preferred width and do not stretch across a wide dialog.
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const TFormRow& row : rows) {
        // A row without a caption spans both columns, where an empty caption would leave a gap in
        // the label column.
        if (row.Caption.isEmpty()) {
            layout->addRow(row.Widget);
        } else {
            layout->addRow(row.Caption, row.Widget);
        }
    }
    return layout;
}

}  // namespace

// Sets no range: TDialogBinder takes that from the control table, and until then Qt's 0 to 99
// applies.
QSpinBox* Spin(const char* name, int step) {
    auto* spin = Named(new QSpinBox, name);
    spin->setSingleStep(step);
    spin->setMinimumWidth(80);
    spin->setAccelerated(true);
    return spin;
}

QCheckBox* Check(const char* name, const QString& caption) {
    return Named(new QCheckBox(caption), name);
}

QRadioButton* Radio(const char* name, const QString& caption) {
    return Named(new QRadioButton(caption), name);
}

QComboBox* Combo(const char* name) {
    auto* combo = Named(new QComboBox, name);
    // Combos start empty and may get their captions later from TDialogBinder, so the width has to
    // follow the contents.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QListWidget* List(const char* name, int visibleRows) {
    auto* list = Named(new QListWidget, name);
    // Line height times rows, plus 8 pixels to spare: 6 rows at a line height of 16 give 104. It
    // is a minimum, so the layout may still make the list taller.
    list->setMinimumHeight(visibleRows * list->fontMetrics().height() + 8);
    return list;
}

TColorBox* Colour(const char* name) {
    return new TColorBox(QString::fromLatin1(name));
}

QLineEdit* Edit(const char* name, bool readOnly) {
    auto* edit = Named(new QLineEdit, name);
    edit->setReadOnly(readOnly);
    edit->setMinimumWidth(200);
    return edit;
}

QPlainTextEdit* Memo(const char* name, bool readOnly) {
    auto* memo = Named(new QPlainTextEdit, name);
    memo->setReadOnly(readOnly);
    return memo;
}

// The constructor sets the object name itself, so Named is not needed.
TFontButton* FontButton(const char* name) {
    return new TFontButton(QString::fromLatin1(name));
}

TPictureBox* Picture(const char* name) {
    return new TPictureBox(QString::fromLatin1(name));
}

QPushButton* Button(const char* name, const QString& caption) {
    return Named(new QPushButton(caption), name);
}

QLabel* Label(const char* name, const QString& caption) {
    return Named(new QLabel(caption), name);
}

QWidget* Form(std::initializer_list<TFormRow> rows) {
    auto* widget = new QWidget;
    auto* layout = FormLayout(rows);
    // Without margins a form nested in another container lines up with its neighbours.
    layout->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(layout);
    return widget;
}

QGroupBox* Group(const QString& caption, std::initializer_list<TFormRow> rows) {
    auto* group = new QGroupBox(caption);
    group->setLayout(FormLayout(rows));
    return group;
}

QGroupBox* GroupAcross(const QString& caption, std::initializer_list<TFormRow> rows) {
    auto* group = new QGroupBox(caption);
    auto* layout = new QHBoxLayout(group);
    for (const TFormRow& row : rows) {
        if (!row.Caption.isEmpty()) {
            auto* label = new QLabel(row.Caption);
            // Lets a shortcut in the caption move the focus to the widget, which QFormLayout
            // arranges by itself for its captioned rows.
            label->setBuddy(row.Widget);
            layout->addWidget(label);
        }
        layout->addWidget(row.Widget);
        layout->addSpacing(8);
    }
    // Takes up the spare width, so the widgets stay together on the left.
    layout->addStretch(1);
    return group;
}

// Unlike Down it adds no stretch at the end, so spare height is shared out among the widgets.
QGroupBox* GroupOf(const QString& caption, std::initializer_list<QWidget*> widgets) {
    auto* group = new QGroupBox(caption);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    return group;
}

QWidget* Across(std::initializer_list<QWidget*> widgets) {
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* part : widgets) {
        // Aligned to the top, each part keeps its own height and is not drawn out to that of the
        // tallest.
        layout->addWidget(part, 0, Qt::AlignTop);
    }
    layout->addStretch(1);
    return widget;
}

QWidget* Down(std::initializer_list<QWidget*> widgets) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* part : widgets) {
        layout->addWidget(part);
    }
    // Takes up the spare height, which keeps the parts at the top.
    layout->addStretch(1);
    return widget;
}

QLabel* Note(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace brv
