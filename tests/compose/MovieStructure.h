/*
 * Parses a written SWF file once, in the constructor, and files its tags into plain records that
 * tests can query by depth, frame or ID. The main tag list and the sub-tags of each sprite go
 * through the same walk, so both kinds of timeline have one shape. Frame actions become text
 * during that walk, while button actions are converted on each query. Both conversions use one
 * routine that runs an action list over a stack of expression strings instead of values. The
 * button and edit-text pointers handed out are tag objects reached through the reader, so use them
 * only while the structure object lives.
 */
#pragma once
// Reads a written movie back for structure tests: the timelines of the main movie and of every
// sprite (placements, removals, frame actions, frames), the buttons with their state records and
// condition actions, and action lists turned back into the statements they compile, such as
// this[currentbutmemo].gotoAndStop(35) or currentbutmemo="butmemo1". Header-only.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "swf/SWFAction.h"
#include "swf/actions/SWFActionGetUrl.h"
#include "swf/actions/SWFActionPush.h"
#include "swf/chars/buttons/SWFButtonCondAction.h"
#include "swf/chars/buttons/SWFDefineButton2.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/tags/SWFDefineSprite.h"
#include "swf/tags/SWFDoAction.h"
#include "swf/tags/SWFPlaceObject2.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/TagCodes.h"

namespace brv::test {

// The statements an action list compiles, one string each.
std::vector<std::string> Statements(const TSWFActionList& actions);

// One place tag in test-friendly units. The defaults are what a tag without a matrix yields:
// position 0,0 and scale 1.
struct TPlaceSeen {
    int Frame = 0;
    uint16_t Depth = 0;
    uint16_t CharacterID = 0;  // 0 for a move without a character
    bool Move = false;
    std::string Name;
    uint16_t ClipDepth = 0;
    double X = 0, Y = 0;  // pixels
    double ScaleX = 1, ScaleY = 1;
    // Empty when the tag has no colour transform, which keeps that case apart from a stored
    // multiplier. The value is kept as stored, not scaled.
    std::optional<int32_t> AlphaMultiplier;
};

// A log of tags in file order, not a display list: a removal adds to Removes and leaves the
// earlier entry in Places.
struct TTimelineSeen {
    int FrameCount = 0;
    std::vector<TPlaceSeen> Places;
    std::vector<std::pair<int, uint16_t>> Removes;            // frame, depth
    std::map<int, std::vector<std::string>> FrameStatements;  // frame -> statements

    // The first placement of a character at `depth`, or nullptr.
    const TPlaceSeen* PlacedAt(uint16_t depth) const {
        // Moves without a character carry ID 0 and are skipped. If a later frame puts another
        // character at this depth, the earlier one is still the answer.
        for (const TPlaceSeen& place : Places) {
            if (place.Depth == depth && place.CharacterID != 0) {
                return &place;
            }
        }
        return nullptr;
    }
    // Every statement of every frame, in frame order.
    std::vector<std::string> AllStatements() const {
        std::vector<std::string> all;
        // The map iterates in ascending frame number, which gives the promised order without
        // sorting.
        for (const auto& [frame, statements] : FrameStatements) {
            all.insert(all.end(), statements.begin(), statements.end());
        }
        return all;
    }
};

class TMovieStructure {
  public:
    explicit TMovieStructure(const std::filesystem::path& file) : reader_(file) {
        // Checked before the body is read, so a bad file ends in an exception that names it.
        if (!reader_.IsValid) {
            throw std::runtime_error(file.string() + ": not an SWF file");
        }
        // Actions are parsed here because the walk and ButtonStatements both read action lists.
        reader_.ReadBody({.ParseActions = true});
        // Taken from the header rather than counted from ShowFrame tags, so a test can compare it
        // with the frames recorded in the placements.
        main_.FrameCount = reader_.Header().FrameCount;
        Walk(reader_.TagList, main_);
        // A second pass over the top level collects definitions, which Walk ignores. One level is
        // enough, since SWF does not allow a sprite definition inside a sprite.
        for (const TSWFTagInfo& tag : reader_.TagList) {
            if (auto* sprite = dynamic_cast<TSWFDefineSprite*>(tag.TagObject)) {
                TTimelineSeen& timeline = sprites_[sprite->SpriteID];
                timeline.FrameCount = sprite->FrameCount;
                Walk(tag.SubTags, timeline);
            } else if (auto* button = dynamic_cast<TSWFDefineButton2*>(tag.TagObject)) {
                buttons_[button->ButtonID] = button;
            } else if (auto* text = dynamic_cast<TSWFDefineEditText*>(tag.TagObject)) {
                editTexts_[text->CharacterID] = text;
            }
        }
    }

    const TTimelineSeen& Main() const { return main_; }
    bool IsSprite(uint16_t id) const { return sprites_.count(id) != 0; }
    // Throws for an unknown ID, whereas Button and EditText return nullptr and leave the check to
    // the caller.
    const TTimelineSeen& Sprite(uint16_t id) const {
        auto found = sprites_.find(id);
        if (found == sprites_.end()) {
            throw std::runtime_error("no sprite " + std::to_string(id));
        }
        return found->second;
    }
    const TSWFDefineButton2* Button(uint16_t id) const {
        auto found = buttons_.find(id);
        return found == buttons_.end() ? nullptr : found->second;
    }
    const TSWFDefineEditText* EditText(uint16_t id) const {
        auto found = editTexts_.find(id);
        return found == editTexts_.end() ? nullptr : found->second;
    }
    // The timeline of the sprite placed at `depth` of `timeline`.
    const TTimelineSeen& SpriteAt(const TTimelineSeen& timeline, uint16_t depth) const {
        // Follows the first character placed at the depth. If that character is not a sprite, the
        // exception comes from Sprite instead.
        const TPlaceSeen* place = timeline.PlacedAt(depth);
        if (place == nullptr) {
            throw std::runtime_error("nothing placed at depth " + std::to_string(depth));
        }
        return Sprite(place->CharacterID);
    }
    // The statements of a button's condition list (ButtonCondition bit `condition`).
    // The statements of the lists that run on `condition` (a ButtonCondition bit).
    std::vector<std::string> ButtonStatements(uint16_t id, uint16_t condition) const {
        const TSWFDefineButton2* button = Button(id);
        if (button == nullptr) {
            throw std::runtime_error("no button " + std::to_string(id));
        }
        std::vector<std::string> all;
        for (const TSWFButtonCondAction& list : button->CondActions) {
            // A list may be bound to several conditions at once, so one shared bit is enough:
            // Conditions 6 matches condition 2 as well as condition 4.
            if ((list.Conditions & condition) != 0) {
                std::vector<std::string> statements = Statements(list.Actions);
                all.insert(all.end(), statements.begin(), statements.end());
            }
        }
        return all;
    }
    const TSWFStreamReader& Reader() const { return reader_; }

  private:
    // Frames are counted here: tags after the n-th ShowFrame belong to frame n + 1.
    static void Walk(const std::vector<TSWFTagInfo>& tags, TTimelineSeen& timeline) {
        // ShowFrame closes a frame, so counting starts at 1: a placement, a ShowFrame and a second
        // placement are recorded in frames 1, 1 and 2 for the tags in that order.
        int frame = 1;
        for (const TSWFTagInfo& tag : tags) {
            if (tag.TagID == TagCode::ShowFrame) {
                ++frame;
            } else if (auto* place = dynamic_cast<TSWFPlaceObject2*>(tag.TagObject)) {
                timeline.Places.push_back(Seen(*place, frame));
            } else if (auto* remove = dynamic_cast<TSWFRemoveObject2*>(tag.TagObject)) {
                timeline.Removes.emplace_back(frame, remove->Depth);
            } else if (auto* remove1 = dynamic_cast<TSWFRemoveObject*>(tag.TagObject)) {
                timeline.Removes.emplace_back(frame, remove1->Depth);
            } else if (auto* action = dynamic_cast<TSWFDoAction*>(tag.TagObject)) {
                std::vector<std::string> statements = Statements(action->Actions());
                // Several action tags in one frame share one list and are appended in tag order.
                std::vector<std::string>& list = timeline.FrameStatements[frame];
                list.insert(list.end(), statements.begin(), statements.end());
            }
        }
    }

    static TPlaceSeen Seen(const TSWFPlaceObject2& place, int frame) {
        TPlaceSeen seen;
        seen.Frame = frame;
        seen.Depth = place.Depth;
        // PlacedAt relies on this 0 to tell a pure move from a placement.
        seen.CharacterID = place.HasCharacter ? place.CharacterID : 0;
        seen.Move = place.PlaceFlagMove;
        seen.Name = place.Name.value_or("");
        seen.ClipDepth = place.ClipDepth.value_or(0);
        if (const TSWFMatrix* matrix = place.MatrixIfAny()) {
            // Matrix translations are in twips, 20 to the pixel. Dividing by 20.0 keeps fractions,
            // so 30 twips read as 1.5 pixels.
            seen.X = matrix->TranslateX / 20.0;
            seen.Y = matrix->TranslateY / 20.0;
            // Both scales at 0 are taken as no scale given, and the default 1 stays. Otherwise
            // both are converted from 16.16 fixed point: 32768 becomes 0.5.
            if (matrix->ScaleX != 0 || matrix->ScaleY != 0) {
                seen.ScaleX = matrix->ScaleX / 65536.0;
                seen.ScaleY = matrix->ScaleY / 65536.0;
            }
        }
        if (const TSWFColorTransform* transform = place.ColorTransformIfAny()) {
            seen.AlphaMultiplier = transform->MultA();
        }
        return seen;
    }

    TSWFStreamReader reader_;
    TTimelineSeen main_;
    std::map<uint16_t, TTimelineSeen> sprites_;
    // Not owned: these point at tag objects found in the reader's tag list.
    std::map<uint16_t, const TSWFDefineButton2*> buttons_;
    std::map<uint16_t, const TSWFDefineEditText*> editTexts_;
};

// ---- statements

namespace detail {

// A pushed string serves as a value or as a name. As a value it is written with quotes from Text,
// as a name without them from Literal. Computed expressions have no Literal.
struct TStackItem {
    std::string Text;                    // the expression as it would be written
    std::optional<std::string> Literal;  // the text of a pushed string
};

inline TStackItem PushedItem(const TPushValueInfo& info) {
    switch (info.ValueType) {
        case kPushString: {
            const std::string text = PushValueText(info.Value);
            return {"\"" + text + "\"", text};
        }
        case kPushBoolean:
            return {PushValueBool(info.Value) ? "true" : "false", std::nullopt};
        case kPushNull:
            return {"null", std::nullopt};
        case kPushUndefined:
            return {"undefined", std::nullopt};
        case kPushInteger:
            return {std::to_string(PushValueInteger(info.Value)), std::nullopt};
        default: {
            const double number = PushValueNumber(info.Value);
            // Whole numbers lose their decimals, so 35.0 is written as 35, while 0.5 comes out as
            // 0.500000 from std::to_string.
            if (number == std::floor(number)) {
                return {std::to_string(static_cast<int64_t>(number)), std::nullopt};
            }
            return {std::to_string(number), std::nullopt};
        }
    }
}

// A key pushed as a string gives dot form, such as this.x. A computed or numeric key gives
// brackets, such as this[currentbutmemo].
inline std::string Member(const TStackItem& object, const TStackItem& key) {
    return key.Literal ? object.Text + "." + *key.Literal : object.Text + "[" + key.Text + "]";
}

}  // namespace detail

// Goes through the list once from start to end and follows no jumps, so statements behind a
// condition are listed too. Expressions still on the stack at the end are dropped.
inline std::vector<std::string> Statements(const TSWFActionList& actions) {
    using detail::TStackItem;
    std::vector<TStackItem> stack;
    std::vector<std::string> statements;
    auto pop = [&stack]() {
        if (stack.empty()) {
            throw std::runtime_error("action stack underflow");
        }
        TStackItem item = stack.back();
        stack.pop_back();
        return item;
    };
    for (const auto& action : actions) {
        const std::string name = ActionName(action->ActionCode);
        if (auto* push = dynamic_cast<const TSWFActionPush*>(action.get())) {
            for (const TPushValueInfo& value : push->Values) {
                stack.push_back(detail::PushedItem(value));
            }
        } else if (auto* url = dynamic_cast<const TSWFActionGetUrl*>(action.get())) {
            statements.push_back("getURL(\"" + url->URL + "\",\"" + url->Target + "\")");
        } else if (name == "ActionGetVariable") {
            const TStackItem variable = pop();
            // The quotes go and Literal is left empty, so the pushed string "currentbutmemo"
            // becomes the bare variable currentbutmemo, and Member then puts it in brackets when
            // it is used as a key.
            stack.push_back({variable.Literal.value_or(variable.Text), std::nullopt});
        } else if (name == "ActionGetMember") {
            const TStackItem key = pop();
            const TStackItem object = pop();
            stack.push_back({detail::Member(object, key), std::nullopt});
        } else if (name == "ActionSetMember") {
            const TStackItem value = pop();
            const TStackItem key = pop();
            const TStackItem object = pop();
            statements.push_back(detail::Member(object, key) + "=" + value.Text);
        } else if (name == "ActionSetVariable") {
            // Operands come off in reverse push order, value first. Pushing "currentbutmemo" and
            // then "butmemo1" gives currentbutmemo="butmemo1".
            const TStackItem value = pop();
            const TStackItem variable = pop();
            statements.push_back(variable.Literal.value_or(variable.Text) + "=" + value.Text);
        } else if (name == "ActionCallMethod") {
            // With 35, the count 1, the object this[currentbutmemo] and the string "gotoAndStop"
            // pushed in that order, the result is this[currentbutmemo].gotoAndStop(35). It goes
            // back on the stack, because a call is an expression until something consumes it.
            const TStackItem method = pop();
            const TStackItem object = pop();
            const TStackItem count = pop();
            std::string arguments;
            // The first argument lies on top, so popping yields written order. The count has to be
            // a pushed number: the Text of a string starts with a quote, and std::stoi throws on
            // it.
            for (int i = 0; i < std::stoi(count.Text); ++i) {
                arguments += (i > 0 ? "," : "") + pop().Text;
            }
            stack.push_back(
                {object.Text + "." + method.Literal.value_or(method.Text) + "(" + arguments + ")",
                 std::nullopt});
        } else if (name == "ActionPop") {
            // Discarding a result is what turns a call into a statement of its own.
            statements.push_back(pop().Text);
        } else if (name == "ActionAdd2") {
            const TStackItem b = pop();
            const TStackItem a = pop();
            // Two string literals are joined at once and stay a literal, so "butmemo" and "1" can
            // still name the variable butmemo1. Other operands are written with a plus sign.
            if (a.Literal && b.Literal) {
                const std::string joined = *a.Literal + *b.Literal;
                stack.push_back({"\"" + joined + "\"", joined});
            } else {
                stack.push_back({a.Text + "+" + b.Text, std::nullopt});
            }
        } else if (name == "ActionMultiply" || name == "ActionSubtract" ||
                   name == "ActionGreater" || name == "ActionLess2") {
            const TStackItem b = pop();
            const TStackItem a = pop();
            // The last case stands for ActionLess2, so an operator added to the condition above
            // needs its own case here or it prints as <. Numbers are not computed: 2 and 3 give
            // 2*3.
            const std::string op = name == "ActionMultiply"   ? "*"
                                   : name == "ActionSubtract" ? "-"
                                   : name == "ActionGreater"  ? ">"
                                                              : "<";
            stack.push_back({a.Text + op + b.Text, std::nullopt});
        } else if (name == "ActionNot") {
            stack.push_back({"!(" + pop().Text + ")", std::nullopt});
        } else if (name == "ActionIf") {
            // The jump is taken when the condition holds, so the statements listed next are those
            // that run when it is false. The jump target is not recorded.
            statements.push_back("if(" + pop().Text + ")skip");
        } else if (name == "ActionStop") {
            statements.push_back("stop()");
        } else if (name == "ActionGotoFrame2") {
            statements.push_back("gotoAndPlay(" + pop().Text + ")");
        } else if (action->ActionCode != 0xFF) {
            // Actions without a branch above appear under their name and leave the stack
            // untouched. Code 0xFF adds nothing.
            statements.push_back(name);
        }
    }
    return statements;
}

}  // namespace brv::test
