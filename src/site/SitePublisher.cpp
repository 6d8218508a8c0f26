// Publishing, step by step: choose the pages, read them, copy what they refer to (movie, topic
// movies, template folders, player), then write the pages with the published references.
#include "site/SitePublisher.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/FileBytes.h"
#include "project/ProjectError.h"
#include "project/TextFunctions.h"
#include "site/HtmlTemplates.h"
#include "site/HtmlText.h"
#include "site/SitePage.h"
#include "site/SitePlayer.h"
#include "site/TopicMovie.h"

namespace brv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPictureFolder = "images";
constexpr std::string_view kWorkingMovie = "temp.swf";

struct TWorkingPage {
    int Number = 0;
    std::string Template;  // lower case; empty: none
    std::string Text;
};

// A page whose working file does not exist yields an empty text instead of an error;
// PagesToPublish relies on this to notice that the last page has no content.
std::string ReadWorkingPage(const TProgramFolder& folder, int page) {
    const fs::path file = folder.WorkingFile(PageFileName(page));
    if (!fs::is_regular_file(file)) {
        return {};
    }
    const std::vector<uint8_t> bytes = ReadFileBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

// Steps 4-5: the pages of the site; the home page too when there is none, or when the last page
// came out empty.
std::vector<TWorkingPage> PagesToPublish(const TProject& project, const TProgramFolder& folder) {
    std::vector<TWorkingPage> pages;
    for (int n = 1; n <= kSitePageCount; ++n) {
        if (HasSitePage(project, n)) {
            pages.push_back({n, WorkingPageTemplate(project, n), ReadWorkingPage(folder, n)});
        }
    }
    const bool homeMissing = std::none_of(pages.begin(), pages.end(),
                                          [](const TWorkingPage& p) { return p.Number == 1; });
    // The empty() test has to come first, since back() needs an element. If pages 3 and 5 exist
    // and page 5 has no text, page 1 is appended and the result is 3, 5, 1; with text in page 5 it
    // stays 3, 5.
    if (pages.empty() || (pages.back().Text.empty() && homeMissing)) {
        pages.push_back({1, WorkingPageTemplate(project, 1), ReadWorkingPage(folder, 1)});
    }
    return pages;
}

class TSiteWriter {
  public:
    TSiteWriter(const fs::path& root, TPublishResult& result) : root_(root), result_(result) {}

    void MakeFolder(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        // The is_directory test covers a path that raised no error yet is not a folder; only then
        // is the fixed message used, because error.message() would have nothing to say.
        if (error || !fs::is_directory(folder)) {
            throw ProjectError(
                folder.string(),
                "cannot create the folder: " + (error ? error.message() : "a file is in the way"));
        }
    }

    void Write(const fs::path& relative, std::span<const uint8_t> bytes) {
        const fs::path target = root_ / relative;
        MakeFolder(target.parent_path());
        WriteFileReplacing(target, bytes);
        // Recorded only after the write returned, so a throw leaves the file out of the list.
        result_.Files.push_back(target);
    }

    // Several files replaced as one step: all are written before any is renamed into place.
    void WriteTogether(std::vector<TFileToWrite> files) {
        for (TFileToWrite& file : files) {
            file.Target = root_ / file.Target;
            MakeFolder(file.Target.parent_path());
        }
        WriteFilesReplacing(files);
        for (const TFileToWrite& file : files) {
            result_.Files.push_back(file.Target);
        }
    }

    void Copy(const fs::path& source, const fs::path& relative) {
        Write(relative, ReadFileBytes(source));
    }

    // Every file of `source`, recursively, below `relative`.
    void CopyFolder(const fs::path& source, const fs::path& relative) {
        std::error_code error;
        // The error_code forms end the loop instead of throwing when a folder cannot be opened or
        // advanced; the check after the loop then turns that into a ProjectError, so a partial
        // copy does not pass for a complete one.
        for (fs::recursive_directory_iterator it(source, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_regular_file()) {
                // Keeps the subfolders: with relative images/blue, the file sub/a.gif of source
                // lands in images/blue/sub/a.gif.
                Copy(it->path(), relative / fs::relative(it->path(), source));
            }
        }
        if (error) {
            throw ProjectError(source.string(), "cannot read the folder: " + error.message());
        }
    }

  private:
    fs::path root_;
    TPublishResult& result_;
};

// Copies all kTopicCount movies of the page under a new name, topic3_2.swf becoming
// images/topicflash3_2.swf. PublishedText writes the same names into the page, so the two must
// change together.
void CopyTopicMovies(TSiteWriter& writer, const TProgramFolder& folder, int page) {
    for (int k = 1; k <= kTopicCount; ++k) {
        writer.Copy(folder.WorkingFile(TopicMovieFileName(page, k)),
                    fs::path(kPictureFolder) /
                        ("topicflash" + std::to_string(page) + "_" + std::to_string(k) + ".swf"));
    }
}

void CopyPlayer(TSiteWriter& writer, const TProgramFolder& folder) {
    const fs::path player = folder.Root() / kPlayerFolder;
    // Tested before the copy so that an absent player stops publishing while no page has been
    // written yet.
    if (!fs::is_regular_file(player / "ruffle.js")) {
        throw ProjectError(player.string(),
                           "the player's files are missing (publish without the player, or "
                           "reinstall the program)");
    }
    writer.CopyFolder(player, kPlayerFolder);
}

// Step 3 of a page: its references in the published layout.
std::string PublishedText(const TWorkingPage& page, const std::string& movieName,
                          bool includePlayer) {
    TReplacements references;
    references.emplace_back(std::string(kWorkingMovie), FileNameAddress(movieName));
    references.emplace_back("mc_thumb/html", std::string(kPictureFolder));
    for (int k = 1; k <= kTopicCount; ++k) {
        const std::string suffix = std::to_string(page.Number) + "_" + std::to_string(k) + ".swf";
        references.emplace_back("topic" + suffix, "images/topicflash" + suffix);
    }
    if (!includePlayer) {
        // The search text is the whole block from PlayerScriptTags, CR LF included, so a page
        // filled with a different block would keep its tags.
        references.emplace_back(std::string(PlayerScriptTags()), "");
    }
    return ReplaceInOnePass(page.Text, references);
}

}  // namespace

TPublishResult PublishSite(const TProject& project, const TProgramFolder& folder,
                           const TPublishOptions& options) {
    TPublishResult result;
    // Made absolute first because a bare name such as site.swf has an empty parent path.
    const fs::path root = fs::absolute(options.MovieFile).parent_path();
    const std::string movieName = options.MovieFile.filename().string();
    TSiteWriter writer(root, result);
    // The pages are read before the first folder or file is created, so an unreadable page leaves
    // the target untouched.
    const std::vector<TWorkingPage> pages = PagesToPublish(project, folder);

    // The picture folder and the movie.
    writer.MakeFolder(root / kPictureFolder);
    writer.Copy(folder.WorkingFile(kWorkingMovie), movieName);
    // What the pages refer to: topic movies and template folders (each once), the player.
    std::set<std::string> copiedTemplates;
    for (const TWorkingPage& page : pages) {
        CopyTopicMovies(writer, folder, page.Number);
        // Topic movies belong to one page and are copied above for each; a template shared by two
        // pages is copied at its first use only, as insert().second is false the second time.
        if (page.Template.empty() || !copiedTemplates.insert(page.Template).second) {
            continue;
        }
        const fs::path source = TemplateFolder(folder, page.Template);
        // A template without a folder of its own is skipped, and its page is still published.
        if (fs::is_directory(source)) {
            writer.CopyFolder(source, fs::path(kPictureFolder) / page.Template);
        }
    }
    if (options.IncludePlayer) {
        CopyPlayer(writer, folder);
    }
    // The pages, last and together: they link to each other.
    std::vector<TFileToWrite> pageFiles;
    for (const TWorkingPage& page : pages) {
        pageFiles.push_back(
            {PageFileName(page.Number), PublishedText(page, movieName, options.IncludePlayer)});
    }
    writer.WriteTogether(std::move(pageFiles));
    for (const TWorkingPage& page : pages) {
        result.Pages.push_back(page.Number);
    }
    return result;
}

}  // namespace brv
