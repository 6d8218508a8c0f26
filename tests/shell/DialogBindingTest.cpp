// Every control of the project table exists in its dialog by name with its range and default,
// and OK, Cancel and Escape commit or drop the dialog's changes.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/PropertyDialog.h"
#include "shell/dialogs/PropertyDialogs.h"

using namespace brv;

namespace {

// Runs `action` on the modal dialog once it is shown.
void WhenShown(const std::function<void(QWidget*)>& action) {
    // A zero timer fires only once an event loop runs, which is the dialog's own, so this must be
    // called before the blocking call that opens it. The action is captured by value because this
    // function has returned by then.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        // Without a modal dialog the action is skipped and the test is marked failed.
        QVERIFY(modal != nullptr);
        action(modal);
    });
}

// Finds a child by name and type. The result is null for an unknown name and also for a widget of
// another type; the warning names the control before the caller uses the pointer.
template <class T>
T* Child(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qWarning("no widget %s", name);
    }
    return widget;
}

}  // namespace

// The dialogs run modally here, so a test first queues what the user would do with WhenShown and
// then makes the blocking call.
class DialogBindingTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { folder_ = std::make_unique<TProgramFolder>(dir_.path().toStdString()); }

    // One pass over the table: each dialog's controls exist, spin boxes carry the table's
    // range, lists its item count, and a dialog shows the defaults it is given back unchanged.
    void everyControlIsBoundWithRangeAndDefault() {
        const TControlTable& table = ProjectControls();
        // Counts the controls visited, for comparison at the end with the number the table holds.
        int checked = 0;
        for (const std::string_view name : PropertyDialogNames()) {
            // A new project for each dialog makes every control show its default.
            TProject project;
            auto dialog = MakePropertyDialog(name, project, *folder_, nullptr);
            QVERIFY(dialog != nullptr);
            QVERIFY2(dialog->Binder().Missing().isEmpty(),
                     qPrintable(QString::fromUtf8(name.data(), static_cast<int>(name.size())) +
                                ": " + dialog->Binder().Missing().join(", ")));
            for (const TControlDef& def : table.Controls()) {
                // The table covers all dialogs, so each pass takes only the entries of the dialog
                // that is open.
                if (def.Dialog != name) {
                    continue;
                }
                ++checked;
                QWidget* widget = dialog->Binder().Widget(def.Name);
                QVERIFY2(widget != nullptr, def.Name.c_str());
                if (def.Kind == TControlKind::Number) {
                    auto* spin = qobject_cast<QSpinBox*>(widget);
                    QCOMPARE(spin->minimum(), def.Min);
                    QCOMPARE(spin->maximum(), def.Max);
                    QCOMPARE(spin->value(), std::get<int32_t>(def.Default));
                }
                // An index control is either a combo box or a list. Max is the highest valid row,
                // so the item count is one more: a Max of 4 needs five items.
                if (def.Kind == TControlKind::Index) {
                    const auto* combo = qobject_cast<QComboBox*>(widget);
                    const auto* list = qobject_cast<QListWidget*>(widget);
                    const int count = combo != nullptr ? combo->count() : list->count();
                    QVERIFY2(count == def.Max + 1, def.Name.c_str());
                }
                if (def.Kind == TControlKind::Bool) {
                    QCOMPARE(qobject_cast<QAbstractButton*>(widget)->isChecked(),
                             std::get<bool>(def.Default));
                }
            }
            // Storing the untouched dialog into a new project must leave it equal to a default
            // one. This also covers the kinds not compared above, such as texts and memos.
            TProject stored;
            dialog->Binder().Store(stored);
            QVERIFY2(stored == TProject(), std::string(name).c_str());
        }
        // Every dialog of the table except the main window's own controls was visited.
        int expected = 0;
        // Counts from the table's side, so an entry whose dialog is absent from
        // PropertyDialogNames makes the totals differ and fails the test.
        for (const TControlDef& def : table.Controls()) {
            expected += def.Dialog != "TForm1" ? 1 : 0;
        }
        QCOMPARE(checked, expected);
    }

    // A changed value reaches the model only through OK.
    void okCommitsCancelAndEscapeDrop_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("close");  // OK, Cancel or Escape
        // The test always sets 640, so a row expects 640 after OK and otherwise the control's
        // default, 550 or 10.
        QTest::addColumn<int>("expected");
        QTest::newRow("spin, OK") << "TSWFOptionForm"
                                  << "SWFWidth"
                                  << "OK" << 640;
        QTest::newRow("spin, Cancel") << "TSWFOptionForm"
                                      << "SWFWidth"
                                      << "Cancel" << 550;
        QTest::newRow("spin, Escape") << "TSWFOptionForm"
                                      << "SWFWidth"
                                      << "Escape" << 550;
        QTest::newRow("slot scale, OK") << "TMovieClipform"
                                        << "PageBackGroundScalewidth2"
                                        << "OK" << 640;
        QTest::newRow("memo box, Cancel") << "Tbuttonmemoform"
                                          << "buttonmemoposx"
                                          << "Cancel" << 10;
    }
    void okCommitsCancelAndEscapeDrop() {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QString, close);
        QFETCH(int, expected);
        TProject project;
        // Capturing by reference is fine because ExecutePropertyDialog blocks until the action has
        // run, so the locals are still alive.
        WhenShown([&](QWidget* shown) {
            // setValue clamps to the spin box's range, so 640 must lie within it in the rows that
            // expect it back.
            shown->findChild<QSpinBox*>(control)->setValue(640);
            if (close == "Escape") {
                QTest::keyClick(shown, Qt::Key_Escape);
            } else {
                shown->findChild<QAbstractButton*>(close)->click();
            }
        });
        const bool accepted =
            ExecutePropertyDialog(nullptr, project, *folder_, dialog.toStdString(), -1);
        QCOMPARE(accepted, close == "OK");
        QCOMPARE(project.GetNumber(control.toStdString()), expected);
    }

    // Several kinds at once: a radio group, an edit, a list index and a memo.
    void okStoresEveryKind() {
        TProject project;
        WhenShown([](QWidget* shown) {
            // The style comes first: without one the dialog disables fields of the button, and
            // click() does nothing on a disabled button.
            Child<QListWidget>(shown, "buttonindex2")->setCurrentRow(5);
            Child<QAbstractButton>(shown, "buttonmemocheckbox2")->click();
            Child<QLineEdit>(shown, "buttontext2")->setText("Home");
            Child<QAbstractButton>(shown, "OK")->click();
        });
        QVERIFY(ExecutePropertyDialog(nullptr, project, *folder_, "Tbuttonform", 1));
        QVERIFY(project.GetBool("buttonmemocheckbox2"));
        // Only the memo box was clicked; the link box must have been cleared by the dialog, since
        // the two are alternatives.
        QVERIFY(!project.GetBool("buttonlinkcheckbox2"));
        QCOMPARE(project.GetText("buttontext2"), std::string("Home"));
        QCOMPARE(project.GetIndex("buttonindex2"), 5);
    }

    void opensOnTheGivenPage() {
        TProject project;
        // Starts at a value no page has, so an action that never ran cannot pass for a page.
        int shownPage = -1;
        WhenShown([&](QWidget* shown) {
            // The page is read while the dialog is open, before Cancel closes it.
            shownPage = shown->findChild<QTabWidget*>("suiPageControl1")->currentIndex();
            Child<QAbstractButton>(shown, "Cancel")->click();
        });
        ExecutePropertyDialog(nullptr, project, *folder_, "TSWFOptionForm", 4);
        QCOMPARE(shownPage, 4);
    }

    // A sub-dialog's OK lands in its parent's copy: cancelling the parent drops it too.
    void subDialogChangesFollowTheParent() {
        TProject project;
        WhenShown([](QWidget* shown) {
            // The inner action is queued before the click that opens the font dialog, because that
            // click returns only when the font dialog has closed. Cancel then acts on the parent.
            WhenShown([](QWidget* font) {
                Child<QSpinBox>(font, "LetterLineWidth")->setValue(7);
                Child<QAbstractButton>(font, "OK")->click();
            });
            Child<QAbstractButton>(shown, "Button1")->click();
            Child<QAbstractButton>(shown, "Cancel")->click();
        });
        // Set after the action is queued but still in time: nothing runs until the dialog opens,
        // and the dialog needs a text for its controls to be enabled.
        project.SetMemo("InputText", "Hello");
        QVERIFY(!ExecutePropertyDialog(nullptr, project, *folder_, "Tdynamictextform", -1));
        // The 7 accepted in the font dialog went only into the parent's copy, so the project still
        // has the default 0.
        QCOMPARE(project.GetNumber("LetterLineWidth"), 0);
    }

    void unknownDialogChangesNothing() {
        TProject project;
        // An unknown name brings up a modal box instead of a dialog; Escape closes it, and without
        // that the call would not return.
        WhenShown([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QVERIFY(!ExecutePropertyDialog(nullptr, project, *folder_, "TNoSuchForm", -1));
        QVERIFY(project == TProject());
    }

  private:
    QTemporaryDir dir_;
    std::unique_ptr<TProgramFolder> folder_;
};

QTEST_MAIN(DialogBindingTest)
#include "DialogBindingTest.moc"
