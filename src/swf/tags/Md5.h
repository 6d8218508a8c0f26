#pragma once
// The MD5 message digest (RFC 1321).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace brv {

using TMd5Digest = std::array<uint8_t, 16>;

class TMd5 {
  public:
    TMd5();
    void Update(std::span<const uint8_t> data);
    void Update(std::string_view text);
    // The digest of everything fed so far; the object is then spent.
    TMd5Digest Final();

  private:
    void Transform(const uint8_t* block);

    std::array<uint32_t, 4> state_;
    uint64_t length_ = 0;  // bytes fed so far
    std::array<uint8_t, 64> buffer_{};
};

TMd5Digest Md5Digest(std::string_view text);

}  // namespace brv
