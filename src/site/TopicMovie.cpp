// A topic movie, step by step: the title and its colours, its size, the movie, the three texts,
// the background effect after 2 x k frames, then a stop.
#include "site/TopicMovie.h"

#include <memory>
#include <optional>
#include <span>

#include "base/BrvError.h"
#include "base/TextEncoding.h"
#include "compose/CompositionSteps.h"
#include "compose/MovieImport.h"
#include "compose/animtext/LetterFonts.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "project/EffectMovie.h"
#include "project/Project.h"
#include "project/ProjectError.h"
#include "site/HtmlText.h"
#include "site/SitePage.h"
#include "site/TopicStyle.h"
#include "swf/reader/SWFFrameRect.h"

namespace brv {

namespace {

constexpr double kFramesPerSecond = 16;
constexpr int kVersion = 6;
constexpr int32_t kExtraWidth = 5;  // the movie is this much wider than the measured title
constexpr uint16_t kEffectDepth = 2500;
constexpr uint16_t kShadowDepth1 = 2600;
constexpr uint16_t kShadowDepth2 = 2601;
constexpr uint16_t kTitleDepth = 2602;
constexpr int kFramesPerTopic = 2;        // topic k waits 2 x k frames for its effect
constexpr int32_t kUnderlineHeight = 19;  // effects this low lie along the bottom as a line
constexpr int32_t kWidestEffect = 300;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kHalfTransparent = 0x80000000u;
constexpr int64_t kTwipsPerPixel = 20;
// The largest value of the frame rectangle's signed 31-bit fields.
constexpr int64_t kLargestFrameTwips = (int64_t{1} << 30) - 1;

struct TTopicLook {
    std::string Title;
    uint32_t TextColor = 0;
    uint32_t ShadowColor = 0;
    int32_t Width = 0;  // measured title, pixels
    int32_t Height = 0;
};

// The mask drops the top byte of the colour before the opacity goes there: -1 with
// kHalfTransparent gives 0x80FFFFFF.
uint32_t ColorWord(int32_t windowsColor, uint32_t alpha) {
    return (static_cast<uint32_t>(windowsColor) & 0xFFFFFFu) | alpha;
}

// Both the measurement here and AddTitleTexts use HTMLTopic1Font whatever the topic number; with
// different fonts the text box would no longer fit the title.
TTopicLook TopicLook(const TSiteContext& context, const TProject& project, int page, int topic) {
    TTopicLook look;
    look.Title = TopicTitle(project, page, topic);
    look.TextColor = ColorWord(project.GetColor("htmltopiccolor"), kOpaque);
    look.ShadowColor = ColorWord(project.GetColor("htmltopicshadowcolor"), kHalfTransparent);
    const TTextExtent size =
        MeasureTopic(context.Fonts, project.GetFont("HTMLTopic1Font"), look.Title);
    look.Width = size.Width;
    look.Height = size.Height;
    return look;
}

// The movie's frame in twips, computed in 64 bits: a long title in a large font measures more
// pixels than 32-bit twips can hold, and the frame's fields hold less still.
std::unique_ptr<TFlashMovie> CreateTopicMovie(const TTopicLook& look, int page, int topic) {
    const int64_t width = (int64_t{look.Width} + kExtraWidth) * kTwipsPerPixel;
    const int64_t height = int64_t{look.Height} * kTwipsPerPixel;
    if (width > kLargestFrameTwips || height > kLargestFrameTwips) {
        throw BrvError(TopicMovieFileName(page, topic),
                       "the title of topic " + std::to_string(topic) + " on page " +
                           std::to_string(page) + " measures " + std::to_string(look.Width) +
                           " x " + std::to_string(look.Height) +
                           " pixels, more than a movie can be wide or high");
    }
    auto movie = std::make_unique<TFlashMovie>(0, 0, static_cast<int32_t>(width),
                                               static_cast<int32_t>(height), kFramesPerSecond);
    movie->SetPixelUnits(true);
    movie->SetVersion(kVersion);
    return movie;
}

void AddTitleTexts(TFlashMovie& movie, const TSiteContext& context, const TProject& project,
                   const TTopicLook& look) {
    // No title means no font and no text, but the movie is still built and can carry its effect.
    if (look.Title.empty()) {
        return;
    }
    const TFontValue& value = project.GetFont("HTMLTopic1Font");
    TFontDescription description;
    description.Name = value.Name;
    description.Height = PointsToPixels(value.Size);
    description.Bold = value.Bold;
    description.Italic = value.Italic;
    TFlashFont* font = movie.AddFont(context.Fonts, description, false);
    font->SetLayout(true);
    const TRectI box{0, 0, look.Width + kExtraWidth, look.Height + kExtraWidth};
    TFlashText* title = movie.AddText(look.Title, look.TextColor, box, font);
    movie.PlaceObject(title, kTitleDepth);
    TFlashText* shadow = movie.AddText(look.Title, look.ShadowColor, box, font);
    movie.PlaceObject(shadow, kShadowDepth1)->SetPosition(1, 1);
    movie.PlaceObject(shadow, kShadowDepth2)->SetPosition(2, 2);
}

// The effect's movie file, or nothing (reported) when it cannot be found.
std::optional<TEffectMovieFile> EffectFile(const TSiteContext& context, const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    try {
        return ReadProgramResource(context.Folder, name);
    } catch (const AssetError& error) {
        context.Reporter.Report(error.what());
        return std::nullopt;
    }
}

struct TImportedEffect {
    TFlashSprite* Sprite = nullptr;
    TSWFFrameRect Rect;  // right and bottom serve as its width and height
};

// The effect movie could not be imported: the topic is made again without it.
struct TDamagedEffect {
    std::string Failure;
};

TImportedEffect ImportEffect(TFlashMovie& movie, std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        return {};
    }
    try {
        return {&ImportSpriteBytes(movie, bytes), ReadSWFFrameRect(bytes)};
    } catch (const BrvError& error) {
        throw TDamagedEffect{error.what()};
    }
}

void PlaceBackgroundEffect(TFlashMovie& movie, const TImportedEffect& effect,
                           const TTopicLook& look) {
    int32_t right = effect.Rect.Right;
    int32_t bottom = effect.Rect.Bottom;
    TFlashPlaceObject* place = movie.PlaceObject(effect.Sprite, kEffectDepth);
    const int32_t boxWidth = look.Width + kExtraWidth;
    const int32_t boxHeight = look.Height + kExtraWidth;
    if (bottom <= kUnderlineHeight) {
        place->SetPosition(0, boxHeight - bottom);
        return;
    }
    if (right > kWidestEffect) {
        const float scale = static_cast<float>(kWidestEffect) / static_cast<float>(right);
        place->SetScale(scale, scale);
        // In 64 bits: the effect's frame comes from its file and may be of any size.
        bottom = static_cast<int32_t>(int64_t{bottom} * kWidestEffect / right);
        right = kWidestEffect;
    }
    place->SetPosition((boxWidth - right) / 4, (boxHeight - bottom) / 2);
}

// The size is that of the measured title, without kExtraWidth. The span is shown by browsers that
// cannot run the object, and the title in it is escaped so that a character such as a less-than
// sign stays text.
std::string EmbedSnippet(int page, int topic, const TTopicLook& look) {
    const std::string file = TopicMovieFileName(page, topic);
    const std::string size = "width=\"" + std::to_string(look.Width) + "\" height=\"" +
                             std::to_string(look.Height) + "\"";
    return "<object type=\"application/x-shockwave-flash\" data=\"" + file + "\" " + size +
           " class=\"topic-movie\">\r\n"
           "<param name=\"movie\" value=\"" +
           file +
           "\"><param name=\"quality\" value=\"high\"><param name=\"wmode\" "
           "value=\"transparent\">\r\n"
           "<span class=\"topic-text\">" +
           EscapeHtmlText(look.Title) + "</span></object>";
}

}  // namespace

// PublishedText in the publisher spells this pattern out again to find the references, so a change
// here must be made there too.
std::string TopicMovieFileName(int page, int topic) {
    return "topic" + std::to_string(page) + "_" + std::to_string(topic) + ".swf";
}

TTextExtent MeasureTopic(TFontEngine& fonts, const TFontValue& font, std::string_view text) {
    TFontFace& face = fonts.Face(font.Name, font.Bold, font.Italic);
    return face.TextExtent(Utf8ToUtf16(text), PointsToPixels(font.Size));
}

namespace {

// Steps 3 to 8 with the background effect's bytes (none: the title alone).
void MakeTopicMovie(const TSiteContext& context, const TProject& project, const TTopicLook& look,
                    std::span<const uint8_t> effectBytes, int page, int topic) {
    // 3-4. The movie and the title over its two shadows.
    std::unique_ptr<TFlashMovie> movie = CreateTopicMovie(look, page, topic);
    movie->Random = [&context] { return context.Random.Next(); };
    AddTitleTexts(*movie, context, project, look);
    // 5-7. The background effect, after the topics before this one.
    const TImportedEffect effect = ImportEffect(*movie, effectBytes);
    movie->ShowFrame(kFramesPerTopic * topic);
    if (effect.Sprite != nullptr) {
        PlaceBackgroundEffect(*movie, effect, look);
    }
    // 8. Stop, close the frame and write the file.
    movie->FrameActions().Stop();
    movie->ShowFrame(1);
    WriteMovieFile(*movie, context.Folder.WorkingFile(TopicMovieFileName(page, topic)));
}

}  // namespace

std::string BuildTopicMovie(const TSiteContext& context, const TProject& project, int page,
                            int topic) {
    // 1-2. The title, its colours and its size.
    const TTopicLook look = TopicLook(context, project, page, topic);
    const std::optional<TEffectMovieFile> effect =
        EffectFile(context, BackgroundEffectName(project));
    try {
        MakeTopicMovie(context, project, look, effect ? effect->Bytes : std::vector<uint8_t>{},
                       page, topic);
    } catch (const TDamagedEffect& damaged) {
        context.Reporter.Report(effect->File.string() + ": cannot import it as the background " +
                                "effect of topic " + std::to_string(topic) + " on page " +
                                std::to_string(page) + " (" + damaged.Failure +
                                "); the topic shows without it");
        MakeTopicMovie(context, project, look, {}, page, topic);
    }
    // 9. The HTML that embeds it.
    return EmbedSnippet(page, topic, look);
}

}  // namespace brv
