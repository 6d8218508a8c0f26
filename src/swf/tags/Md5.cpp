/*
 * Computes an MD5 digest from data fed in pieces of any size. Update gathers bytes in a 64-byte
 * buffer, and Transform mixes each full block into the four state words. How full the buffer is
 * follows from the total length, so it is not stored separately. Final sends the padding and the
 * length through Update as well, which leaves the object changed: one object gives one digest.
 */
#include "swf/tags/Md5.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace brv {

namespace {

// Per-step shift amounts, four per round.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// T[i] = floor(2^32 * |sin(i + 1)|).
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

uint32_t LoadLittleEndian(const uint8_t* p) {
    // Built byte by byte, so the host's byte order and alignment do not matter: 01 02 03 04 gives
    // 0x04030201.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The round function and the message word used by step i (0..63).
uint32_t RoundFunction(int i, uint32_t b, uint32_t c, uint32_t d) {
    switch (i / 16) {
        case 0:
            return (b & c) | (~b & d);
        case 1:
            return (b & d) | (c & ~d);
        case 2:
            return b ^ c ^ d;
        default:
            return c ^ (b | ~d);
    }
}

int MessageIndex(int i) {
    // Each round uses all 16 words once, in its own order. Step 17, for example, takes word (5 *
    // 17 + 1) % 16 = 6.
    switch (i / 16) {
        case 0:
            return i;
        case 1:
            return (5 * i + 1) % 16;
        case 2:
            return (3 * i + 5) % 16;
        default:
            return (7 * i) % 16;
    }
}

}  // namespace

TMd5::TMd5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void TMd5::Transform(const uint8_t* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        x[i] = LoadLittleEndian(block + 4 * i);
    }
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        // The sums wrap modulo 2^32, as the algorithm requires, so these must stay unsigned 32-bit
        // values.
        const uint32_t sum = a + RoundFunction(i, b, c, d) + x[MessageIndex(i)] + kSine[i];
        const uint32_t next = b + std::rotl(sum, kShift[i / 16][i % 4]);
        // The order matters: each variable is handed on before it is overwritten, and `next` was
        // computed from the old values.
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Added to the earlier state, not put in its place, so every block depends on those before it.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void TMd5::Update(std::span<const uint8_t> data) {
    // Read before length_ grows: after 70 bytes, 6 are waiting in the buffer.
    size_t used = length_ % 64;
    length_ += data.size();
    while (!data.empty()) {
        // With 60 bytes waiting and 100 new ones, the passes take 4, 64 and 32.
        const size_t take = std::min(data.size(), 64 - used);
        std::memcpy(buffer_.data() + used, data.data(), take);
        data = data.subspan(take);
        used += take;
        if (used == 64) {
            Transform(buffer_.data());
            used = 0;
        }
    }
}

void TMd5::Update(std::string_view text) {
    Update(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TMd5Digest TMd5::Final() {
    // Saved first, because feeding the padding increases length_.
    const uint64_t bitLength = length_ * 8;
    // Padding: one 1 bit, zeros up to 56 bytes mod 64, then the bit length, little-endian.
    uint8_t padding[72] = {0x80};
    const size_t used = length_ % 64;
    // Between 1 and 64 bytes: 10 waiting bytes get 46, but 60 get 60, since the length no longer
    // fits and spills into another block.
    const size_t padLength = used < 56 ? 56 - used : 120 - used;
    Update(std::span<const uint8_t>(padding, padLength));
    uint8_t lengthBytes[8];
    for (int i = 0; i < 8; ++i) {
        lengthBytes[i] = static_cast<uint8_t>(bitLength >> (8 * i));
    }
    // These 8 bytes complete the block, so Transform runs and nothing stays in the buffer.
    Update(lengthBytes);
    TMd5Digest digest;
    for (int i = 0; i < 16; ++i) {
        // Lowest byte of each word first: digest byte 5 is bits 8 to 15 of state_[1].
        digest[i] = static_cast<uint8_t>(state_[i / 4] >> (8 * (i % 4)));
    }
    return digest;
}

TMd5Digest Md5Digest(std::string_view text) {
    TMd5 md5;
    md5.Update(text);
    return md5.Final();
}

}  // namespace brv
