/*
 * Turns action lists into bytes and back, so that a test can compare the bytes and then inspect
 * single records. Append builds a list, WriteActions serialises it, ReadActions parses bytes into
 * a new list and ActionAt picks out one record by its concrete class.
 */
#pragma once
// Helpers for the action-record tests: writing and parsing action lists as bytes.
#include <cstdint>
#include <memory>
#include <vector>

#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/actions/SWFActions.h"

namespace brv::test {

inline std::vector<uint8_t> WriteActions(TSWFActionList& list) {
    return Written([&](TBitsEngine& be) { WriteActionList(be, list); });
}

inline std::vector<uint8_t> WriteAction(TSWFAction& action) {
    return Written([&](TBitsEngine& be) { action.WriteToStream(be); });
}

// Parses the whole of `bytes` as one action block.
inline TSWFActionList ReadActions(const std::vector<uint8_t>& bytes) {
    TBitsEngine be(bytes);
    TSWFActionList list;
    ReadActionList(be, list, bytes.size());
    return list;
}

template <class T>
T& Append(TSWFActionList& list) {
    auto action = std::make_unique<T>();
    // Taken before the move, which leaves `action` null.
    T& added = *action;
    list.push_back(std::move(action));
    return added;
}

template <class T>
T& ActionAt(TSWFActionList& list, size_t index) {
    // A bad index and a record of another class both throw, so ActionAt never returns an unusable
    // reference.
    auto* action = dynamic_cast<T*>(list.at(index).get());
    if (action == nullptr) {
        throw std::runtime_error("action " + std::to_string(index) + " is " +
                                 ActionName(list.at(index)->ActionCode));
    }
    return *action;
}

}  // namespace brv::test
