// The catalogue's thumbnails as the build rendered them (mc_thumb/mc<name>.gif in the staged
// program folder): every one shows something, and no two effects of different names look alike,
// compared as luminance at 25 x 10 pixels. Numbered siblings ("line14", "line17") and the copy
// without sound share a name and may look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetTable.h"
#include "Gif.h"
#include "base/FileBytes.h"

namespace brv::gen {
namespace {

namespace fs = std::filesystem;

constexpr int kCols = 25, kRows = 10;
constexpr double kAlike = 0.9;

// The name without its number, its "_s" ending and its "(without sound)" copy mark.
std::string BaseName(std::string_view name) {
    std::string base(name);
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (const size_t at = base.find("_withoutsound"); at != std::string::npos) {
        base.erase(at);
    }
    if (base.size() > 2 && base.ends_with("_s")) {
        base.resize(base.size() - 2);
    }
    while (!base.empty() &&
           (std::isdigit(static_cast<unsigned char>(base.back())) || base.back() == '_')) {
        base.pop_back();
    }
    return base;
}

// Luminance in blocks of the picture, then centred and scaled to unit length, so that the dot
// product of two is their correlation. Empty when the picture is flat.
std::vector<double> Signature(const TPicture& picture) {
    std::vector<double> blocks(kCols * kRows, 0.0);
    const int bw = picture.Width / kCols, bh = picture.Height / kRows;
    for (int y = 0; y < kRows * bh; ++y) {
        for (int x = 0; x < kCols * bw; ++x) {
            const uint8_t* p = &picture.Rgba[static_cast<size_t>(y * picture.Width + x) * 4];
            blocks[static_cast<size_t>((y / bh) * kCols + x / bw)] +=
                0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        }
    }
    double mean = 0;
    for (double& b : blocks) {
        b /= bw * bh;
        mean += b / blocks.size();
    }
    double norm = 0;
    for (double& b : blocks) {
        b -= mean;
        norm += b * b;
    }
    // A spread of less than two grey levels is a flat picture.
    if (std::sqrt(norm / blocks.size()) < 2.0) {
        return {};
    }
    for (double& b : blocks) {
        b /= std::sqrt(norm);
    }
    return blocks;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

TEST(Thumbnails, EachShowsSomethingAndNoTwoNamesLookAlike) {
    const fs::path thumbs = fs::path(BRV_APP_DIR) / "mc_thumb";
    const TPicture none = DecodeGif(NoneThumbnail());
    struct TShot {
        const TAssetRow* Row;
        std::string Base;
        std::vector<double> Signature;
    };
    std::vector<TShot> shots;
    for (const TAssetRow& row : AssetRows()) {
        if (row.Kind != TKind::Catalogue) {
            continue;
        }
        const fs::path file = thumbs / ("mc" + std::string(row.Name) + ".gif");
        ASSERT_TRUE(fs::exists(file)) << file << " was not rendered (is the player installed?)";
        const TPicture picture = DecodeGif(ReadFileBytes(file));
        ASSERT_EQ(picture.Width, 100) << row.Name;
        ASSERT_EQ(picture.Height, 40) << row.Name;
        EXPECT_NE(picture.Rgba, none.Rgba)
            << row.Name << " shows the stand-in for a missing picture";
        shots.push_back({&row, BaseName(row.Name), Signature(picture)});
        EXPECT_FALSE(shots.back().Signature.empty()) << row.Name << " is blank";
    }
    double highest = -1;
    std::string highestPair;
    for (size_t i = 0; i < shots.size(); ++i) {
        for (size_t j = i + 1; j < shots.size(); ++j) {
            if (shots[i].Base == shots[j].Base || shots[i].Signature.empty() ||
                shots[j].Signature.empty()) {
                continue;
            }
            const double r = Correlation(shots[i].Signature, shots[j].Signature);
            const std::string pair = std::string(shots[i].Row->Name) + " and " + shots[j].Row->Name;
            EXPECT_LT(r, kAlike) << pair << " look alike (" << r << ")";
            if (r > highest) {
                highest = r;
                highestPair = pair;
            }
        }
    }
    std::printf("thumbnails: %zu compared; the most alike are %s (%.3f)\n", shots.size(),
                highestPair.c_str(), highest);
    RecordProperty("most_alike", highestPair + " " + std::to_string(highest));
}

TEST(Thumbnails, BaseNamesJoinNumberedSiblingsOnly) {
    EXPECT_EQ(BaseName("line14"), "line");
    EXPECT_EQ(BaseName("line_097"), "line");
    EXPECT_EQ(BaseName("panel12_s"), "panel");
    EXPECT_EQ(BaseName("Girl5"), "girl");
    EXPECT_EQ(BaseName("fire_withoutsound"), "fire");
    EXPECT_EQ(BaseName("Girl_support"), "girl_support");
    EXPECT_EQ(BaseName("bg_sunset"), "bg_sunset");
}

}  // namespace
}  // namespace brv::gen
