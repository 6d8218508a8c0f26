#include "flash/FlashExternalMovie.h"

#include <algorithm>
#include <utility>

#include "base/BrvError.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSprite.h"
#include "flash/HtmlFontFacePrefix.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/chars/text/SWFDefineFontInfo.h"
#include "swf/tags/SWFExportAssets.h"
#include "swf/tags/TagCodes.h"

namespace brv {

namespace {

// The random font prefix is a number from 0 to 65534.
constexpr uint32_t kFontPrefixRange = 65535;

template <size_t N>
bool IsOneOf(uint16_t code, const uint16_t (&codes)[N]) {
    return std::ranges::find(codes, code) != std::end(codes);
}

// Tags that belong to the imported file as a whole, not to its content: never written.
constexpr uint16_t kFileTags[] = {0, 9, 24, 58, 64, 69, 77};
// The display-list tags that the definitions-only mode drops.
constexpr uint16_t kPlacementTags[] = {4, 5, 15, 26, 28, 70};
// The tags of a timeline (besides ShowFrame): copied into Visual in sprite mode.
constexpr uint16_t kTimelineTags[] = {4, 5, 12, 15, 18, 19, 26, 28, 43, 45, 70};
// The tags that define one character each; import lists define one per entry.
constexpr uint16_t kCharacterTags[] = {2,  6,  7,  10, 11, 14, 20, 21, 22, 32, 33,
                                       34, 35, 36, 37, 39, 46, 48, 60, 75, 83, 84};

// Gives a text field another value for the time of one write.
class TTemporaryText {
  public:
    TTemporaryText(std::string& field, std::string value)
        : field_(field), saved_(std::exchange(field, std::move(value))) {}
    ~TTemporaryText() { field_ = std::move(saved_); }
    TTemporaryText(const TTemporaryText&) = delete;
    TTemporaryText& operator=(const TTemporaryText&) = delete;

  private:
    std::string& field_;
    std::string saved_;
};

// Writes a font tag under the prefixed name, or an HTML text field with prefixed font faces;
// false for any other tag. The tag keeps its own text, so that every write starts from it.
bool WriteWithFontPrefix(TBitsEngine& be, TSWFObject& tag, const std::string& prefix) {
    if (auto* info = dynamic_cast<TSWFDefineFontInfo*>(&tag)) {
        TTemporaryText renamed(info->FontName, prefix + info->FontName);
        tag.WriteToStream(be);
        return true;
    }
    if (auto* font = dynamic_cast<TSWFDefineFont2*>(&tag)) {
        TTemporaryText renamed(font->FontName, prefix + font->FontName);
        tag.WriteToStream(be);
        return true;
    }
    auto* edit = dynamic_cast<TSWFDefineEditText*>(&tag);
    if (edit != nullptr && edit->InitialText && edit->HTML && !edit->InitialText->empty()) {
        TTemporaryText renamed(*edit->InitialText, PrefixHtmlFontFaces(*edit->InitialText, prefix));
        tag.WriteToStream(be);
        return true;
    }
    return false;
}

void CheckImportMode(TImportMode mode) {
    if (mode < kImportMerge || mode > kImportSprite) {
        throw SwfError("import mode " + std::to_string(int{mode}) + " is not one of 0 to 3");
    }
}

// Reads the tags, gives the movie the host's next ID (and its characters the IDs after it),
// makes the sprite of sprite mode and appends the movie to the host. The host is left untouched
// when reading fails.
TFlashExternalMovie* AddImported(TFlashMovie& host, std::unique_ptr<TFlashExternalMovie> movie,
                                 TImportMode mode, bool renumber) {
    const bool asSprite = mode == kImportSprite;
    movie->ImportMode = mode;
    movie->Reader().ReadBody();
    // One ID after the imported range stays unused.
    const uint16_t id = host.TakeCharacterIDs(movie->CountCharacters() + 1 + (asSprite ? 1 : 0));
    movie->SetCharacterID(id);
    if (renumber) {
        movie->Renumber(static_cast<uint16_t>(asSprite ? id + 1 : id));
    }
    if (asSprite) {
        host.Sprites.push_back(&movie->CreateVisual(movie->Reader().Header().FrameCount));
    }
    return host.AddObject(std::move(movie));
}

}  // namespace

TFlashExternalMovie::TFlashExternalMovie(TFlashMovie* owner, const std::filesystem::path& fileName)
    : reader_(fileName) {
    SetOwner(owner);
}

TFlashExternalMovie::TFlashExternalMovie(TFlashMovie* owner, std::span<const uint8_t> data)
    : reader_(data) {
    SetOwner(owner);
}

TFlashExternalMovie::~TFlashExternalMovie() = default;

size_t TFlashExternalMovie::CountCharacters() const {
    size_t count = 0;
    for (const TSWFTagInfo& record : reader_.TagList) {
        if (IsOneOf(record.TagID, kCharacterTags)) {
            ++count;
        } else if (const auto* imports = dynamic_cast<const TSWFImportAssets*>(record.TagObject)) {
            count += imports->Assets.size();
        }
    }
    return count;
}

int TFlashExternalMovie::FramesAdded() const {
    return ImportMode == kImportMerge ? reader_.Header().FrameCount : 0;
}

TFlashSprite& TFlashExternalMovie::CreateVisual(uint16_t frameCount) {
    visual_ = std::make_unique<TFlashSprite>(Owner());
    visual_->SetCharacterID(CharacterID());
    visual_->SetFrameCount(frameCount);
    return *visual_;
}

void TFlashExternalMovie::ResetVisual() {
    if (!visual_) {
        CreateVisual(0);
        return;
    }
    visual_->SpriteTag().Tags.clear();
    visual_->SetFrameCount(0);
}

std::string TFlashExternalMovie::DrawFontPrefix() const {
    const TFlashMovie* host = Owner();
    if (host == nullptr || !host->Random) {
        throw SwfError(
            "an imported movie renames its fonts with the movie's random source, "
            "which is not set");
    }
    return std::to_string(host->Random() % kFontPrefixRange);
}

// Order of output: the imported tags in file order, so every definition comes before what uses
// it; in sprite mode the timeline goes into Visual, which is written after all definitions.
void TFlashExternalMovie::WriteToStream(TBitsEngine& be) {
    if (reader_.TagList.empty()) {
        return;
    }
    const std::string prefix = RenameFontName ? DrawFontPrefix() : std::string();
    if (ImportMode == kImportSprite) {
        ResetVisual();
    }
    for (const TSWFTagInfo& record : reader_.TagList) {
        WriteRecord(be, record, prefix);
    }
    if (ImportMode == kImportSprite) {
        visual_->WriteToStream(be);
    }
}

bool TFlashExternalMovie::Keeps(const TSWFTagInfo& record) const {
    const uint16_t code = record.TagID;
    const bool framed = ImportMode == kImportMerge || ImportMode == kImportSprite;
    if (IsOneOf(code, kFileTags) || (code == TagCode::ShowFrame && !framed) ||
        (ImportMode == kImportDefinitions && IsOneOf(code, kPlacementTags))) {
        return false;
    }
    bool write = true;
    if (OnWriteTag) {
        OnWriteTag(*record.TagObject, write);
    }
    return write;
}

void TFlashExternalMovie::WriteRecord(TBitsEngine& be, const TSWFTagInfo& record,
                                      const std::string& prefix) {
    if (record.TagObject == nullptr) {
        CopyRecordBytes(be, record);
        return;
    }
    if (!Keeps(record)) {
        return;
    }
    TSWFObject& tag = *record.TagObject;
    if (record.TagID == TagCode::ShowFrame) {
        WriteShowFrame(be, tag);
    } else if (IsOneOf(record.TagID, kTimelineTags)) {
        WriteTimelineTag(be, tag);
    } else if (!RenameFontName || !WriteWithFontPrefix(be, tag, prefix)) {
        tag.WriteToStream(be);
    }
}

void TFlashExternalMovie::CopyRecordBytes(TBitsEngine& be, const TSWFTagInfo& record) const {
    const std::vector<uint8_t>& body = reader_.Body();
    if (record.Position < 0 || record.FullSize() < 0 ||
        static_cast<uint64_t>(record.Position + record.FullSize()) > body.size()) {
        throw SwfError("imported tag " + std::to_string(record.TagID) + " at byte " +
                       std::to_string(record.Position) + " lies outside the movie's body");
    }
    be.WriteBuffer(std::span(body).subspan(static_cast<size_t>(record.Position),
                                           static_cast<size_t>(record.FullSize())));
}

void TFlashExternalMovie::WriteShowFrame(TBitsEngine& be, TSWFObject& tag) {
    if (ImportMode == kImportSprite) {
        visual_->ShowFrame(1);
        return;
    }
    tag.WriteToStream(be);
    if (TFlashMovie* host = Owner()) {
        ++host->MutableHeader().FrameCount;
    }
}

void TFlashExternalMovie::WriteTimelineTag(TBitsEngine& be, TSWFObject& tag) {
    if (ImportMode == kImportSprite) {
        visual_->SpriteTag().Add(tag.Clone());
    } else {
        tag.WriteToStream(be);
    }
}

// ---- the movie's imports

TFlashExternalMovie* TFlashMovie::ImportMovieFile(const std::string& fileName, TImportMode mode,
                                                  bool renumber) {
    CheckImportMode(mode);
    try {
        return AddImported(
            *this, std::make_unique<TFlashExternalMovie>(this, std::filesystem::path(fileName)),
            mode, renumber);
    } catch (const BrvError& e) {  // the movie is damaged or its file cannot be read
        throw SwfError("cannot import " + fileName + ": " + e.what());
    }
}

TFlashExternalMovie* TFlashMovie::ImportMovieStream(std::span<const uint8_t> data, TImportMode mode,
                                                    bool renumber) {
    CheckImportMode(mode);
    try {
        return AddImported(*this, std::make_unique<TFlashExternalMovie>(this, data), mode,
                           renumber);
    } catch (const SwfError& e) {
        throw SwfError(std::string("cannot import a movie held in memory: ") + e.what());
    }
}

}  // namespace brv
