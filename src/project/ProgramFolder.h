#pragma once
// TProgramFolder is the folder of the program's assets and working files. It is passed to
// everything that touches those files; nothing keeps it globally. Tests use their own.
#include <filesystem>
#include <optional>
#include <string_view>

namespace brv {

enum class TAssetFolder {
    DefaultTemplate,  // default_template: template projects, one .fls per gallery item
    McThumb,          // mc_thumb: loose and .dat effect movies, thumbnails, mc_thumb/html templates
    Resources,        // resources: the program resources, one <name>.swf each
    AlbumBorder,      // albumboader: slideshow borders, preloaders, sound control clips
    PrevSwf,          // prevswf: the dialogs' preview movies
    Photos,           // photos: the user's and the templates' pictures
    Sound,            // sound: the user's and the templates' sounds
    Temp,             // temp: build scratch files
    Images,           // images: pictures of a published site
};

class TProgramFolder {
  public:
    // `root` is made absolute; it need not exist yet.
    explicit TProgramFolder(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }
    // The asset folder's name inside the program folder, e.g. "albumboader".
    static std::string_view FolderName(TAssetFolder folder);
    std::filesystem::path Folder(TAssetFolder folder) const;
    // A working file in the program folder itself ("temp.swf", "demo.swf", "temp2.swf", ...).
    std::filesystem::path WorkingFile(std::string_view name) const;

    // A file of an asset folder named by outside input (a project file, a template, a catalogue):
    // found as written or without regard to case, or nothing. Throws AssetError for a name that
    // would leave the folder.
    std::optional<std::filesystem::path> FindAsset(TAssetFolder folder,
                                                   std::string_view name) const;
    // The same file's path for writing: the existing file when there is one, else as written.
    std::filesystem::path AssetPath(TAssetFolder folder, std::string_view name) const;

    // Creates the temp folder when it is missing (start-up).
    void EnsureTempFolder() const;

  private:
    std::filesystem::path root_;
};

}  // namespace brv
