#pragma once
// The golden-byte tables of whole tags (header and body), checked by the golden harness
// (GoldenCase.h): a case is (name, MinVersion, object, bytes).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GoldenCase.h"
#include "SwfBytes.h"
#include "swf/SWFObject.h"
#include "swf/TagFactory.h"
#include "swf/chars/sounds/SWFStartSound.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFRemoveObject.h"

namespace brv {

// Whole-object equality for the tag classes that have ==; true for the others, whose read objects
// are checked by their summary and the bytes they write.
template <class T, class... Rest>
bool EqualTags(const TSWFObject& a, const TSWFObject& b) {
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
        return EqualTags<TSWFStartSound, TSWFDefineEditText, TSWFFrameLabel, TSWFRemoveObject,
                         TSWFRemoveObject2>(a, b);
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
