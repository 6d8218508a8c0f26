// The player widget: it opens its page once, loads movies into the open player (no page reload),
// reports failed loads, and reports mouse positions in movie pixels at each zoom.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "compose/DisplayZoom.h"
#include "editor/TShockwaveFlashEx.h"
#include "flash/FlashMovie.h"

using brv::TShockwaveFlashEx;

namespace {

const std::filesystem::path kPlayerFolder = std::filesystem::path(BRV_APP_DIR) / "ruffle";

QString WriteMovie(const QTemporaryDir& dir, const char* name, int width, int height) {
    brv::TFlashMovie movie(0, 0, width, height, 12, true);
    movie.BackgroundColor().SetRGB(0xC04020);
    movie.ShowFrame();
    const QString path = dir.filePath(QString::fromLatin1(name));
    movie.SaveToFile(path.toStdString());
    return path;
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

QTEST_MAIN(PlayerWidgetTest)
#include "PlayerWidgetTest.moc"
