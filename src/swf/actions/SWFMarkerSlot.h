#pragma once
// The link from an action (a jump, a block, a function definition) to the marker that stands for
// its target.
#include <memory>

namespace brv {

class TSWFOffsetMarker;

// The slot creates its marker on first use and owns it until the marker is placed in a list;
// after that it only refers to it. A marker that no longer exists (its list was destroyed) reads
// as no marker, never as a dangling pointer.
class TSWFMarkerSlot {
  public:
    using TFactory = std::unique_ptr<TSWFOffsetMarker> (*)();

    // `factory` makes the marker of first use; nullptr makes a plain TSWFOffsetMarker.
    explicit TSWFMarkerSlot(TFactory factory = nullptr) : factory_(factory) {}
    ~TSWFMarkerSlot();
    TSWFMarkerSlot(const TSWFMarkerSlot&) = delete;
    TSWFMarkerSlot& operator=(const TSWFMarkerSlot&) = delete;

    // The linked marker, or nullptr.
    TSWFOffsetMarker* Get() const;
    // The linked marker, created (and owned) when there is none.
    TSWFOffsetMarker& GetOrCreate();
    // Refers to `marker` without owning it (nullptr: no marker). An owned marker is freed.
    void Link(TSWFOffsetMarker* marker);
    // Takes ownership of a marker that is not in a list.
    void Adopt(std::unique_ptr<TSWFOffsetMarker> marker);
    // Hands the owned marker over (to a list); the slot keeps referring to it.
    std::unique_ptr<TSWFOffsetMarker> Release();
    bool OwnsMarker() const { return owned_ != nullptr; }

  private:
    TFactory factory_;
    std::unique_ptr<TSWFOffsetMarker> owned_;
    std::weak_ptr<TSWFOffsetMarker* const> link_;
};

}  // namespace brv
