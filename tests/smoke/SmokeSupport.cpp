/*
 * Keeps a designer window running with nobody at the screen, by pumping Qt's events, saving grabs
 * of the primary screen and clicking away message boxes. The boxes are found by a timer, which
 * ticks only while events are processed, be it in Settle, a signal wait or the box's own loop.
 */
#include "SmokeSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace brv::smoke {

namespace {
constexpr int kMessageBoxPollMs = 250;
}

void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // The 50 ms limit returns control regularly, so a steady stream of events cannot hold the
        // loop far past `ms`.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

QString ScreenShot(const QString& folder, const QString& name) {
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    return file;
}

void AnswerMessageBoxes(std::function<void(QMessageBox& box)> seen) {
    // Owned by the application and never stopped, so the QApplication must exist first and
    // whatever `seen` refers to must last as long.
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [seen = std::move(seen)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        seen(*box);
        QAbstractButton* answer = box->defaultButton();
        if (answer == nullptr && !box->buttons().isEmpty()) {
            answer = box->buttons().first();
        }
        if (answer != nullptr) {
            answer->click();
        }
    });
    watch->start(kMessageBoxPollMs);
}

}  // namespace brv::smoke
