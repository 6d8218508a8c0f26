/*
 * Decodes a JPEG or BMP photo and fits it to a box as RGB pixels. FitPhoto picks the reader by the
 * file name's extension, works out the fitted size from the original dimensions, maps the source
 * rectangle onto the decoded picture and resamples it. FittedSize and CropRectOf hold the
 * geometry, which the JPEG reader also uses to decode at a reduced size. TopLeftColorOfBmp is a
 * separate entry that reads a single pixel.
 */
#include "compose/slideshow/PhotoPixels.h"

#include <algorithm>
#include <cctype>

#include "base/FileBytes.h"
#include "base/Rounding.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/font/GlyphFixed.h"
#include "media/image/BMPReader.h"
#include "media/image/IndexedPixels.h"
#include "swf/SWFColor.h"

namespace brv {

namespace {

// Fields of the BMP file and info headers that the reader does not keep as stored.
constexpr size_t kPixelOffsetField = 10;
// Offsets count from the start of the file: the file header takes 14 bytes, and the compression
// field lies 16 bytes into the info header.
constexpr size_t kInfoSizeField = 14;
constexpr size_t kCompressionField = 30;
constexpr uint32_t kSmallestInfoWithCompression = 40;
constexpr uint16_t kGreenMask565 = 0x07E0;

// Gives 0 when the four bytes are not all there, so callers need no length check of their own.
uint32_t LittleEndian32(std::span<const uint8_t> bytes, size_t at) {
    if (bytes.size() < at + 4) {
        return 0;
    }
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}

// Takes 64-bit sizes so that the product of two 32-bit dimensions cannot wrap around and slip
// under the limit.
void CheckPixelCount(uint64_t width, uint64_t height, const std::string& name) {
    if (width == 0 || height == 0) {
        throw MediaError(name, "the picture has no pixels (" + std::to_string(width) + " x " +
                                   std::to_string(height) + ")");
    }
    if (width * height > kMaxPhotoPixels) {
        throw MediaError(name, "the picture is " + std::to_string(width) + " x " +
                                   std::to_string(height) +
                                   " pixels, more than a photo may have (100 megapixels)");
    }
}

// An uncompressed BMP whose header promises more rows than the file holds would show black
// where the rows are missing: refuse it.
void CheckBmpComplete(std::span<const uint8_t> bytes, const TBMPReader& picture,
                      const std::string& name) {
    // An info header shorter than 40 bytes has no compression field; what lies at that offset is
    // other data, so the picture counts as uncompressed.
    const uint32_t compression =
        LittleEndian32(bytes, kInfoSizeField) >= kSmallestInfoWithCompression
            ? LittleEndian32(bytes, kCompressionField)
            : kBmpRgb;
    // The size of run-length data does not follow from stride and rows, so the check below would
    // not hold for it.
    if (compression != kBmpRgb && compression != kBmpBitFields) {
        return;
    }
    // A 24-bit picture of 100 x 50 with its pixels at offset 54 has a stride of 300 and needs 54 +
    // 300 * 50 = 15054 bytes.
    const uint64_t needed = uint64_t{LittleEndian32(bytes, kPixelOffsetField)} +
                            uint64_t{picture.Stride()} * picture.Rows().size();
    if (bytes.size() < needed) {
        throw MediaError(name, "the BMP file is cut short: its header declares " +
                                   std::to_string(needed) + " bytes, the file has " +
                                   std::to_string(bytes.size()));
    }
}

// Stretches a masked field to 0 to 255. With mask 0x7C00 the shift is 10 and the maximum 31, so
// 0x4000 holds 16 and gives 16 * 255 / 31 = 131. The mask's bits must be adjacent.
uint8_t Channel(uint32_t value, uint32_t mask) {
    // Without this the search for the lowest set bit would never find one.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    const uint32_t maximum = mask >> shift;
    return static_cast<uint8_t>(((value & mask) >> shift) * 255 / maximum);
}

void PutPixel(const TBMPReader& picture, const uint8_t* row, uint32_t x, uint8_t* out) {
    const int bits = picture.BitsPerPixel();
    switch (bits) {
        case 1:
        case 4:
        case 8: {
            const TRGBQuad& entry = picture.Palette[GetIndexedPixel(row, x, bits)];
            out[0] = entry.Red;
            out[1] = entry.Green;
            out[2] = entry.Blue;
            return;
        }
        case 16: {
            const uint32_t value = row[2 * x] | row[2 * x + 1] << 8;
            // The green mask alone decides between the 5-6-5 and the 5-5-5 layout.
            const bool is565 = picture.GreenMask == kGreenMask565;
            out[0] = Channel(value, is565 ? 0xF800 : 0x7C00);
            out[1] = Channel(value, is565 ? 0x07E0 : 0x03E0);
            out[2] = Channel(value, 0x001F);
            return;
        }
        default: {
            // For 24 and 32 bits: BMP stores blue, green, red, and the fourth byte of a 32-bit
            // pixel is ignored.
            const uint8_t* pixel = row + x * static_cast<uint32_t>(bits / 8);
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
        }
    }
}

TRgbPicture BmpPixels(const TBMPReader& picture, const std::string& name) {
    const int bits = picture.BitsPerPixel();
    // PutPixel treats every depth it does not list as whole bytes per pixel, so others must be
    // stopped here.
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        throw MediaError(
            name, "BMP pictures of " + std::to_string(bits) + " bits per pixel are not supported");
    }
    TRgbPicture rgb;
    rgb.Width = static_cast<uint32_t>(picture.Width());
    rgb.Height = static_cast<uint32_t>(picture.Rows().size());
    rgb.Pixels.resize(size_t{rgb.Width} * rgb.Height * 3);
    for (uint32_t y = 0; y < rgb.Height; ++y) {
        const uint8_t* row = picture.TopDownRow(y);
        uint8_t* out = rgb.Pixels.data() + size_t{y} * rgb.Width * 3;
        for (uint32_t x = 0; x < rgb.Width; ++x) {
            PutPixel(picture, row, x, out + x * 3);
        }
    }
    return rgb;
}

TRgbPicture ReadBmpPhoto(std::span<const uint8_t> bytes, const std::string& name) {
    TMemorySource source(bytes, name);
    TBMPReader picture;
    picture.LoadFromSource(source);
    // A negative width becomes 0 and is refused as having no pixels; cast directly, it would turn
    // into an enormous number. Both checks run before the RGB buffer is allocated.
    CheckPixelCount(static_cast<uint64_t>(std::max(picture.Width(), 0)), picture.Rows().size(),
                    name);
    CheckBmpComplete(bytes, picture, name);
    return BmpPixels(picture, name);
}

// Decoded no larger than needed: the part that is shown must keep at least the fitted size.
TRgbPicture ReadJpegPhoto(std::span<const uint8_t> bytes, const std::string& name,
                          TPictureSize original, TPictureSize box, bool crop) {
    TPictureSize shown = original;
    if (crop) {
        const TCropRect rect = CropRectOf(original, box);
        // A very thin crop can round to 0, and the sizes are divisors below.
        shown = {std::max(rect.Width, 1), std::max(rect.Height, 1)};
    }
    const TPictureSize size = FittedSize(original, box, crop);
    TJpegDecodeOptions options;
    // Rounded up, so the shown part never falls short of the fitted size. A 4000 x 3000 picture
    // cropped to a 400 x 400 box shows 3000 x 3000, so the whole must be decoded at least 400 *
    // 4000 / 3000, that is 534, wide and 400 high.
    options.MinWidth = static_cast<uint32_t>(
        (int64_t{size.Width} * original.Width + shown.Width - 1) / shown.Width);
    options.MinHeight = static_cast<uint32_t>(
        (int64_t{size.Height} * original.Height + shown.Height - 1) / shown.Height);
    options.RejectDamaged = true;
    return DecodeJpeg(bytes, name, options);
}

// The source rectangle, in the decoded picture's pixels, that becomes the fitted picture.
struct TSourceRect {
    // Fractions are kept because the rectangle is scaled from the original's pixels to those of
    // the decoded copy.
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// Each target pixel is the average of the source pixels it covers (at least the nearest one), so
// shrinking does not alias and stretching repeats pixels.
TRgbPicture Resample(const TRgbPicture& source, TSourceRect from, TPictureSize size) {
    TRgbPicture out;
    out.Width = static_cast<uint32_t>(size.Width);
    out.Height = static_cast<uint32_t>(size.Height);
    out.Pixels.resize(size_t{out.Width} * out.Height * 3);
    const auto span = [](double start, double length, int32_t index, int32_t count,
                         uint32_t limit) {
        // Gives a half-open range of source pixels. Ten pixels onto four targets give 0-2, 2-5,
        // 5-7 and 7-10, with no gap or overlap; two pixels onto four give 0-1, 0-1, 1-2 and 1-2.
        auto first = static_cast<uint32_t>(start + length * index / count);
        auto last = static_cast<uint32_t>(start + length * (index + 1) / count);
        first = std::min(first, limit - 1);
        // Keeps at least one pixel in the range, so the average never divides by zero, and stops
        // at the picture's edge. The limit must be at least 1.
        last = std::clamp(last, first + 1, limit);
        return std::pair{first, last};
    };
    // The column ranges are the same for every row, so they are worked out once.
    std::vector<std::pair<uint32_t, uint32_t>> columns(out.Width);
    for (int32_t x = 0; x < size.Width; ++x) {
        columns[static_cast<size_t>(x)] = span(from.Left, from.Width, x, size.Width, source.Width);
    }
    for (int32_t y = 0; y < size.Height; ++y) {
        const auto [top, bottom] = span(from.Top, from.Height, y, size.Height, source.Height);
        uint8_t* target = out.Pixels.data() + size_t(y) * out.Width * 3;
        for (const auto& [left, right] : columns) {
            uint32_t sum[3] = {0, 0, 0};
            for (uint32_t sy = top; sy < bottom; ++sy) {
                const uint8_t* pixel =
                    source.Pixels.data() + (size_t{sy} * source.Width + left) * 3;
                for (uint32_t sx = left; sx < right; ++sx, pixel += 3) {
                    sum[0] += pixel[0];
                    sum[1] += pixel[1];
                    sum[2] += pixel[2];
                }
            }
            // Half the count is added before the division to round to nearest: a sum of 11 over 4
            // pixels gives 13 / 4 = 3.
            const uint32_t count = (bottom - top) * (right - left);
            for (int c = 0; c < 3; ++c) {
                *target++ = static_cast<uint8_t>((sum[c] + count / 2) / count);
            }
        }
    }
    return out;
}

}  // namespace

TPhotoFormat PhotoFormatOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The unsigned char parameter matters: toupper is undefined for negative values, which plain
    // char can hold for non-ASCII letters.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension == ".JPG" || extension == ".JPEG") {
        return TPhotoFormat::Jpeg;
    }
    return extension == ".BMP" ? TPhotoFormat::Bmp : TPhotoFormat::Other;
}

TPictureSize FittedSize(TPictureSize picture, TPictureSize box, bool crop) {
    if (crop) {
        return box;
    }
    const int64_t pw = picture.Width, ph = picture.Height, w = box.Width, h = box.Height;
    // Compares the two height-to-width ratios by cross-multiplying in 64 bits, without rounding.
    // For 4000 x 3000 in 400 x 400, 1200000 < 1600000, so the width fills the box and the height
    // becomes 300. A very long, thin picture can round to 0 here, which FitPhoto refuses.
    if (ph * w < h * pw) {
        return {box.Width, static_cast<int32_t>(RoundDivHalfEven(ph * w, pw))};
    }
    return {static_cast<int32_t>(RoundDivHalfEven(h * pw, ph)), box.Height};
}

TCropRect CropRectOf(TPictureSize picture, TPictureSize box) {
    const int64_t pw = picture.Width, ph = picture.Height, w = box.Width, h = box.Height;
    TCropRect crop;
    // A picture wider than the box loses its sides, any other its top and bottom. For 4000 x 3000
    // and a square box the crop is 3000 x 3000 with Left at 500.
    if (ph * w < h * pw) {
        crop.Width = static_cast<int32_t>(RoundDivHalfEven(ph * w, h));
        crop.Height = picture.Height;
    } else {
        crop.Width = picture.Width;
        crop.Height = static_cast<int32_t>(RoundDivHalfEven(h * pw, w));
    }
    crop.Left = (picture.Width - crop.Width) / 2;
    crop.Top = (picture.Height - crop.Height) / 2;
    return crop;
}

TRgbPicture FitPhoto(std::span<const uint8_t> bytes, const std::string& name, TPictureSize box,
                     bool crop) {
    TRgbPicture decoded;
    TPictureSize original;
    // The name selects the decoder as well as appearing in errors, so it must carry the file's
    // extension.
    switch (PhotoFormatOf(name)) {
        case TPhotoFormat::Jpeg: {
            const TJpegHeaderInfo header = ReadJpegHeader(bytes, name);
            // Done on the header alone, so an oversized JPEG is refused before its pixels are
            // decoded.
            CheckPixelCount(header.Width, header.Height, name);
            original = {static_cast<int32_t>(header.Width), static_cast<int32_t>(header.Height)};
            decoded = ReadJpegPhoto(bytes, name, original, box, crop);
            break;
        }
        case TPhotoFormat::Bmp:
            decoded = ReadBmpPhoto(bytes, name);
            // A BMP is decoded at full size, so its scale factors below are 1.
            original = {static_cast<int32_t>(decoded.Width), static_cast<int32_t>(decoded.Height)};
            break;
        default:
            throw MediaError(name, "only JPEG and BMP pictures can be photos");
    }
    const TPictureSize size = FittedSize(original, box, crop);
    if (size.Width <= 0 || size.Height <= 0) {
        throw MediaError(name, "the picture is too narrow to fit the photo box");
    }
    // The decoded picture may be a scaled-down copy of the original.
    const double scaleX = static_cast<double>(decoded.Width) / original.Width;
    const double scaleY = static_cast<double>(decoded.Height) / original.Height;
    TSourceRect from{0, 0, static_cast<double>(decoded.Width), static_cast<double>(decoded.Height)};
    if (crop) {
        const TCropRect rect = CropRectOf(original, box);
        // The crop is worked out on the original and then scaled: if 4000 x 3000 was decoded at
        // 2000 x 1500, Left 500 becomes 250 and the width 3000 becomes 1500.
        from = {rect.Left * scaleX, rect.Top * scaleY, rect.Width * scaleX, rect.Height * scaleY};
    }
    return Resample(decoded, from, size);
}

uint32_t TopLeftColorOfBmp(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = ReadFileBytes(file);
    TMemorySource source(bytes, file.string());
    TBMPReader picture;
    picture.LoadFromSource(source);
    // A picture without pixels gives 0 and no error, and the row access below needs at least one
    // pixel.
    if (picture.Width() <= 0 || picture.Rows().empty()) {
        return 0;
    }
    uint8_t rgb[3] = {0, 0, 0};
    PutPixel(picture, picture.TopDownRow(0), 0, rgb);
    // The alpha is 0, so only the red, green and blue parts carry the colour.
    return SWFRGBA(rgb[0], rgb[1], rgb[2], 0);
}

}  // namespace brv
