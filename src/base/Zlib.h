#pragma once
// zlib streams (header, deflate data, Adler-32 trailer) made from bytes and turned back into them.
// Inflating never allocates more than the caller's limit, whatever the data claims; failures throw
// ZlibError naming `what`.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct z_stream_s;

namespace brv {

inline constexpr int kZlibDefaultLevel = -1;
inline constexpr int kZlibFastestLevel = 1;
inline constexpr int kZlibBestLevel = 9;

std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> data, int level = kZlibDefaultLevel);

// The whole stream inflated; more than `maxOutput` bytes of output, a stream that ends early or
// damaged data throw.
std::vector<uint8_t> ZlibInflate(std::span<const uint8_t> data, size_t maxOutput,
                                 std::string_view what);

// Only the first `count` bytes of the inflated stream (fewer when the stream ends sooner); the
// data after them is not looked at. The output grows with what really comes out, so a `count`
// taken from a file costs nothing until the data backs it.
std::vector<uint8_t> ZlibInflatePrefix(std::span<const uint8_t> data, size_t count,
                                       std::string_view what);
// The same, appended to `out`.
void ZlibInflatePrefixInto(std::vector<uint8_t>& out, std::span<const uint8_t> data, size_t count,
                           std::string_view what);

// A zlib stream written piece by piece onto the end of `out`, for data that comes in parts or is
// large enough to report progress on. `expectedInput` sizes the output once, up front.
class TZlibDeflater {
  public:
    TZlibDeflater(std::vector<uint8_t>& out, size_t expectedInput, int level = kZlibDefaultLevel);
    ~TZlibDeflater();
    TZlibDeflater(const TZlibDeflater&) = delete;
    TZlibDeflater& operator=(const TZlibDeflater&) = delete;

    void Feed(std::span<const uint8_t> data);
    // Ends the stream and trims `out` to what was written.
    void Finish();

  private:
    void Run(std::span<const uint8_t> data, int flush);

    std::vector<uint8_t>& out_;
    size_t start_ = 0;
    std::unique_ptr<z_stream_s> stream_;
};

// The CRC-32 of `data` (the checksum of zip and PNG).
uint32_t Crc32(std::span<const uint8_t> data);

}  // namespace brv
