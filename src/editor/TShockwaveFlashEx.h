#pragma once
// TShockwaveFlashEx: the player widget. A QWebEngineView that keeps one local page open
// (ruffle/brivanta-player.html of the program folder) with one player element in it; every
// Movie() loads into that same player, so the page is never reloaded and the player's wasm is
// compiled once per widget.
//
// Use:
//   TShockwaveFlashEx player(folder.Root() / "ruffle", parent);
//   player.SetMovieSize({550, 400});        // movie pixels; the widget sizes itself by the zoom
//   player.SetDisplayZoom(0);               // "200%": widget 1100 x 800
//   player.BackgroundColor(0);              // colour word (red in the lowest byte)
//   player.SetBackdrop("#f4f6fa url(...)"); // CSS background: transparent movies show it
//   player.Movie("/path/temp.swf");         // queued until the page is ready; autoplays
//   connect(&player, &TShockwaveFlashEx::MovieLoaded, ...);   // (ok, error text)
//   connect(&player, &TShockwaveFlashEx::FirstFrameDrawn, ...);  // the new picture is up
//   player.Rewind();                        // back to the first frame
//   connect(&player, &TShockwaveFlashEx::OnMouseMove, ...);   // movie coordinates
//
// Mouse events: an event filter on the view's focusProxy() (the widget that really receives the
// input) reports them and returns false, so the movie still gets every event. Positions are in
// movie pixels: the widget position converted by the zoom's control-to-movie scale. OnMouseDown
// and OnMouseUp are raised for the left button only; OnClick follows OnMouseUp when the press was
// seen. With LockMouseClick set, left presses, releases and double clicks and right releases are
// not passed to the movie.
//
// A new movie takes the place of the previous one without a gap: the page keeps the previous
// picture on the screen until the new movie has drawn its first frame, then emits FirstFrameDrawn.
// Small movies are handed to the page as bytes, larger ones by their file's address.
#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWebEngineView>
#include <algorithm>
#include <chrono>
#include <filesystem>

class QTimer;

namespace brv {

// The times of the last load: when the widget was asked for the movie, and how long the page took
// from having the movie to its first frame drawn.
struct TLoadTiming {
    std::chrono::steady_clock::time_point HandedOver;
    double PlayerMs = 0;
};

class TShockwaveFlashEx : public QWebEngineView {
    Q_OBJECT
  public:
    // `playerFolder` holds the staged player files and brivanta-player.html.
    explicit TShockwaveFlashEx(const std::filesystem::path& playerFolder,
                               QWidget* parent = nullptr);
    ~TShockwaveFlashEx() override;

    // The loaded movie's file name; empty when none was loaded.
    QString Movie() const { return movie_; }
    // Loads a movie file into the open player and plays it. Before the page is ready the last
    // request waits and is loaded then. MovieLoaded reports the outcome of each load.
    void Movie(const QString& fileName);
    // Starts the loaded movie again from its first frame (a stopped movie stays stopped there),
    // without a gap on the screen. Nothing while no movie is loaded.
    void Rewind();
    void Play();
    void Stop();
    // The same as Stop: halts the movie where it is.
    void StopPlay();
    // Colour word: red in the lowest byte, then green, then blue. Applies at once to the page and
    // to the next load.
    void BackgroundColor(int32_t colorWord);
    int32_t BackgroundColor() const { return backgroundColor_; }
    // The page around the movie as a CSS background value (the published page's backdrop): when
    // set, movies play transparent over it and the background colour is not used; empty: the
    // background colour fills the player. Applies at once and to the next load.
    void SetBackdrop(const QString& cssBackground);
    QString Backdrop() const { return backdrop_; }
    bool Playing() const { return playing_; }

    void SetMovieSize(QSize movieSize);
    QSize MovieSize() const { return movieSize_; }
    void SetDisplayZoom(int item);
    int DisplayZoom() const { return zoom_; }
    // A position on the widget in movie pixels, by the current zoom.
    QPoint ToMovie(QPoint widgetPos) const;

    // The player is open and its code compiled: a movie loads without further wait.
    bool PageReady() const { return pageReady_; }
    // The size (movie pixels) and frame count of the last movie as the player read it, once
    // MovieLoaded reported it loaded; empty and 0 before and while a movie loads.
    QSize LoadedMovieSize() const { return loadedSize_; }
    int LoadedFrames() const { return loadedFrames_; }
    // True from a load's start until its first frame is drawn (or the load failed).
    bool Loading() const { return loading_; }
    TLoadTiming LastLoadTiming() const { return timing_; }
    // Movies up to this size (bytes) are handed to the page as bytes, larger ones by address.
    void SetBytesHandOverLimit(qint64 bytes) { bytesLimit_ = bytes; }
    bool LockMouseClick = false;

  signals:
    // The page is open and the player compiled (ok), or the player cannot play at all.
    void PageLoaded(bool ok);
    void MovieLoaded(bool ok, const QString& error);
    // The movie of the last load (or rewind) has drawn its first frame: it is on the screen.
    void FirstFrameDrawn();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint moviePos);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint moviePos);
    void OnMouseMove(Qt::KeyboardModifiers shift, QPoint moviePos);
    void OnClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void WatchFocusProxy();
    void PageFinished(bool ok);
    void PageFailed(const QString& error);
    void WaitWarm();
    void StartLoad();
    void HandOver(const QString& background, const QString& backdrop);
    void PollLoad();
    void PageLine(const QString& line);
    void Loaded(int number, QSize size, int frames);
    void Failed(const QString& error);
    bool FilterMouse(QEvent* event);
    QString BackgroundCss() const;
    QString BackgroundCall() const;

    QString movie_;
    QString pendingMovie_;
    int32_t backgroundColor_ = 0xFFFFFF;
    QString backdrop_;
    QSize movieSize_{550, 400};
    int zoom_ = 1;
    bool pageReady_ = false;
    bool pageFailed_ = false;
    bool playing_ = false;
    bool loading_ = false;
    bool loadReported_ = false;
    bool pressSeen_ = false;
    QObject* watchedProxy_ = nullptr;
    QTimer* poll_ = nullptr;
    int pollTicks_ = 0;
    int warmTicks_ = 0;
    QSize loadedSize_;
    int loadedFrames_ = 0;
    int loadNumber_ = 0;
    TLoadTiming timing_;
    qint64 bytesLimit_;
};

}  // namespace brv
