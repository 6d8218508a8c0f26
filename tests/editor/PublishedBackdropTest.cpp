// The backdrop behind the movie on its published page: the background of the movie's nearest
// enclosing element that has one, with the page's custom properties filled in and its pictures
// addressed in the template folder; white without one.
#include <QtTest>
#include <filesystem>

#include "editor/player/PublishedBackdrop.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"

namespace {

// Qt Test runs BackgroundBehindTheMovie() once for each row of its data function, which pairs a
// page's text with the CSS background expected from TemplateBackdrop(). Most rows start from one
// shared stylesheet with a ground on the body and add a rule or some elements around the movie, so
// a failing row points at that addition. This folder is the base against which the page's relative
// picture addresses are resolved.
const std::filesystem::path kFolder = "/t/mc_thumb/html/blue";

// A page around the movie: `css` in its style element, `before` and `after` the movie's element.
QByteArray Page(const char* css, const char* before, const char* after) {
    // Tags opened in `before` enclose the movie and are closed in `after`. The leading QByteArray
    // makes each + a concatenation that copies its operand, so temporaries passed as `css` need
    // only last for the call.
    return QByteArray("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>\n") + css +
           "\n</style></head>\n<body>\n" + before +
           "<div class=\"movie\"><object data=\"flash.swf\" width=\"600\"><param name=\"wmode\" "
           "value=\"transparent\"></object></div>" +
           after + "\n</body></html>\n";
}

}  // namespace

class PublishedBackdropTest : public QObject {
    Q_OBJECT
  private slots:
    void BackgroundBehindTheMovie_data();
    void BackgroundBehindTheMovie();
};

void PublishedBackdropTest::BackgroundBehindTheMovie_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("backdrop");
    const char* root = ":root { --ground: #f4f6fa; --from: #1e3a8a; --to: #3b82f6; }\n";
    // var(--ground) gives way to its value, and images/texture.gif becomes a file URL below
    // kFolder.
    const QString ground =
        QStringLiteral("#f4f6fa url(\"file:///t/mc_thumb/html/blue/images/texture.gif\")");
    const QByteArray body =
        QByteArray(root) +
        "body { margin: 0; background: var(--ground) url(\"images/texture.gif\"); }";
    QTest::newRow("the page's ground and its tile")
        << Page(body, "<main class=\"wrap\">", "</main>") << ground;
    // The inner .wrap has no rule here, so the search goes on outwards to the header.
    QTest::newRow("a band around the movie")
        << Page(body + "\n.band { background: linear-gradient(135deg, var(--from), var(--to)); }",
                "<header class=\"band\"><div class=\"wrap\">", "</div></header>")
        << QStringLiteral("linear-gradient(135deg, #1e3a8a, #3b82f6)");
    QTest::newRow("a closed element before the movie does not count")
        << Page(body + "\n.side { background: #000; }", "<aside class=\"side\">links</aside><main>",
                "</main>")
        << ground;
    // The inner div carries two classes. Its .sheet rules give #fff and then #fafafa, and the
    // later one counts; .paper is further out and loses.
    QTest::newRow("the nearest element wins; later rules win")
        << Page(body +
                    "\n.sheet { background: #fff; }\n.paper { background-color: #eee; }"
                    "\n.sheet { background: #fafafa; }",
                "<div class=\"paper\"><div class=\"shell sheet\">", "</div></div>")
        << QStringLiteral("#fafafa");
    // .wrap is the element nearest to the movie with a rule, so red would win if the media block
    // were read.
    QTest::newRow("rules for some widths only do not count")
        << Page(body + "\n@media (max-width: 600px) { .wrap { background: red; } }",
                "<main class=\"wrap\">", "</main>")
        << ground;
    QTest::newRow("rules that name more than the element do not count")
        << Page(body + "\n.lead .movie { background: red; }\n.movie object { background: red; }",
                "<div class=\"lead\">", "</div>")
        << ground;
    QTest::newRow("a comment and a script are not elements")
        << Page(body + "\n.cards { background: #123456; }",
                "<!-- <div class=\"x\"> --><script>var a = '<div>';</script><div class=\"cards\">",
                "</div>")
        << QStringLiteral("#123456");
    QTest::newRow("no background anywhere")
        << Page("p { color: red; }", "", "") << QStringLiteral("#ffffff");
    // Page() always adds a movie, so this page is written out by hand. The short #222 is expected
    // back as written.
    QTest::newRow("no movie on the page: the page's ground")
        << QByteArray("<style>body { background: #222; }</style><body><p>text</p></body>")
        << QStringLiteral("#222");
}

void PublishedBackdropTest::BackgroundBehindTheMovie() {
    QFETCH(QByteArray, page);
    QFETCH(QString, backdrop);
    // The backdrop is compared as text, so spaces, quotes and the form of a colour in the expected
    // values matter.
    QCOMPARE(brv::TemplateBackdrop(page.toStdString(), kFolder), backdrop);
}

// The class is declared in a .cpp file, so the moc output must be included after it for the
// Q_OBJECT members to be defined.
QTEST_MAIN(PublishedBackdropTest)
#include "PublishedBackdropTest.moc"
