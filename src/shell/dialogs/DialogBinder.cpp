/*
 * Walks the control table once at construction and keeps, for each row of the wanted dialog, the
 * row's table index beside a widget whose class has been checked. Load and Store then replay that
 * list, carrying each value as a TControlValue whose alternative has to match the row's kind.
 * Because Typed checks the class before a binding is made, the helpers can use static_cast without
 * testing again. The saved indexes are only right while the table keeps its order.
 */
#include "shell/dialogs/DialogBinder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <map>

#include "project/Project.h"
#include "project/TextFunctions.h"
#include "shell/dialogs/ColorBox.h"
#include "shell/dialogs/FontButton.h"
#include "shell/dialogs/ListCaptions.h"
#include "shell/dialogs/PictureBox.h"

namespace brv {
namespace {

using K = TControlKind;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The widget of `def` when it has the type its kind needs.
QWidget* Typed(QWidget* widget, TControlKind kind) {
    if (widget == nullptr) {
        return nullptr;
    }
    switch (kind) {
        case K::Number:
            return qobject_cast<QSpinBox*>(widget);
        case K::Bool:
            return qobject_cast<QAbstractButton*>(widget);
        // An index may live in either of two widget classes, so the original pointer is returned
        // and IndexOf and SetIndexOf work out the class again.
        case K::Index:
            return qobject_cast<QComboBox*>(widget) != nullptr ? widget
                                                               : qobject_cast<QListWidget*>(widget);
        case K::Color:
            return qobject_cast<TColorBox*>(widget);
        case K::Text:
            return qobject_cast<QLineEdit*>(widget);
        case K::Font:
            return qobject_cast<TFontButton*>(widget);
        case K::ItemList:
            return qobject_cast<QListWidget*>(widget);
        case K::Memo:
            return qobject_cast<QPlainTextEdit*>(widget);
        case K::Picture:
            return qobject_cast<TPictureBox*>(widget);
    }
    return nullptr;
}

// Gives -1 when nothing is current, in both classes. The cast to a list relies on Typed having let
// only these two classes through.
int32_t IndexOf(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentIndex();
    }
    return static_cast<QListWidget*>(widget)->currentRow();
}

void SetIndexOf(QWidget* widget, int32_t index) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentIndex(index);
        return;
    }
    auto* list = static_cast<QListWidget*>(widget);
    list->setCurrentRow(index);
    // Drops the highlight as well, so that an index of -1 leaves no row looking chosen.
    if (index < 0) {
        list->clearSelection();
    }
}

// Expects a widget that passed Typed for this kind. std::get throws if the value holds another
// alternative than the kind calls for.
void LoadValue(const TControlDef& def, const TControlValue& value, QWidget* widget) {
    switch (def.Kind) {
        case K::Number:
            // The spin box clamps to the range set by Prepare: with a range of 1 to 10, a stored
            // 25 shows as 10, and the next Store writes 10 back.
            static_cast<QSpinBox*>(widget)->setValue(std::get<int32_t>(value));
            break;
        case K::Bool:
            static_cast<QAbstractButton*>(widget)->setChecked(std::get<bool>(value));
            break;
        case K::Index:
            SetIndexOf(widget, std::get<int32_t>(value));
            break;
        case K::Color:
            static_cast<TColorBox*>(widget)->SetValue(std::get<int32_t>(value));
            break;
        case K::Text:
            static_cast<QLineEdit*>(widget)->setText(Q(std::get<std::string>(value)));
            break;
        case K::Font:
            static_cast<TFontButton*>(widget)->SetValue(std::get<TFontValue>(value));
            break;
        case K::ItemList: {
            auto* list = static_cast<QListWidget*>(widget);
            // Emptied first, since loading a second time would otherwise append to the old items.
            list->clear();
            for (const std::string& item : std::get<TItemList>(value)) {
                list->addItem(Q(item));
            }
            break;
        }
        case K::Memo:
            // Turns CRLF into the single line feed that toPlainText also gives, so the text has
            // the same form on the way in and out.
            static_cast<QPlainTextEdit*>(widget)->setPlainText(
                Q(ReplaceAll(std::get<std::string>(value), "\r\n", "\n")));
            break;
        case K::Picture:
            static_cast<TPictureBox*>(widget)->SetValue(std::get<TPreviewPicture>(value));
            break;
    }
}

// The counterpart of LoadValue: the type of each returned expression picks the variant
// alternative, which Store and the project then rely on.
TControlValue StoredValue(const TControlDef& def, QWidget* widget) {
    switch (def.Kind) {
        case K::Number:
            return static_cast<QSpinBox*>(widget)->value();
        case K::Bool:
            return static_cast<QAbstractButton*>(widget)->isChecked();
        case K::Index:
            return IndexOf(widget);
        case K::Color:
            return static_cast<TColorBox*>(widget)->Value();
        case K::Text:
            return static_cast<QLineEdit*>(widget)->text().toStdString();
        case K::Font:
            return static_cast<TFontButton*>(widget)->Value();
        case K::ItemList: {
            auto* list = static_cast<QListWidget*>(widget);
            TItemList items;
            for (int i = 0; i < list->count(); ++i) {
                items.push_back(list->item(i)->text().toStdString());
            }
            return items;
        }
        case K::Memo:
            return static_cast<QPlainTextEdit*>(widget)->toPlainText().toStdString();
        case K::Picture:
            return static_cast<TPictureBox*>(widget)->Value();
    }
    // Reached only for a kind outside the cases above, for which Typed returns nullptr and so no
    // binding exists.
    return 0;
}

}  // namespace

TDialogBinder::TDialogBinder(QWidget* root, std::string_view dialog) : root_(root) {
    const TControlTable& table = ProjectControls();
    std::map<std::string, QButtonGroup*> groups;
    for (size_t i = 0; i < table.Size(); ++i) {
        const TControlDef& def = table[i];
        if (def.Dialog != dialog) {
            continue;
        }
        // The search goes through all levels below root, so a control may sit inside nested group
        // boxes and pages.
        QWidget* widget = Typed(root->findChild<QWidget*>(Q(def.Name)), def.Kind);
        if (widget == nullptr) {
            missing_ << Q(def.Name);
            continue;
        }
        Prepare(def, widget);
        // Keeps the position in the whole table, not within this dialog, because Load and Store
        // index the table and the project with it.
        bindings_.push_back({i, widget});
        if (!def.RadioGroup.empty()) {
            // The map yields a null pointer for a name it has not seen, so the first button of a
            // group creates it and later ones join it. Having root as parent gives the group an
            // owner and lets Load find it. The cast below needs a grouped row to be of a button
            // kind.
            QButtonGroup*& group = groups[def.RadioGroup];
            if (group == nullptr) {
                group = new QButtonGroup(root);
                group->setObjectName(Q(def.RadioGroup));
            }
            group->addButton(static_cast<QAbstractButton*>(widget));
        }
    }
}

// Has to run before the first Load: a spin box still at Qt's default range of 0 to 99 would clamp
// larger or negative values.
void TDialogBinder::Prepare(const TControlDef& def, QWidget* widget) {
    if (def.Kind == K::Number) {
        static_cast<QSpinBox*>(widget)->setRange(def.Min, def.Max);
    }
    if (def.Kind != K::Index) {
        return;
    }
    // Max is the last valid index, so a Max of 4 asks for 5 captions.
    const int count = def.Max + 1;
    // Fills only an empty widget, so items that the dialog added itself are kept.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->count() == 0) {
        combo->addItems(ListCaptions(def.Name, count));
    }
    if (auto* list = qobject_cast<QListWidget*>(widget); list != nullptr && list->count() == 0) {
        list->addItems(ListCaptions(def.Name, count));
    }
}

void TDialogBinder::Load(const TProject& project) const {
    std::vector<QButtonGroup*> groups;
    // Takes in every button group below root, also one the binder did not make, and all of them
    // are exclusive afterwards.
    for (QButtonGroup* group : root_->findChildren<QButtonGroup*>()) {
        group->setExclusive(false);  // lets a load turn every button of a group off
        groups.push_back(group);
    }
    const TControlTable& table = ProjectControls();
    for (const TBinding& binding : bindings_) {
        LoadValue(table[binding.Index], project.Value(binding.Index), binding.Widget);
    }
    // Exclusiveness returns only after the last value is in, as the buttons of a group are set one
    // by one in table order.
    for (QButtonGroup* group : groups) {
        group->setExclusive(true);
    }
}

void TDialogBinder::Store(TProject& project) const {
    const TControlTable& table = ProjectControls();
    for (const TBinding& binding : bindings_) {
        const TControlDef& def = table[binding.Index];
        TControlValue value = StoredValue(def, binding.Widget);
        if (def.Kind == K::Memo) {
            // Memo text is stored by control name through its own setter, not by index like the
            // plain values.
            project.SetMemo(def.Name, std::get<std::string>(value));
        } else if (def.Kind == K::Bool && std::get<bool>(value)) {
            // Covers checked boxes and checked radio buttons alike.
            project.SetBool(def.Name, true);
        } else if (!(def.Kind == K::Bool && !def.RadioGroup.empty())) {
            // An unchecked radio button gets no call at all: with A off and B on in one group,
            // only B is written, as true. An unchecked box outside a group does come here and is
            // written as false.
            project.SetValue(binding.Index, std::move(value));
        }
    }
}

// A name that belongs to another dialog, or whose widget was missing, matches no binding and gives
// nullptr.
QWidget* TDialogBinder::Widget(std::string_view name) const {
    const size_t index = ProjectControls().Find(name);
    for (const TBinding& binding : bindings_) {
        if (binding.Index == index) {
            return binding.Widget;
        }
    }
    return nullptr;
}

}  // namespace brv
