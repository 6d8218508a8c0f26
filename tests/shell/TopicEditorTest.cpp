// The page topic editor shows each topic's title and text as plain fields, never the markup they
// are stored in; OK without an edit stores the page text unchanged, byte for byte, and an edited
// field changes only its own part of it.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "project/ProgramFolder.h"
#include "project/Project.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/PropertyDialog.h"
#include "site/PageMemoForm.h"

using namespace brv;

namespace {

// A stored page text as a user's project may hold it: line breaks in a memo, markup-like
// characters, text outside the tags, a missing topic and a part of another page.
const std::string kStored =
    "<HtmlTopic1_1>Fish & Chips <Daily></HtmlTopic1_1>\r\n"
    "<HtmlMemo1_1>Open\r\nevery day</HtmlMemo1_1>\r\n"
    "a note kept outside the tags\r\n"
    "<HtmlTopic1_2>Menu</HtmlTopic1_2>\r\n<HtmlMemo1_2></HtmlMemo1_2>\r\n"
    "<HtmlTopic2_3>not this page's</HtmlTopic2_3>";

TProject ProjectWithPage() {
    TProject project;
    project.SetIndex("buttonindex1", 1);
    project.SetBool("buttoncreatewebpagecheckbox1", true);
    project.SetText("ButtonLocalwebpagetitle1", "Home");
    project.SetMemo("HTMLMemoXML1", kStored);
    return project;
}

// Opens the dialog as the designer does, lets `edit` work on it once it shows, and presses OK.
bool RunDialog(TProject& project, const TProgramFolder& folder,
               const std::function<void(TPropertyDialog&)>& edit) {
    auto dialog = MakePropertyDialog("Thtmltopiceditform", project, folder, nullptr);
    QTimer::singleShot(50, dialog.get(), [&dialog, &edit] {
        edit(*dialog);
        dialog->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    return dialog->Execute(0);
}

template <class T>
T* Field(TPropertyDialog& dialog, const char* name) {
    T* field = dialog.findChild<T*>(QString::fromLatin1(name));
    if (field == nullptr) {
        qFatal("no field %s", name);
    }
    return field;
}

}  // namespace

class TopicEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void fieldsShowTheTopicsNotTheMarkup() {
        TProject project = ProjectWithPage();
        QStringList shown;
        QVERIFY(RunDialog(project, folder_, [&shown](TPropertyDialog& dialog) {
            shown << Field<QLineEdit>(dialog, "htmltopictitle1_1")->text()
                  << Field<QPlainTextEdit>(dialog, "htmltopicmemo1_1")->toPlainText()
                  << Field<QLineEdit>(dialog, "htmltopictitle1_3")->text();
            for (auto* edit : dialog.findChildren<QPlainTextEdit*>()) {
                if (edit->isVisible() && edit->toPlainText().contains(QStringLiteral("<Html"))) {
                    shown << QStringLiteral("markup shown in ") + edit->objectName();
                }
            }
        }));
        QCOMPARE(shown, (QStringList{QStringLiteral("Fish & Chips <Daily>"),
                                     QStringLiteral("Open\nevery day"), QString()}));
    }

    void okWithoutAnEditKeepsTheStoredTextUnchanged() {
        TProject project = ProjectWithPage();
        QVERIFY(RunDialog(project, folder_, [](TPropertyDialog&) {}));
        QCOMPARE(project.GetMemo("HTMLMemoXML1"), kStored);
    }

    void anEditedFieldChangesOnlyItsPart() {
        TProject project = ProjectWithPage();
        QVERIFY(RunDialog(project, folder_, [](TPropertyDialog& dialog) {
            QLineEdit* title = Field<QLineEdit>(dialog, "htmltopictitle1_2");
            title->selectAll();
            QTest::keyClicks(title, QStringLiteral("Prices"));
            QPlainTextEdit* memo = Field<QPlainTextEdit>(dialog, "htmltopicmemo1_3");
            QTest::keyClicks(memo, QStringLiteral("New"));
        }));
        std::string expected = WithPagePart(kStored, 1, 2, TPagePart::Title, "Prices");
        expected = WithPagePart(expected, 1, 3, TPagePart::Memo, "New");
        QCOMPARE(project.GetMemo("HTMLMemoXML1"), expected);
    }

  private:
    QTemporaryDir dir_;
    TProgramFolder folder_{dir_.path().toStdString()};
};

QTEST_MAIN(TopicEditorTest)
#include "TopicEditorTest.moc"
