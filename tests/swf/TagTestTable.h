#pragma once
// The golden-byte tables of whole tags (header and body), checked by the golden harness
// (GoldenCase.h): a case is (name, MinVersion, object, bytes).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "GoldenCase.h"
#include "SwfBytes.h"
#include "swf/SWFObject.h"
#include "swf/TagFactory.h"
#include "swf/chars/bitmaps/SWFDefineBits.h"
#include "swf/chars/bitmaps/SWFDefineBitsJPEG3.h"
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"
#include "swf/chars/bitmaps/SWFJPEGTables.h"
#include "swf/chars/buttons/SWFDefineButtonCxform.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"
#include "swf/chars/sounds/SWFDefineSound.h"
#include "swf/chars/sounds/SWFSoundStreamBlock.h"
#include "swf/chars/sounds/SWFSoundStreamHead.h"
#include "swf/chars/sounds/SWFStartSound.h"
#include "swf/chars/text/SWFCSMTextSettings.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineFontAlignZones.h"
#include "swf/chars/text/SWFDefineFontInfo.h"
#include "swf/chars/text/SWFDefineText.h"
#include "swf/chars/video/SWFDefineVideoStream.h"
#include "swf/chars/video/SWFVideoFrame.h"
#include "swf/tags/SWFByteCodeTag.h"
#include "swf/tags/SWFDefineScalingGrid.h"
#include "swf/tags/SWFExportAssets.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFMetadata.h"
#include "swf/tags/SWFPlaceObject.h"
#include "swf/tags/SWFPlayerSettings.h"
#include "swf/tags/SWFProtect.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/SWFSetBackgroundColor.h"

namespace brv {

// A tag class with an == of its own (or of a base below TSWFObject), which compares its content.
template <class T>
concept ComparedTag = requires {
    &T::operator==;
}
&&!std::is_same_v<decltype(&T::operator==), decltype(&TSWFObject::operator==)>;

// Whole-object equality for the tag classes listed; true for the others, whose read objects are
// checked by their summary and the bytes they write.
template <class T, class... Rest>
bool EqualTags(const TSWFObject& a, const TSWFObject& b) {
    static_assert(ComparedTag<T>, "a tag class listed for == has none of its own");
    if (typeid(a) == typeid(T)) {
        return typeid(b) == typeid(T) && static_cast<const T&>(a) == static_cast<const T&>(b);
    }
    if constexpr (sizeof...(Rest) > 0) {
        return EqualTags<Rest...>(a, b);
    }
    return true;
}

struct TTagKind {
    using Object = TSWFObject;
    struct Context {};

    static std::vector<uint8_t> Write(Object& tag, const Context&) { return test::WriteTag(tag); }
    // Into a tag made by the factory for the code of `like`, read with its version.
    static std::unique_ptr<Object> Read(const std::vector<uint8_t>& bytes, const Object& like,
                                        const Context&) {
        auto tag = CreateTagByCode(like.HeaderCode());
        tag->SetReadOptions(like.MinVersion(), false);
        test::ReadTag(bytes, *tag);
        return tag;
    }
    static std::unique_ptr<Object> Copy(const Object& tag) { return tag.Clone(); }
    static int Version(const Object& tag) { return tag.MinVersion(); }
    static bool Equal(const Object& a, const Object& b) {
        return EqualTags<TSWFByteCodeTag, TSWFCSMTextSettings, TSWFDefineBits, TSWFDefineBitsJPEG2,
                         TSWFDefineBitsJPEG3, TSWFDefineBitsLossless, TSWFDefineBitsLossless2,
                         TSWFDefineButtonCxform, TSWFDefineButtonSound, TSWFDefineEditText,
                         TSWFDefineFontAlignZones, TSWFDefineFontInfo, TSWFDefineFontInfo2,
                         TSWFDefineScalingGrid, TSWFDefineSound, TSWFDefineText, TSWFDefineText2,
                         TSWFDefineVideoStream, TSWFEnableDebugger, TSWFEnableDebugger2,
                         TSWFExportAssets, TSWFFileAttributes, TSWFFrameLabel, TSWFImportAssets,
                         TSWFImportAssets2, TSWFJPEGTables, TSWFMetadata, TSWFPlaceObject,
                         TSWFProtect, TSWFRemoveObject, TSWFRemoveObject2, TSWFScriptLimits,
                         TSWFSetBackgroundColor, TSWFSetTabIndex, TSWFSoundStreamBlock,
                         TSWFSoundStreamHead, TSWFSoundStreamHead2, TSWFStartSound, TSWFVideoFrame>(
            a, b);
    }
    static std::string Describe(const Object& tag) { return tag.Summary(); }
};

using TTagCase = test::TGoldenCase<TTagKind>;
using TagGolden = test::TGolden<TTagKind>;
inline constexpr test::TGoldenCaseName CaseName{};

// A table's maker of a new T passed through `fill`.
template <class T>
std::function<std::unique_ptr<TSWFObject>()> Make(std::function<void(T&)> fill = nullptr) {
    return test::Made<TSWFObject, T>(std::move(fill));
}

}  // namespace brv
