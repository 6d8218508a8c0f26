#include "editor/TShockwaveFlashEx.h"

#include <QChildEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <functional>

#include "compose/DisplayZoom.h"

namespace brv {
namespace {

// The page's console, for diagnosis: QT_LOGGING_RULES="brv.player.debug=true".
Q_LOGGING_CATEGORY(playerLog, "brv.player", QtWarningMsg)

constexpr int kPollIntervalMs = 40;
constexpr int kLoadTimeoutMs = 15000;
constexpr auto kPageName = "brivanta-player.html";
// Up to this size a movie goes to the page as bytes: the player reads a movie by its address in a
// nearly fixed 100 ms, while bytes passed as text cost about 35 ms plus 26 ms per megabyte.
constexpr qint64 kBytesHandOverLimit = 3 * 1024 * 1024;

// The player writes its errors to the console as "%cERROR%c ..." lines; the last one of a load
// names what failed. A player being replaced reports that it can no longer run ("Unable to lock"):
// that is about the old movie, never the one loading.
// Lines that begin with "brv:" are the page's reports of a load (see player.html).
class TPlayerPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;
    QString LastError;
    std::function<void(const QString&)> OnPageLine;

  protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override {
        qCDebug(playerLog) << source << line << message;
        if (message.startsWith(QStringLiteral("brv:"))) {
            if (OnPageLine) {
                OnPageLine(message);
            }
        } else if (message.contains(QStringLiteral("%cERROR%c")) &&
                   !message.contains(QStringLiteral("Unable to lock Ruffle core"))) {
            LastError = message;
        }
    }
};

QString JsString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c == QChar(0x2028) || c == QChar(0x2029)) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

}  // namespace

TShockwaveFlashEx::TShockwaveFlashEx(const std::filesystem::path& playerFolder, QWidget* parent)
    : QWebEngineView(parent), poll_(new QTimer(this)), bytesLimit_(kBytesHandOverLimit) {
    auto* playerPage = new TPlayerPage(this);
    playerPage->OnPageLine = [this](const QString& line) { PageLine(line); };
    setPage(playerPage);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Files dropped on the player are for the window around it (a project to open, photos to
    // add); the page must never navigate to them.
    setAcceptDrops(false);
    page()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // Movies with sound start as they load: the player waits for no gesture (it would hide the
    // movie for a while on every load to find out whether sound may play).
    page()->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    poll_->setInterval(kPollIntervalMs);
    connect(poll_, &QTimer::timeout, this, &TShockwaveFlashEx::PollLoad);
    connect(this, &QWebEngineView::loadFinished, this, &TShockwaveFlashEx::PageFinished);
    SetDisplayZoom(kDefaultDisplayZoom);
    load(QUrl::fromLocalFile(QString::fromStdString((playerFolder / kPageName).string())));
}

TShockwaveFlashEx::~TShockwaveFlashEx() = default;

void TShockwaveFlashEx::PageFinished(bool ok) {
    WatchFocusProxy();
    // A later finish signal must not start the warm-up again, though the proxy check above still
    // runs.
    if (pageReady_ || pageFailed_) {
        return;
    }
    if (!ok) {
        PageFailed(QStringLiteral("the player page could not be opened"));
        return;
    }
    page()->runJavaScript(QStringLiteral("!!(window.brv && window.brv.ready())"),
                          [this](const QVariant& ready) {
                              if (!ready.toBool()) {
                                  PageFailed(QStringLiteral("the player files are missing"));
                                  return;
                              }
                              warmTicks_ = 0;
                              WaitWarm();
                          });
}

// Movie refuses later requests once pageFailed_ is set; a movie that was already waiting gets its
// answer here.
void TShockwaveFlashEx::PageFailed(const QString& error) {
    pageFailed_ = true;
    emit PageLoaded(false);
    if (!pendingMovie_.isEmpty()) {
        emit MovieLoaded(false, error);
    }
}

// The page compiles the player by loading an empty movie; a movie asked for meanwhile waits, so
// that it never races the warm-up. A warm-up that does not end in time does not block the player:
// the next load tries on its own and reports what fails.
void TShockwaveFlashEx::WaitWarm() {
    page()->runJavaScript(QStringLiteral("window.brv.warmed()"), [this](const QVariant& warmed) {
        if (!warmed.toBool() && ++warmTicks_ * kPollIntervalMs <= kLoadTimeoutMs) {
            QTimer::singleShot(kPollIntervalMs, this, &TShockwaveFlashEx::WaitWarm);
            return;
        }
        qCDebug(playerLog) << "player ready, warmed:" << warmed.toBool() << "after"
                           << warmTicks_ * kPollIntervalMs << "ms of polling";
        pageReady_ = true;
        emit PageLoaded(true);
        page()->runJavaScript(QStringLiteral("window.brv.setBackground(%1)").arg(BackgroundCall()));
        if (!pendingMovie_.isEmpty()) {
            StartLoad();
        }
    });
}

// A second request before the page is ready replaces the first; one made during a load starts a
// new load right away.
void TShockwaveFlashEx::Movie(const QString& fileName) {
    pendingMovie_ = fileName;
    if (pageReady_) {
        StartLoad();
    } else if (pageFailed_) {
        emit MovieLoaded(false, QStringLiteral("the player page could not be opened"));
    }
}

void TShockwaveFlashEx::StartLoad() {
    movie_ = pendingMovie_;
    pendingMovie_.clear();
    timing_ = {std::chrono::steady_clock::now(), 0};
    HandOver(BackgroundCss(), backdrop_);
}

// Starts load number loadNumber_ + 1 of movie_ in the page and watches it until it plays.
void TShockwaveFlashEx::HandOver(const QString& background, const QString& backdrop) {
    static_cast<TPlayerPage*>(page())->LastError.clear();
    loadedSize_ = {};
    loadedFrames_ = 0;
    ++loadNumber_;
    QFile file(movie_);
    if (file.size() <= bytesLimit_ && file.open(QIODevice::ReadOnly)) {
        page()->runJavaScript(QStringLiteral("window.brv.loadData(\"%1\", %2, %3, %4)")
                                  .arg(QString::fromLatin1(file.readAll().toBase64()),
                                       JsString(background), JsString(backdrop))
                                  .arg(loadNumber_));
    } else {
        // A query that changes with every load makes the player fetch the rewritten file anew.
        QUrl url = QUrl::fromLocalFile(movie_);
        url.setQuery(QStringLiteral("load=%1").arg(loadNumber_));
        page()->runJavaScript(QStringLiteral("window.brv.load(%1, %2, %3, %4)")
                                  .arg(JsString(url.toString(QUrl::FullyEncoded)),
                                       JsString(background), JsString(backdrop))
                                  .arg(loadNumber_));
    }
    pollTicks_ = 0;
    loading_ = true;
    loadReported_ = false;
    playing_ = true;
    poll_->start();
}

void TShockwaveFlashEx::Rewind() {
    if (movie_.isEmpty() || !pageReady_) {
        return;
    }
    timing_ = {std::chrono::steady_clock::now(), 0};
    static_cast<TPlayerPage*>(page())->LastError.clear();
    ++loadNumber_;
    page()->runJavaScript(QStringLiteral("window.brv.rewind(%1, %2)")
                              .arg(playing_ ? QStringLiteral("false") : QStringLiteral("true"))
                              .arg(loadNumber_));
    pollTicks_ = 0;
    loading_ = true;
    loadReported_ = false;
    poll_->start();
}

// "brv:ready <load> <width> <height> <frames>" and "brv:frame <load> <ms>"; lines of an earlier
// load are late news and ignored.
void TShockwaveFlashEx::PageLine(const QString& line) {
    const QStringList parts = line.split(u' ');
    if (parts.size() < 3 || loadNumber_ == 0 || parts.at(1).toInt() != loadNumber_) {
        return;
    }
    if (parts.at(0) == QStringLiteral("brv:ready") && parts.size() >= 5) {
        Loaded(loadNumber_, {parts.at(2).toInt(), parts.at(3).toInt()}, parts.at(4).toInt());
    } else if (parts.at(0) == QStringLiteral("brv:frame") && loading_) {
        loading_ = false;
        timing_.PlayerMs = parts.at(2).toDouble();
        emit FirstFrameDrawn();
    }
}

void TShockwaveFlashEx::Loaded(int number, QSize size, int frames) {
    if (number != loadNumber_ || loadReported_) {
        return;
    }
    loadReported_ = true;
    poll_->stop();
    loadedSize_ = size;
    loadedFrames_ = frames;
    emit MovieLoaded(true, QString());
}

// A failed load shows what the player shows, not the previous picture.
void TShockwaveFlashEx::Failed(const QString& error) {
    page()->runJavaScript(QStringLiteral("window.brv.release()"));
    poll_->stop();
    loadReported_ = true;
    loading_ = false;
    playing_ = false;
    emit MovieLoaded(false, error);
}

// The page's reports come as console lines; the poll finds what they cannot tell: errors, a
// player that gave up, a movie that does not start in time.
void TShockwaveFlashEx::PollLoad() {
    const int number = loadNumber_;
    page()->runJavaScript(QStringLiteral("window.brv.status()"), [this, number](const QVariant& v) {
        if (number != loadNumber_ || !poll_->isActive()) {
            return;  // a newer load took over, or the load was reported
        }
        const QVariantMap status = v.toMap();
        const QString consoleError = static_cast<TPlayerPage*>(page())->LastError;
        QString error = status.value(QStringLiteral("error")).toString();
        if (error.isEmpty() && !consoleError.isEmpty()) {
            error = consoleError;
        }
        if (!error.isEmpty()) {
            Failed(error);
        } else if (status.value(QStringLiteral("ready")).toInt() == 2) {
            Loaded(number,
                   QSize(status.value(QStringLiteral("width")).toInt(),
                         status.value(QStringLiteral("height")).toInt()),
                   status.value(QStringLiteral("frames")).toInt());
        } else if (++pollTicks_ * kPollIntervalMs > kLoadTimeoutMs) {
            Failed(QStringLiteral("the movie did not start in time"));
        }
    });
}

// The script tests window.brv first because this can be called before the page has finished
// loading.
void TShockwaveFlashEx::Play() {
    playing_ = true;
    page()->runJavaScript(QStringLiteral("window.brv && window.brv.play()"));
}

void TShockwaveFlashEx::Stop() {
    playing_ = false;
    page()->runJavaScript(QStringLiteral("window.brv && window.brv.stop()"));
}

void TShockwaveFlashEx::StopPlay() {
    Stop();
}

void TShockwaveFlashEx::BackgroundColor(int32_t colorWord) {
    backgroundColor_ = colorWord & 0xFFFFFF;
    if (pageReady_) {
        page()->runJavaScript(QStringLiteral("window.brv.setBackground(%1)").arg(BackgroundCall()));
    }
}

void TShockwaveFlashEx::SetBackdrop(const QString& cssBackground) {
    backdrop_ = cssBackground;
    if (pageReady_) {
        page()->runJavaScript(QStringLiteral("window.brv.setBackground(%1)").arg(BackgroundCall()));
    }
}

QString TShockwaveFlashEx::BackgroundCall() const {
    return JsString(BackgroundCss()) + QStringLiteral(", ") + JsString(backdrop_);
}

// Red sits in the lowest byte: 0x0000FF gives #ff0000.
QString TShockwaveFlashEx::BackgroundCss() const {
    const QColor color(backgroundColor_ & 0xFF, (backgroundColor_ >> 8) & 0xFF,
                       (backgroundColor_ >> 16) & 0xFF);
    return color.name();
}

void TShockwaveFlashEx::SetMovieSize(QSize movieSize) {
    movieSize_ = movieSize;
    SetDisplayZoom(zoom_);
}

void TShockwaveFlashEx::SetDisplayZoom(int item) {
    zoom_ = item >= 0 && item < kDisplayZoomCount ? item : kDefaultDisplayZoom;
    // A tiny movie can truncate to zero, 3 pixels at 25% for example, hence the floor of 1. A
    // width of 550 at 75% gives 1650 / 4 = 412.
    setFixedSize(std::max(1, MovieToControl(zoom_, movieSize_.width())),
                 std::max(1, MovieToControl(zoom_, movieSize_.height())));
}

// At 75% a control x of 100 gives 400 / 3 = 133. Values past 32767 wrap: 40000 becomes -25536.
QPoint TShockwaveFlashEx::ToMovie(QPoint widgetPos) const {
    // The message carries signed 16-bit client coordinates.
    const auto clamp16 = [](int v) { return static_cast<int32_t>(static_cast<int16_t>(v)); };
    return {ControlToMovie(zoom_, clamp16(widgetPos.x())),
            ControlToMovie(zoom_, clamp16(widgetPos.y()))};
}

bool TShockwaveFlashEx::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
        // Put off to the next turn of the event loop, because a child just added may not be fully
        // built or set as focus proxy yet.
        QTimer::singleShot(0, this, &TShockwaveFlashEx::WatchFocusProxy);
    }
    return QWebEngineView::event(event);
}

void TShockwaveFlashEx::WatchFocusProxy() {
    QWidget* proxy = focusProxy();
    if (proxy == nullptr || proxy == watchedProxy_) {
        return;
    }
    if (watchedProxy_ != nullptr) {
        watchedProxy_->removeEventFilter(this);
    }
    watchedProxy_ = proxy;
    proxy->setAcceptDrops(false);
    proxy->setMouseTracking(true);
    proxy->installEventFilter(this);
    // Clears the pointer when the proxy dies, so the next call does not touch a deleted widget.
    // The comparison spares a newer proxy that is already being watched.
    connect(proxy, &QObject::destroyed, this, [this, proxy] {
        if (watchedProxy_ == proxy) {
            watchedProxy_ = nullptr;
        }
    });
}

bool TShockwaveFlashEx::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedProxy_) {
        return FilterMouse(event);
    }
    return QWebEngineView::eventFilter(watched, event);
}

// Returns true to keep the event from the page. The signals go out before that, so listeners hear
// of locked clicks as well.
bool TShockwaveFlashEx::FilterMouse(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint moviePos = ToMovie(mouse->position().toPoint());
    const Qt::MouseButton button = mouse->button();
    bool swallow = false;
    switch (type) {
        case QEvent::MouseMove:
            emit OnMouseMove(mouse->modifiers(), moviePos);
            break;
        case QEvent::MouseButtonPress:
            if (button == Qt::LeftButton || button == Qt::RightButton) {
                pressSeen_ = true;
            }
            if (button == Qt::LeftButton) {
                emit OnMouseDown(button, mouse->modifiers(), moviePos);
                swallow = LockMouseClick;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (button == Qt::LeftButton) {
                emit OnMouseUp(button, mouse->modifiers(), moviePos);
                // A double click arrives as press, release, double click, release. The double
                // click does not set pressSeen_, so the second release sends OnMouseUp without
                // another OnClick.
                if (pressSeen_) {
                    pressSeen_ = false;
                    emit OnClick();
                }
            }
            swallow = LockMouseClick && (button == Qt::LeftButton || button == Qt::RightButton);
            break;
        default:  // double click
            swallow = LockMouseClick && button == Qt::LeftButton;
            break;
    }
    return swallow;
}

}  // namespace brv
