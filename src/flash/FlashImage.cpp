/*
 * Turns a JPEG or BMP file into the body of a SWF bitmap tag in two stages, loading and writing.
 * Loading settles the size, the format and the kind of data, and keeps a file name, encoded JPEG
 * bytes or a decoded BMP; writing picks the tag from that state. BMP pixels are packed and
 * compressed late, on the first write, so that palette transparency can still be set after
 * loading. For a BMP, data_ is the cache of that work: empty means not built yet, and the
 * transparency setters empty it again.
 */
#include "flash/FlashImage.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/FileBytes.h"
#include "base/Zlib.h"
#include "flash/FlashMovie.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/image/IndexedPixels.h"
#include "media/image/JpegCodec.h"
#include "media/image/JpegImageSize.h"
#include "swf/BitsEngine.h"
#include "swf/chars/bitmaps/SWFDefineBits.h"
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"

namespace brv {

namespace {

// DefineBitsJPEG2 data starts with an empty marker pair before the picture's own start marker.
constexpr std::array<uint8_t, 4> kJpegDataPrefix = {0xFF, 0xD9, 0xFF, 0xD8};
// Bitmap tags store the sides in 16 bits.
constexpr int64_t kMaxSide = 0xFFFF;
// Green in bits 5 to 10, six bits wide. A 5-5-5 picture has the mask 0x03E0 instead, so the green
// mask alone tells the two layouts apart.
constexpr uint32_t kGreenMask565 = 0x07E0;

// The extension without its dot, so "photo.Jpeg" gives "JPEG" and a name without an extension
// gives an empty string, which LoadFile rejects.
std::string UpperExtension(const std::filesystem::path& name) {
    std::string extension = name.extension().string();
    if (!extension.empty()) {
        extension.erase(0, 1);
    }
    // The lambda takes unsigned char because std::toupper is undefined for the negative values
    // that a plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

// Integer division drops the remainder: RoundUp(5, 4) is 8 / 4 * 4 = 8, and RoundUp(8, 4) is 11 /
// 4 * 4 = 8.
uint32_t RoundUp(uint32_t value, uint32_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

// A 5-6-5 pixel as 5-5-5 (the low bit of green is dropped).
uint16_t Rgb565To555(uint16_t value) {
    // The shift moves red and green down one place and the mask removes the green bit that would
    // land in blue's top bit: pure green 0x07E0 becomes 0x03F0, then 0x03E0. Blue is taken from
    // the unshifted value.
    return static_cast<uint16_t>((value >> 1 & 0x7FE0) | (value & 0x001F));
}

// Valid for 32-bit rows alone, since it steps four bytes per pixel. It stops at the first non-zero
// alpha byte, so just a picture without alpha is scanned in full.
bool AllAlphaZero(const TBMPReader& picture, uint32_t width) {
    for (uint8_t* row : picture.Rows()) {
        for (uint32_t x = 0; x < width; ++x) {
            if (row[x * 4 + 3] != 0) {
                return false;
            }
        }
    }
    return true;
}

void PutBigEndian16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

}  // namespace

// The palette is copied by value while picture_ is shared, so changing transparency in one image
// leaves the other untouched. Compressed data comes along too, and the copy can be written without
// packing again.
void TFlashImage::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TFlashImage>(source);
    TFlashIDObject::Assign(s);
    isJpeg_ = s.isJpeg_;
    picture_ = s.picture_;
    palette_ = s.palette_;
    paletteCount_ = s.paletteCount_;
    rgb565_ = s.rgb565_;
    dataKind_ = s.dataKind_;
    data_ = s.data_;
    fileName_ = s.fileName_;
    hasAlpha_ = s.hasAlpha_;
    width_ = s.width_;
    height_ = s.height_;
    paddedWidth_ = s.paddedWidth_;
    bitmapFormat_ = s.bitmapFormat_;
    ConvertProgressive = s.ConvertProgressive;
    JpegQuality = s.JpegQuality;
}

// ---- loading

void TFlashImage::LoadFile(const std::filesystem::path& fileName) {
    fileName_ = fileName.string();
    // The old state is dropped before the extension is even looked at, so a load that throws
    // cannot leave the previous picture behind to be written. palette_ keeps its old entries, but
    // a paletteCount_ of 0 puts them out of reach.
    isJpeg_ = false;
    hasAlpha_ = false;
    picture_.reset();
    paletteCount_ = 0;
    rgb565_ = false;
    dataKind_ = TDataKind::None;
    data_.clear();
    width_ = height_ = paddedWidth_ = 0;
    bitmapFormat_ = 0;
    const std::string extension = UpperExtension(fileName);
    if (extension == "JPG" || extension == "JPEG") {
        LoadJpeg();
    } else if (extension == "BMP") {
        LoadBmp();
    } else {
        throw MediaError(fileName_, "Image format \"" + extension + "\" not supported!");
    }
}

// A picture whose frame header gives its size is copied unchanged when the tag is written. One
// without (progressive pictures) is decoded and, when progressive, re-encoded as baseline. Either
// way the JPEG library must be able to read the picture's headers.
void TFlashImage::LoadJpeg() {
    isJpeg_ = true;
    const std::vector<uint8_t> bytes = ReadFileBytes(fileName_);
    TMemorySource source(bytes, fileName_);
    uint16_t width = 0;
    uint16_t height = 0;
    JpegImageSize(source, width, height);
    const TJpegHeaderInfo header = ReadJpegHeader(bytes, fileName_);
    // With ConvertProgressive off, the file is passed through even when no size was found, and
    // width_ and height_ are then 0. With it on, a picture that has no size and is not progressive
    // matches neither branch and keeps TDataKind::None.
    if (!ConvertProgressive || (width != 0 && height != 0)) {
        width_ = width;
        height_ = height;
        // Just the name is kept, not the bytes: WriteJpegTag reads the file again, so it must
        // still be at that path when the movie is written.
        dataKind_ = TDataKind::JpegFile;
    } else if (header.Progressive) {
        const TRgbPicture picture = DecodeJpeg(bytes, fileName_);
        width_ = static_cast<uint16_t>(picture.Width);
        height_ = static_cast<uint16_t>(picture.Height);
        data_ = EncodeJpeg(picture, fileName_, JpegQuality);
        dataKind_ = TDataKind::JpegReencoded;
    }
}

void TFlashImage::LoadBmp() {
    // The picture stays in a local until all checks have passed; each of them throws before the
    // size, format or picture members are touched.
    auto picture = std::make_unique<TBMPReader>();
    picture->LoadFromFile(fileName_);
    const int bits = picture->BitsPerPixel();
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        throw MediaError(fileName_, "BMP pictures of " + std::to_string(bits) +
                                        " bits per pixel are not supported");
    }
    const int64_t width = picture->Width();
    const int64_t height = static_cast<int64_t>(picture->Rows().size());
    if (width <= 0 || height == 0) {
        throw MediaError(fileName_, "the BMP header declares no pixels");
    }
    if (width > kMaxSide || height > kMaxSide) {
        throw MediaError(fileName_, "the picture is larger than 65535 pixels a side");
    }
    width_ = static_cast<uint16_t>(width);
    height_ = static_cast<uint16_t>(height);
    TakeBmpFormat(*picture);
    picture_ = std::move(picture);
    dataKind_ = TDataKind::Lossless;
}

// Maps the BMP's bit depth to the tag's format and sets the padded row width that PackRow fills up
// to. width_ must be set before the call.
void TFlashImage::TakeBmpFormat(TBMPReader& picture) {
    paddedWidth_ = width_;
    switch (picture.BitsPerPixel()) {
        case 1:
        case 4:
        case 8:
            bitmapFormat_ = kFormatColorMapped;
            paletteCount_ = picture.CountColors();
            palette_ = picture.Palette;
            // Rows of one-byte pixels are padded to a multiple of 4 bytes. Widths from 65,533 up
            // round to 65,536, which would wrap to 0 in 16 bits and make PackRow's pad count
            // negative, hence the limit.
            paddedWidth_ = static_cast<uint16_t>(std::min<uint32_t>(RoundUp(width_, 4), 0xFFFF));
            if (picture.TransparentIndex >= 0) {
                hasAlpha_ = true;
                // This changes the image's own palette copy, not the shared picture.
                palette_[static_cast<size_t>(picture.TransparentIndex)].Alpha = 0;
            }
            break;
        case 16:
            bitmapFormat_ = kFormatRGB15;
            // Pixels take two bytes here, so an even pixel count is enough for 4-byte rows: width
            // 5 is padded to 6.
            paddedWidth_ = static_cast<uint16_t>(std::min<uint32_t>(RoundUp(width_, 2), 0xFFFF));
            rgb565_ = picture.GreenMask == kGreenMask565;
            break;
        case 24:
            bitmapFormat_ = kFormatRGB24;
            break;
        default:
            // A 32-bit picture whose fourth bytes are all 0 carries no alpha: it is shown opaque.
            hasAlpha_ = !AllAlphaZero(picture, width_);
            bitmapFormat_ = hasAlpha_ ? kFormatARGB32 : kFormatRGB24;
    }
}

// Takes the place of whatever was loaded before. bitmapFormat_ keeps its old value, which is why
// the palette setters test picture_ as well.
void TFlashImage::SetJpegData(std::vector<uint8_t> data, uint16_t width, uint16_t height,
                              std::string name) {
    fileName_ = std::move(name);
    isJpeg_ = true;
    hasAlpha_ = false;
    picture_.reset();
    paletteCount_ = 0;
    data_ = std::move(data);
    dataKind_ = TDataKind::JpegReencoded;
    width_ = width;
    height_ = height;
}

// ---- transparency

void TFlashImage::SetTransparentColor(uint32_t color) {
    // The format alone is not enough: after SetJpegData it may still say colour-mapped, and going
    // on would clear the JPEG bytes in data_.
    if (bitmapFormat_ != kFormatColorMapped || !picture_) {
        return;
    }
    // Set even when no entry matches, so the picture is written as DefineBitsLossless2 with
    // four-byte palette entries from here on.
    hasAlpha_ = true;
    const TRGBQuad key{static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8),
                       static_cast<uint8_t>(color), 0};
    const auto alpha = static_cast<uint8_t>(color >> 24);
    for (int i = 0; i < paletteCount_; ++i) {
        TRGBQuad& entry = palette_[static_cast<size_t>(i)];
        // The entry's present alpha plays no part in the match. With 0x800000FF, each pure red
        // entry gets alpha 128, duplicates included.
        if (entry.Red == key.Red && entry.Green == key.Green && entry.Blue == key.Blue) {
            entry = alpha == 0 ? TRGBQuad{} : TRGBQuad{entry.Blue, entry.Green, entry.Red, alpha};
        }
    }
    // Compressed data holds the old palette; emptying it makes WriteLosslessTag pack again.
    data_.clear();
}

void TFlashImage::SetPaletteAlpha(int index, uint8_t alpha) {
    if (bitmapFormat_ != kFormatColorMapped || !picture_ || index < 0 || index >= paletteCount_) {
        return;
    }
    hasAlpha_ = true;
    TRGBQuad& entry = palette_[static_cast<size_t>(index)];
    entry = alpha == 0 ? TRGBQuad{} : TRGBQuad{entry.Blue, entry.Green, entry.Red, alpha};
    data_.clear();
}

// ---- lossless data

void TFlashImage::BuildLosslessData() {
    // Without a BMP there is nothing to pack, and returning early keeps a re-encoded JPEG's bytes
    // in data_ intact.
    if (!picture_) {
        return;
    }
    data_ = ZlibCompress(PackPixels());
    dataKind_ = TDataKind::Lossless;
}

// Needs picture_ to be set. An 8-bit picture of 3 by 2 pixels with 2 colours gives 2 * 3 palette
// bytes and 2 rows of 4 bytes, 14 in all; with alpha the palette takes 8 bytes and the total is
// 16.
std::vector<uint8_t> TFlashImage::PackPixels() const {
    std::vector<uint8_t> out;
    if (bitmapFormat_ == kFormatColorMapped) {
        for (int i = 0; i < paletteCount_; ++i) {
            const TRGBQuad& entry = palette_[static_cast<size_t>(i)];
            out.insert(out.end(), {entry.Red, entry.Green, entry.Blue});
            // The entry size has to agree with the tag that WriteLosslessTag picks from the same
            // flag: three bytes without alpha, four with it.
            if (hasAlpha_) {
                out.push_back(entry.Alpha);
            }
        }
    }
    for (uint32_t y = 0; y < height_; ++y) {
        PackRow(picture_->TopDownRow(y), out);
    }
    return out;
}

void TFlashImage::PackRow(const uint8_t* row, std::vector<uint8_t>& out) const {
    const int bits = picture_->BitsPerPixel();
    for (uint32_t x = 0; x < width_; ++x) {
        switch (bitmapFormat_) {
            case kFormatColorMapped:
                // One whole byte goes out per pixel, also for 1- and 4-bit pictures.
                out.push_back(GetIndexedPixel(row, x, bits));
                break;
            case kFormatRGB15: {
                // BMP stores the pixel low byte first, while the tag wants the high byte first.
                const auto value = static_cast<uint16_t>(row[2 * x] | row[2 * x + 1] << 8);
                PutBigEndian16(out, rgb565_ ? Rgb565To555(value) : value);
                break;
            }
            case kFormatRGB24: {
                // The step comes from the source depth because this format also serves opaque
                // 32-bit pictures: 3 bytes for 24 bits, 4 for 32. The output is four bytes per
                // pixel in both cases.
                const uint8_t* pixel = row + x * static_cast<uint32_t>(bits / 8);
                out.insert(out.end(), {0xFF, pixel[2], pixel[1], pixel[0]});
                break;
            }
            default: {
                // Straight (not premultiplied) colours; fully transparent pixels are zero.
                const uint8_t* pixel = row + x * 4;
                if (pixel[3] == 0) {
                    out.insert(out.end(), 4, 0);
                } else {
                    out.insert(out.end(), {pixel[3], pixel[2], pixel[1], pixel[0]});
                }
            }
        }
    }
    // The padding is counted in pixels. Width 5 gives 3 zero bytes when colour-mapped and one
    // two-byte pixel in 15-bit form; the other formats have paddedWidth_ equal to width_ and add
    // nothing.
    const size_t bytesPerPadPixel = bitmapFormat_ == kFormatRGB15 ? 2 : 1;
    out.insert(out.end(), (paddedWidth_ - width_) * bytesPerPadPixel, 0);
}

// ---- writing

void TFlashImage::WriteToStream(TBitsEngine& be) {
    if (isJpeg_) {
        WriteJpegTag(be);
    } else if (picture_) {
        WriteLosslessTag(be);
    }
}

void TFlashImage::WriteJpegTag(TBitsEngine& be) {
    TSWFDefineBitsJPEG2 tag;
    tag.CharacterID = CharacterID();
    // The callback reads this image's members when the tag asks for its data, so the tag must not
    // outlive the image; here it is a local.
    tag.OnDataWrite = [this](TSWFDataObject&, TBitsEngine& out) {
        if (dataKind_ == TDataKind::JpegFile) {
            out.WriteBuffer(kJpegDataPrefix);
            out.WriteBuffer(ReadFileBytes(fileName_));
        } else if (dataKind_ == TDataKind::JpegReencoded) {
            out.WriteBuffer(kJpegDataPrefix);
            out.WriteBuffer(data_);
        }
    };
    tag.WriteToStream(be);
}

void TFlashImage::WriteLosslessTag(TBitsEngine& be) {
    std::unique_ptr<TSWFDefineBitsLossless> tag;
    if (hasAlpha_) {
        tag = std::make_unique<TSWFDefineBitsLossless2>();
    } else {
        tag = std::make_unique<TSWFDefineBitsLossless>();
    }
    tag->CharacterID = CharacterID();
    // kFormatARGB32 is internal to this class. Both four-byte forms are written as format 5, and
    // the tag type tells whether the first byte is alpha.
    tag->BitmapFormat = bitmapFormat_ == kFormatARGB32 ? kFormatRGB24 : bitmapFormat_;
    tag->BitmapWidth = width_;
    tag->BitmapHeight = height_;
    if (bitmapFormat_ == kFormatColorMapped) {
        // The field holds the count less one, so that 256 colours fit in a byte as 255. The max
        // keeps an empty palette from wrapping to 255.
        tag->BitmapColorTableSize = static_cast<uint8_t>(std::max(paletteCount_, 1) - 1);
    }
    if (data_.empty()) {
        BuildLosslessData();
    }
    tag->OnDataWrite = [this](TSWFDataObject&, TBitsEngine& out) { out.WriteBuffer(data_); };
    tag->WriteToStream(be);
}

// ---- the movie's factory

TFlashImage* TFlashMovie::AddImage(const std::string& fileName) {
    auto image = std::make_unique<TFlashImage>();
    image->SetOwner(this);
    if (!fileName.empty()) {
        // Loading comes before the ID is taken and the object is added: if it throws, the image is
        // freed, no ID is used up and the movie is unchanged.
        image->LoadFile(fileName);
    }
    image->SetCharacterID(TakeCharacterIDs(1));
    TFlashImage* added = AddObject(std::move(image));
    // The movie's object list owns the image; Images holds a plain pointer to it.
    Images.push_back(added);
    return added;
}

}  // namespace brv
