#pragma once
// TFlashPlaceObject: one placement of a character at a depth of the movie's or a sprite's
// timeline, with position, scale, rotation, name, colour transform, clip depth and filters.
//
// It holds a PlaceObject3 tag and writes it as PlaceObject3 only when it needs that tag's parts (a
// blend mode above 1, a filter list, or cache-as-bitmap), otherwise as PlaceObject2.
#include <cstdint>
#include <string>

#include "flash/FlashObject.h"
#include "swf/tags/SWFPlaceObject3.h"

namespace brv {

class TSWFColorTransform;
class TSWFDropShadowFilter;
class TSWFFilter;

class TFlashPlaceObject : public TFlashObject {
  public:
    // A placement of `object` at `depth`; without an object it only changes what is at the depth
    // (with SetMove).
    TFlashPlaceObject(TFlashMovie* owner, uint16_t depth, const TFlashIDObject* object);

    // Copies the placed object and the tag.
    void Assign(const TBasedSWFObject& source) override;
    // 8 with a blend mode above 1; else 5 with clip actions; else 3.
    int MinVersion() const override;
    // PlaceObject3 (70) or PlaceObject2 (26), see above; the character ID is taken from the placed
    // object as it stands now.
    void WriteToStream(TBitsEngine& be) override;
    bool IsPlacement() const override { return true; }
    // The SWF version the tag is written for (the width of clip event flags).
    void SetWriteVersion(int version) override { tag_.SWFVersion = version; }

    const TFlashIDObject* PlacedObject() const { return object_; }
    // The placed character's ID (the tag's CharacterID).
    uint16_t CharacterID() const { return tag_.CharacterID; }
    uint16_t Depth() const { return tag_.Depth; }
    TSWFPlaceObject3& PlaceTag() { return tag_; }
    const TSWFPlaceObject3& PlaceTag() const { return tag_; }
    // True when the next write is a PlaceObject3.
    bool WritesPlaceObject3() const;

    // ---- transform; positions in the movie's units
    // The translation (x, y) times the owner's units factor. (0, 0) adds nothing to a placement
    // that has neither a matrix nor the move flag.
    void SetPosition(int32_t x, int32_t y);
    // 1.0 = 100 %; sets the two scale terms and keeps the rotate/skew terms.
    void SetScale(float scaleX, float scaleY);
    // Degrees, counter-clockwise on the screen; composed with the matrix as it stands.
    void SetRotate(float angle);
    // Sets the two rotate/skew terms as they are (16.16 in the file).
    void SetSkew(float rotateSkew1, float rotateSkew0);

    // ---- other parts
    // The instance name that action scripts use.
    void SetName(std::string name);
    // The colour transform (with alpha), created on first use.
    TSWFColorTransform& ColorTransform();
    // All terms at once: only the groups whose flag is set are stored, the alpha terms only with
    // `hasAlpha`; add terms are clamped to -255..255, multiply terms to 0..256.
    void SetColorTransform(bool hasAdd, int32_t addR, int32_t addG, int32_t addB, int32_t addA,
                           bool hasMult, int32_t multR, int32_t multG, int32_t multB, int32_t multA,
                           bool hasAlpha);
    // The placed object masks the depths above its own up to `depth`.
    void SetClipDepth(uint16_t depth);
    void SetRatio(uint16_t ratio);
    // Modifies the character already at the depth instead of adding one.
    void SetMove(bool move);
    void SetBlendMode(uint8_t mode);
    void SetCacheAsBitmap(bool cache);

    // ---- filters
    // The drop shadow, added on first request with the owner's filter settings.
    TSWFDropShadowFilter& DropShadow();
    // The first filter of a kind (FilterID), or nullptr.
    TSWFFilter* FindFilter(uint8_t filterID) const;
    // The filter list; asking for it marks the placement as having filters.
    TSWFFilterList& Filters();

  private:
    TSWFMatrix& Matrix() { return tag_.Matrix(); }

    const TFlashIDObject* object_;
    TSWFPlaceObject3 tag_;
};

}  // namespace brv
