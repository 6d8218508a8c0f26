// Thumbnails and icon strips: what to shoot, the cache, and the one render batch for the misses.
#include "ThumbSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "AssetTable.h"
#include "Families.h"
#include "Gif.h"
#include "Look.h"
#include "PlayerClient.h"
#include "base/FileBytes.h"
#include "project/DatFile.h"

namespace fs = std::filesystem;

namespace brv::gen {
namespace {

// Changing how pictures are taken changes every key, so old pictures are not reused.
constexpr const char* kShotVersion = "shot-8";
constexpr int kOversample = 2;
// The thumbnail moment: this far into the movie's loop the effect shows what it does.
constexpr double kMomentOfLoop = 0.45;
constexpr double kPointerZoom = 2.5;

struct TShot {
    const TAssetRow* Row = nullptr;  // nullptr: the "None" cell
    int Width = 0, Height = 0;
};

struct TOutput {
    fs::path File;  // relative to the program folder
    std::vector<TShot> Cells;
};

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The playable SWF of a row as shipped (a .dat is inflated). A drawing centred on the movie's
// origin would show only its lower right quarter in its frame: its picture is of copies of it
// scattered across a frame of the cell's shape. A banner drawn over the texts shows its motif at
// its right end only: its picture has the motif in the middle of the cut.
std::vector<uint8_t> MovieBytes(const fs::path& app, const TAssetRow& row) {
    if (HasPictureMovie(row)) {
        return BuildMovie(row, TMovieUse::Picture);
    }
    const fs::path file = app / ShippedPath(row);
    return row.Ship == TShip::Dat ? LoadDatFile(file) : ReadFileBytes(file);
}

double MomentMs(const TAssetRow& row) {
    const TFamilyInfo& info = FamilyInfo(row.Family);
    return 1000.0 * std::max(info.Frames * kMomentOfLoop, 2.0) / info.Fps;
}

// Pointer effects show themselves while they follow the pointer: it sweeps along an arc into
// the middle of the player (`width` x `height` pixels), where the picture is cut out, and is
// parked there a moment, so that the trail is seen closing on it.
std::vector<player::MouseAction> Gesture(const TAssetRow& row, int width, int height) {
    if (row.Family != TFamily::Follower) {
        return {};
    }
    using player::MouseAction;
    std::vector<MouseAction> gesture = {MouseAction::MoveTo(width / 4, height * 3 / 4),
                                        MouseAction::Wait(200)};
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, a = t * std::numbers::pi / 2;
        gesture.push_back(MouseAction::MoveTo(
            static_cast<int>(width / 4 + width / 4 * std::sin(a)),
            static_cast<int>(height * 3 / 4 - height / 4 * (1 - std::cos(a)) * 1.0)));
        gesture.push_back(MouseAction::Wait(50));
    }
    gesture.push_back(MouseAction::Wait(100));
    return gesture;
}

// Families whose picture is the whole movie, a frame, and scattered effects, whose picture is
// made in the cell's shape: fitted into the cell, never cut.
bool ShowsWhole(const TAssetRow& row) {
    return row.Family == TFamily::Border || row.Origin == TOrigin::Centre;
}

// People are tall figures in a wide cell: fitted whole they are a sliver. They are shown this
// much larger than fitted, from the head down, in their setting's middle.
constexpr double kFigureZoom = 1.7;

// The player's size for a cell: the movie's own shape, just covering the cell (its middle is
// cut out afterwards), or fitted into the cell when it shows a whole figure. A banner much wider
// than the cell is covered too: fitted, it would be a thin strip between two white bands, and
// every banner's picture would be those bands.
std::pair<int, int> PlayerSize(const TAssetRow& row, int cellW, int cellH) {
    const double movie = static_cast<double>(row.Width) / row.Height,
                 cell = static_cast<double>(cellW) / cellH;
    if (ShowsWhole(row)) {
        return {cellW, cellH};
    }
    if (row.Family == TFamily::People) {
        return {static_cast<int>(std::lround(cellH * movie * kFigureZoom)),
                static_cast<int>(std::lround(cellH * kFigureZoom))};
    }
    // Pointer effects are small items on a large stage: the picture is the middle of the movie,
    // around where the pointer came to rest, enlarged.
    const double zoom = row.Family == TFamily::Follower ? kPointerZoom : 1.0;
    if (movie > cell) {
        return {static_cast<int>(std::lround(cellH * movie * zoom)),
                static_cast<int>(std::lround(cellH * zoom))};
    }
    return {static_cast<int>(std::lround(cellW * zoom)),
            static_cast<int>(std::lround(cellW / movie * zoom))};
}

// Where a covered picture is cut out, from the top (0) to the bottom (1): the middle, except for
// flames, which burn at the bottom of their movie.
double Focus(const TAssetRow& row) {
    return row.Family == TFamily::Flames ? 0.8 : row.Family == TFamily::People ? 0.12 : 0.5;
}

// Averages oversampled pixels down to the cell, cut out of the rendered picture at `focus`. A
// picture narrower than the cell sits in its middle, its left and right edges drawn out to the
// cell's sides (a setting's sky, street or sand goes on).
TPicture Downsample(const player::RenderedImage& image, int width, int height, double focus) {
    TPicture out{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4))};
    constexpr int fx = kOversample, fy = kOversample;
    const int left = (image.width - width * fx) / 2,
              top = std::max(static_cast<int>((image.height - height * fy) * focus), 0);
    // The outermost pixels are smoothed against the page: the edge is taken a little inside.
    const int inset = left < 0 ? 3 : 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0}, n = 0;
            for (int dy = 0; dy < fy; ++dy) {
                for (int dx = 0; dx < fx; ++dx) {
                    const int sx = std::clamp(left + x * fx + dx, inset, image.width - 1 - inset),
                              sy = std::min(top + y * fy + dy, image.height - 1);
                    const uint8_t* p =
                        &image.rgba[static_cast<size_t>((sy * image.width + sx) * 4)];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
                    ++n;
                }
            }
            for (int c = 0; c < 4; ++c) {
                out.Rgba[static_cast<size_t>((y * width + x) * 4 + c)] =
                    static_cast<uint8_t>(sum[c] / n);
            }
        }
    }
    return out;
}

// The cell's picture as raw RGBA pixels, from the first cache folder that has it; the folders
// before that one get a copy.
std::optional<TPicture> LoadCached(const std::vector<fs::path>& caches, const std::string& name,
                                   int width, int height) {
    for (size_t i = 0; i < caches.size(); ++i) {
        std::vector<uint8_t> bytes = ReadBytes(caches[i] / name);
        if (bytes.size() == static_cast<size_t>(width * height * 4)) {
            for (size_t k = 0; k < i; ++k) {
                WriteWorkingFile(caches[k] / name, bytes);
            }
            return TPicture{width, height, std::move(bytes)};
        }
    }
    return std::nullopt;
}

void Paste(TPicture& strip, const TPicture& cell, int x) {
    for (int y = 0; y < cell.Height; ++y) {
        std::copy_n(&cell.Rgba[static_cast<size_t>(y * cell.Width * 4)], cell.Width * 4,
                    &strip.Rgba[static_cast<size_t>((y * strip.Width + x) * 4)]);
    }
}

const TAssetRow* Row(const char* name) {
    const TAssetRow* row = FindAssetRow(name);
    if (row == nullptr) {
        throw std::runtime_error(std::string("icon strip names a movie that is not generated: ") +
                                 name);
    }
    return row;
}

// A strip: "None" first, then one cell per movie of the list, in list order.
TOutput Strip(const char* file, int cellW, int cellH, std::initializer_list<const char*> names,
              int extraNone = 0) {
    TOutput out{fs::path("mc_thumb") / file, {TShot{nullptr, cellW, cellH}}};
    for (int i = 0; i < extraNone; ++i) {
        out.Cells.push_back({nullptr, cellW, cellH});
    }
    for (const char* name : names) {
        out.Cells.push_back({Row(name), cellW, cellH});
    }
    return out;
}

std::vector<TOutput> Outputs() {
    std::vector<TOutput> outputs;
    for (const TAssetRow& row : AssetRows()) {
        if (row.Kind == TKind::Catalogue) {
            outputs.push_back({fs::path("mc_thumb") / ("mc" + std::string(row.Name) + ".gif"),
                               {TShot{&row, 100, 40}}});
        }
    }
    outputs.push_back(Strip("bssoundimage.gif", 100, 55,
                            {"sound_control1", "sound_control2", "sound_control3", "sound_control4",
                             "sound_control5", "sound_control6", "sound_control7"}));
    outputs.push_back(
        Strip("Percentloaderimage.gif", 100, 55,
              {"now_loading1", "now_loading2", "now_loading3", "now_loading4", "now_loading5",
               "now_loading6", "now_loading7", "now_loading8", "now_loading9", "now_loading10"}));
    // "Color Border" and "Random Color Border" are drawn by the program: plain cells for them.
    outputs.push_back(Strip("slideshowimage.gif", 60, 50,
                            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, 2));
    outputs.push_back(
        Strip("Mouseasimages.gif", 100, 55,
              {"bubbles2",  "firebrand",  "zentrova15", "zentrova2", "zentrova20", "zentrova26",
               "zentrova9", "mouseheart", "light",      "search_2",  "spider",     "mouseas1",
               "mouseas2",  "mouseas3",   "mouseas4",   "mouseas5",  "mouseas6",   "mouseas7",
               "mouseas8",  "mouseas9",   "mouseas10",  "mouseas11", "mouseas12",  "mouseas13",
               "mouseas14", "mouseas15",  "mouseas16",  "mouseas17", "mouseas18",  "mouseas19",
               "pushaway",  "boxboun"}));
    return outputs;
}

void StoreIfChanged(const fs::path& file, const std::vector<uint8_t>& bytes) {
    if (fs::exists(file) && ReadBytes(file) == bytes) {
        return;
    }
    fs::create_directories(file.parent_path());
    WriteWorkingFile(file, bytes);
}

}  // namespace

TThumbStats MakeThumbnails(const TThumbOptions& options) {
    for (const fs::path& cache : options.CacheDirs) {
        fs::create_directories(cache);
    }
    const fs::path scratch = options.CacheDirs.back() / "movies";
    fs::create_directories(scratch);
    std::vector<TOutput> outputs = Outputs();

    // 1. every cell's key, from its movie's bytes; cells not in the cache become render jobs
    struct TCell {
        std::string CacheName;
        std::optional<TPicture> Picture;
    };
    std::vector<std::vector<TCell>> cells(outputs.size());
    std::vector<player::RenderJob> jobs;
    std::vector<std::pair<size_t, size_t>> jobCells;
    TThumbStats stats;
    for (size_t o = 0; o < outputs.size(); ++o) {
        for (size_t c = 0; c < outputs[o].Cells.size(); ++c) {
            const TShot& shot = outputs[o].Cells[c];
            TCell cell;
            ++stats.Pictures;
            if (shot.Row == nullptr) {
                cell.Picture = NonePicture(shot.Width, shot.Height);
                cells[o].push_back(std::move(cell));
                continue;
            }
            const std::vector<uint8_t> movie = MovieBytes(options.AppDir, *shot.Row);
            // The key: the movie, and how it is taken (cell and player size).
            const auto [w, h] =
                PlayerSize(*shot.Row, shot.Width * kOversample, shot.Height * kOversample);
            std::string key(movie.begin(), movie.end());
            key += kShotVersion + std::to_string(shot.Width) + "x" + std::to_string(shot.Height);
            // The player's size and the cut are the framing: a change of either is a new shot.
            key += "/player " + std::to_string(w) + "x" + std::to_string(h) + " at " +
                   std::to_string(Focus(*shot.Row));
            const std::string name = Hex(NameSeed(key)) + Hex(NameSeed(key + "/2"));
            cell.CacheName = name + ".rgba";
            cell.Picture = LoadCached(options.CacheDirs, cell.CacheName, shot.Width, shot.Height);
            if (cell.Picture) {
                ++stats.Cached;
            } else {
                const fs::path file = scratch / (name + ".swf");
                StoreIfChanged(file, movie);
                player::RenderJob job;
                job.movie = file;
                job.width = w;
                job.height = h;
                job.atMs = MomentMs(*shot.Row);
                job.mouse = Gesture(*shot.Row, w, h);
                if (!options.PngDir.empty() && outputs[o].Cells.size() == 1) {
                    job.png = options.PngDir / (std::string(shot.Row->Name) + ".png");
                }
                jobs.push_back(std::move(job));
                jobCells.emplace_back(o, c);
            }
            cells[o].push_back(std::move(cell));
        }
    }

    // 2. one browser renders every miss; without a player the misses stay without a picture
    if (!jobs.empty()) {
        if (!options.PngDir.empty()) {
            fs::create_directories(options.PngDir);
        }
        std::vector<player::RenderResult> results;
        try {
            results = player::RenderMovies(jobs);
        } catch (const player::PlayerHarnessError& error) {
            stats.PlayerMissing = error.what();
            stats.Missing = jobs.size();
        }
        for (size_t j = 0; j < results.size(); ++j) {
            const auto [o, c] = jobCells[j];
            const TShot& shot = outputs[o].Cells[c];
            if (!results[j].ok) {
                std::fprintf(stderr, "brv-assetthumbs: %s does not play: %s\n", shot.Row->Name,
                             results[j].error.c_str());
                ++stats.Failed;
                cells[o][c].Picture = NonePicture(shot.Width, shot.Height);
                continue;
            }
            TPicture picture =
                Downsample(results[j].image, shot.Width, shot.Height, Focus(*shot.Row));
            for (const fs::path& cache : options.CacheDirs) {
                StoreIfChanged(cache / cells[o][c].CacheName, picture.Rgba);
            }
            cells[o][c].Picture = std::move(picture);
            ++stats.Rendered;
        }
    }

    // 3. the GIF files of every picture whose cells are all there
    for (size_t o = 0; o < outputs.size(); ++o) {
        if (!std::all_of(cells[o].begin(), cells[o].end(),
                         [](const TCell& cell) { return cell.Picture.has_value(); })) {
            continue;
        }
        const TShot& first = outputs[o].Cells.front();
        TPicture strip{first.Width * static_cast<int>(outputs[o].Cells.size()), first.Height, {}};
        strip.Rgba.resize(static_cast<size_t>(strip.Width * strip.Height * 4));
        for (size_t c = 0; c < cells[o].size(); ++c) {
            Paste(strip, *cells[o][c].Picture, static_cast<int>(c) * first.Width);
        }
        StoreIfChanged(options.AppDir / outputs[o].File, EncodeGif(strip));
    }
    return stats;
}

}  // namespace brv::gen
