// How long the user waits for the new picture: the designer runs under a virtual display, and each
// run is timed from the user's action to the player widget's signal that the new movie's first
// frame is drawn. Two actions: F5 (the rebuild command, by its key) and a position change made
// through the window's change path (as the release of a drag does), each followed by its rebuild.
// Cases: the templates Banner1 and Navigation1, and a 200-photo album once its photos are cached.
//
//   bench_preview [--runs N] [--home DIR] [--photos DIR]
//   BRV_BENCH_BIG_PHOTOS=1 bench_preview ...   the album's photos at 640 x 480 (a movie of about
//                                              6 MB, which the page reads by its address)
//
// Prints, per case and action, the median, minimum and maximum of the whole wait and its parts:
// build (the window's rebuild up to the hand-over of the movie to the player), hand-over (from
// there until the page has the movie, plus the signal's way back) and player (from the page
// having the movie to its first frame drawn, as the page measures it). The goals: median 150 ms
// or less for the templates, 250 ms or less for the album.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/TShockwaveFlashEx.h"
#include "media/image/JpegCodec.h"
#include "project/Project.h"
#include "shell/TForm1.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kAlbumPhotos = 200;
constexpr int kFirstFrameTimeoutMs = 20000;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct TRun {
    double Total = 0, Build = 0, HandOver = 0, Player = 0;
};

// Waits for the widget's next first frame; false on a timeout.
bool WaitFirstFrame(brv::TShockwaveFlashEx& player) {
    QEventLoop loop;
    bool drawn = false;
    const auto connection =
        QObject::connect(&player, &brv::TShockwaveFlashEx::FirstFrameDrawn, &loop, [&] {
            drawn = true;
            loop.quit();
        });
    QTimer::singleShot(kFirstFrameTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return drawn;
}

// Times one action: `act` runs the user's action (the rebuild runs inside it).
bool TimeRun(brv::TForm1& window, const std::function<void()>& act, TRun& run) {
    brv::TShockwaveFlashEx& player = window.FlashPlayer();
    const Clock::time_point start = Clock::now();
    act();
    if (!WaitFirstFrame(player)) {
        return false;
    }
    const Clock::time_point drawn = Clock::now();
    const brv::TLoadTiming timing = player.LastLoadTiming();
    run.Total = Ms(drawn - start);
    run.Build = Ms(timing.HandedOver - start);
    run.Player = timing.PlayerMs;
    run.HandOver = run.Total - run.Build - run.Player;
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const std::string& name, const std::vector<TRun>& runs, double goal) {
    const auto column = [&](double TRun::*part) {
        std::vector<double> values;
        for (const TRun& run : runs) {
            values.push_back(run.*part);
        }
        return values;
    };
    const std::vector<double> totals = column(&TRun::Total);
    const double median = Median(totals);
    std::printf(
        "%-26s median %6.1f ms (min %6.1f, max %6.1f) = build %5.1f + hand-over %5.1f + player "
        "%5.1f   goal %3.0f ms: %s\n",
        name.c_str(), median, *std::min_element(totals.begin(), totals.end()),
        *std::max_element(totals.begin(), totals.end()), Median(column(&TRun::Build)),
        Median(column(&TRun::HandOver)), Median(column(&TRun::Player)), goal,
        median <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}

// A photo-like picture, different for every seed.
std::vector<uint8_t> PhotoJpeg(int seed) {
    constexpr uint32_t kWidth = 1024, kHeight = 768;
    brv::TRgbPicture picture{kWidth, kHeight, {}};
    picture.Pixels.resize(size_t{kWidth} * kHeight * 3);
    uint8_t* out = picture.Pixels.data();
    uint32_t noise = 977u * static_cast<uint32_t>(seed) + 1;
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            noise = noise * 1103515245u + 12345u;
            const uint32_t grain = noise >> 28;
            *out++ = static_cast<uint8_t>(x / 5 + static_cast<uint32_t>(seed) * 13 + grain);
            *out++ = static_cast<uint8_t>(y / 4 + grain);
            *out++ = static_cast<uint8_t>((x + y) / 9 + grain);
        }
    }
    return brv::EncodeJpeg(picture, "photo", 85);
}

std::vector<std::string> AlbumPhotos(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::string> items;
    for (int i = 0; i < kAlbumPhotos; ++i) {
        const fs::path file = folder / ("photo" + std::to_string(i) + ".jpg");
        if (!fs::exists(file)) {
            const std::vector<uint8_t> bytes = PhotoJpeg(i);
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        items.push_back(file.string());
    }
    return items;
}

// A change through the window's change path, as a drag's release makes it: the runner stands in
// for the dialog and moves the effect by one pixel, alternately right and back.
void ChangePosition(brv::TForm1& window, const char* setting, int& step) {
    window.DialogRunner = [setting, delta = (step++ % 2) ? -1 : 1](QWidget*, brv::TProject& project,
                                                                   const brv::TProgramFolder&,
                                                                   std::string_view, int) {
        project.SetNumber(setting, project.GetNumber(setting) + delta);
        return true;
    };
    window.ExecuteDialog("Tdynamictextform", 0);
}

void PressF5(brv::TForm1& window) {
    QTest::keyClick(&window, Qt::Key_F5);
}

// Build warnings come as message boxes: each is answered at once and its first line printed once.
void AnswerMessageBoxes(QObject* owner) {
    auto* watch = new QTimer(owner);
    QObject::connect(watch, &QTimer::timeout, [] {
        static QStringList seen;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        const QString text = box->text() + u' ' + box->informativeText().section(u'\n', 0, 0);
        if (!seen.contains(text)) {
            seen.append(text);
            std::printf("(a message box, answered: %s)\n", qPrintable(text));
        }
        box->accept();
    });
    watch->start(20);
}

struct TCase {
    const char* Name;
    const char* Template;
    const char* Setting;  // the position setting a drag changes
    double Goal;
    bool Album;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    const auto option = [&](const QString& name, const QString& fallback) {
        const qsizetype at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const int runs = option(QStringLiteral("--runs"), QStringLiteral("15")).toInt();
    const fs::path home =
        option(QStringLiteral("--home"), QStringLiteral(BRV_APP_DIR)).toStdString();
    const fs::path photos =
        option(QStringLiteral("--photos"),
               QString::fromStdString((fs::temp_directory_path() / "brv-bench-album").string()))
            .toStdString();

    brv::TForm1 window{brv::TProgramFolder(home)};
    window.resize(1400, 950);
    window.show();
    window.activateWindow();
    AnswerMessageBoxes(&window);
    window.RunStartup();
    if (!window.FlashPlayer().PageReady()) {
        QSignalSpy page(&window.FlashPlayer(), &brv::TShockwaveFlashEx::PageLoaded);
        page.wait(30000);
    }
    std::printf("%d runs per line; the machine's load: ", runs);
    std::fflush(stdout);
    std::system("uptime");

    const TCase cases[] = {
        {"Banner1", "banner1", "TextPosX", 150, false},
        {"Navigation1", "navigation1", "TextPosX", 150, false},
        {"Album (200 photos)", "photoalbum", "photox", 250, true},
    };
    int failures = 0;
    bool first = true;
    for (const TCase& c : cases) {
        TRun opening;
        TimeRun(
            window, [&] { window.LoadTemplate(QString::fromLatin1(c.Template)); }, opening);
        if (first) {
            std::printf("%-26s the first movie after start-up: %.1f ms (player %.1f)\n", c.Name,
                        opening.Total, opening.Player);
            first = false;
        }
        if (c.Album) {
            const std::vector<std::string> items = AlbumPhotos(photos);
            window.DialogRunner = [&items](QWidget*, brv::TProject& project,
                                           const brv::TProgramFolder&, std::string_view, int) {
                project.SetItems("photogallerygrid", items);
                if (std::getenv("BRV_BENCH_BIG_PHOTOS")) {
                    project.SetNumber("photowidth", 640);
                    project.SetNumber("photoheight", 480);
                    project.SetNumber("photoquality", 80);
                }
                return true;
            };
            QElapsedTimer cold;
            cold.start();
            window.ExecuteDialog("Tslideshowform", 0);  // the first build fills the photo cache
            WaitFirstFrame(window.FlashPlayer());
            std::printf("%-26s first build with %d photos: %lld ms, a movie of %lld bytes\n",
                        c.Name, kAlbumPhotos, static_cast<long long>(cold.elapsed()),
                        static_cast<long long>(fs::file_size(home / "temp.swf")));
        }
        int step = 0;
        const std::pair<std::string, std::function<void()>> actions[] = {
            {"F5", [&] { PressF5(window); }},
            {"drag release", [&] { ChangePosition(window, c.Setting, step); }},
        };
        for (const auto& [actionName, act] : actions) {
            std::vector<TRun> measured;
            TRun warm;
            TimeRun(window, act, warm);  // one run unmeasured: caches and the player warm up
            for (int i = 0; i < runs; ++i) {
                TRun run;
                if (!TimeRun(window, act, run)) {
                    std::printf("%s, %s: no first frame within %d ms\n", c.Name, actionName.c_str(),
                                kFirstFrameTimeoutMs);
                    ++failures;
                    break;
                }
                measured.push_back(run);
            }
            if (!measured.empty()) {
                Report(std::string(c.Name) + ", " + actionName, measured, c.Goal);
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
