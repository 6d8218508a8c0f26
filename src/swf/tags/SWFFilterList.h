#pragma once
// The filter list of a placement or button record: a count byte, then per filter its ID byte and
// its record.
#include <memory>
#include <vector>

#include "swf/tags/SWFFilter.h"

namespace brv {

class TSWFFilterList {
  public:
    TSWFFilterList() = default;
    TSWFFilterList(const TSWFFilterList& source);
    TSWFFilterList& operator=(const TSWFFilterList& source);
    // The same filters, of the same classes with the same fields, in the same order.
    bool operator==(const TSWFFilterList& other) const;

    // A new filter of class T with its defaults, appended.
    template <class T>
    T& Add() {
        auto filter = std::make_unique<T>();
        T& added = *filter;
        Filters.push_back(std::move(filter));
        return added;
    }
    // The first filter with this ID, or nullptr.
    TSWFFilter* Find(uint8_t id) const;
    size_t Count() const { return Filters.size(); }

    // Throws SwfError for a filter ID without a class (its record length is unknown).
    void ReadFromStream(TBitsEngine& be);
    // At most 255 filters are written.
    void WriteToStream(TBitsEngine& be) const;

    std::vector<std::unique_ptr<TSWFFilter>> Filters;
};

}  // namespace brv
