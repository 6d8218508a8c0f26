/*
 * Reads and writes what a PlaceObject3 body adds to the layout of its base class. The hooks come
 * in pairs over the same fields: a flag byte, then an optional class name, then the trailing
 * filters, blend mode, cache byte, visibility and background, in that order. On reading,
 * ReadAddonFlag has to run first, because the later hooks take from the stream just the parts
 * whose fields it left present. PlaceAsPlaceObject2 silences the write hooks, while the read hooks
 * do not look at it.
 */
#include "swf/tags/SWFPlaceObject3.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {

// The second flag byte, top bit first: one reserved bit, then the later layouts' opaque
// background, visibility, image and class name, then the library's three flags.
constexpr uint8_t kOpaqueBackground = 0x40;
constexpr uint8_t kHasVisible = 0x20;
constexpr uint8_t kHasImage = 0x10;
constexpr uint8_t kHasClassName = 0x08;
constexpr uint8_t kCacheAsBitmap = 0x04;
constexpr uint8_t kHasBlendMode = 0x02;
constexpr uint8_t kHasFilterList = 0x01;

constexpr int kPlaceObject3Version = 8;

}  // namespace

TSWFPlaceObject3::TSWFPlaceObject3() : TSWFPlaceObject2(TagCode::PlaceObject3) {
    SWFVersion = kPlaceObject3Version;
}

void TSWFPlaceObject3::Assign(const TBasedSWFObject& source) {
    TSWFPlaceObject2::Assign(source);
    const auto& s = AssignSource<TSWFPlaceObject3>(source);
    CacheAsBitmap = s.CacheAsBitmap;
    BlendMode = s.BlendMode;
    PlaceAsPlaceObject2 = s.PlaceAsPlaceObject2;
    ClassName = s.ClassName;
    HasImage = s.HasImage;
    BitmapCache = s.BitmapCache;
    Visible = s.Visible;
    BackgroundColor = s.BackgroundColor;
    // The filter list has a single owner, so the copy gets a list of its own instead of sharing
    // the source's pointer.
    filters_ = s.filters_ ? std::make_unique<TSWFFilterList>(*s.filters_) : nullptr;
}

int TSWFPlaceObject3::MinVersion() const {
    return PlaceAsPlaceObject2 ? TSWFPlaceObject2::MinVersion() : kPlaceObject3Version;
}

TSWFFilterList& TSWFPlaceObject3::Filters() {
    if (!filters_) {
        filters_ = std::make_unique<TSWFFilterList>();
    }
    return *filters_;
}

// A list that Filters() created but nobody filled counts as absent. The flag byte and
// WriteFilterToStream both use this test, so they cannot disagree about whether a list follows.
bool TSWFPlaceObject3::WritesFilters() const {
    return filters_ && filters_->Count() > 0;
}

void TSWFPlaceObject3::WriteAddonFlag(TBitsEngine& be) {
    if (PlaceAsPlaceObject2) {
        return;
    }
    uint8_t flags = 0;
    flags |= BackgroundColor ? kOpaqueBackground : 0;
    flags |= Visible ? kHasVisible : 0;
    flags |= HasImage ? kHasImage : 0;
    flags |= ClassName ? kHasClassName : 0;
    // This flag goes by CacheAsBitmap alone, so it can be set while no cache byte is written. A
    // cached tag with a blend mode and nothing else gives 0x04 | 0x02 = 0x06.
    flags |= CacheAsBitmap ? kCacheAsBitmap : 0;
    flags |= BlendMode ? kHasBlendMode : 0;
    flags |= WritesFilters() ? kHasFilterList : 0;
    be.WriteByte(flags);
}

void TSWFPlaceObject3::ReadAddonFlag(TBitsEngine& be) {
    const uint8_t flags = be.ReadByte();
    CacheAsBitmap = (flags & kCacheAsBitmap) != 0;
    HasImage = (flags & kHasImage) != 0;
    // Placeholders until the parts are read; they mark which parts follow.
    filters_ = (flags & kHasFilterList) != 0 ? std::make_unique<TSWFFilterList>() : nullptr;
    BlendMode = (flags & kHasBlendMode) != 0 ? std::optional<uint8_t>(0) : std::nullopt;
    // std::in_place makes a string that is present but empty, which ReadBeforeCharacter can tell
    // from nullopt.
    ClassName =
        (flags & kHasClassName) != 0 ? std::optional<std::string>(std::in_place) : std::nullopt;
    Visible = (flags & kHasVisible) != 0 ? std::optional<uint8_t>(0) : std::nullopt;
    BackgroundColor = (flags & kOpaqueBackground) != 0 ? std::optional<uint32_t>(0) : std::nullopt;
}

void TSWFPlaceObject3::WriteBeforeCharacter(TBitsEngine& be) {
    if (!PlaceAsPlaceObject2 && ClassName) {
        be.WriteString(*ClassName);
    }
}

void TSWFPlaceObject3::ReadBeforeCharacter(TBitsEngine& be) {
    if (ClassName) {
        ClassName = be.ReadString();
    }
}

void TSWFPlaceObject3::WriteFilterToStream(TBitsEngine& be) {
    if (PlaceAsPlaceObject2) {
        return;
    }
    if (WritesFilters()) {
        filters_->WriteToStream(be);
    }
    if (BlendMode) {
        be.WriteByte(*BlendMode);
    }
    // A tag that was read without its cache byte has no BitmapCache and goes back without one,
    // which keeps the rewritten body the same length.
    if (CacheAsBitmap && BitmapCache) {
        be.WriteByte(*BitmapCache);
    }
    if (Visible) {
        be.WriteByte(*Visible);
    }
    if (BackgroundColor) {
        be.WriteRGBA(*BackgroundColor);
    }
}

bool TSWFPlaceObject3::CacheByteFollows(const TBitsEngine& be) const {
    // The end test must come before the peek at the bottom, which indexes the input at the current
    // position.
    if (!CacheAsBitmap || be.AtEnd()) {
        return false;
    }
    // Visibility and background come from layouts that always have the cache byte. Otherwise the
    // byte may be missing: clip actions would then start with their reserved 0 word.
    if (Visible || BackgroundColor || !HasClipActions()) {
        return true;
    }
    // Looks at the byte without consuming it. A nonzero byte cannot start the reserved 0 word, so
    // it is the cache byte; a 0 is left in place for the clip actions.
    return be.Input()[be.Position()] != 0;
}

void TSWFPlaceObject3::ReadFilterFromStream(TBitsEngine& be) {
    if (filters_) {
        filters_->ReadFromStream(be);
    }
    if (BlendMode) {
        BlendMode = be.ReadByte();
    }
    // Has to run directly after the blend mode, since CacheByteFollows judges the byte at the
    // current position. Assigning nullopt also clears a value kept from an earlier read.
    BitmapCache = CacheByteFollows(be) ? std::optional<uint8_t>(be.ReadByte()) : std::nullopt;
    if (Visible) {
        Visible = be.ReadByte();
    }
    if (BackgroundColor) {
        BackgroundColor = be.ReadRGBA();
    }
}

std::string TSWFPlaceObject3::Summary() const {
    std::string text = TSWFPlaceObject2::Summary();
    if (BlendMode) {
        text += ", blend mode " + std::to_string(*BlendMode);
    }
    if (WritesFilters()) {
        text += ", " + std::to_string(filters_->Count()) + " filters";
    }
    if (CacheAsBitmap) {
        text += ", cached as bitmap";
    }
    return text;
}

}  // namespace brv
