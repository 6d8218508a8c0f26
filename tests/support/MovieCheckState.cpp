/*
 * Collects the characters that tags define and use, and turns mismatches into lines of text.
 * Defines records the first definition of an ID; Uses judges a reference at once when its ID is
 * known and otherwise queues it. Finish must come last: it reports the queued references, now that
 * later definitions are known, and hands the fault list over.
 */
#include "MovieCheckState.h"

#include <array>
#include <utility>

namespace brv::test {

namespace {

const char* KindName(CharKind kind) {
    // Indexed by the enum's value, so the names must keep the order of CharKind.
    static constexpr std::array<const char*, 12> kNames = {
        "shape",     "morph shape", "bitmap", "button",       "font",        "text",
        "edit text", "sound",       "sprite", "video stream", "binary data", "imported character"};
    return kNames[static_cast<size_t>(kind)];
}

const char* NeedName(CharNeed need) {
    // In the order of CharNeed; Placeable and Any both read "character", as neither names one
    // kind.
    static constexpr std::array<const char*, 9> kNames = {"character",    "font",   "sound",
                                                          "button",       "bitmap", "sprite",
                                                          "video stream", "text",   "character"};
    return kNames[static_cast<size_t>(need)];
}

bool Fits(CharKind kind, CharNeed need) {
    // An imported character's real kind is not recorded, so it satisfies every need.
    if (kind == CharKind::Imported || need == CharNeed::Any) {
        return true;
    }
    switch (need) {
        case CharNeed::Placeable:
            return kind != CharKind::Font && kind != CharKind::Sound && kind != CharKind::Binary;
        case CharNeed::Font:
            return kind == CharKind::Font;
        case CharNeed::Sound:
            return kind == CharKind::Sound;
        case CharNeed::Button:
            return kind == CharKind::Button;
        case CharNeed::Bitmap:
            return kind == CharKind::Bitmap;
        case CharNeed::Sprite:
            return kind == CharKind::Sprite;
        case CharNeed::Video:
            return kind == CharKind::Video;
        case CharNeed::TextField:
            return kind == CharKind::Text || kind == CharKind::EditText;
        case CharNeed::Any:
            return true;
    }
    return true;
}

}  // namespace

// Gives "DefineSprite 7 in the movie" or "DoAction in sprite 7"; the tag's own number is left out
// as long as no ID was read for it.
std::string TTagPlace::Label() const {
    std::string label = name;
    if (self) {
        label += " " + std::to_string(*self);
    }
    label += sprite ? " in sprite " + std::to_string(*sprite) : std::string(" in the movie");
    return label;
}

void TMovieCheck::Fault(const TTagPlace& tag, const std::string& what) {
    faults_.push_back(tag.Label() + ": " + what);
}

void TMovieCheck::Defines(const TTagPlace& tag, uint16_t id, CharKind kind) {
    if (id == 0) {
        Fault(tag, "defines character 0, which is no valid ID");
        return;
    }
    // When an ID comes twice the first definition stays in the map, and later uses are judged by
    // its kind.
    auto [it, added] = defined_.try_emplace(id, TDefinition{tag.name, kind});
    if (!added) {
        Fault(tag, "character " + std::to_string(id) + " is defined twice (first by " +
                       it->second.tag + ")");
    }
}

void TMovieCheck::Uses(const TTagPlace& tag, uint16_t id, CharNeed need) {
    auto it = defined_.find(id);
    // An ID unknown at this point is a fault in any case; queueing it lets Finish tell a late
    // definition from a missing one.
    if (it == defined_.end()) {
        waiting_.push_back({tag.Label(), id, need});
        return;
    }
    if (!Fits(it->second.kind, need)) {
        faults_.push_back(tag.Label() + ": " + NeedName(need) + " " + std::to_string(id) +
                          " is a " + KindName(it->second.kind) + " (" + it->second.tag + ")");
    }
}

// No value means that no count was recorded for the font, which is not the same as a count of 0.
std::optional<size_t> TMovieCheck::GlyphCount(uint16_t font) const {
    auto it = glyphs_.find(font);
    return it == glyphs_.end() ? std::nullopt : std::optional<size_t>(it->second);
}

std::vector<std::string> TMovieCheck::Finish() {
    // These lines come after the faults found during the walk, not in tag order.
    for (const TWaiting& use : waiting_) {
        auto it = defined_.find(use.id);
        const std::string what = std::string(NeedName(use.need)) + " " + std::to_string(use.id);
        std::string fault = use.label + ": " + what;
        if (it == defined_.end()) {
            fault += " is never defined";
        } else if (!Fits(it->second.kind, use.need)) {
            fault += " is defined only later, and as a " + std::string(KindName(it->second.kind)) +
                     " (" + it->second.tag + ")";
        } else {
            fault += " is used before its definition (" + it->second.tag + ")";
        }
        faults_.push_back(std::move(fault));
    }
    waiting_.clear();
    return std::move(faults_);
}

}  // namespace brv::test
