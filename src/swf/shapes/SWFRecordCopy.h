#pragma once
// Helpers for copying the polymorphic records of shapes (fill styles, line styles, shape records):
// the checked source of an Assign, and a clone made through a fresh object and Assign.
#include <memory>
#include <string>
#include <typeinfo>

#include "swf/SwfError.h"

namespace brv {

// The source of an Assign, checked to be of class T (or derived from it).
template <class T, class Base>
const T& RecordSource(const Base& source) {
    const T* typed = dynamic_cast<const T*>(&source);
    if (typed == nullptr) {
        throw SwfError(std::string("cannot copy a ") + typeid(source).name() + " into a " +
                       typeid(T).name());
    }
    return *typed;
}

// Assign for a record class whose copy is member-wise: the compiler's copy of `source` (checked to
// be a T or derived from it) into the T part of `target`.
template <class T, class Base>
void AssignRecordMembers(T& target, const Base& source) {
    target = RecordSource<T>(source);
}

// A new T with every field copied from `source` through T::Assign.
template <class T, class Base>
std::unique_ptr<Base> CloneByAssign(const T& source) {
    auto copy = std::make_unique<T>();
    copy->Assign(source);
    return copy;
}

}  // namespace brv
