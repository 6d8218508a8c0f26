/*
 * Compresses a block of bytes in one call and inflates zlib data step by step. Both inflating
 * functions drive the same TInflater, whose Next appends to the caller's vector: ZlibInflate asks
 * for fixed pieces and checks its limit between them, while ZlibInflatePrefix asks for just what
 * is still missing and stops once it has it. Failures reported by zlib are thrown as AssetError.
 */
#include "project/ZlibStream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "project/ProjectError.h"

namespace brv {
namespace {

constexpr size_t kPiece = 16384;

// An inflater over the whole input that hands out its output a piece at a time.
class TInflater {
  public:
    TInflater(std::span<const uint8_t> data, std::string_view what) : what_(what) {
        // The input is not copied, so the caller's bytes must outlive the inflater. The cast is
        // needed because zlib declares next_in without const.
        stream_.next_in = const_cast<Bytef*>(data.data());
        stream_.avail_in =
            static_cast<uInt>(std::min<size_t>(data.size(), std::numeric_limits<uInt>::max()));
        if (inflateInit(&stream_) != Z_OK) {
            throw AssetError(what_, "cannot start the zlib inflater");
        }
    }
    // A copy would share zlib's internal state, and both destructors would then free it.
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;
    ~TInflater() { inflateEnd(&stream_); }

    // Appends up to `room` more bytes to `out`; false once the stream has ended.
    bool Next(std::vector<uint8_t>& out, size_t room) {
        const size_t before = out.size();
        out.resize(before + room);
        stream_.next_out = out.data() + before;
        stream_.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&stream_, Z_NO_FLUSH);
        // Cuts off what inflate left unfilled: with room 16384 and avail_out 16000, 384 new bytes
        // stay. This comes before the return code is examined because the call that ends the
        // stream can deliver bytes too.
        out.resize(before + room - stream_.avail_out);
        if (rc == Z_STREAM_END) {
            return false;
        }
        // Z_BUF_ERROR means no progress was possible; with no input left, the stream was cut short
        // before its end.
        if (rc == Z_BUF_ERROR && stream_.avail_in == 0) {
            throw AssetError(what_, "the compressed data ends early");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            throw AssetError(what_,
                             std::string("damaged compressed data (zlib: ") +
                                 (stream_.msg ? stream_.msg : "error " + std::to_string(rc)) + ")");
        }
        return true;
    }

  private:
    // Zeroed because inflateInit reads the allocator fields, where null selects zlib's own
    // allocator.
    z_stream stream_{};
    std::string what_;
};

}  // namespace

std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> data, int level) {
    // In and out value: first the worst-case capacity, then the real length that compress2 writes
    // back.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
        throw AssetError("zlib", "cannot compress " + std::to_string(data.size()) + " bytes");
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> ZlibInflate(std::span<const uint8_t> data, size_t maxOutput,
                                 std::string_view what) {
    TInflater inflater(data, what);
    std::vector<uint8_t> out;
    while (inflater.Next(out, kPiece)) {
        // Tested after each piece, so damaged data that would expand enormously is stopped at most
        // one piece past the limit.
        if (out.size() > maxOutput) {
            throw AssetError(std::string(what), "inflates to more than " +
                                                    std::to_string(maxOutput) +
                                                    " bytes; refused as damaged");
        }
    }
    // The last piece arrives together with false and skips the check inside the loop, so it is
    // checked here.
    if (out.size() > maxOutput) {
        throw AssetError(std::string(what),
                         "inflates to more than " + std::to_string(maxOutput) + " bytes");
    }
    return out;
}

std::vector<uint8_t> ZlibInflatePrefix(std::span<const uint8_t> data, size_t count,
                                       std::string_view what) {
    TInflater inflater(data, what);
    std::vector<uint8_t> out;
    // The size test comes first, so a count of 0 never touches the data and Next is never asked
    // for zero bytes.
    while (out.size() < count && inflater.Next(out, count - out.size())) {
    }
    return out;
}

}  // namespace brv
