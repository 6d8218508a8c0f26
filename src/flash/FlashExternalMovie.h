#pragma once
// TFlashExternalMovie: a complete SWF movie imported into the movie being built. Its reader holds
// the imported tags; on import their character IDs move into a free range of the host, and on
// writing the tags go into the host's stream, merged into the host's timeline or wrapped as one
// sprite (Visual) that the host places like any other character.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "flash/FlashObject.h"
#include "flash/FlashTypes.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv {

class TFlashSprite;

class TFlashExternalMovie : public TFlashIDObject {
  public:
    // Reads the header and body of the file (an empty name gives an empty reader); a missing
    // file or a damaged compressed body throws SwfError. RenameFontName starts on.
    TFlashExternalMovie(TFlashMovie* owner, const std::filesystem::path& fileName);
    TFlashExternalMovie(TFlashMovie* owner, std::span<const uint8_t> data);
    ~TFlashExternalMovie() override;
    TFlashExternalMovie(const TFlashExternalMovie&) = delete;
    TFlashExternalMovie& operator=(const TFlashExternalMovie&) = delete;

    // Writes the imported tags into the host's stream as the import mode says (see the .cpp).
    // Nothing at all when the reader holds no tags.
    void WriteToStream(TBitsEngine& be) override;
    // In merge mode the host's timeline grows by the imported frames.
    int FramesAdded() const override;

    // The number of character IDs the movie defines.
    size_t CountCharacters() const;
    // Moves the imported characters to the IDs from startID on; returns the first ID after them.
    uint16_t Renumber(uint16_t startID) { return reader_.RenumberCharacters(startID); }

    TSWFStreamReader& Reader() { return reader_; }
    const TSWFStreamReader& Reader() const { return reader_; }
    // The sprite that stands for the movie in sprite mode; nullptr before it is made.
    TFlashSprite* Visual() const { return visual_.get(); }
    // Makes Visual: a sprite owned by the host with this movie's ID and the given frame count.
    TFlashSprite& CreateVisual(uint16_t frameCount);

    TImportMode ImportMode = kImportSprite;
    // Every embedded font name (and font face of imported HTML text) gets a random numeric prefix
    // when written, drawn once per write from the owner movie's Random source, so that fonts of
    // two imports never meet under one name in the player.
    bool RenameFontName = true;
    // Called for each tag about to be written (End, background, protection, debugger, file
    // attribute and metadata tags never get this far); clearing `write` drops the tag.
    std::function<void(TSWFObject& tag, bool& write)> OnWriteTag;

  private:
    std::string DrawFontPrefix() const;
    void ResetVisual();
    bool Keeps(const TSWFTagInfo& record) const;
    void WriteRecord(TBitsEngine& be, const TSWFTagInfo& record, const std::string& prefix);
    void CopyRecordBytes(TBitsEngine& be, const TSWFTagInfo& record) const;
    void WriteShowFrame(TBitsEngine& be, TSWFObject& tag);
    void WriteTimelineTag(TBitsEngine& be, TSWFObject& tag);

    TSWFStreamReader reader_;
    std::unique_ptr<TFlashSprite> visual_;
};

}  // namespace brv
