/*
 * Compresses and inflates zlib data in memory and computes CRC-32 checksums. Inflating goes
 * through TInflater, whose Next adds one bounded piece to the caller's vector; the full inflate
 * stops with an error past a size limit, the prefix inflate stops once it has enough.
 * TZlibDeflater compresses input that arrives in parts: construct it on an output vector, call
 * Feed as often as needed, then Finish once. Failures are thrown as ZlibError.
 */
#include "base/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "base/BrvError.h"

namespace brv {
namespace {

// Output step of the full inflate, and the least by which the deflater grows its output.
constexpr size_t kPiece = 16384;
// The first output of a prefix inflate: a few times the input, and at least this much.
constexpr size_t kFirstOutput = 4096;
constexpr size_t kOutputPerInput = 4;

std::string ZlibMessage(const z_stream& stream, int rc) {
    return stream.msg ? stream.msg : "error " + std::to_string(rc);
}

// An inflater over the whole input that hands out its output a piece at a time.
class TInflater {
  public:
    TInflater(std::span<const uint8_t> data, std::string_view what) : what_(what) {
        // zlib declares its input pointer without const but does not write through it.
        stream_.next_in = const_cast<Bytef*>(data.data());
        stream_.avail_in =
            static_cast<uInt>(std::min<size_t>(data.size(), std::numeric_limits<uInt>::max()));
        if (inflateInit(&stream_) != Z_OK) {
            throw ZlibError(what_, "cannot start the zlib inflater");
        }
    }
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;
    ~TInflater() { inflateEnd(&stream_); }

    // Appends up to `room` more bytes to `out`; false once the stream has ended.
    bool Next(std::vector<uint8_t>& out, size_t room) {
        const size_t before = out.size();
        out.resize(before + room);
        // Set anew on each call because the resize may have moved the vector's storage.
        stream_.next_out = out.data() + before;
        stream_.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&stream_, Z_NO_FLUSH);
        // Drops the part of the room that zlib left unfilled, also when an error is thrown below.
        out.resize(before + room - stream_.avail_out);
        if (rc == Z_STREAM_END) {
            return false;
        }
        // Z_BUF_ERROR means no progress was possible; with the input used up, the stream stopped
        // before its end marker.
        if (rc == Z_BUF_ERROR && stream_.avail_in == 0) {
            throw ZlibError(what_, "the compressed data ends early after " +
                                       std::to_string(stream_.total_out) + " bytes");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            throw ZlibError(what_,
                            "damaged compressed data (zlib: " + ZlibMessage(stream_, rc) + ")");
        }
        return true;
    }

  private:
    z_stream stream_{};
    std::string what_;
};

}  // namespace

std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> data, int level) {
    // compressBound is the worst case, so one call suffices. `size` goes in as the capacity and
    // comes back as the length written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
        throw ZlibError("zlib", "cannot compress " + std::to_string(data.size()) + " bytes");
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> ZlibInflate(std::span<const uint8_t> data, size_t maxOutput,
                                 std::string_view what) {
    TInflater inflater(data, what);
    std::vector<uint8_t> out;
    bool more = true;
    while (more) {
        more = inflater.Next(out, kPiece);
        // Checked after each piece, so memory use passes the limit by at most one piece; output of
        // exactly maxOutput bytes is accepted.
        if (out.size() > maxOutput) {
            throw ZlibError(std::string(what), "inflates to more than " +
                                                   std::to_string(maxOutput) +
                                                   " bytes; refused as damaged");
        }
    }
    return out;
}

void ZlibInflatePrefixInto(std::vector<uint8_t>& out, std::span<const uint8_t> data, size_t count,
                           std::string_view what) {
    TInflater inflater(data, what);
    const size_t start = out.size();
    // With 10 input bytes and a count of 100000 the first room is 4096; later rooms equal what was
    // produced so far, giving totals of 8192, 16384 and so on, capped at count. A stream that ends
    // sooner leaves fewer bytes without an error.
    size_t room = std::min(count, std::max(data.size() * kOutputPerInput, kFirstOutput));
    while (room > 0 && inflater.Next(out, room)) {
        const size_t produced = out.size() - start;
        room = std::min(count - produced, std::max(produced, kFirstOutput));
    }
}

std::vector<uint8_t> ZlibInflatePrefix(std::span<const uint8_t> data, size_t count,
                                       std::string_view what) {
    std::vector<uint8_t> out;
    ZlibInflatePrefixInto(out, data, count, what);
    return out;
}

// Keeps a reference to `out` and a pointer into its storage, so the vector must outlive this
// object and not be touched by others until Finish. Bytes already in it stay in front, before
// start_.
TZlibDeflater::TZlibDeflater(std::vector<uint8_t>& out, size_t expectedInput, int level)
    : out_(out), start_(out.size()), stream_(std::make_unique<z_stream>()) {
    if (deflateInit(stream_.get(), level) != Z_OK) {
        throw ZlibError("zlib", "cannot start the compressor");
    }
    out_.resize(start_ + deflateBound(stream_.get(), expectedInput) + 64);
    stream_->next_out = out_.data() + start_;
    stream_->avail_out = static_cast<uInt>(out_.size() - start_);
}

TZlibDeflater::~TZlibDeflater() {
    deflateEnd(stream_.get());
}

void TZlibDeflater::Run(std::span<const uint8_t> data, int flush) {
    stream_->next_in = const_cast<Bytef*>(data.data());
    stream_->avail_in = static_cast<uInt>(data.size());
    for (;;) {
        if (stream_->avail_out == 0) {  // more came in than announced: grow the output
            const size_t written = out_.size();
            // Doubles the compressed part, or adds 16384 bytes if that is more. The resize can
            // move the storage, so next_out is set again.
            out_.resize(written + std::max(written - start_, kPiece));
            stream_->next_out = out_.data() + written;
            stream_->avail_out = static_cast<uInt>(out_.size() - written);
        }
        const int rc = deflate(stream_.get(), flush);
        // Z_BUF_ERROR is no failure here: it says that this round could not advance, and the loop
        // goes on or ends by the test below.
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            throw ZlibError("zlib", "compression failed (" + ZlibMessage(*stream_, rc) + ")");
        }
        // Feeding is done when the input is taken in, though zlib may still hold output back;
        // finishing goes on until zlib reports the end of the stream.
        const bool done = flush == Z_FINISH ? rc == Z_STREAM_END : stream_->avail_in == 0;
        if (done) {
            return;
        }
    }
}

void TZlibDeflater::Feed(std::span<const uint8_t> data) {
    Run(data, Z_NO_FLUSH);
}

void TZlibDeflater::Finish() {
    Run({}, Z_FINISH);
    // Until this cut the vector's size includes unused space, so its contents are complete only
    // after Finish.
    out_.resize(out_.size() - stream_->avail_out);
}

uint32_t Crc32(std::span<const uint8_t> data) {
    uLong crc = crc32(0, nullptr, 0);
    // crc32_z takes a size_t length, so large spans need no splitting.
    return static_cast<uint32_t>(crc32_z(crc, data.data(), data.size()));
}

}  // namespace brv
