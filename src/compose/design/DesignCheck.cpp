/*
 * Turns a project's settings and the box sizes held in the build state into plain facts, a list of
 * text boxes and a list of boxes that may cover them, and judges those facts and pixel pictures
 * against design rules. DesignFactsOf gathers the facts and needs the bounds in the state filled
 * first, since a text whose row has no width is left out. The placement check works from the facts
 * alone, while the contrast and visibility checks also read the pixels under each text box. The
 * remaining functions measure whole pictures. Each check returns sentences, and an empty list
 * means that nothing broke its rule.
 */
#include "compose/design/DesignCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>

#include "compose/BuildState.h"
#include "compose/DepthPlan.h"
#include "compose/animtext/BannerRestart.h"
#include "compose/animtext/LetterFonts.h"
#include "compose/design/TextContrast.h"
#include "project/Project.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {
namespace {

// The texts' depths in the movie: memos, static texts, the animated text on top.
constexpr int32_t kMemoDepth = 997, kStaticTextDepth = 998, kTopTextDepth = 1000;

// A dialog's colour (red in the lowest byte) as 0xRRGGBB.
uint32_t RgbOf(int32_t windowsColour) {
    // Swaps the lowest and third bytes and keeps the middle one, so 0x804020 becomes 0x204080. The
    // masks drop the top byte.
    const auto c = static_cast<uint32_t>(windowsColour);
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// Spaces and line breaks alone count as no text, as does an empty string, but a tab counts as
// text.
bool HasText(const std::string& text) {
    return text.find_first_not_of(" \r\n") != std::string::npos;
}

// The corner comes from the two named project settings and the size from the build's bounds, so
// the box is only as current as both.
TDesignBox BoxAt(const TProject& project, std::string_view x, std::string_view y,
                 const TEffectBox& size) {
    return {project.GetNumber(x), project.GetNumber(y), size.Width, size.Height};
}

void AddAnimatedText(const TProject& project, const TBuildState& state, TDesignFacts& facts) {
    const TEffectBox& size = state.Bounds[TEffectRow::AnimatedText];
    if (!HasText(project.GetMemo("InputText")) || size.Width <= 0) {
        return;
    }
    // The font size is converted to pixels here because the contrast check compares it with a
    // limit in pixels.
    facts.Texts.push_back({"Animated Text", BoxAt(project, "TextPosX", "TextPosY", size),
                           RgbOf(project.GetColor("FontFrontSolidColor")),
                           PointsToPixels(project.GetFont("BFont").Size), kTopTextDepth});
}

// All five texts share the font of the first, so its size is read once, while the wording,
// position and colour are read for each text.
void AddStaticTexts(const TProject& project, const TBuildState& state, TDesignFacts& facts) {
    const int32_t pixels = PointsToPixels(project.GetFont("Description1Font").Size);
    for (int n = 1; n <= 5; ++n) {
        const std::string line = "Description" + std::to_string(n);
        // The row is found by counting on from StaticText1, so the five rows must stay consecutive
        // in the enum; text 3 reads StaticText1 + 2.
        const TEffectBox& size =
            state
                .Bounds[static_cast<TEffectRow>(static_cast<int>(TEffectRow::StaticText1) + n - 1)];
        if (!HasText(project.GetText(line + "edit")) || size.Width <= 0) {
            continue;
        }
        facts.Texts.push_back({"Static Text" + std::to_string(n),
                               BoxAt(project, line + "PosX", line + "PosY", size),
                               RgbOf(project.GetColor(line + "color")), pixels, kStaticTextDepth});
    }
}

void AddMemos(const TProject& project, const TBuildState& state, TDesignFacts& facts) {
    const int32_t pixels = PointsToPixels(project.GetFont("staticmemofont").Size);
    for (int n = 1; n <= 5; ++n) {
        const std::string k = std::to_string(n);
        // Relies on the StaticMemo rows being consecutive, in the same way as the static texts.
        const TEffectBox& size =
            state
                .Bounds[static_cast<TEffectRow>(static_cast<int>(TEffectRow::StaticMemo1) + n - 1)];
        if (!HasText(project.GetMemo("staticmemoedit" + k)) || size.Width <= 0) {
            continue;
        }
        facts.Texts.push_back(
            {"Static Memo" + k, BoxAt(project, "staticmemoposx" + k, "staticmemoposy" + k, size),
             RgbOf(project.GetColor("staticmemofontcolor" + k)), pixels, kMemoDepth});
    }
}

// The movie-clip slots whose clip stands in a box of its own (the others follow the text).
void AddMovieClips(const TProject& project, const TBuildState& state, TDesignFacts& facts) {
    // The first slot's settings carry no number, so slot 1 reads PageEffectID and slot 2 reads
    // PageEffectID2.
    constexpr std::string_view kSuffix[] = {"", "2", "3"};
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string s(kSuffix[slot - 1]);
        const TEffectEntry* entry =
            FindEffect(slot, project.GetIndex(std::string("PageEffectID") + s));
        if (entry != nullptr && slot == 1 && entry->Placement.Kind == EEffectPlacement::Banner) {
            // Stretched over the whole movie, placed again with every line of the text.
            const int32_t depth = BannerRestartDepth(project.GetIndex("PageEffectID"));
            // Without a positive restart depth the banner counts as lying at 500, below every
            // text. The last field is set only above the topmost text depth, and it exempts the
            // banner from the covering check. A banner at 999 would therefore still be reported
            // over a static text at 998.
            const int32_t at = depth > 0 ? depth : 500;
            facts.Covers.push_back(
                {"[MC1]", {0, 0, facts.StageWidth, facts.StageHeight}, at, at > kTopTextDepth});
            continue;
        }
        if (entry == nullptr || (entry->Placement.Kind != EEffectPlacement::Single &&
                                 entry->Placement.Kind != EEffectPlacement::Trail)) {
            continue;
        }
        const TEffectBox& size = state.Bounds[static_cast<TEffectRow>(
            static_cast<int>(TEffectRow::MovieClip1) + slot - 1)];
        // With equal depth bases a lower slot lies higher: slot 1 gets base + 5, slot 2 base + 4
        // and slot 3 base + 3.
        facts.Covers.push_back(
            {"[MC" + std::to_string(slot) + "]",
             BoxAt(project, "PageBackGroundPosX" + s, "PageBackGroundPosY" + s, size),
             entry->Placement.DepthBase + 6 - slot});
    }
}

void AddCovers(const TProject& project, const TBuildState& state, TDesignFacts& facts) {
    const TDepthPlan depths = MakeDepthPlan(project);
    const auto add = [&](const char* name, TEffectRow row, std::string_view x, std::string_view y,
                         int32_t depth) {
        const TEffectBox& size = state.Bounds[row];
        // An element without both a width and a height in the bounds covers nothing and is not
        // listed.
        if (size.Width > 0 && size.Height > 0) {
            facts.Covers.push_back({name, BoxAt(project, x, y, size), depth});
        }
    };
    add("Button", TEffectRow::Button, "buttonx1", "buttony1", depths.ButtonGroupEntrance);
    add("Static Image", TEffectRow::StaticImage, "staticimagex", "staticimagey",
        depths.StaticImage);
    // The thumbnails are considered only along with a filled gallery, and they share the slideshow
    // holder's depth.
    if (!project.GetItems("photogallerygrid").empty()) {
        add("SlideShow", TEffectRow::SlideShow, "photox", "photoy", depths.SlideshowHolder);
        if (project.GetBool("thumbenabled")) {
            add("Album Thumb", TEffectRow::AlbumThumb, "galleryx", "galleryy",
                depths.SlideshowHolder);
        }
    }
    AddMovieClips(project, state, facts);
}

// Pixels are stored row by row with four bytes each, so in a picture 10 wide the pixel (3, 2)
// starts at byte 92. There is no range check here; callers must keep x and y inside the picture.
const uint8_t* PixelAt(const TDesignPicture& picture, int32_t x, int32_t y) {
    return &picture.Rgba[static_cast<size_t>((y * picture.Width + x) * 4)];
}

}  // namespace

// The comparisons are strict, so boxes that merely touch do not intersect: one from 0 to 10 and
// one starting at 10 stay apart.
bool TDesignBox::Intersects(const TDesignBox& o) const {
    return X < o.X + o.Width && o.X < X + Width && Y < o.Y + o.Height && o.Y < Y + Height;
}

TDesignFacts DesignFactsOf(const TProject& project, const TBuildState& state) {
    TDesignFacts facts;
    // The stage size must be set before the covers are added, because a banner clip takes it as
    // its box.
    facts.StageWidth = project.GetNumber("SWFWidth");
    facts.StageHeight = project.GetNumber("SWFHeight");
    AddAnimatedText(project, state, facts);
    AddStaticTexts(project, state, facts);
    AddMemos(project, state, facts);
    AddCovers(project, state, facts);
    return facts;
}

std::vector<std::string> CheckTextPlacement(const TDesignFacts& facts, const TDesignRules& rules) {
    std::vector<std::string> findings;
    const int32_t m = facts.StageHeight <= 60 ? rules.ShortBannerMargin : rules.Margin;
    for (const TDesignText& text : facts.Texts) {
        const TDesignBox& b = text.Box;
        // A text exactly on the margin passes. With a margin of 4 on a stage 468 wide, a box may
        // end at 464, and one at X 10 with width 455 ends at 465 and is reported.
        if (b.X < m || b.Y < m || b.X + b.Width > facts.StageWidth - m ||
            b.Y + b.Height > facts.StageHeight - m) {
            findings.push_back(text.Name + " at (" + std::to_string(b.X) + ", " +
                               std::to_string(b.Y) + ") " + std::to_string(b.Width) + " x " +
                               std::to_string(b.Height) + " is less than " + std::to_string(m) +
                               " pixels inside the " + std::to_string(facts.StageWidth) + " x " +
                               std::to_string(facts.StageHeight) + " stage");
        }
        for (const TDesignCover& cover : facts.Covers) {
            // A cover counts only when it lies strictly above the text, so one at depth 998 can
            // cover a memo at 997 but not a static text at 998. Every covering pair gives its own
            // finding.
            if (!cover.OverTexts && cover.Depth > text.Depth && cover.Box.Intersects(b)) {
                findings.push_back(cover.Name + " covers " + text.Name);
            }
        }
    }
    return findings;
}

double TextContrastInBox(const TDesignPicture& behind, const TDesignBox& box, uint32_t rgb,
                         double slack) {
    const double text = RelativeLuminance(rgb);
    std::vector<double> ratios;
    // Clips the box to the picture, which keeps the pixel reads in range when a text hangs over an
    // edge.
    const int32_t x0 = std::max(box.X, 0), y0 = std::max(box.Y, 0),
                  x1 = std::min(box.X + box.Width, behind.Width),
                  y1 = std::min(box.Y + box.Height, behind.Height);
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const uint8_t* p = PixelAt(behind, x, y);
            ratios.push_back(ContrastRatio(text, RelativeLuminance(p[0], p[1], p[2])));
        }
    }
    // A box wholly outside the picture gives 0, lower than any real contrast ratio, so it fails
    // any positive requirement.
    if (ratios.empty()) {
        return 0;
    }
    // Skips the worst share of pixels so that a few stray ones don't decide the result. With 1000
    // pixels and a slack of 0.02, k is 20 and the 21st lowest ratio is returned. The slack must be
    // at least 0 and below 1, or k falls outside the list.
    const auto k = static_cast<size_t>(std::floor(slack * static_cast<double>(ratios.size())));
    // Only the element at k has to be in its sorted place, so a partial ordering is enough and
    // saves a full sort.
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(k), ratios.end());
    return ratios[k];
}

std::vector<std::string> CheckTextContrast(const TDesignFacts& facts, const TDesignPicture& behind,
                                           const TDesignRules& rules) {
    std::vector<std::string> findings;
    for (const TDesignText& text : facts.Texts) {
        const double needed = text.PixelSize >= rules.LargeTextPixels ? rules.LargeTextContrast
                                                                      : rules.SmallTextContrast;
        const double ratio = TextContrastInBox(behind, text.Box, text.Rgb, rules.ContrastSlack);
        if (ratio < needed) {
            // What white and near-black letters would reach there, for whoever fixes it.
            const double light = TextContrastInBox(behind, text.Box, 0xFFFFFF, rules.ContrastSlack),
                         dark = TextContrastInBox(behind, text.Box, 0x15181E, rules.ContrastSlack);
            char line[200];
            // The output is cut to the buffer's size, so a very long text name shortens the
            // message instead of overrunning it.
            std::snprintf(line, sizeof line,
                          "%s: contrast %.2f:1 against what lies behind it, %.1f:1 needed "
                          "(#FFFFFF reaches %.2f:1, #15181E %.2f:1)",
                          text.Name.c_str(), ratio, needed, light, dark);
            findings.emplace_back(line);
        }
    }
    return findings;
}

double ChangedShareInBox(const TDesignPicture& picture, const TDesignPicture& behind,
                         const TDesignBox& box, int32_t step) {
    // Both pictures are read at the same coordinates, so the box is clipped to the smaller of the
    // two in each direction.
    const int32_t x0 = std::max(box.X, 0), y0 = std::max(box.Y, 0),
                  x1 = std::min({box.X + box.Width, picture.Width, behind.Width}),
                  y1 = std::min({box.Y + box.Height, picture.Height, behind.Height});
    if (x1 <= x0 || y1 <= y0) {
        return 0;
    }
    size_t changed = 0;
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const uint8_t *a = PixelAt(picture, x, y), *b = PixelAt(behind, x, y);
            // Adds 1 when at least one colour channel differs by the step or more, however alike
            // the others are; alpha is ignored. With a step of 24, red going from 100 to 130 is
            // enough.
            changed += std::abs(a[0] - b[0]) >= step || std::abs(a[1] - b[1]) >= step ||
                       std::abs(a[2] - b[2]) >= step;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

std::vector<std::string> CheckTextSeen(const TDesignFacts& facts, const TDesignPicture& picture,
                                       const TDesignPicture& behind, const TDesignRules& rules) {
    std::vector<std::string> findings;
    for (const TDesignText& text : facts.Texts) {
        const double share = ChangedShareInBox(picture, behind, text.Box, rules.SeenColourStep);
        // A text box with no area inside the pictures has a share of 0 and so is reported as not
        // seen under any positive limit.
        if (share < rules.SeenShare) {
            char line[200];
            std::snprintf(line, sizeof line,
                          "%s is not seen: %.1f%% of its box differs from what lies behind it, "
                          "%.0f%% needed",
                          text.Name.c_str(), share * 100, rules.SeenShare * 100);
            findings.emplace_back(line);
        }
    }
    return findings;
}

double FlatColourShare(const TDesignPicture& picture) {
    std::map<uint32_t, size_t> counts;
    const size_t pixels = static_cast<size_t>(picture.Width) * picture.Height;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = &picture.Rgba[i * 4];
        // Keeps the top five bits of each channel, so nearly equal shades are counted as one
        // colour: 248 to 255 share a step, while 7 and 8 fall into different ones. The three
        // values sit side by side in a 15-bit key.
        ++counts[static_cast<uint32_t>(p[0] >> 3) << 10 | static_cast<uint32_t>(p[1] >> 3) << 5 |
                 static_cast<uint32_t>(p[2] >> 3)];
    }
    size_t most = 0;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, count);
    }
    // A picture without pixels counts as entirely flat, which also avoids dividing by zero.
    return pixels == 0 ? 1.0 : static_cast<double>(most) / static_cast<double>(pixels);
}

std::vector<std::string> CheckFlatColour(const TDesignPicture& picture, const TDesignRules& rules) {
    const double share = FlatColourShare(picture);
    if (share <= rules.FlatColourShare) {
        return {};
    }
    return {"one flat colour covers " + std::to_string(static_cast<int>(std::lround(share * 100))) +
            "% of the stage"};
}

std::vector<double> LuminanceThumbnail(const TDesignPicture& picture, int32_t columns,
                                       int32_t rows) {
    std::vector<double> sums(static_cast<size_t>(columns * rows), 0.0);
    std::vector<int> counts(sums.size(), 0);
    for (int32_t y = 0; y < picture.Height; ++y) {
        for (int32_t x = 0; x < picture.Width; ++x) {
            const uint8_t* p = PixelAt(picture, x, y);
            // Multiplying before dividing spreads the pixels over the whole grid. With 8 columns
            // and a width of 100, x = 99 gives 792 / 100 = 7, the last column, and no x inside the
            // picture can reach 8.
            const size_t cell = static_cast<size_t>((y * rows / picture.Height) * columns +
                                                    x * columns / picture.Width);
            sums[cell] += RelativeLuminance(p[0], p[1], p[2]);
            ++counts[cell];
        }
    }
    for (size_t i = 0; i < sums.size(); ++i) {
        // A cell can stay empty when the picture has fewer pixels than the grid has cells in a
        // direction; it then gets 0 instead of a division by zero.
        sums[i] = counts[i] ? sums[i] / counts[i] : 0.0;
    }
    return sums;
}

double PictureCorrelation(std::span<const double> a, std::span<const double> b) {
    // Only the length that both lists share is compared; extra values at the end of the longer one
    // are ignored.
    const size_t n = std::min(a.size(), b.size());
    if (n == 0) {
        return 0;
    }
    const double ma = std::accumulate(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), 0.0) /
                      n,
                 mb = std::accumulate(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n), 0.0) /
                      n;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    // A list with practically no variation has no defined correlation, so the result is 0, even
    // for two identical flat pictures.
    if (saa <= 1e-12 || sbb <= 1e-12) {
        return 0;
    }
    // The result runs from -1 to 1 and ignores overall brightness and scale: 1, 2, 3 against 10,
    // 20, 30 gives 20 / sqrt(2 * 200) = 1.
    return sab / std::sqrt(saa * sbb);
}

}  // namespace brv
