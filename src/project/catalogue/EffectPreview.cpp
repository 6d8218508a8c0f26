/*
 * Chooses the movie file that previews an effect, trying the packed .dat, then the loose .swf,
 * then the program resource. Packed and resource movies go through ShowScratch, which writes them
 * to one shared scratch file, so a new preview overwrites the previous one. ReleaseEffectPreview
 * deletes that file and leaves any other movie alone.
 */
#include "project/catalogue/EffectPreview.h"

#include <vector>

#include "base/FileBytes.h"
#include "project/DatFile.h"
#include "project/EffectMovie.h"
#include "project/catalogue/EffectCatalogue.h"
#include "swf/reader/SWFFrameRect.h"

namespace brv {

namespace {

constexpr int32_t kSlotThatPacksLooseFiles = 1;

TEffectPreview ShowScratch(const TProgramFolder& folder, std::span<const uint8_t> swf) {
    TEffectPreview preview;
    preview.Movie = folder.WorkingFile(kPreviewScratchMovie);
    WriteWorkingFile(preview.Movie, swf);
    preview.SizeCaption = EffectSizeCaption(swf);
    preview.Scratch = true;
    return preview;
}

}  // namespace

std::string EffectSizeCaption(std::span<const uint8_t> swf) {
    // Uses the right and bottom edges as they are, without subtracting left and top.
    const TSWFFrameRect frame = ReadSWFFrameRect(swf);
    return std::to_string(frame.Right) + "x" + std::to_string(frame.Bottom);
}

TEffectPreview PrepareEffectPreview(const TProgramFolder& folder, int32_t slot, int32_t index) {
    // Looked up before the index is tested, so a bad slot throws even for item 0.
    const std::string name = EffectResourceName(slot, index);
    if (index <= 0 || name.empty()) {
        return {folder.WorkingFile(kPreviewIdleMovie), std::nullopt, false};
    }
    // Must run before the .dat lookup, so that a loose movie packed just now is found there.
    if (slot == kSlotThatPacksLooseFiles) {
        ConvertLooseEffectToDat(folder, name);
    }
    if (const auto packed = folder.FindAsset(TAssetFolder::McThumb, name + ".dat")) {
        return ShowScratch(folder, LoadDatFile(*packed));
    }
    if (const auto loose = folder.FindAsset(TAssetFolder::McThumb, name + ".swf")) {
        TEffectPreview preview{*loose, std::nullopt, false};
        // Slot 1 gets no size for a loose file, which leaves the panel's caption unchanged.
        if (slot != kSlotThatPacksLooseFiles) {
            preview.SizeCaption = EffectSizeCaption(ReadFileBytes(*loose));
        }
        return preview;
    }
    return ShowScratch(folder, LoadProgramResource(folder, name));
}

void ReleaseEffectPreview(const TEffectPreview& preview) {
    if (preview.Scratch) {
        // The error_code overload reports failure without throwing, so a file that cannot be
        // removed is silently left.
        std::error_code ignored;
        std::filesystem::remove(preview.Movie, ignored);
    }
}

}  // namespace brv
