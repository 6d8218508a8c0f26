// Filling a template: first the template's own markup is resolved (picture paths, the credit
// link and the player, the movie, the markers, the placeholders and the movie height), then the
// page's parts go in, in one pass, so that no part is read as a placeholder.
#include "site/PageFiller.h"

#include <charconv>
#include <filesystem>

#include "base/FileBytes.h"
#include "base/TextEncoding.h"
#include "project/Project.h"
#include "project/TextFunctions.h"
#include "site/HtmlTemplates.h"
#include "site/HtmlText.h"
#include "site/SitePage.h"
#include "site/SitePlayer.h"
#include "site/TopicMovie.h"

namespace brv {

namespace {

constexpr std::string_view kImagePath = "\"images/";
constexpr std::string_view kImageMark = "\"[image]/";
constexpr std::string_view kWorkingMovie = "temp.swf";
constexpr std::string_view kSpacer = "images/space.gif";
constexpr std::string_view kMarkers[] = {"<!Topic", "<!/Topic",       "<!Memo",
                                         "<!/Memo", "<!BottomString", "<!/BottomString"};

std::string ReadTemplate(const TProgramFolder& folder, std::string_view name) {
    const auto page = TemplatePage(folder, name);
    if (!page) {
        return {};
    }
    const std::vector<uint8_t> bytes = ReadFileBytes(*page);
    return DecodeFileText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The credit link around the template's spacer picture (its name as text when the template has
// no spacer, so that the page never refers to a missing picture), then the player.
std::string CreditAndPlayer(const TSiteContext& context, std::string_view templateName) {
    const bool hasSpacer =
        std::filesystem::is_regular_file(TemplateFolder(context.Folder, templateName) / kSpacer);
    const std::string name(kProductName);
    const std::string content = hasSpacer ? "<img src=" + std::string(kImageMark) +
                                                "space.gif\" width=\"20\" height=\"5\" "
                                                "style=\"border:0\" alt=\"" +
                                                name + "\">"
                                          : name;
    return "<a href=\"" + EscapeHtmlText(context.Product.WebAddress) + "\" class=\"credit\">" +
           content + "</a>\r\n" + std::string(PlayerScriptTags()) + "</Body>";
}

// Steps 1 to 5: the template's own markup.
std::string ResolveTemplateMarkup(const TSiteContext& context, std::string text,
                                  std::string_view templateName) {
    text = ReplaceAll(text, kImagePath, kImageMark);
    text = ReplaceAll(text, "</body>", CreditAndPlayer(context, templateName));
    text =
        ReplaceAll(text, kImageMark, "\"mc_thumb/html/" + std::string(templateName) + "/images/");
    text = ReplaceAll(text, "flash.swf", kWorkingMovie);
    for (const std::string_view marker : kMarkers) {
        text = ReplaceAll(text, marker, "<!");
    }
    return text;
}

// The template's placeholders as marks that no ordinary word spells.
std::string MarkPlaceholders(std::string text) {
    for (int k = 1; k <= kTopicCount; ++k) {
        text = ReplaceAll(text, WithNumber("Topic#", k), WithNumber("[TOpic#]", k));
    }
    for (int k = 1; k <= kTopicCount; ++k) {
        text = ReplaceAll(text, WithNumber("Memo#", k), WithNumber("[MEmo#]", k));
    }
    return text;
}

std::optional<int32_t> DecimalValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Step 11: the movie's height at the template's width, and its proportions. A width that is not a
// number, or a movie without a width, leaves the template's height as it is.
std::string FitMovieHeight(std::string text, std::string_view heightText,
                           std::string_view widthText, const TProject& project) {
    const auto width = DecimalValue(widthText);
    const int32_t movieWidth = project.GetNumber("SWFWidth");
    if (heightText.empty() || !width || movieWidth <= 0) {
        return text;
    }
    const int64_t height = int64_t{*width} * project.GetNumber("SWFHeight") / movieWidth;
    // Where the page is narrower than the movie (a phone), the movie keeps its proportions
    // instead of a band of empty page above and below it.
    const std::string ratio = std::to_string(*width) + " / " + std::to_string(height);
    return ReplaceAll(text, heightText,
                      "HEIGHT=\"" + std::to_string(height) + "\" style=\"aspect-ratio: " + ratio +
                          "; height: auto\"");
}

}  // namespace

std::string LinkRow(const TProject& project, int currentPage) {
    std::string row;
    for (int n = 1; n <= kSitePageCount; ++n) {
        const TPageButton button = PageButton(project, n);
        if (!button.HasStyle || button.ShowsMemo) {
            continue;
        }
        const std::string caption = EscapeHtmlText(button.Caption);
        const std::string target = button.WebPage ? PageFileName(n) : button.Address;
        if (!button.WebPage && !IsSafeLinkTarget(target)) {
            row += "<span>" + caption + "</span>&nbsp;";
            continue;
        }
        const std::string current = button.WebPage && n == currentPage ? " class=\"current\"" : "";
        row +=
            "<a href=\"" + EscapeHtmlText(target) + "\"" + current + ">" + caption + "</a>&nbsp;";
    }
    return "<small class=\"site-links\">" + row + "</small>";
}

std::string FillPageText(const TSiteContext& context, const TProject& project,
                         std::string_view templateName, std::string_view templateText, int page) {
    const std::string heightText =
        ExtractBetween(templateText, "<FlashReplace>", "</FlashReplace>");
    const std::string widthText = ExtractBetween(templateText, "<FlashWidth>", "</FlashWidth>");
    std::string text = ResolveTemplateMarkup(context, std::string(templateText), templateName);
    text = MarkPlaceholders(std::move(text));
    text = FitMovieHeight(std::move(text), heightText, widthText, project);

    TReplacements parts;
    parts.emplace_back("[Title]", EscapeHtmlText(PageTitle(project, page)));
    for (int k = 1; k <= kTopicCount; ++k) {
        parts.emplace_back(WithNumber("[TOpic#]", k), BuildTopicMovie(context, project, page, k));
    }
    for (int k = 1; k <= kTopicCount; ++k) {
        parts.emplace_back(WithNumber("[MEmo#]", k), HtmlMemoText(TopicMemo(project, page, k)));
    }
    parts.emplace_back("BottomString", LinkRow(project, page));
    return ReplaceInOnePass(text, parts);
}

void FillPageTemplate(const TSiteContext& context, const TProject& project,
                      std::string_view templateName, std::string_view fileName, int page) {
    const std::string templateText = ReadTemplate(context.Folder, templateName);
    std::string page_text = FillPageText(context, project, templateName, templateText, page);
    if (templateText.empty()) {
        page_text.clear();
    }
    WriteWorkingFile(
        context.Folder.WorkingFile(fileName),
        std::span(reinterpret_cast<const uint8_t*>(page_text.data()), page_text.size()));
}

}  // namespace brv
