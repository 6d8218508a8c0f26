/*
 * Builds BMP and WAV files in memory, byte by byte in little-endian order, and cuts a written tag
 * sequence back into its tags. MakeBmp and MakeWav work out their sizes before they append
 * anything, because the headers that carry those sizes precede the data. FixtureFolder puts such
 * bytes on disk in a directory of its own, and FileBytes loads a file whole. SplitTags copies each
 * tag body out of its input, so the tags, and what TagsOfCode picks from them, stay valid after
 * the input is gone.
 */
#include "MediaFixtures.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brv::test {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

// Keeps the low 16 bits and drops the rest without a check. PutLE32 relies on that when it passes
// its whole value for the lower half.
void PutLE16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutLE32(std::vector<uint8_t>& out, uint32_t value) {
    PutLE16(out, value);
    PutLE16(out, value >> 16);
}

void PutText(std::vector<uint8_t>& out, const char* text) {
    out.insert(out.end(), text, text + std::strlen(text));
}

// Sets pixel x of a row of packed palette indices: 1-bit pixels from the top bit down, 4-bit
// pixels high nibble first.
void PutIndex(std::vector<uint8_t>& row, int x, int bits, uint32_t index) {
    const int bit = x * bits;
    // Counts the shift from the top of the byte: a 1-bit pixel at x = 5 gets 8 - 1 - 5 = 2, and a
    // 4-bit pixel at x = 3 starts at bit 12, so it goes into byte 1 with shift 0.
    const int shift = 8 - bits - bit % 8;
    // Bits are only ORed in, so the row must start zeroed and the index must fit in `bits` bits,
    // or it spills into the pixel to its left.
    row[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(index << shift);
}

std::vector<uint8_t> PackRow(const BmpPicture& picture, int y, size_t stride) {
    // The zero fill also supplies the padding bytes at the end of the row.
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < picture.width; ++x) {
        // at() throws std::out_of_range when `pixels` holds fewer than width * height values.
        const uint32_t value = picture.pixels.at(static_cast<size_t>(y * picture.width + x));
        uint8_t* at = row.data() + static_cast<size_t>(x * picture.bits / 8);
        switch (picture.bits) {
            case 16:
                at[0] = static_cast<uint8_t>(value);
                at[1] = static_cast<uint8_t>(value >> 8);
                break;
            case 24:
            case 32:
                at[0] = static_cast<uint8_t>(value);
                at[1] = static_cast<uint8_t>(value >> 8);
                at[2] = static_cast<uint8_t>(value >> 16);
                if (picture.bits == 32) {
                    at[3] = static_cast<uint8_t>(value >> 24);
                }
                break;
            default:
                PutIndex(row, x, picture.bits, value);
        }
    }
    return row;
}

}  // namespace

FixtureFolder::FixtureFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and `pattern`
    // holds the real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "brv-fixture-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
}

FixtureFolder::~FixtureFolder() {
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path FixtureFolder::Write(const std::string& name,
                                           std::span<const uint8_t> bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors of buffered writes while they can still be reported. A file that
    // could not be opened ends here too, since its stream is already in a failed state.
    if (!out.flush()) {
        throw std::runtime_error(file.string() + ": cannot write");
    }
    return file;
}

std::vector<uint8_t> MakeBmp(const BmpPicture& picture) {
    // Rounds each row up to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) /
    // 32 = 3 words, so 12 bytes, 3 of them padding.
    const size_t stride = (static_cast<size_t>(picture.width) * picture.bits + 31) / 32 * 4;
    const size_t paletteEntries = picture.bits <= 8 ? size_t{1} << picture.bits : 0;
    const size_t maskBytes = picture.masks ? 12 : 0;
    // With 8 bits and no masks this is 14 + 40 + 4 * 256 = 1078; with 24 bits it is 54. It must
    // match what is appended before the pixels below.
    const size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + maskBytes + 4 * paletteEntries;
    const size_t imageSize = stride * static_cast<size_t>(picture.height);

    std::vector<uint8_t> out;
    PutText(out, "BM");
    PutLE32(out, static_cast<uint32_t>(pixelOffset + imageSize));
    PutLE32(out, 0);
    PutLE32(out, static_cast<uint32_t>(pixelOffset));
    PutLE32(out, kInfoHeaderSize);
    PutLE32(out, static_cast<uint32_t>(picture.width));
    PutLE32(out, static_cast<uint32_t>(picture.topDown ? -picture.height : picture.height));
    PutLE16(out, 1);
    PutLE16(out, static_cast<uint32_t>(picture.bits));
    PutLE32(out, picture.masks ? 3 : 0);
    PutLE32(out, static_cast<uint32_t>(imageSize));
    PutLE32(out, 2835);
    PutLE32(out, 2835);
    PutLE32(out, static_cast<uint32_t>(paletteEntries));
    PutLE32(out, 0);
    if (picture.masks) {
        for (uint32_t mask : *picture.masks) {
            PutLE32(out, mask);
        }
    }
    for (size_t i = 0; i < paletteEntries; ++i) {
        const uint32_t entry =
            i < picture.palette.size() ? picture.palette[i] : picture.paletteFill;
        PutLE32(out, entry);  // blue, green, red, fourth byte
    }
    for (int row = 0; row < picture.height; ++row) {
        // Bottom-up pictures store the last row first, while `pixels` runs from the top in both
        // cases.
        const int y = picture.topDown ? row : picture.height - 1 - row;
        const std::vector<uint8_t> packed = PackRow(picture, y, stride);
        out.insert(out.end(), packed.begin(), packed.end());
    }
    return out;
}

std::vector<uint8_t> MakeWav(int channels, int sampleRate, int bitsPerSample,
                             std::span<const uint8_t> data, uint16_t formatTag) {
    // Bytes of one sample across all channels: 2 channels of 16 bits give 4.
    const auto blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
    // Chunks are aligned to two bytes, so odd data gets one more byte. The RIFF size counts it,
    // but the data chunk's own size does not.
    const size_t padding = data.size() % 2;
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    // Counts what follows this field: "WAVE", the format chunk's header and body, the data chunk's
    // header, and the data. Three data bytes give 4 + 8 + 16 + 8 + 3 + 1 = 40, in a file of 48
    // bytes.
    PutLE32(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size() + padding));
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLE32(out, 16);
    PutLE16(out, formatTag);
    PutLE16(out, static_cast<uint32_t>(channels));
    PutLE32(out, static_cast<uint32_t>(sampleRate));
    PutLE32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    PutLE16(out, blockAlign);
    PutLE16(out, static_cast<uint32_t>(bitsPerSample));
    PutText(out, "data");
    PutLE32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), padding, 0);
    return out;
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot open");
    }
    // Stream buffer iterators hand over raw characters, so whitespace bytes are not skipped.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<TagView> SplitTags(std::span<const uint8_t> body) {
    std::vector<TagView> tags;
    size_t at = 0;
    while (at + 2 <= body.size()) {
        const uint16_t header = static_cast<uint16_t>(body[at] | body[at + 1] << 8);
        at += 2;
        TagView tag;
        // The upper ten bits are the code and the lower six the length: 43 02 reads as 0x0243,
        // code 9 and length 3.
        tag.code = header >> 6;
        size_t length = header & 0x3F;
        // A length of 63 is the mark for a 32-bit length in the next four bytes. Such a length may
        // itself be small, so longHeader records which form was used.
        if (length == 0x3F) {
            if (at + 4 > body.size()) {
                throw std::runtime_error("tag header cut short");
            }
            // The top byte is widened before its shift, since a set high bit would not fit in an
            // int.
            length = body[at] | body[at + 1] << 8 | body[at + 2] << 16 |
                     static_cast<size_t>(body[at + 3]) << 24;
            at += 4;
            tag.longHeader = true;
        }
        // `at` is at most the size here, so the subtraction cannot wrap, whereas at + length could
        // where size_t is 32 bits.
        if (length > body.size() - at) {
            throw std::runtime_error("tag " + std::to_string(tag.code) + " runs past the end");
        }
        tag.body.assign(body.begin() + static_cast<std::ptrdiff_t>(at),
                        body.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        tags.push_back(std::move(tag));
    }
    return tags;
}

std::vector<TagView> TagsOfCode(const std::vector<TagView>& tags, uint16_t code) {
    std::vector<TagView> found;
    for (const TagView& tag : tags) {
        if (tag.code == code) {
            found.push_back(tag);
        }
    }
    return found;
}

}  // namespace brv::test
