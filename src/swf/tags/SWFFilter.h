#pragma once
// The root of the SWF 8 bitmap filters of a placement or button record, and the filter factory.
#include <cstdint>
#include <memory>

namespace brv {

class TBitsEngine;

namespace FilterID {
inline constexpr uint8_t DropShadow = 0;
inline constexpr uint8_t Blur = 1;
inline constexpr uint8_t Glow = 2;
inline constexpr uint8_t Bevel = 3;
inline constexpr uint8_t GradientGlow = 4;
inline constexpr uint8_t Convolution = 5;
inline constexpr uint8_t ColorMatrix = 6;
inline constexpr uint8_t GradientBevel = 7;
}  // namespace FilterID

class TSWFFilter {
  public:
    virtual ~TSWFFilter() = default;

    // Copies every field from a filter of the same class.
    virtual void Assign(const TSWFFilter& source) = 0;
    // True for a filter of the same class with the same fields.
    virtual bool Equals(const TSWFFilter& other) const = 0;
    // The filter's record, without its ID byte.
    virtual void ReadFromStream(TBitsEngine& be) = 0;
    virtual void WriteToStream(TBitsEngine& be) const = 0;

    std::unique_ptr<TSWFFilter> Clone() const;
    uint8_t ID() const { return id_; }
    // The IDs; each filter class compares its fields on top.
    bool operator==(const TSWFFilter&) const = default;

  protected:
    explicit TSWFFilter(uint8_t id) : id_(id) {}
    TSWFFilter(const TSWFFilter&) = default;
    TSWFFilter& operator=(const TSWFFilter&) = default;

  private:
    uint8_t id_;
};

// A new filter of the class for `id` with its defaults, or nullptr for an unknown ID.
std::unique_ptr<TSWFFilter> CreateFilterByID(uint8_t id);

}  // namespace brv
