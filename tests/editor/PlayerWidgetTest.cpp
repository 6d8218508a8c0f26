// The player widget: it opens its page once, loads movies into the open player (no page reload),
// reports failed loads, and reports mouse positions in movie pixels at each zoom. A new movie takes
// the previous one's place without a gap on the screen, transparent movies show the backdrop, and
// a rewind starts the movie again.
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "compose/DisplayZoom.h"
#include "editor/TShockwaveFlashEx.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "support/MovieStructureCheck.h"

using brv::TShockwaveFlashEx;

namespace {

const std::filesystem::path kPlayerFolder = std::filesystem::path(BRV_APP_DIR) / "ruffle";

// Writes the movie; a movie that is not valid SWF fails the test that made it (as an exception).
QString SaveMovie(brv::TFlashMovie& movie, const QTemporaryDir& dir, const char* name) {
    movie.MakeData();
    std::vector<uint8_t> bytes;
    movie.SaveToStream(bytes);
    const std::vector<std::string> faults = brv::test::CheckMovieStructure(bytes);
    if (!faults.empty()) {
        throw std::runtime_error(std::string(name) + ": " + faults.front());
    }
    const QString path = dir.filePath(QString::fromLatin1(name));
    movie.SaveToFile(path.toStdString());
    return path;
}

QString WriteMovie(const QTemporaryDir& dir, const char* name, int width, int height) {
    brv::TFlashMovie movie(0, 0, width, height, 12, true);
    movie.BackgroundColor().SetRGB(0xC04020);
    movie.ShowFrame();
    return SaveMovie(movie, dir, name);
}

constexpr uint32_t kOpaque = 0xFF000000;
// Colour words: red in the lowest byte.
constexpr uint32_t kRedWord = kOpaque | 0x0000E0, kBlueWord = kOpaque | 0xC03010;
const QColor kRed(0xE0, 0, 0), kBlue(0x10, 0x30, 0xC0);

// A movie whose frames are filled, one after the other, with the colour words of `frames` (a
// colour word below kOpaque leaves the frame's left half empty: the movie has no background of
// its own, so the page shows through there); it stops on its last frame.
QString WriteFilledMovie(const QTemporaryDir& dir, const char* name, QSize size,
                         std::vector<uint32_t> frames, double fps = 12) {
    brv::TFlashMovie movie(0, 0, size.width(), size.height(), fps, true);
    for (size_t i = 0; i < frames.size(); ++i) {
        const bool half = frames[i] < kOpaque;
        brv::TFlashShape* shape =
            movie.AddRectangle(half ? size.width() / 2 : 0, 0, size.width(), size.height());
        shape->SetSolidFill(frames[i] | kOpaque);
        if (i > 0) {
            movie.RemoveObject(1);
        }
        movie.PlaceObject(shape, 1);
        if (i + 1 == frames.size()) {
            movie.FrameActions().Stop();
        }
        movie.ShowFrame();
    }
    return SaveMovie(movie, dir, name);
}

// The colour on the screen at a point of the widget: what a person looking at it sees.
QColor ScreenColor(QWidget& widget, QPoint at) {
    const QPoint global = widget.mapToGlobal(at);
    return widget.screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           12;
}

bool WaitLoaded(QSignalSpy& spy, int count = 1) {
    while (spy.count() < count) {
        if (!spy.wait(30000)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class PlayerWidgetTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void LoadsMoviesIntoTheOpenPage();
    void ReportsABrokenMovie();
    void MousePositionsInMoviePixels_data();
    void MousePositionsInMoviePixels();
    void KeepsThePreviousPictureUntilTheNewOneIsDrawn_data();
    void KeepsThePreviousPictureUntilTheNewOneIsDrawn();
    void TransparentMovieShowsTheBackdrop();
    void RewindStartsTheMovieAgain();

  private:
    QTemporaryDir dir_;
    // One widget for the tests that need not watch the page open: each new page compiles the
    // player anew, which takes seconds.
    std::unique_ptr<TShockwaveFlashEx> shared_;
};

void PlayerWidgetTest::initTestCase() {
    shared_ = std::make_unique<TShockwaveFlashEx>(kPlayerFolder);
    shared_->show();
}

void PlayerWidgetTest::cleanupTestCase() {
    shared_.reset();
}

void PlayerWidgetTest::LoadsMoviesIntoTheOpenPage() {
    TShockwaveFlashEx player(kPlayerFolder);
    player.SetMovieSize({200, 100});
    player.show();
    QSignalSpy pageSpy(&player, &TShockwaveFlashEx::PageLoaded);
    QSignalSpy loadSpy(&player, &TShockwaveFlashEx::MovieLoaded);
    // Asked before the page is ready: the request waits for it.
    player.Movie(WriteMovie(dir_, "first.swf", 200, 100));
    QVERIFY(WaitLoaded(loadSpy));
    QCOMPARE(loadSpy.at(0).at(0).toBool(), true);
    QCOMPARE(pageSpy.count(), 1);
    QVERIFY(player.Movie().endsWith(QStringLiteral("first.swf")));
    // The player itself read the movie: its size is the movie's, not the widget's.
    QCOMPARE(player.LoadedMovieSize(), QSize(200, 100));
    QCOMPARE(player.LoadedFrames(), 1);

    // The second movie goes into the same page: no second page load.
    player.Movie(WriteMovie(dir_, "second.swf", 120, 90));
    QVERIFY(WaitLoaded(loadSpy, 2));
    QCOMPARE(loadSpy.at(1).at(0).toBool(), true);
    QCOMPARE(pageSpy.count(), 1);
    QCOMPARE(player.LoadedMovieSize(), QSize(120, 90));

    player.Stop();
    QVERIFY(!player.Playing());
    player.Play();
    QVERIFY(player.Playing());
}

void PlayerWidgetTest::ReportsABrokenMovie() {
    TShockwaveFlashEx& player = *shared_;
    QSignalSpy drawn(&player, &TShockwaveFlashEx::FirstFrameDrawn);
    player.Movie(WriteMovie(dir_, "before.swf", 100, 100));
    QVERIFY(WaitLoaded(drawn));
    QSignalSpy loadSpy(&player, &TShockwaveFlashEx::MovieLoaded);
    const QString broken = dir_.filePath(QStringLiteral("broken.swf"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("FWS\x06\xff\xff\x00\x00garbage", 16);
    file.close();
    player.Movie(broken);
    QVERIFY(WaitLoaded(loadSpy));
    QCOMPARE(loadSpy.at(0).at(0).toBool(), false);
    QVERIFY(!loadSpy.at(0).at(1).toString().isEmpty());
    // The screen shows what the player says about it, not the previous movie's picture.
    QVariant holding = true;
    QTRY_VERIFY((player.page()->runJavaScript(QStringLiteral("window.brv.holding()"),
                                              [&holding](const QVariant& v) { holding = v; }),
                 !holding.toBool()));

    // A missing file fails as well, and the widget takes the next movie afterwards.
    player.Movie(dir_.filePath(QStringLiteral("missing.swf")));
    QVERIFY(WaitLoaded(loadSpy, 2));
    QCOMPARE(loadSpy.at(1).at(0).toBool(), false);
    player.Movie(WriteMovie(dir_, "good.swf", 100, 100));
    QVERIFY(WaitLoaded(loadSpy, 3));
    QCOMPARE(loadSpy.at(2).at(0).toBool(), true);
}

void PlayerWidgetTest::MousePositionsInMoviePixels_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("widgetPos");
    QTest::addColumn<QPoint>("moviePos");
    QTest::addColumn<QSize>("widgetSize");
    QTest::newRow("200%") << 0 << QPoint(101, 41) << QPoint(50, 20) << QSize(800, 400);
    QTest::newRow("100%") << 1 << QPoint(101, 41) << QPoint(101, 41) << QSize(400, 200);
    QTest::newRow("75%") << 2 << QPoint(100, 41) << QPoint(133, 54) << QSize(300, 150);
    QTest::newRow("50%") << 3 << QPoint(99, 41) << QPoint(198, 82) << QSize(200, 100);
    QTest::newRow("25%") << 4 << QPoint(99, 41) << QPoint(396, 164) << QSize(100, 50);
}

void PlayerWidgetTest::MousePositionsInMoviePixels() {
    QFETCH(int, zoom);
    QFETCH(QPoint, widgetPos);
    QFETCH(QPoint, moviePos);
    QFETCH(QSize, widgetSize);
    TShockwaveFlashEx& player = *shared_;
    player.SetMovieSize({400, 200});
    player.SetDisplayZoom(zoom);
    QCOMPARE(player.size(), widgetSize);
    QSignalSpy loadSpy(&player, &TShockwaveFlashEx::MovieLoaded);
    player.Movie(WriteMovie(dir_, "mouse.swf", 400, 200));
    QVERIFY(WaitLoaded(loadSpy));
    QTRY_VERIFY(player.focusProxy() != nullptr);

    QSignalSpy moves(&player, &TShockwaveFlashEx::OnMouseMove);
    QSignalSpy downs(&player, &TShockwaveFlashEx::OnMouseDown);
    QSignalSpy ups(&player, &TShockwaveFlashEx::OnMouseUp);
    QSignalSpy clicks(&player, &TShockwaveFlashEx::OnClick);
    QWidget* proxy = player.focusProxy();
    QMouseEvent move(QEvent::MouseMove, QPointF(widgetPos), proxy->mapToGlobal(QPointF(widgetPos)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(proxy, &move);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.last().at(1).toPoint(), moviePos);

    QTest::mouseClick(proxy, Qt::RightButton, {}, widgetPos);
    QCOMPARE(downs.count(), 0);  // only the left button is reported
    QTest::mouseClick(proxy, Qt::LeftButton, {}, widgetPos);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.at(0).at(2).toPoint(), moviePos);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(clicks.count(), 1);
}

void PlayerWidgetTest::KeepsThePreviousPictureUntilTheNewOneIsDrawn_data() {
    QTest::addColumn<qint64>("bytesLimit");
    QTest::newRow("bytes") << qint64{1 << 20};
    QTest::newRow("address") << qint64{0};             // the slower way: the page reads the file
    QTest::newRow("two loads at once") << qint64{-1};  // the second before the first has drawn
}

void PlayerWidgetTest::KeepsThePreviousPictureUntilTheNewOneIsDrawn() {
    QFETCH(qint64, bytesLimit);
    TShockwaveFlashEx& player = *shared_;
    const bool twice = bytesLimit < 0;
    player.SetBytesHandOverLimit(twice ? 0 : bytesLimit);
    player.SetMovieSize({200, 100});
    player.SetDisplayZoom(1);
    player.BackgroundColor(0);
    QSignalSpy drawn(&player, &TShockwaveFlashEx::FirstFrameDrawn);
    player.Movie(WriteFilledMovie(dir_, "red.swf", {200, 100}, {kRedWord}));
    QVERIFY(WaitLoaded(drawn));
    const QPoint centre(100, 50);
    QTRY_VERIFY(Near(ScreenColor(player, centre), kRed));

    // While the next movie loads, the screen shows the previous picture and then the new one,
    // nothing in between (the page behind the player is black). The screen follows the page a
    // little later, so it is watched until it shows the new picture.
    const QString blue = WriteFilledMovie(dir_, "blue.swf", {200, 100}, {kBlueWord});
    if (twice) {
        player.Movie(WriteFilledMovie(dir_, "green.swf", {200, 100}, {kOpaque | 0x00C000}));
        QTest::qWait(5);
    }
    player.Movie(blue);
    QVERIFY(player.Loading());
    QList<QColor> seen;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000 && (drawn.count() < 2 || !Near(seen.last(), kBlue))) {
        seen.append(ScreenColor(player, centre));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QCOMPARE(drawn.count(), 2);  // the first of two loads at once is not reported
    QVERIFY(!player.Loading());
    QVERIFY2(seen.size() >= 3, "the load was too quick to look at");
    for (const QColor& colour : seen) {
        QVERIFY2(Near(colour, kRed) || Near(colour, kBlue), qPrintable(colour.name()));
    }
    QVERIFY(Near(seen.last(), kBlue));
    player.SetBytesHandOverLimit(1 << 20);
    QVERIFY(player.LastLoadTiming().PlayerMs > 0);
}

void PlayerWidgetTest::TransparentMovieShowsTheBackdrop() {
    TShockwaveFlashEx& player = *shared_;
    player.SetMovieSize({200, 100});
    player.SetDisplayZoom(1);
    player.BackgroundColor(0);  // as a rebuild sets it: the backdrop takes its place
    player.SetBackdrop(QStringLiteral("#2a9d5c"));
    QSignalSpy drawn(&player, &TShockwaveFlashEx::FirstFrameDrawn);
    player.Movie(WriteFilledMovie(dir_, "half.swf", {200, 100}, {kRedWord & 0xFFFFFF}));
    QVERIFY(WaitLoaded(drawn));
    QTRY_VERIFY(Near(ScreenColor(player, {150, 50}), kRed));
    QTRY_VERIFY(Near(ScreenColor(player, {40, 50}), QColor(0x2a, 0x9d, 0x5c)));

    // Without a backdrop the background colour fills the player again.
    player.SetBackdrop(QString());
    QTRY_VERIFY(Near(ScreenColor(player, {40, 50}), Qt::black));
    QCOMPARE(player.Backdrop(), QString());
}

void PlayerWidgetTest::RewindStartsTheMovieAgain() {
    TShockwaveFlashEx& player = *shared_;
    player.SetMovieSize({200, 100});
    player.SetDisplayZoom(1);
    QSignalSpy drawn(&player, &TShockwaveFlashEx::FirstFrameDrawn);
    player.Rewind();  // nothing to rewind yet is no error
    // Red for the first second, then blue.
    std::vector<uint32_t> frames(12, kRedWord);
    frames.push_back(kBlueWord);
    player.Movie(WriteFilledMovie(dir_, "start.swf", {200, 100}, frames));
    QVERIFY(WaitLoaded(drawn));
    const QPoint centre(100, 50);
    QTRY_VERIFY(Near(ScreenColor(player, centre), kBlue));  // it played on to its last frame

    player.Rewind();
    QVERIFY(WaitLoaded(drawn, 2));
    QTRY_VERIFY_WITH_TIMEOUT(Near(ScreenColor(player, centre), kRed), 500);
    QTRY_VERIFY(Near(ScreenColor(player, centre), kBlue));

    // A stopped movie stays at its start.
    player.Stop();
    player.Rewind();
    QVERIFY(WaitLoaded(drawn, 3));
    QTRY_VERIFY(Near(ScreenColor(player, centre), kRed));
    QTest::qWait(1500);  // longer than the red second
    QVERIFY(Near(ScreenColor(player, centre), kRed));
    QVERIFY(!player.Playing());
}

QTEST_MAIN(PlayerWidgetTest)
#include "PlayerWidgetTest.moc"
