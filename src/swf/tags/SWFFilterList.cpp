/*
 * Copies, compares, searches and streams an ordered list of polymorphic filters. Reading turns
 * each ID byte into a filter object that then reads its own record, and writing mirrors that
 * order. Copying clones the filters, so two lists share none.
 */
#include "swf/tags/SWFFilterList.h"

#include <algorithm>
#include <string>

#include "swf/BitsEngine.h"
#include "swf/SWFObject.h"
#include "swf/SwfError.h"

namespace brv {

namespace {
constexpr size_t kMaxFilters = 255;
}

TSWFFilterList::TSWFFilterList(const TSWFFilterList& source) : Filters(CloneList(source.Filters)) {}

TSWFFilterList& TSWFFilterList::operator=(const TSWFFilterList& source) {
    if (this != &source) {
        Filters = CloneList(source.Filters);
    }
    return *this;
}

bool TSWFFilterList::operator==(const TSWFFilterList& other) const {
    // The four-iterator form also compares the lengths, so a list that is only a prefix of the
    // other is unequal.
    return std::equal(Filters.begin(), Filters.end(), other.Filters.begin(), other.Filters.end(),
                      [](const auto& a, const auto& b) {
                          return a == nullptr ? b == nullptr : b != nullptr && a->Equals(*b);
                      });
}

TSWFFilter* TSWFFilterList::Find(uint8_t id) const {
    const auto found = std::find_if(Filters.begin(), Filters.end(),
                                    [id](const auto& filter) { return filter->ID() == id; });
    return found == Filters.end() ? nullptr : found->get();
}

void TSWFFilterList::ReadFromStream(TBitsEngine& be) {
    Filters.clear();
    const uint8_t count = be.ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        // Taken before the ID is read, so that the error points at the ID byte itself.
        const size_t at = be.FileOffset();
        const uint8_t id = be.ReadByte();
        auto filter = CreateFilterByID(id);
        if (!filter) {
            throw SwfError("unknown filter ID " + std::to_string(id) + " at byte " +
                           std::to_string(at));
        }
        filter->ReadFromStream(be);
        be.FlushBits(false);
        Filters.push_back(std::move(filter));
    }
}

void TSWFFilterList::WriteToStream(TBitsEngine& be) const {
    // The count must fit its byte: 300 filters would be cast to 44, so count and loop both stop at
    // 255.
    const size_t count = std::min(Filters.size(), kMaxFilters);
    be.WriteByte(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        be.WriteByte(Filters[i]->ID());
        Filters[i]->WriteToStream(be);
        be.FlushBits(true);
    }
}

}  // namespace brv
