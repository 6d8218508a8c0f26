/*
 * Builds a placement tag through setters and settles its encoding only when it is written. The
 * setters store straight into the held tag, positions being turned into twips on the way, so the
 * write can judge from the tag's content which of the two forms is needed. The placed object is
 * kept as a plain pointer and read again at the write, so it must live until then.
 */
#include "flash/FlashPlaceObject.h"

#include "flash/FlashTwips.h"

#include <memory>
#include <utility>

#include "flash/FlashFilterSettings.h"
#include "flash/FlashMovie.h"
#include "swf/tags/SWFFilters.h"

namespace brv {

namespace {
// Blend modes 0 and 1 both mean normal; a higher one needs PlaceObject3 and SWF 8.
constexpr uint8_t kNormalBlendMode = 1;
constexpr int kBlendModeVersion = 8;
constexpr int kClipActionsVersion = 5;
constexpr int kPlacementVersion = 3;
}  // namespace

TFlashPlaceObject::TFlashPlaceObject(TFlashMovie* owner, uint16_t depth,
                                     const TFlashIDObject* object)
    : object_(object) {
    SetOwner(owner);
    tag_.Depth = depth;
    if (object != nullptr) {
        tag_.SetCharacterID(object->CharacterID());
    }
}

void TFlashPlaceObject::Assign(const TBasedSWFObject& source) {
    const auto& typed = AssignSource<TFlashPlaceObject>(source);
    if (Owner() == nullptr) {
        SetOwner(typed.Owner());
    }
    object_ = typed.object_;
    tag_.Assign(typed.tag_);
}

int TFlashPlaceObject::MinVersion() const {
    // An unset blend mode counts as 0 and so as normal. This test comes first because it gives the
    // higher version: mode 3 together with clip actions yields 8, not 5.
    if (tag_.BlendMode.value_or(0) > kNormalBlendMode) {
        return kBlendModeVersion;
    }
    return tag_.WritesClipActions() ? kClipActionsVersion : kPlacementVersion;
}

bool TFlashPlaceObject::WritesPlaceObject3() const {
    return tag_.BlendMode.value_or(0) > kNormalBlendMode || tag_.FiltersIfAny() != nullptr ||
           tag_.CacheAsBitmap;
}

void TFlashPlaceObject::WriteToStream(TBitsEngine& be) {
    // Decided once, so that the tag code and the PlaceObject2 flag cannot disagree.
    const bool placeObject3 = WritesPlaceObject3();
    tag_.TagID = placeObject3 ? TagCode::PlaceObject3 : TagCode::PlaceObject2;
    tag_.PlaceAsPlaceObject2 = !placeObject3;
    // The object's ID may have changed since the constructor copied it. Without an object the tag
    // keeps the ID it has.
    if (object_ != nullptr) {
        tag_.SetCharacterID(object_->CharacterID());
    }
    tag_.WriteToStream(be);
}

void TFlashPlaceObject::SetPosition(int32_t x, int32_t y) {
    // Once a matrix exists, (0, 0) must still be stored to undo an earlier translation. The move
    // flag is read now, so SetMove has to come before SetPosition(0, 0) to count.
    if (x == 0 && y == 0 && tag_.MatrixIfAny() == nullptr && !tag_.PlaceFlagMove) {
        return;
    }
    // With a factor of 20, x = 3 is stored as 60 twips.
    const int32_t factor = Owner() ? Owner()->UnitsFactor() : 1;
    Matrix().SetTranslate(UnitsToTwips(x, factor, "a position of"),
                          UnitsToTwips(y, factor, "a position of"));
}

void TFlashPlaceObject::SetScale(float scaleX, float scaleY) {
    Matrix().SetScale(scaleX, scaleY);
}

void TFlashPlaceObject::SetRotate(float angle) {
    Matrix().SetRotate(angle);
}

void TFlashPlaceObject::SetSkew(float rotateSkew1, float rotateSkew0) {
    Matrix().SetSkew(rotateSkew1, rotateSkew0);
}

void TFlashPlaceObject::SetName(std::string name) {
    tag_.SetName(std::move(name));
}

TSWFColorTransform& TFlashPlaceObject::ColorTransform() {
    return tag_.ColorTransform();
}

void TFlashPlaceObject::SetColorTransform(bool hasAdd, int32_t addR, int32_t addG, int32_t addB,
                                          int32_t addA, bool hasMult, int32_t multR, int32_t multG,
                                          int32_t multB, int32_t multA, bool hasAlpha) {
    // Starts from fresh terms and replaces the whole transform, so terms set by an earlier call do
    // not survive.
    TSWFColorTransform terms;
    if (hasAdd) {
        terms.SetAddR(addR);
        terms.SetAddG(addG);
        terms.SetAddB(addB);
        if (hasAlpha) {
            terms.SetAddA(addA);
        }
    }
    if (hasMult) {
        terms.SetMultR(multR);
        terms.SetMultG(multG);
        terms.SetMultB(multB);
        if (hasAlpha) {
            terms.SetMultA(multA);
        }
    }
    terms.SetHasAlpha(hasAlpha);
    ColorTransform() = terms;
}

void TFlashPlaceObject::SetClipDepth(uint16_t depth) {
    tag_.SetClipDepth(depth);
}

void TFlashPlaceObject::SetRatio(uint16_t ratio) {
    tag_.SetRatio(ratio);
}

void TFlashPlaceObject::SetMove(bool move) {
    tag_.PlaceFlagMove = move;
}

void TFlashPlaceObject::SetBlendMode(uint8_t mode) {
    tag_.SetBlendMode(mode);
}

void TFlashPlaceObject::SetCacheAsBitmap(bool cache) {
    tag_.CacheAsBitmap = cache;
}

TSWFDropShadowFilter& TFlashPlaceObject::DropShadow() {
    // A shadow that is already there is returned untouched, so the default settings below never
    // overwrite a caller's changes.
    if (auto* found = dynamic_cast<TSWFDropShadowFilter*>(FindFilter(FilterID::DropShadow))) {
        return *found;
    }
    auto& filter = Filters().Add<TSWFDropShadowFilter>();
    if (Owner() != nullptr) {
        Owner()->FilterSettings().FillDropShadow(filter);
    } else {
        TFlashFilterSettings().FillDropShadow(filter);
    }
    return filter;
}

TSWFFilter* TFlashPlaceObject::FindFilter(uint8_t filterID) const {
    // Filters() would mark the placement as having filters and turn its next write into a
    // PlaceObject3, so a mere lookup goes through FiltersIfAny.
    const TSWFFilterList* filters = tag_.FiltersIfAny();
    return filters ? filters->Find(filterID) : nullptr;
}

TSWFFilterList& TFlashPlaceObject::Filters() {
    return tag_.Filters();
}

// ---- the movie's placements

TFlashPlaceObject* TFlashMovie::PlaceObject(TFlashVisualObject* object, uint16_t depth) {
    return AddObject(std::make_unique<TFlashPlaceObject>(this, depth, object));
}

}  // namespace brv
