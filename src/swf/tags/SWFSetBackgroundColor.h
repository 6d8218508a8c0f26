/*
 * Declares a tag that holds a single colour, set by a constructor, by a reader or directly.
 */
#pragma once
// SetBackgroundColor (code 9): the movie's background colour, 3 bytes R, G, B.
#include "swf/SWFColor.h"
#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFSetBackgroundColor : public TSWFObject {
  public:
    TSWFSetBackgroundColor() : TSWFObject(TagCode::SetBackgroundColor) {}
    // Delegates to the default constructor, so the tag code is given in one place; the packed
    // colour must be in the form SetRGB takes.
    explicit TSWFSetBackgroundColor(uint32_t color) : TSWFSetBackgroundColor() {
        Color.SetRGB(color);
    }

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFSetBackgroundColor&) const = default;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    TSWFRGB Color;
};

}  // namespace brv
