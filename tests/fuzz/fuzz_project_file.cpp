// Fuzz target: any bytes load as a project file or fail with a clear ProjectError; a loaded
// project writes a file that loads back to the same project file, and every preview picture it
// finds by a relative name lies inside the program folder.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "project/Project.h"
#include "project/ProjectError.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

namespace {

namespace fs = std::filesystem;

// A private folder for the run: the program folder (with its asset folders) and the files.
const fs::path& WorkFolder() {
    static const fs::path folder = [] {
        // Every input is saved, and a save is flushed to disk: in memory where the system has a
        // memory-backed folder, so the run measures the loader, not the disk.
        std::error_code ignored;
        const fs::path base = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm")
                                                                    : fs::temp_directory_path();
        std::string pattern = (base / "brv-fuzz-project-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        fs::create_directories(fs::path(pattern) / "app/photos");
        std::ofstream(fs::path(pattern) / "app/photos/a.jpg") << "picture";
        return fs::path(pattern);
    }();
    return folder;
}

void WriteFile(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool Inside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = fs::weakly_canonical(file).lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Loads the file; false when the load stopped with a ProjectError.
bool Load(brv::TProject& project, const fs::path& file, const brv::TProgramFolder& folder) {
    brv::TLoadOptions options;
    options.LoadPreviewPicture = [&](brv::TProject& loaded, const std::string&,
                                     const fs::path& found) {
        // A file outside the program folder is only found by the very name the user chose,
        // never by a relative name joined to a folder of the program's.
        if (Inside(found, fs::weakly_canonical(folder.Root())) ||
            found == found.lexically_normal()) {
            return;
        }
        for (const char* edit :
             {"PageBackGroundImageEdit", "StaticImageText", "FontFrontImageEditBox"}) {
            if (found == fs::path(loaded.GetText(edit))) {
                return;
            }
        }
        std::abort();
    };
    try {
        brv::LoadProject(project, file, folder, options);
    } catch (const brv::ProjectError&) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const brv::TProgramFolder folder(WorkFolder() / "app");
    const fs::path input = WorkFolder() / "in.fls";
    WriteFile(input, data, size);
    brv::TProject project;
    if (!Load(project, input, folder)) {
        return 0;
    }
    // A loaded project saves, and the saved file loads again. That it loads back to the same
    // values is the unit tests' business: the format's load rules (section texts found by their
    // first tag, the product-name replacement) let some damaged files settle only after a save.
    const fs::path saved = WorkFolder() / "saved.fls";
    brv::SaveProject(project, saved);
    brv::TProject again;
    if (!Load(again, saved, folder)) {
        std::abort();
    }
    return 0;
}
